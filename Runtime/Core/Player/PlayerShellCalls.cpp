// The player's side of the shell: its start-up, loop, pause and clean-up as the shell's engine
// calls, and the runtime statics and screenshots, installed when the library loads.
#include "Classes/Orvex/ShellGfxDevice.h"
#include "Classes/DeviceScriptHost.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/ShellEngine.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Mono/MonoDomain.h"

namespace { namespace ORVEX_FILE_ID {

bool InitializeManagedRuntime(const std::string& managedFolder) {
    SetManagedRuntimeLanguage(GetDevice().Profile().language);
    InstallDeviceScriptHost();
    // What writers killed mid-write in earlier runs left beside their files goes.
    System::IO::RemoveStaleTemporaryFilesUnderApplicationFolders();
    return InitializeMonoFromMain({managedFolder}, managedFolder);
}

bool InitializeGraphicsDevice() {
    InstallShellGfxDeviceServices();
    return InitializeGfxDevice();
}

void CleanupEngineAndDevice() {
    PlayerCleanup(true, true);
    DestroyGfxDevice();
}

ShellEngineCalls MakePlayerEngineCalls() {
    ShellEngineCalls calls;
    calls.initializeMono = &InitializeManagedRuntime;
    calls.initEngineNoGraphics = [](const std::string& dataFolder, const std::string& bundlePath) {
        // On the virtual clock every run repeats tick for tick, level loads included.
        SetPlayerRepeatableLoading(GetDeviceClock().IsVirtual());
        return PlayerInitEngineNoGraphics(dataFolder, bundlePath);
    };
    calls.initGfxDevice = &InitializeGraphicsDevice;
    calls.initEngineGraphics = &PlayerInitEngineGraphics;
    calls.loadFirstScene = &PlayerLoadFirstLevel;
    calls.playerLoop = [] { PlayerLoop(); };
    calls.setPlayerPause = &SetPlayerPause;
    calls.playerPause = &GetPlayerPause;
    calls.targetFrameRate = &GetTargetFrameRate;
    calls.cleanup = &CleanupEngineAndDevice;
    return calls;
}

ShellRuntimeCalls MakePlayerRuntimeCalls() {
    ShellRuntimeCalls calls;
    calls.initRuntime = &InitRuntime;
    calls.staticTeardown = &StaticTeardown;
    calls.screenshotRequested = &IsScreenshotRequested;
    calls.captureScreenshot = &UpdateCaptureScreenshot;
    return calls;
}

// Scripts setting the target frame rate retune the display link.
void NotifyShellOfTargetFrameRate() { OrvexNotifyFramerateChange(GetTargetFrameRate()); }

const bool s_Installed = (SetShellEngineCalls(MakePlayerEngineCalls()), SetShellRuntimeCalls(MakePlayerRuntimeCalls()),
                          SetTargetFrameRateChangedHook(&NotifyShellOfTargetFrameRate), true);

}}  // namespace ::ORVEX_FILE_ID
