// Internal calls of the managed Display class, answered by the shell's screen connections. The
// native display is the device layer's screen.
#include "Classes/Orvex/DisplayManager.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"

namespace { namespace ORVEX_FILE_ID {

// The managed render-buffer value: the engine writes only the native buffer.
struct ScriptRenderBuffer {
    int32_t renderTextureInstanceID;
    void* bufferPtr;
};

DeviceScreen* ScreenOf(void* nativeDisplay) { return static_cast<DeviceScreen*>(nativeDisplay); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Display::GetSystemExtImpl", void, (void* nativeDisplay, int32_t* w, int32_t* h)) {
    OrvexDisplaySystemSize(ORVEX_FILE_ID::ScreenOf(nativeDisplay), w, h);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Display::GetRenderingExtImpl", void, (void* nativeDisplay, int32_t* w, int32_t* h)) {
    OrvexDisplaySystemSize(ORVEX_FILE_ID::ScreenOf(nativeDisplay), w, h);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Display::GetRenderingBuffersImpl", void,
                    (void* nativeDisplay, ORVEX_FILE_ID::ScriptRenderBuffer* color, ORVEX_FILE_ID::ScriptRenderBuffer* depth)) {
    RenderSurfaceBase* colorBuffer = nullptr;
    RenderSurfaceBase* depthBuffer = nullptr;
    OrvexDisplayRenderBuffers(ORVEX_FILE_ID::ScreenOf(nativeDisplay), &colorBuffer, &depthBuffer);
    color->bufferPtr = colorBuffer;
    depth->bufferPtr = depthBuffer;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Display::SetRenderingResolutionImpl", void, (void* nativeDisplay, int32_t w, int32_t h)) {
    OrvexDisplaySetRenderingResolution(ORVEX_FILE_ID::ScreenOf(nativeDisplay), w, h);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Display::ActivateDisplayImpl", void, (void*)) {}
