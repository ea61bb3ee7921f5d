// Shared by the fuzz entries that draw: the object model and the test context's device (ES 3.0,
// or ES 2.0 with ORVEX_GLES=2), started once per process, with the engine's resources reloaded
// after a lost context as the player does.
#pragma once
#include <cstdlib>

#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/Graphics/GraphicsResourceReloading.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/GfxDeviceSetup.h"

namespace OrvexFuzz {

inline void StartDevice() {
    StartObjectModel();
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        if (!OrvexTest::StartGfxDevice()) std::abort();
        SetGraphicsResourceReloadFunction(&ReloadEngineGraphicsResources);
        return true;
    }();
    (void)started;
}

}  // namespace OrvexFuzz
