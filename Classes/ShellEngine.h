// The shell's side of engine start-up, frames, pause and clean-up: the plain functions the
// application controller calls. The engine is reached only through the calls installed in
// `ShellEngineCalls`: by default the engine's own start-up, player loop and shutdown; shell
// tests install a stand-in frame that clears the back buffer (Tests/Support/ShellStandInEngine.h).
#pragma once
#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

class Texture;

// The engine's audio manager, when there is one, reloads its audio system (true) or closes it (false).
void ShellRefreshAudioManager(bool restart);
// Draws the texture over the viewport, into the framebuffer bound, through the built-in copy shader.
void ShellDrawFullScreenTexture(Texture& texture);

struct ShellEngineCalls {
    // Managed runtime start with the managed folder as the only assembly folder.
    std::function<bool(const std::string& managedFolder)> initializeMono;
    std::function<bool(const std::string& dataFolder, const std::string& bundlePath)> initEngineNoGraphics;
    // The graphics device; it asks for its context through ShellCreateGfxDevice.
    std::function<bool()> initGfxDevice;
    std::function<bool()> initEngineGraphics;
    std::function<void()> loadFirstScene;
    std::function<void()> playerLoop;
    // 0 running, 2 paused.
    std::function<void(int)> setPlayerPause;
    std::function<int()> playerPause;
    std::function<int()> targetFrameRate;
    std::function<void()> cleanup;
    // The rendering pipeline's full-screen blit: draws the texture over the viewport. A
    // lower-resolution target reaches the screen only through it.
    std::function<void(Texture&)> drawFullScreenTexture = &ShellDrawFullScreenTexture;
    // The audio manager restarts (true) or shuts down (false) its audio system; by default the
    // engine's audio manager, when it has one.
    std::function<void(bool)> refreshAudio = &ShellRefreshAudioManager;
};

// The player installs its start-up from the data folder, its player loop, pause and clean-up
// when its library loads.
void SetShellEngineCalls(ShellEngineCalls calls);
const ShellEngineCalls& GetShellEngineCalls();

// The runtime's own statics and the screenshot request, which stay the player's whatever engine
// calls are installed; the player installs them when its library loads.
struct ShellRuntimeCalls {
    void (*initRuntime)() = nullptr;
    void (*staticTeardown)() = nullptr;
    bool (*screenshotRequested)() = nullptr;
    void (*captureScreenshot)() = nullptr;
};
void SetShellRuntimeCalls(const ShellRuntimeCalls& calls);

// Process exit. Tests install a function that throws instead, the player one that reports its
// undrawn captures first; it must not return.
using ShellExitFunction = void (*)(int status);
void SetShellExitFunction(ShellExitFunction exit);
[[noreturn]] void ShellExit(int status);
// Ends the process at once, without clean-up (an abort); an installed exit function is called
// first, with kShellTrapStatus.
constexpr int kShellTrapStatus = 134;
[[noreturn]] void ShellTrap();
// Prints "   <reason>" and exits with status 1.
[[noreturn]] void ShellFatalStartupFailure(const char* reason);

// System version at least "4.2", "4.3", "5.0", "6.0", "7.0", "8.0".
enum ShellOSVersion { kOSVersion42, kOSVersion43, kOSVersion50, kOSVersion60, kOSVersion70, kOSVersion80, kOSVersionCount };
bool ShellOSVersionAtLeast(ShellOSVersion version);
// Notes which of the versions the device's system reaches (start-up; tests after a device change).
void RecordShellOSVersions();

// Exception handler, OS-version flags, log routing, XDG_CONFIG_HOME.
void InitializeShellEnvironment();
// Initialises the runtime statics and stores the command line, once; returns 1.
int ShellInitRuntime(int argc, const char* const* argv);
const std::vector<std::string>& ShellCommandLine();
// Managed runtime, engine runtime, then the screen manager with the player settings'
// rotation choices and default orientation.
void ShellInitEngineNoGraphics(const std::string& bundlePath);
// Graphics device, the application controller's one-time set-up (OrvexNotifyGfxInited), engine
// graphics, touch table.
void ShellInitEngineGraphics();
void ShellLoadFirstScene();
// One player loop unless paused; a quit request then ends the process with status 0.
void ShellPlayerLoop();
void ShellRenderPausedFrame();
// The touch step (and the mouse emulation it runs) unless paused.
void ShellUpdateInput();
// A frame run outside the tick's own input step (a rebuilt surface's, a turn's): its input step,
// then the player loop.
void ShellPlayerLoopWithInput();
// Player pause state 2 (true) or 0 (false), then the user defaults are saved.
void ShellSetPaused(bool paused);
// The audio system restarts (true) or shuts down (false), for screens that take the sound.
void ShellRefreshAudio(bool restart);
// The engine's clean-up and the screen manager, then the runtime statics that ShellInitRuntime
// initialised.
void ShellCleanup();
// The log callback that sends console output to the device's system log.
int ShellLogToSystemConsole(int level, const char* format, va_list args);

// The engine's screenshot request, captured from the bound framebuffer before the present.
bool ShellIsScreenshotPending();
void ShellCaptureScreenshot();
