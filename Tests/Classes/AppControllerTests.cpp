#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Classes/MoviePlayerContext.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/FrameCapture.h"
#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerBrindlecap.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/PreferencesStore.h"
#include "Classes/ShellEngine.h"
#include "Classes/ShellNotifications.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Classes/UI/ViewController.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceSystemLog.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Tests/Classes/ReadPNG.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/MovieClipWriter.h"

namespace { namespace ORVEX_FILE_ID {

// Carries the exit status out of a tick or a start step, so a test can see an exit without the
// process ending.
struct ShellExitCalled {
    int status;
};

[[noreturn]] void ThrowExit(int status) { throw ShellExitCalled{status}; }

struct Counts {
    int gfxDevice = 0;
    int cleanup = 0;
    int frames = 0;
};

// A 32x32-point screen at scale 2 (a 64x64 back buffer), a bundle with a data folder and a
// home folder in a temporary folder, the stand-in engine with counters around it.
class AppControllerTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.screenWidth = 32;
        profile.screenHeight = 32;
        profile.scale = 2.0f;
        GetDevice().Start(profile, true, 0, 1);
        ASSERT_TRUE(CreateDeviceFolder(m_Folder.Join("Bundle/Data")));
        SetDeviceHomeFolder(m_Folder.Join("Home"));
        SetDeviceBundleFolder(m_Folder.Join("Bundle"));
        OpenStandardUserDefaults();
        ShellEngineCalls calls = MakeStandInEngineCalls();
        // Copied out first, as each wrapper below replaces the very slot it has to call on to.
        auto gfx = calls.initGfxDevice;
        auto loop = calls.playerLoop;
        auto cleanup = calls.cleanup;
        // The wrappers hold this, so TearDown must replace the calls before the fixture goes.
        calls.initGfxDevice = [this, gfx] { ++m_Counts.gfxDevice; return gfx(); };
        calls.playerLoop = [this, loop] { ++m_Counts.frames; loop(); };
        calls.cleanup = [this, cleanup] { ++m_Counts.cleanup; cleanup(); };
        SetShellEngineCalls(calls);
        SetShellExitFunction(&ThrowExit);
        // Last, so that the controller receives no event before folders, preferences and engine
        // calls are in place.
        GetDevice().SetDelegate(m_Controller.get());
    }
    void TearDown() override {
        // Queued work runs while the engine calls, the managers and the controller it may use
        // still exist.
        GetMainThreadQueue().Drain();
        GetInputManager().quitRequested = false;
        SetPresentCapture(PresentCaptureSettings());
        SetShellExitFunction(nullptr);
        SetShellEngineCalls(MakeStandInEngineCalls());
        // Tests register a PlayerSettings of their own stack here, which is already gone.
        SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
        ReleaseScreenManager();
        ResetViewHierarchy();
        DisplayManager::Shutdown();
        GetDevice().Stop();
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
        SetDeviceBundleFolder(std::string());
    }
    // Ticks, catching the exit a tick asks for; -1 when none did.
    int TickCatchingExit(int ticks) {
        try {
            for (int i = 0; i < ticks; ++i) GetDevice().Tick();
        } catch (const ShellExitCalled& exit) {
            return exit.status;
        }
        return -1;
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::ConsoleCapture m_Console;
    // Made before SetUp runs and destroyed after TearDown. A test that replaces it must give the
    // new one to the device with SetDelegate again.
    std::unique_ptr<OrvexAppController> m_Controller = std::make_unique<OrvexAppController>();
    Counts m_Counts;
};

TEST_F(AppControllerTest, ThreeHeadlessTicksSaveThreeStandInFrames) {
    PresentCaptureSettings capture;
    capture.folder = m_Folder.Path();
    capture.ticks = {0, 1, 2};
    SetPresentCapture(capture);
    GetDevice().Launch();
    EXPECT_FALSE(m_Controller->EngineStarted());  // the start waits for the next run-loop turn
    for (int i = 0; i < 3; ++i) GetDevice().Tick();
    EXPECT_TRUE(m_Controller->EngineStarted());
    for (int tick = 0; tick < 3; ++tick) {
        int width = 0, height = 0;
        const auto pixels = OrvexTest::ReadPNG(m_Folder.Join("frame-" + std::to_string(tick) + ".png"), width, height);
        ASSERT_EQ(pixels.size(), 64u * 64u) << tick;
        // Three samples stand for the frame: the first pixel, the middle one at row 32, column 32
        // (64 * 32 + 32 = 2080) and the last, 4095.
        for (size_t at : {size_t(0), size_t(64 * 32 + 32), pixels.size() - 1}) {
            EXPECT_NEAR(pixels[at].r, kStandInClearColor[0], 2) << tick;
            EXPECT_NEAR(pixels[at].g, kStandInClearColor[1], 2) << tick;
            EXPECT_NEAR(pixels[at].b, kStandInClearColor[2], 2) << tick;
        }
    }
    const std::string console = m_Console.Text();
    EXPECT_NE(console.find("-> applicationDidFinishLaunching()\n"), std::string::npos);
    EXPECT_NE(console.find("-> applicationDidBecomeActive()\n"), std::string::npos);
}

// A capture tick on which the paused app draws nothing, and one the run never reaches, are each
// logged once; the ticks that drew, the paused frame's among them, are not.
TEST_F(AppControllerTest, CaptureTicksWithoutAFrameAreLoggedOnce) {
    PresentCaptureSettings capture;
    capture.folder = m_Folder.Path();
    // Ticks 0 and 1 draw, the resign's paused frame fills 2, 3 stays empty while paused and 4
    // draws after the return. The run ends with a tick count of 5, which leaves 9 unreached: two
    // lines.
    capture.ticks = {0, 1, 2, 3, 4, 9};
    SetPresentCapture(capture);
    GetDevice().Launch();
    const auto tick = [] {
        GetDevice().Tick();
        ReportUndrawnCaptures(GetDevice().TickCount(), false);
    };
    tick();
    tick();
    GetDevice().DeliverLifeCycle(kDeviceResignActive);  // draws the paused frame, on tick 2
    tick();
    tick();
    GetDevice().DeliverLifeCycle(kDeviceBecomeActive);
    tick();
    // A repeat with nothing new, to show that tick 3 is not logged twice; true then marks the end
    // of the run, when 9 can no longer come.
    ReportUndrawnCaptures(GetDevice().TickCount(), false);
    ReportUndrawnCaptures(GetDevice().TickCount(), true);
    const std::string console = m_Console.Text();
    size_t lines = 0;
    for (size_t at = console.find("Capture: "); at != std::string::npos; at = console.find("Capture: ", at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << console;
    EXPECT_NE(console.find("Capture: nothing was drawn on tick 3 (the app was inactive or in the background): no frame-3.png"),
              std::string::npos) << console;
    EXPECT_NE(console.find("Capture: the run ended on tick 5, before tick 9: no frame-9.png"), std::string::npos) << console;
    for (int drawn : {0, 1, 2, 4}) EXPECT_TRUE(IsFileCreated(m_Folder.Join("frame-" + std::to_string(drawn) + ".png"))) << drawn;
}

// A capture tick between two frames of a display link that fires every second tick is logged as
// such, not as a tick of an inactive app.
TEST_F(AppControllerTest, ACaptureTickBetweenTwoFramesOfTheIntervalIsLoggedAsNotDue) {
    PresentCaptureSettings capture;
    capture.folder = m_Folder.Path();
    capture.ticks = {4, 5};
    SetPresentCapture(capture);
    GetDevice().Launch();
    for (int i = 0; i < 7; ++i) {
        // Set before tick 2, so the interval of 2 makes tick 4 due and tick 5 not.
        if (i == 2) GetDevice().SetFrameInterval(2);   // once the display link runs
        GetDevice().Tick();
        // Noted between the tick and the report, which has to tell a tick that was not due from
        // one of a paused app.
        NoteDisplayLinkTick(GetDevice());
        ReportUndrawnCaptures(GetDevice().TickCount(), false);
    }
    const std::string console = m_Console.Text();
    EXPECT_NE(console.find("Capture: no frame was due on tick 5 (the display link fires every 2 ticks): no frame-5.png"), std::string::npos)
        << console;
    EXPECT_EQ(console.find("inactive or in the background"), std::string::npos) << console;
    EXPECT_TRUE(IsFileCreated(m_Folder.Join("frame-4.png")));
}

// A frame drawn on a capture tick that cannot be written is logged as such, not as a tick of an
// inactive app.
TEST_F(AppControllerTest, ACaptureThatCannotBeWrittenIsLoggedAsNotSaved) {
    PresentCaptureSettings capture;
    // A folder that is never created, so the frame is drawn and only the write fails. The loop
    // goes one tick past the capture to the next report.
    capture.folder = m_Folder.Join("missing");
    capture.ticks = {1};
    SetPresentCapture(capture);
    GetDevice().Launch();
    for (int i = 0; i < 3; ++i) {
        GetDevice().Tick();
        ReportUndrawnCaptures(GetDevice().TickCount(), false);
    }
    const std::string console = m_Console.Text();
    EXPECT_NE(console.find("Capture: the frame drawn on tick 1 could not be saved: no frame-1.png"), std::string::npos) << console;
    EXPECT_EQ(console.find("inactive or in the background"), std::string::npos) << console;
}

// The launch already activates once, so the return after the resign is a second activation with
// the start still pending. Two ticks leave room for a second start to show up in the count.
TEST_F(AppControllerTest, SecondActivationBeforeTheStartStartsGraphicsOnce) {
    GetDevice().Launch();
    GetDevice().DeliverLifeCycle(kDeviceResignActive);
    GetDevice().DeliverLifeCycle(kDeviceBecomeActive);
    EXPECT_TRUE(m_Controller->StartScheduled());
    GetDevice().Tick();
    GetDevice().Tick();
    EXPECT_EQ(m_Counts.gfxDevice, 1);
    EXPECT_TRUE(m_Controller->EngineStarted());
    EXPECT_FALSE(m_Controller->RenderingState().paused);
}

// Before the engine runs, a resign has nothing to pause: no paused frame is drawn and the pause
// value stays 0. The start still comes with the first tick after the return.
TEST_F(AppControllerTest, ResignBeforeTheStartOnlySetsThePausedFlag) {
    GetDevice().Launch();
    GetDevice().DeliverLifeCycle(kDeviceResignActive);
    EXPECT_TRUE(m_Controller->RenderingState().paused);
    EXPECT_EQ(m_Counts.frames, 0);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    GetDevice().DeliverLifeCycle(kDeviceBecomeActive);
    EXPECT_FALSE(m_Controller->RenderingState().paused);
    GetDevice().Tick();
    EXPECT_TRUE(m_Controller->EngineStarted());
}

TEST_F(AppControllerTest, PauseAndResumeFollowTheApplicationAndSaveThePreferences) {
    GetDevice().Launch();
    GetDevice().Tick();
    PrefsSetInt("progress", 4);
    // A starting point, since the tick so far may have drawn already. The resign adds one frame,
    // the tick while paused none and the tick after the return one, so the count goes n, n + 1, n
    // + 1, n + 2.
    const int framesBefore = m_Counts.frames;
    GetDevice().DeliverLifeCycle(kDeviceResignActive);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 2);
    EXPECT_TRUE(m_Controller->RenderingState().paused);
    EXPECT_EQ(m_Counts.frames, framesBefore + 1);  // the paused frame
    // The resign writes the preferences, as the system may end an application in the background
    // without another call.
    EXPECT_TRUE(IsFileCreated(StandardUserDefaultsPath()));
    GetDevice().Tick();
    EXPECT_EQ(m_Counts.frames, framesBefore + 1);  // the display link does nothing while paused
    GetDevice().DeliverLifeCycle(kDeviceBecomeActive);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    GetDevice().Tick();
    EXPECT_EQ(m_Counts.frames, framesBefore + 2);
}

// A movie of a few frames in the bundle folder; its URL.
std::string WriteShortMovie(const OrvexTest::TemporaryFolder& folder) {
    MovieClipSource clip;
    clip.width = clip.height = 4;
    clip.framesPerSecond = 30;
    clip.rgbFrames.assign(3, std::vector<uint8_t>(4 * 4 * 3, 128));
    // EXPECT and not ASSERT, as an ASSERT that can fail may stand only in a function that returns
    // void.
    EXPECT_TRUE(WriteMovieClip(clip, folder.Join("Bundle/intro.ovclip")));
    return "file://" + folder.Join("Bundle/intro.ovclip");
}

// The resign stops the movie, shown or still waiting to be shown; the engine stays paused while
// the application is away, and the stopped movie never shows.
TEST_F(AppControllerTest, AMovieStoppedByAResignLeavesTheEnginePausedUntilTheReturn) {
    const std::string url = WriteShortMovie(m_Folder);
    GetDevice().Launch();
    GetDevice().Tick();
    for (const bool shownBeforeTheResign : {true, false}) {
        SCOPED_TRACE(shownBeforeTheResign ? "shown" : "waiting to be shown");
        // initAndPlay leaves the showing to the main thread queue: draining it shows the movie,
        // and skipping the Drain leaves it waiting when the resign comes. The shared pointer keeps
        // the context alive, so its controller can still be asked for after the stop.
        std::shared_ptr<MoviePlayerContext> movie = MoviePlayerContext::initAndPlay(url, ColorRGBAf{0, 0, 0, 1}, 0, 0, false);
        if (shownBeforeTheResign) {
            GetMainThreadQueue().Drain();
            ASSERT_NE(movie->controller(), nullptr);
        }
        GetDevice().DeliverLifeCycle(kDeviceResignActive);
        EXPECT_FALSE(MoviePlayerContext::isPlaying());
        // The ticks run what is still queued, so a show left over from before the resign would
        // come up here.
        GetDevice().Tick();
        GetDevice().Tick();
        EXPECT_EQ(movie->controller(), nullptr);
        EXPECT_EQ(MoviePlayerContext::currentPlayingContext(), nullptr);
        EXPECT_EQ(GetShellEngineCalls().playerPause(), 2);
        GetDevice().DeliverLifeCycle(kDeviceBecomeActive);
        EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
        GetDevice().Tick();
    }
}

TEST_F(AppControllerTest, QuitRequestExitsWithStatusZeroAfterCleanUp) {
    GetDevice().Launch();
    GetDevice().Tick();
    // Set after the start and never saved by the test, so finding it in the file shows that the
    // quit writes the preferences before the exit.
    PrefsSetInt("score", 10);
    GetInputManager().quitRequested = true;
    EXPECT_EQ(TickCatchingExit(1), 0);
    EXPECT_EQ(m_Counts.cleanup, 1);
    std::string saved;
    ASSERT_TRUE(ReadStringFromFile(saved, StandardUserDefaultsPath()));
    EXPECT_NE(saved.find("score"), std::string::npos);
}

struct FailureCase {
    int failing;  // which engine call answers false
    const char* line;
};

TEST_F(AppControllerTest, FatalStartUpFailuresPrintTheirLineAndExitWithStatusOne) {
    const FailureCase cases[] = {
        {0, "   mono intialization failed\n"},
        {1, "   engine intialization failed\n"},
        {2, "   gfx device intialization failed\n"},
        {3, "   gfx intialization failed\n"},
    };
    for (const FailureCase& c : cases) {
        ShellEngineCalls calls = MakeStandInEngineCalls();
        if (c.failing == 0) calls.initializeMono = [](const std::string&) { return false; };
        if (c.failing == 1) calls.initEngineNoGraphics = [](const std::string&, const std::string&) { return false; };
        if (c.failing == 2) calls.initGfxDevice = [] { return false; };
        if (c.failing == 3) calls.initEngineGraphics = [] { return false; };
        SetShellEngineCalls(calls);
        m_Console.Clear();
        // The old controller goes before the views and displays it worked with, and the new one is
        // built on an empty hierarchy, as in a fresh process.
        m_Controller.reset();
        ResetViewHierarchy();
        DisplayManager::Shutdown();
        m_Controller = std::make_unique<OrvexAppController>();
        GetDevice().SetDelegate(m_Controller.get());
        int status = -1;
        try {
            // Called directly, without the device's launch. Wherever in the launch, the activation
            // or the queued start the exit comes, the catch gets its status; -1 stays if none
            // does.
            m_Controller->DidFinishLaunching(DeviceLaunchOptions());
            m_Controller->DidBecomeActive();
            GetMainThreadQueue().Drain();
        } catch (const ShellExitCalled& exit) {
            status = exit.status;
        }
        EXPECT_EQ(status, 1) << c.line;
        EXPECT_NE(m_Console.Text().find(c.line), std::string::npos) << c.line;
        EXPECT_FALSE(m_Controller->EngineStarted());
    }
}

TEST_F(AppControllerTest, OpenURLPostsTheGivenArgumentsWithTheController) {
    struct Case {
        const char* source;
        const char* annotation;
        std::map<std::string, std::string> userInfo;
    };
    // An empty source or annotation leaves its key out of userInfo instead of adding an empty
    // value.
    const Case cases[] = {
        {"", "", {{"url", "orvex://level/3"}}},
        {"com.example.mail", "", {{"url", "orvex://level/3"}, {"sourceApplication", "com.example.mail"}}},
        {"", "note", {{"url", "orvex://level/3"}, {"annotation", "note"}}},
        {"com.example.mail", "note",
         {{"url", "orvex://level/3"}, {"sourceApplication", "com.example.mail"}, {"annotation", "note"}}},
    };
    for (const Case& c : cases) {
        const OrvexOpenURLInfo* posted = nullptr;
        std::map<std::string, std::string> userInfo;
        // userInfo is copied inside the observer, so the posted pointer is not followed once the
        // post is over; afterwards it only tells whether a post came. The observer holds
        // references to this pass's locals and is removed before they go.
        const uint64_t token = GetNotificationCenter().AddObserver(kOrvexOnOpenURL, [&](const std::string&, const void* o) {
            posted = static_cast<const OrvexOpenURLInfo*>(o);
            userInfo = posted->userInfo;
            EXPECT_EQ(posted->controller, m_Controller.get());
        });
        EXPECT_TRUE(m_Controller->OpenURL("orvex://level/3", c.source, c.annotation));
        GetNotificationCenter().RemoveObserver(token);
        EXPECT_NE(posted, nullptr);
        EXPECT_EQ(userInfo, c.userInfo) << c.source << " " << c.annotation;
    }
    EXPECT_EQ(m_Controller->SupportedInterfaceOrientations(), 30);
}

// The maker SDK's launch step runs before the controller's own, which keeps the notifications
// the application was launched with.
TEST_F(AppControllerTest, LaunchKeepsTheURLAndNotificationsAndRegistersForRemoteNotifications) {
    // The kept notifications are global, so they are emptied first for the counts of 1 below, and
    // at the end for the tests that follow.
    ResetShellNotifications();
    DeviceLaunchOptions options;
    options.url = "vyrn://launch/from-mail";
    options.localNotification.emplace().alertBody = "Come back";
    DevicePropertyList payload;
    ASSERT_TRUE(ParseDevicePayloadWords({"aps.alert=Boss fight", "fleet=7"}, payload));
    options.remoteNotification = payload;
    GetDevice().Launch(options);
    EXPECT_EQ(GetDevice().Model().remoteNotificationTypes, 7u);
    EXPECT_EQ(BrindlecapLaunchArguments(*m_Controller), "vyrn://launch/from-mail");
    const ShellNotifications& kept = GetShellNotifications();
    ASSERT_EQ(kept.localNotifications.size(), 1u);
    EXPECT_EQ(kept.localNotifications[0].alertBody, "Come back");
    ASSERT_EQ(kept.remoteNotifications.size(), 1u);
    EXPECT_EQ(kept.remoteNotifications[0].alertBody, "Boss fight");
    EXPECT_NE(m_Console.Text().find("-> applicationDidFinishLaunching()\n"), std::string::npos);
    ResetShellNotifications();
}

TEST_F(AppControllerTest, ShellEnvironmentSendsTheConsoleToTheLogFile) {
    const std::string logPath = m_Folder.Join("player.log");
    // A path in a folder that does not exist is refused and leaves no log file set.
    EXPECT_FALSE(SetDeviceSystemLogFile(m_Folder.Join("missing/folder/player.log")));
    EXPECT_FALSE(DeviceSystemLogHasFile());
    ASSERT_TRUE(SetDeviceSystemLogFile(logPath));
    // Puts in the console hook, which sends PrintConsole to the log file chosen above. The hook is
    // removed and the file let go before the text is read, so later tests do not print into it.
    InitializeShellEnvironment();
    PrintConsole("routed %d\n", 7);
    SetConsolePrintHook(nullptr);
    SetDeviceSystemLogFile(std::string());
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, logPath));
    EXPECT_NE(text.find("routed 7\n"), std::string::npos);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(std::string(config), m_Folder.Join("Home/Documents"));
    EXPECT_TRUE(ShellOSVersionAtLeast(kOSVersion60));
    EXPECT_FALSE(ShellOSVersionAtLeast(kOSVersion70));
}

