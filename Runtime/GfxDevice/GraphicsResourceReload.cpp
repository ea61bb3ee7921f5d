/*
 * Stores one reload function and calls it per requested kind in table order, not bit order: flags
 * 5 give kind 4, then kind 1.
 */
#include "Runtime/GfxDevice/GraphicsResourceReload.h"

namespace { namespace ORVEX_FILE_ID {

GraphicsResourceReloadFunction s_ReloadFunction = nullptr;
constexpr uint32_t kReloadOrder[] = {kReloadTextures, kReloadShaders, kReloadRenderTextures};

}}  // namespace ::ORVEX_FILE_ID

void SetGraphicsResourceReloadFunction(GraphicsResourceReloadFunction function) {
    ORVEX_FILE_ID::s_ReloadFunction = function;
}

GraphicsResourceReloadFunction GetGraphicsResourceReloadFunction() { return ORVEX_FILE_ID::s_ReloadFunction; }

void ReloadGraphicsResources(uint32_t flags) {
    // Read once, so a function that installs another during the pass does not change this pass.
    GraphicsResourceReloadFunction reload = ORVEX_FILE_ID::s_ReloadFunction;
    if (reload == nullptr) return;
    for (uint32_t kind : ORVEX_FILE_ID::kReloadOrder)
        if (flags & kind) reload(kind);
}
