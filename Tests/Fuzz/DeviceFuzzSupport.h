// Shared by the fuzz entries that draw: the object model and the test context's device (ES 3.0,
// or ES 2.0 with ORVEX_GLES=2), started once per process, with the engine's resources reloaded
// after a lost context as the player does. The program cache goes to a home folder of the run's
// own, not the working folder.
#pragma once
#include <cstdlib>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/Graphics/GraphicsResourceReloading.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/GfxDeviceSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace OrvexFuzz {

inline void StartDevice() {
    StartObjectModel();
    static const OrvexTest::TemporaryFolder home;
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        SetDeviceHomeFolder(home.Path());
        if (!OrvexTest::StartGfxDevice()) std::abort();
        SetGraphicsResourceReloadFunction(&ReloadEngineGraphicsResources);
        return true;
    }();
    (void)started;
}

// Every channel, or positions alone, bound to the inputs the devices feed each from.
inline ChannelBindingSet DrawnChannels(bool all) {
    constexpr int kNaturalInputs[kShaderChannelCount] = {1, 3, 2, 5, 6, 7};
    ChannelBindingSet channels;
    for (int channel = 0; channel < (all ? int(kShaderChannelCount) : 1); ++channel)
        channels.Bind(channel, kNaturalInputs[channel]);
    return channels;
}

// A quad over the whole view, facing the camera, with texture coordinates across it.
inline void DrawQuad(GfxDevice& device) {
    device.ImmediateBegin(kPrimitiveQuads);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners) {
        device.ImmediateNormal(0, 0, 1);
        device.ImmediateTexCoord(corner[0], corner[1], 0);
        device.ImmediateVertex(corner[0], corner[1], 0);
    }
    device.ImmediateEnd();
}

}  // namespace OrvexFuzz