// Writes down what the start-up has built when each step runs.
struct StartUpLog {
    std::vector<std::string> steps;
    void Add(const std::string& step) { steps.push_back(step); }
    // A missing step gives steps.size(), which is larger than every index found, so a comparison a
    // < b also passes when only b is missing. A chain of such comparisons therefore needs its last
    // step checked against the size.
    size_t At(const std::string& step) const {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == step) return i;
        return steps.size();
    }
};

class LoggingController : public OrvexAppController {
public:
    explicit LoggingController(StartUpLog& log) : m_Log(log) {}
    // Logs whether the views and the screen manager exist at this point, so the log shows what was
    // built and not just which step ran.
    void PreStartOrvex() override {
        m_Log.Add(GetOrvexViewHierarchy().rootController != nullptr ? "hierarchy" : "no hierarchy");
        m_Log.Add(TryGetScreenManager() != nullptr ? "screen manager" : "no screen manager");
    }

private:
    StartUpLog& m_Log;
};

class LoggingRenderDelegate : public RenderPluginDelegate {
public:
    explicit LoggingRenderDelegate(StartUpLog& log) : m_Log(log) {}
    // Names the optional calls this delegate wants; the display call below is logged without a bit
    // of its own.
    uint32_t ImplementedRenderMethods() const override { return kRenderAfterSurfaceRecreate | kRenderOrientationChange; }
    void MainDisplayInited(OrvexRenderingSurface* surface) override {
        RenderPluginDelegate::MainDisplayInited(surface);
        m_Log.Add("display inited");
    }
    void OnAfterMainDisplaySurfaceRecreate() override { m_Log.Add("surface"); }
    void OnOrientationChange(int) override { m_Log.Add("orientation"); }

private:
    StartUpLog& m_Log;
};

