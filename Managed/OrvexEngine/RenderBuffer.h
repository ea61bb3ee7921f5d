// A colour or depth buffer of a render target as scripts hold it: the engine fills only the
// native buffer pointer.
#pragma once
#include <cstdint>

namespace OrvexEngine {

struct RenderBuffer {
    int32_t m_RenderTextureInstanceID;
    void* m_BufferPtr;
};

}  // namespace OrvexEngine
