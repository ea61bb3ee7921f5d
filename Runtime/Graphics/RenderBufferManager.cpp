#include "Runtime/Graphics/RenderBufferManager.h"

#include <memory>

namespace { namespace ORVEX_FILE_ID {
std::unique_ptr<RenderBufferManager> s_Manager;
}}  // namespace ::ORVEX_FILE_ID

void RenderBufferManager::GarbageCollect(int) { m_TextureCount = 0; }

void CreateRenderBufferManager() {
    if (!ORVEX_FILE_ID::s_Manager) ORVEX_FILE_ID::s_Manager = std::make_unique<RenderBufferManager>();
}
void DestroyRenderBufferManager() { ORVEX_FILE_ID::s_Manager.reset(); }
RenderBufferManager* GetRenderBufferManagerPtr() { return ORVEX_FILE_ID::s_Manager.get(); }
