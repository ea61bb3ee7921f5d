#include "Classes/ShellEngine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Classes/GameControllers.h"
#include "Classes/InputManager.h"
#include "Classes/MotionSensors.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/OrvexAppController.h"
#include "Classes/PlatformQueries.h"
#include "Classes/PreferencesStore.h"
#include "Classes/TouchMouseEmulation.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Classes/UncaughtExceptionHandler.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceSystemLog.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Camera/BuiltinMaterial.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Core/Platform/CommandLine.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Settings/PlayerSettings.h"

namespace { namespace ORVEX_FILE_ID {

struct ShellState {
    ShellEngineCalls calls;
    ShellRuntimeCalls runtime;
    ShellExitFunction exit = &std::exit;
    bool osVersion[kOSVersionCount] = {};
    bool runtimeInitialized = false;
    std::vector<std::string> commandLine;
};

ShellState& State() {
    static ShellState state;
    return state;
}

const char* const kOSVersionTexts[kOSVersionCount] = {"4.2", "4.3", "5.0", "6.0", "7.0", "8.0"};

// The platform's screen manager with the player settings' rotation choices and default
// orientation (4 is auto-rotation; other values outside 0..3 leave the request as it was).
void InitShellScreenManager() {
    InitScreenManager(&CreateScreenManagerIPhone);
    ScreenManager& screen = GetScreenManager();
    // The screen manager starts from a fresh screen state, but the main view was sized before
    // it existed: report that size again.
    if (OrvexView* view = GetOrvexViewHierarchy().orvexView.get()) view->OnUpdateSurfaceSize(view->SurfaceWidth(), view->SurfaceHeight());
    screen.ApplyAutorotationSettings();
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    if (settings == nullptr) return;
    if (settings->defaultScreenOrientation == 4) screen.RequestOrientation(kAutoRotation);
    else screen.ApplyDefaultOrientation(settings->defaultScreenOrientation);
}

bool PlayerPaused() {
    const ShellEngineCalls& calls = State().calls;
    return calls.playerPause && calls.playerPause() == 2;
}

}}  // namespace ::ORVEX_FILE_ID

void SetShellEngineCalls(ShellEngineCalls calls) { ORVEX_FILE_ID::State().calls = std::move(calls); }
const ShellEngineCalls& GetShellEngineCalls() { return ORVEX_FILE_ID::State().calls; }
void SetShellRuntimeCalls(const ShellRuntimeCalls& calls) { ORVEX_FILE_ID::State().runtime = calls; }

void SetShellExitFunction(ShellExitFunction exit) { ORVEX_FILE_ID::State().exit = exit != nullptr ? exit : &std::exit; }

void ShellExit(int status) {
    std::fflush(stdout);
    ORVEX_FILE_ID::State().exit(status);
    std::abort();  // an exit function must not return
}

void ShellTrap() {
    using namespace ORVEX_FILE_ID;
    std::fflush(stdout);
    std::fflush(stderr);
    if (State().exit != &std::exit) State().exit(kShellTrapStatus);
    std::abort();
}

void ShellFatalStartupFailure(const char* reason) {
    PrintConsole("   %s\n", reason);
    ShellExit(1);
}

bool ShellOSVersionAtLeast(ShellOSVersion version) {
    return version >= 0 && version < kOSVersionCount && ORVEX_FILE_ID::State().osVersion[version];
}

void RecordShellOSVersions() {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < kOSVersionCount; ++i) State().osVersion[i] = IsSystemVersionInRange(kOSVersionTexts[i], nullptr);
}

void InitializeShellEnvironment() {
    using namespace ORVEX_FILE_ID;
    InstallUncaughtExceptionHandler();
    RecordShellOSVersions();
    // Standard output that is a file keeps the console; anything else (a terminal, a pipe)
    // sends it to the system log, as does a log file given on the command line.
    std::fputs("\n", stdout);
    std::fflush(stdout);
    const bool toSystemLog = std::ftell(stdout) < 0 || DeviceSystemLogHasFile();
    SetConsolePrintHook(toSystemLog ? &ShellLogToSystemConsole : nullptr);
    setenv("XDG_CONFIG_HOME", DeviceDocumentsFolder().c_str(), 1);
    LoadGameControllerSupport();
}

const std::vector<std::string>& ShellCommandLine() { return ORVEX_FILE_ID::State().commandLine; }

int ShellInitRuntime(int argc, const char* const* argv) {
    using namespace ORVEX_FILE_ID;
    if (State().runtimeInitialized) return 1;
    State().runtimeInitialized = true;
    InstallPlatformQueries();
    if (State().runtime.initRuntime) State().runtime.initRuntime();
    SetCommandLine(argc, argv);
    for (int i = 0; i < argc; ++i) State().commandLine.push_back(argv[i] != nullptr ? argv[i] : "");
    return 1;
}

