#include "Classes/PlayerMain.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "Classes/DeviceIdentity.h"
#include "Classes/DeviceInputBridge.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/FrameCapture.h"
#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PlayerCommandLine.h"
#include "Classes/ShellEngine.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Libraries/RegisterStaticModules.h"
#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceSystemLog.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/SDLWindowBackend.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Animator/AnimatorModule.h"
#include "Runtime/Terrain/TerrainManager.h"

namespace { namespace ORVEX_FILE_ID {

// A headless device's calendar starts here unless `--start-time` says otherwise: the date seeds the
// scripts' random numbers, so a date taken from the machine would make each run play differently.
constexpr int64_t kHeadlessStartTime = 1388534400;   // 2014-01-01T00:00:00Z

bool ChooseDataFolder(const PlayerOptions& options, const char* sampleDataFolder, std::string& dataFolder) {
    if (!options.dataFolder.empty()) {
        dataFolder = options.dataFolder;
        if (IsDirectoryCreated(dataFolder)) return true;
        DeviceSystemLog("orvex-player: the data folder '%s' does not exist\n", dataFolder.c_str());
        return false;
    }
    dataFolder = sampleDataFolder != nullptr ? sampleDataFolder : "";
    if (!dataFolder.empty() && IsDirectoryCreated(dataFolder)) return true;
    DeviceSystemLog("orvex-player: no --data DIR given, and the sample data folder '%s' has not been built "
                    "(build it, or give a data folder with --data DIR)\n", dataFolder.c_str());
    return false;
}

bool LoadDevice(const PlayerOptions& options, DeviceProfile& profile, std::vector<DeviceEvent>& events) {
    if (!options.deviceFile.empty() && !LoadDeviceProfile(options.deviceFile, profile)) return false;
    return options.eventsFile.empty() || LoadEventScript(options.eventsFile, events);
}

// The mix file is opened only when the audio starts, which carries on without sound when it
// cannot: a file asked for that can never be written is refused before the run. A probe that
// made the file takes it away again. A pipe is refused unopened: its open waits for a reader,
// the probe's close would end that reader's stream, and the file's sizes are written last, in
// place, which a pipe cannot take.
bool CanWriteAudioFile(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))) {
        DeviceSystemLog("orvex-player: the audio file '%s' cannot be written: it is a pipe, not a file\n", path.c_str());
        return false;
    }
    const bool existed = IsFileCreated(path);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        DeviceSystemLog("orvex-player: the audio file '%s' cannot be written: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::fclose(file);
    if (!existed) std::remove(path.c_str());
    return true;
}

// The audio kit's output for this run; the command line has already checked the text.
bool ChooseAudioOutput(const PlayerOptions& options) {
    AudioOutputSettings settings;
    if (!ParseAudioOutputSettings(options.audio, settings)) {
        DeviceSystemLog("orvex-player: unknown audio output '%s'\n", options.audio.c_str());
        return false;
    }
    if (settings.type == AudioKit::kOutputWaveFile && !CanWriteAudioFile(settings.file)) return false;
    settings.ticksPerFrame = &DisplayTicksToNextFrame;
    SetAudioOutputSettings(settings);
    return true;
}

bool HasScriptedLaunch(const std::vector<DeviceEvent>& events) {
    for (const DeviceEvent& e : events)
        if (e.kind == DeviceEventKind::kLifeCycle && e.action == kDeviceLaunch) return true;
    return false;
}

bool SetUpFolders(const PlayerOptions& options, const std::string& dataFolder) {
    const std::string home = options.homeFolder.empty() ? CommandLineAbsolutePath(DefaultDeviceHomeFolder()) : options.homeFolder;
    if (!CreateDeviceFolder(home) || !CreateDeviceFolder(PathJoin(home, "Documents"))) return false;
    SetDeviceHomeFolder(home);
    SetDeviceBundleFolder(DeleteLastPathNameComponent(dataFolder), dataFolder);
    ResetDeviceIdentity(DeviceLibraryFolder());
    OpenStandardUserDefaults();  // a damaged file is reported and the run starts with none
    if (options.outFolder.empty()) return true;
    PresentCaptureSettings capture;
    capture.folder = options.outFolder;
    capture.ticks = options.captureTicks;
    SetPresentCapture(capture);
    return CreateDeviceFolder(capture.folder);
}

// The game's quit ends the process inside the loop, past RunApplication's own report: the
// captures it leaves undrawn are reported first. A trap still aborts.
[[noreturn]] void ExitReportingCaptures(int status) {
    ReportUndrawnCaptures(GetDevice().TickCount(), true);
    std::fflush(stdout);
    if (status == kShellTrapStatus) std::abort();
    std::exit(status);
}

