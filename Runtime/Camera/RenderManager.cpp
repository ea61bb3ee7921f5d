#include "Runtime/Camera/RenderManager.h"

void RenderManager::RenderOffscreenCameras() {}
void RenderManager::RenderCameras() {}

namespace { namespace ORVEX_FILE_ID {

RenderManager* s_RenderManager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

RenderManager& GetRenderManager() {
    CreateRenderManager();
    return *ORVEX_FILE_ID::s_RenderManager;
}

void CreateRenderManager() {
    if (ORVEX_FILE_ID::s_RenderManager == nullptr) ORVEX_FILE_ID::s_RenderManager = new RenderManager;
}

void DestroyRenderManager() {
    delete ORVEX_FILE_ID::s_RenderManager;
    ORVEX_FILE_ID::s_RenderManager = nullptr;
}