void ShellInitEngineNoGraphics(const std::string& bundlePath) {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    // The device layer may place the bundle's data folder elsewhere (`--data DIR`).
    const std::string dataFolder = bundlePath == DeviceBundleFolder() ? DeviceDataFolder() : PathJoin(bundlePath, "Data");
    const std::string managedFolder = PathJoin(dataFolder, "Managed");
    if (calls.initializeMono && !calls.initializeMono(managedFolder)) ShellFatalStartupFailure("mono intialization failed");
    if (calls.initEngineNoGraphics && !calls.initEngineNoGraphics(dataFolder, bundlePath))
        ShellFatalStartupFailure("engine intialization failed");
    ORVEX_FILE_ID::InitShellScreenManager();
}

void ShellInitEngineGraphics() {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    if (!calls.initGfxDevice || !calls.initGfxDevice()) ShellFatalStartupFailure("gfx device intialization failed");
    OrvexNotifyGfxInited();
    // A screen the GL cannot hold leaves nothing to draw into: the graphics have not started.
    if (!OrvexMainSurfaceUsable()) ShellFatalStartupFailure("gfx intialization failed");
    if (calls.initEngineGraphics && !calls.initEngineGraphics()) ShellFatalStartupFailure("gfx intialization failed");
    StartMotionSensors();
    SetTouchTableResetHook(&ClearAccelerationSamples);
    InitTouchTable();
    ResetTouchMouseEmulation();
    SetTouchFrameHooks(
        [] {
            if (InputManager* input = GetInputManagerPtr()) EmulateMouseFromTouches(*input);
        },
        &PollGameControllers);
}

void ShellLoadFirstScene() {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    if (calls.loadFirstScene) calls.loadFirstScene();
}

void ShellPlayerLoop() {
    using namespace ORVEX_FILE_ID;
    if (PlayerPaused()) return;
    if (State().calls.playerLoop) State().calls.playerLoop();
    const InputManager* input = GetInputManagerPtr();
    if (input == nullptr || !input->quitRequested) return;
    ShellCleanup();
    ShellExit(0);
}

// The paused frame is a frame of its own: without a new touch frame it would report the last
// frame's touches again, a touch that began there beginning twice.
void ShellRenderPausedFrame() {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    AdvanceTouchFrame();
    if (calls.playerLoop) calls.playerLoop();
}

void ShellUpdateInput() {
    if (ORVEX_FILE_ID::PlayerPaused()) return;
    UpdateMotionSensors();
    AdvanceTouchFrame();
}

// Without a touch frame of its own the frame would report the last frame's touches again, a
// touch that began there beginning twice.
void ShellPlayerLoopWithInput() {
    ShellUpdateInput();
    ShellPlayerLoop();
}

void ShellSetPaused(bool paused) {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    if (calls.setPlayerPause) calls.setPlayerPause(paused ? 2 : 0);
    PrefsSave();
}

void ShellRefreshAudioManager(bool restart) {
    AudioManager* audio = GetAudioManagerPtr();
    if (audio == nullptr) return;
    if (restart) audio->ReloadAudio();
    else audio->CloseAudio();
}

void ShellDrawFullScreenTexture(Texture& texture) {
    if (Material* copy = GetBuiltinMaterial(kBlitCopyShaderResourceName)) BlitWithMaterial(&texture, nullptr, *copy, -1, false);
}

void ShellRefreshAudio(bool restart) {
    const ShellEngineCalls& calls = ORVEX_FILE_ID::State().calls;
    if (calls.refreshAudio) calls.refreshAudio(restart);
}

// The screen manager made at start-up goes with the engine; the runtime statics go only when
// ShellInitRuntime made them.
void ShellCleanup() {
    using namespace ORVEX_FILE_ID;
    if (State().calls.cleanup) State().calls.cleanup();
    ReleaseScreenManager();
    if (!State().runtimeInitialized) return;
    State().runtimeInitialized = false;
    if (State().runtime.staticTeardown) State().runtime.staticTeardown();
}

// Handled here: nothing more goes to standard output.
int ShellLogToSystemConsole(int level, const char* format, va_list args) {
    (void)level;
    DeviceSystemLogV(format, args);
    return 0;
}

bool ShellIsScreenshotPending() {
    const ShellRuntimeCalls& runtime = ORVEX_FILE_ID::State().runtime;
    return runtime.screenshotRequested && runtime.screenshotRequested();
}

void ShellCaptureScreenshot() {
    if (const ShellRuntimeCalls& runtime = ORVEX_FILE_ID::State().runtime; runtime.captureScreenshot) runtime.captureScreenshot();
}