TEST_F(AppControllerTest, HeadlessStartUpBuildsTheViewsThenTheScreenManagerThenTheSurface) {
    PlayerSettings settings(kMemManager);
    // 4 asks for autorotation. With upside-down portrait off, the allowed mask checked below is 1
    // | 4 | 8, that is 13, where the bit 2 is left out.
    settings.defaultScreenOrientation = 4;
    settings.allowedAutorotateToPortraitUpsideDown = false;
    SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
    StartUpLog log;
    // Taken from the installed calls, not made anew, so the fixture's counters stay underneath.
    // Each wrapper calls on to the function it replaces so that the start goes its normal way, and
    // an unset graphics slot counts as success.
    ShellEngineCalls calls = GetShellEngineCalls();
    auto engine = calls.initEngineNoGraphics;
    auto scene = calls.loadFirstScene;
    auto graphics = calls.initEngineGraphics;
    calls.initEngineGraphics = [&log, graphics] {
        log.Add("engine graphics");
        return !graphics || graphics();
    };
    calls.initEngineNoGraphics = [&log, engine](const std::string& data, const std::string& bundle) {
        // The screen manager exists by the end of the launch but not yet here, or the other text
        // would be logged.
        log.Add(TryGetScreenManager() != nullptr ? "engine after screen manager" : "engine");
        return engine(data, bundle);
    };
    calls.loadFirstScene = [&log, scene] {
        log.Add("scene");
        if (scene) scene();
    };
    SetShellEngineCalls(calls);
    m_Controller.reset();
    m_Controller = std::make_unique<LoggingController>(log);
    LoggingRenderDelegate delegate(log);
    m_Controller->renderDelegate = &delegate;
    GetDevice().SetDelegate(m_Controller.get());

    GetDevice().Launch();
    ASSERT_NE(TryGetScreenManager(), nullptr);
    EXPECT_EQ(ShellRequestedOrientation(), kAutoRotation);
    EXPECT_EQ(GetScreenManager().GetAllowedOrientations(), 1 | 4 | 8);
    unsigned systemW = 0, systemH = 0;
    ShellGetSystemSize(&systemW, &systemH);
    EXPECT_EQ(systemW, 64u);  // the main view's pixels, sized before the screen manager existed
    EXPECT_EQ(systemH, 64u);
    GetDevice().Tick();
    ASSERT_TRUE(m_Controller->EngineStarted());
    // The delegate is a local that goes before the controller does.
    m_Controller->renderDelegate = nullptr;

    const std::vector<std::string> launch = {"hierarchy", "no screen manager", "engine"};
    ASSERT_GE(log.steps.size(), launch.size());
    EXPECT_EQ(std::vector<std::string>(log.steps.begin(), log.steps.begin() + 3), launch);
    // The first surface comes with the gfx set-up, the splash screen's orientation before the
    // first scene, the game view's after it.
    EXPECT_LT(log.At("display inited"), log.At("surface"));
    EXPECT_LT(log.At("surface"), log.At("engine graphics"));
    EXPECT_LT(log.At("engine graphics"), log.At("orientation"));
    EXPECT_LT(log.At("orientation"), log.At("scene"));
    // Closes the chain: scene was found, and so was each step compared before it.
    EXPECT_LT(log.At("scene"), log.steps.size());
    const OrvexRenderingSurface& surface = m_Controller->MainDisplay()->surface;
    EXPECT_TRUE(surface.allowScreenshot);
    EXPECT_EQ(surface.targetW, 64u);
    EXPECT_EQ(surface.targetH, 64u);
    const OrvexViewHierarchy& views = GetOrvexViewHierarchy();
    EXPECT_TRUE(views.window->keyAndVisible);
    EXPECT_EQ(views.window->rootViewController, views.rootController->Record());
    EXPECT_TRUE(views.window->ShowsInWindow(views.rootView));
}

struct DefaultOrientationCase {
    int setting;
    int requested;
};

TEST_F(AppControllerTest, DefaultOrientationSettingBecomesTheRequestedOrientation) {
    // 4 turns autorotation on and 0 to 3 name fixed orientations, of which 2 is landscape right
    // and 3 landscape left. 7 and -1 lie outside and end as portrait, although the case before 7
    // asked for landscape left, so each initialisation starts from a fresh state.
    const DefaultOrientationCase cases[] = {{4, kAutoRotation}, {0, kPortrait}, {1, kPortraitUpsideDown},
                                            {2, kLandscapeRight}, {3, kLandscapeLeft}, {7, kPortrait}, {-1, kPortrait}};
    PlayerSettings settings(kMemManager);
    SetManagerPtrInContext(kPlayerSettingsIndex, &settings);
    for (const DefaultOrientationCase& c : cases) {
        settings.defaultScreenOrientation = c.setting;
        ShellInitEngineNoGraphics(DeviceBundleFolder());
        EXPECT_EQ(ShellRequestedOrientation(), c.requested) << c.setting;  // others leave the fresh state's
    }
}

}}  // namespace ::ORVEX_FILE_ID