// The application main loop: launch, then one display refresh per tick until the tick
// count is reached or the application terminates (in a window, also when it is closed).
bool RunApplication(const PlayerOptions& options, std::vector<DeviceEvent> events) {
    HeadlessDevice& device = GetDevice();
    SDLWindowBackend window;
    if (options.window && !window.Open(device, "orvex-player")) return false;
    window.SetOpensLinks(options.openLinks);
    OrvexAppController controller;
    // The tick a termination comes in runs nothing more: the run ends before it, and a capture
    // listed for it was never due rather than undrawn by an inactive app.
    bool terminated = false;
    int64_t endTick = 0;
    const uint64_t token = GetNotificationCenter().AddObserver(kWillTerminateNotification, [&](const std::string&, const void*) {
        terminated = true;
        endTick = device.TickCount();
    });
    const bool scriptedLaunch = HasScriptedLaunch(events);
    device.SetDelegate(&controller);
    device.SetEvents(EventScript(std::move(events)));
    device.SetInputHandler(&HandleDeviceInputEvent);
    if (!scriptedLaunch) device.Launch();
    while (!terminated && (options.ticks < 0 || device.TickCount() < options.ticks)) {
        if (DeviceView* view = OrvexGetMainView()) SetDeviceInputView(view);
        if (!window.IsOpen()) device.Tick();
        else if (!window.RunRefresh()) break;
        if (terminated) break;
        NoteDisplayLinkTick(device);
        ReportUndrawnCaptures(device.TickCount(), false);
    }
    if (!terminated) device.DeliverLifeCycle(kDeviceTerminate);
    ReportUndrawnCaptures(endTick, true);
    GetNotificationCenter().RemoveObserver(token);
    ResetViewHierarchy();
    DisplayManager::Shutdown();
    window.Close();
    device.Stop();
    GetUserDefaults().Close();
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void SetPlayerSystemFontsFolder(const char* folder) {
    const std::string path = folder != nullptr ? folder : "";
    if (!path.empty() && IsDirectoryCreated(path)) {
        SetDeviceSystemFontsFolder(path);
        return;
    }
    DeviceSystemLog("orvex-player: the system font folder '%s' is missing; the device has no fonts\n", path.c_str());
    SetDeviceSystemFontsFolder(std::string());
}

int OrvexPlayerMain(int argc, const char* const* argv, const char* sampleDataFolder, const char* systemFontsFolder) {
    using namespace ORVEX_FILE_ID;
    // Until the shell environment decides, the console is the system log (standard error).
    SetConsolePrintHook(&ShellLogToSystemConsole);
    PlayerOptions options;
    if (!ParsePlayerCommandLine(argc, argv, options)) return 1;
    if (!options.logFile.empty() && !SetDeviceSystemLogFile(options.logFile)) return 1;
    std::string dataFolder;
    DeviceProfile profile;
    std::vector<DeviceEvent> events;
    if (!ChooseAudioOutput(options) || !ChooseDataFolder(options, sampleDataFolder, dataFolder) || !LoadDevice(options, profile, events)) return 1;
    // A scripted run starts at a fixed date, which seeds the scripts' random numbers, so it repeats.
    const bool virtualClock = PlaysOnVirtualClock(options);
    const int64_t startTime = options.startTimeGiven ? options.startTime
                              : virtualClock         ? kHeadlessStartTime
                                                     : CurrentWallClockSeconds();
    GetDevice().Start(profile, virtualClock, startTime, options.seed);
    // The procedural worker keeps step with the clock's ticks.
    SetSubstanceLockstep(virtualClock);
    InstallDeviceGUIDGenerator();
    SetShellMaxGLESLevel(options.glesLevel);
    if (!SetUpFolders(options, dataFolder)) return 1;
    SetShellExitFunction(&ExitReportingCaptures);
    SetPlayerSystemFontsFolder(systemFontsFolder);

    InitializeShellEnvironment();
    if (ShellInitRuntime(argc, argv) != 1) return -1;
    RegisterStaticModules();
    RegisterPhysicsModule();
    RegisterNavigationModule();
    RegisterTerrainModule();
    RegisterAnimatorModule();
    RegisterPhysics2DModule();
    RegisterAudioModule();
    DeviceSystemLog("-> registered mono modules %p\n", static_cast<const void*>(GetStaticModuleTable()));
    std::signal(SIGPIPE, SIG_IGN);
    return RunApplication(options, std::move(events)) ? 0 : 1;
}
