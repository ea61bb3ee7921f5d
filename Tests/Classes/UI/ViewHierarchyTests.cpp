#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/DeviceInputBridge.h"
#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/GlesHelper.h"
#include "Classes/Orvex/ShellGfxDevice.h"
#include "Classes/OrvexAppController.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/PlatformQueries.h"
#include "Classes/ShellEngine.h"
#include "Classes/ShellTouches.h"
#include "Classes/TouchTable.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/UI/ActivityIndicator.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLTextureCache.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceShellServices.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"
#include "Runtime/Graphics/LowerResBlitTexture.h"
#include "Runtime/Camera/BuiltinMaterial.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Classes/ReadPNG.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Classes/ShellObjectModel.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

struct FrameStatsHolder {
    GfxDeviceStats stats;
};

// A 32x48-point screen at scale 2 (a 64x96 back buffer) on the stand-in engine; the
// controller is launched and the view hierarchy made as at launch.
class ViewHierarchyTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.osVersion = "7.0";
        profile.screenWidth = 32;
        profile.screenHeight = 48;
        profile.scale = 2.0f;
        GetDevice().Start(profile, true, 0, 1);
        ResetPlatformQueries();
        ASSERT_TRUE(CreateDeviceFolder(m_Folder.Join("Bundle/Data")));
        SetDeviceHomeFolder(m_Folder.Join("Home"));
        SetDeviceBundleFolder(m_Folder.Join("Bundle"));
        OpenStandardUserDefaults();
        SetShellEngineCalls(MakeStandInEngineCalls());
        GetShellScreenState() = ShellScreenState();
        InitScreenManager(&CreateScreenManagerIPhone);
        GetDevice().SetDelegate(m_Controller.get());
        m_Controller->DidFinishLaunching(DeviceLaunchOptions());
    }
    void TearDown() override {
        GetMainThreadQueue().Drain();
        DisplayManager::Shutdown();
        ReleaseScreenManager();
        GetShellScreenState() = ShellScreenState();
        SetAttemptDeviceRotationHook(nullptr);
        GetBundleInfo().Clear();
        GetDevice().Stop();
        GetUserDefaults().Close();
        SetDeviceHomeFolder(std::string());
        SetDeviceBundleFolder(std::string());
    }
    // The first activation's start routine, then the view part of showing the game.
    void StartGame() {
        m_Controller->DidBecomeActive();
        GetDevice().Tick();
        ASSERT_TRUE(m_Controller->GfxInited());
        ShowGameUIViews();
    }
    // The game started with the on-screen keyboard up over it.
    void ShowKeyboardOverTheGame() {
        CreateViewHierarchy();
        StartGame();
        KeyboardDelegate::Instance().Show(KeyboardShowRequest());
        GetMainThreadQueue().Drain();
    }
    const OrvexRenderingSurface& Surface() { return DisplayManager::Instance().MainDisplay()->surface; }
    // The stand-in frame over the engine's device, which the graphics start-up makes before the
    // first surface (so the surfaces are the device's own).
    void StartGameWithDevice() {
        ShellEngineCalls calls = MakeStandInEngineCalls();
        calls.initGfxDevice = [] {
            InstallShellGfxDeviceServices();
            return InitializeGfxDevice();
        };
        SetShellEngineCalls(calls);
        StartGame();
    }
    // The screen manager keeps its blit texture for the process's life; a test owns it.
    void ReleaseBlitTexture() {
        LowerResBlitTexture& texture = GetScreenManager().GetLowerResBlitTexture();
        ReleaseScreenManager();
        Object::DestroySingleObject(&texture);
    }
    void StopDevice() {
        SetShellEngineCalls(MakeStandInEngineCalls());
        DestroyGfxDevice();
        SetGfxDeviceShellServices(GfxDeviceShellServices());
    }
    void FillFramebuffer(uint32_t framebuffer, float r, float g, float b) {
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.Viewport(0, 0, 64, 96);
        gGL.ClearColor(r, g, b, 1.0f);
        gGL.Clear(GL_COLOR_BUFFER_BIT);
    }
    std::array<uint8_t, 4> ReadPixel(uint32_t framebuffer, int x, int y) {
        std::array<uint8_t, 4> pixel{};
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::ConsoleCapture m_Console;
    std::unique_ptr<OrvexAppController> m_Controller = std::make_unique<OrvexAppController>();
};

TEST_F(ViewHierarchyTest, LaunchShowsTheSplashAndTheIndicatorTheBundleAsksFor) {
    GetBundleInfo().SetString("Orvex_LoadingActivityIndicatorStyle", "1");
    CreateViewHierarchy();
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    ASSERT_NE(h.orvexView, nullptr);
    EXPECT_EQ(h.rootView, h.orvexView->View());
    EXPECT_EQ(OrvexGetRootViewController(), h.rootController.get());
    EXPECT_EQ(h.rootView->autoresizingMask, 18);
    EXPECT_TRUE(h.window->keyAndVisible);
    ASSERT_NE(SplashScreen::Instance(), nullptr);
    EXPECT_TRUE(h.window->ShowsInWindow(SplashScreen::Instance()->View()));
    ASSERT_NE(ActivityIndicator::Instance(), nullptr);
    EXPECT_EQ(ActivityIndicator::Instance()->Parent(), SplashScreen::Instance()->View());
    EXPECT_FALSE(GetDevice().Model().viewAnimationsEnabled);
    ReleaseViewHierarchy();
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
}

TEST_F(ViewHierarchyTest, WithoutTheIndicatorSettingThereIsNoIndicator) {
    CreateViewHierarchy();
    EXPECT_NE(SplashScreen::Instance(), nullptr);
    EXPECT_EQ(ActivityIndicator::Instance(), nullptr);
}

TEST_F(ViewHierarchyTest, TheGameViewReplacesTheSplashWithABuiltSurface) {
    CreateViewHierarchy();
    StartGame();
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_TRUE(h.window->ShowsInWindow(h.rootView));
    EXPECT_EQ(h.window->rootViewController, h.rootController->Record());
    EXPECT_TRUE(GetDevice().Model().viewAnimationsEnabled);
    EXPECT_EQ(Surface().systemW, 64u);
    EXPECT_EQ(Surface().systemH, 96u);
    EXPECT_NE(Surface().orvexColorBuffer, nullptr);
    EXPECT_NE(Surface().orvexDepthBuffer, nullptr);
    EXPECT_EQ(Surface().systemColorBuffer, nullptr);  // the engine renders into the system framebuffer
    EXPECT_EQ(GetScreenManager().GetWidth(), 64);
    EXPECT_EQ(GetScreenManager().GetHeight(), 96);

    // Nothing changed: nothing is rebuilt.
    const uint32_t framebuffer = Surface().systemFB;
    StartGLCallRecording();
    h.orvexView->RecreateGLESSurfaceIfNeeded();
    StopGLCallRecording();
    EXPECT_EQ(CountRecordedGLCalls("GenFramebuffers"), 0u);
    EXPECT_EQ(Surface().systemFB, framebuffer);
    ClearRecordedGLCalls();
}

TEST_F(ViewHierarchyTest, AForcedOrientationTurnsTheViewAndRebuildsTheSurface) {
    CreateViewHierarchy();
    StartGame();
    std::vector<std::string> posted;
    const uint64_t token = GetNotificationCenter().AddObserver("", [&](const std::string& name, const void*) { posted.push_back(name); });
    OrientOrvex(3);
    GetNotificationCenter().RemoveObserver(token);
    EXPECT_EQ(OrvexGetContentOrientation(), 3);
    EXPECT_EQ(GetDevice().Model().statusBarOrientation, 3);
    EXPECT_EQ(Surface().systemW, 96u);
    EXPECT_EQ(Surface().systemH, 64u);
    EXPECT_EQ(GetScreenManager().GetScreenOrientation(), 3);
    EXPECT_EQ(GetScreenManager().GetWidth(), 96);
    const std::vector<std::string> expected = {kOrvexViewWillRotate, kOrvexViewDidRotate};
    EXPECT_EQ(posted, expected);
}

// The frame a rebuilt surface runs (a turn of the screen, here one a script asks for) is a frame
// of its own: it reported the last frame's touches again, a touch that began there beginning twice.
TEST_F(ViewHierarchyTest, AFrameOfASurfaceRebuiltMidTouchReportsEachPhaseOnce) {
    std::vector<std::vector<int>> frames;
    ShellEngineCalls calls = GetShellEngineCalls();
    calls.playerLoop = [&frames, loop = calls.playerLoop] {
        std::vector<int> phases;
        Touch t;
        for (unsigned i = 0; GetTouch(i, &t); ++i) phases.push_back(t.phase);
        frames.push_back(phases);
        loop();
    };
    SetShellEngineCalls(calls);
    CreateViewHierarchy();
    StartGame();
    ASSERT_TRUE(m_Controller->EngineStarted());
    DeviceTouch finger;
    finger.view = OrvexGetMainView();
    finger.x = finger.previousX = 10;
    finger.y = finger.previousY = 10;
    finger.timestamp = 1;
    ShellTouchesBegan({&finger}, ShellTouchEvent{{&finger}});
    frames.clear();
    GetDevice().Tick();
    GetScreenManager().RequestOrientation(3);
    GetDevice().Tick();
    EXPECT_EQ(Surface().systemW, 96u);
    finger.phase = 3;
    ShellTouchesEnded({&finger}, ShellTouchEvent{{&finger}});
    GetDevice().Tick();
    GetDevice().Tick();
    // The touch's frame; the turn's two (the rebuilt surface's and the one after it) and the
    // tick's own; its end, then nothing.
    const std::vector<std::vector<int>> expected = {{0}, {2}, {2}, {2}, {3}, {}};
    EXPECT_EQ(frames, expected);
}

// A finger's previous location was read in the view as it lay before a turn, so the first move
// after it took the turn for the finger's movement: a finger held on the centre moved by a
// quarter of the screen.
TEST_F(ViewHierarchyTest, AMoveAfterATurnMidTouchIsTheFingersOwnMovement) {
    std::vector<std::array<float, 2>> deltas;
    ShellEngineCalls calls = GetShellEngineCalls();
    calls.playerLoop = [&deltas, loop = calls.playerLoop] {
        Touch t;
        if (GetTouchCount() == 1 && GetTouch(0, &t)) deltas.push_back({t.positionDelta[0], t.positionDelta[1]});
        loop();
    };
    SetShellEngineCalls(calls);
    CreateViewHierarchy();
    StartGame();
    SetDeviceInputView(OrvexGetMainView());
    const auto touch = [](int phase, float x, float y) {
        DeviceEvent event;
        event.kind = DeviceEventKind::kTouch;
        event.action = phase;
        event.values[0] = x;
        event.values[1] = y;
        HandleDeviceInputEvent(event);
    };
    touch(kDeviceTouchBegan, 16, 24);  // the centre of the 32x48-point view
    GetDevice().Tick();
    GetScreenManager().RequestOrientation(3);
    GetDevice().Tick();
    ASSERT_EQ(OrvexGetMainView()->bounds.width, 48.0f);
    deltas.clear();
    touch(kDeviceTouchMoved, 24, 16);  // the centre still, of the turned view
    GetDevice().Tick();
    touch(kDeviceTouchMoved, 28, 16);  // four points along the turned view (two pixels a point)
    GetDevice().Tick();
    touch(kDeviceTouchEnded, 28, 16);
    GetDevice().Tick();
    const std::vector<std::array<float, 2>> expected = {{0, 0}, {8, 0}, {0, 0}};
    EXPECT_EQ(deltas, expected);
    ResetDeviceInput();
}

// A turn the game forces while the keyboard is up lays the keyboard out again once the view has
// turned, as a turn of the device does.
TEST_F(ViewHierarchyTest, AForcedOrientationLaysTheKeyboardOutAgainAfterTheTurn) {
    ShowKeyboardOverTheGame();
    std::vector<std::string> posted;
    const uint64_t token = GetNotificationCenter().AddObserver("", [&](const std::string& name, const void*) { posted.push_back(name); });
    OrientOrvex(3);
    GetNotificationCenter().RemoveObserver(token);
    const std::vector<std::string> expected = {kOrvexViewWillRotate, kOrvexViewDidRotate, kKeyboardWillHideNotification,
                                               kKeyboardDidShowNotification};
    EXPECT_EQ(posted, expected);
    EXPECT_TRUE(KeyboardDelegate::Existing()->active());
    KeyboardDelegate::Existing()->Hide();
    GetDeviceKeyboard().Reset();
}

// The keyboard rises from the bottom of the turned interface: its area, and the editor above it,
// lie along the bottom edge of the turned main view, the whole view wide.
TEST_F(ViewHierarchyTest, TheKeyboardsAreaLiesAlongTheBottomOfTheTurnedMainView) {
    ShowKeyboardOverTheGame();
    for (int orientation : {3, 2, 4, 1}) {
        OrientOrvex(orientation);
        const DeviceRect view = OrvexGetMainView()->bounds;
        const KeyboardDelegate& keyboard = *KeyboardDelegate::Existing();
        const DeviceRect area = keyboard.area();
        EXPECT_EQ(area.x, 0.0f) << orientation;
        EXPECT_EQ(area.width, view.width) << orientation;
        EXPECT_EQ(area.height, kDeviceKeyboardHeight) << orientation;
        EXPECT_EQ(area.y + area.height, view.height) << orientation;
        EXPECT_EQ(keyboard.FieldToolbar().frame.width, view.width) << orientation;
        EXPECT_TRUE(keyboard.active()) << orientation;
    }
    KeyboardDelegate::Existing()->Hide();
    GetDeviceKeyboard().Reset();
}

TEST_F(ViewHierarchyTest, ALowerRenderingResolutionRendersIntoATargetDrawnOverTheScreen) {
    CreateViewHierarchy();
    StartGame();
    DeviceScreen* screen = GetDevice().Model().MainScreen();
    OrvexDisplaySetRenderingResolution(screen, 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    EXPECT_EQ(Surface().targetW, 32u);
    EXPECT_EQ(Surface().targetH, 48u);
    EXPECT_NE(Surface().targetFB, 0u);
    ASSERT_NE(Surface().systemColorBuffer, nullptr);
    EXPECT_NE(Surface().systemDepthBuffer, nullptr);
    int w = 0, h = 0;
    OrvexDisplaySystemSize(screen, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 96);
    RenderSurfaceBase* color = nullptr;
    RenderSurfaceBase* depth = nullptr;
    OrvexDisplayRenderBuffers(screen, &color, &depth);
    EXPECT_EQ(color, Surface().orvexColorBuffer);
    EXPECT_EQ(depth, Surface().orvexDepthBuffer);
    EXPECT_TRUE(OrvexIsDisplayAvailable(screen));
    EXPECT_FALSE(OrvexIsDisplayAvailable(nullptr));
}

// A render plugin that wants to read the frames: it asks for the main display's target through
// the video texture cache.
class PixelBufferPlugin : public RenderPluginDelegate {
public:
    uint32_t ImplementedRenderMethods() const override { return kRenderBeforeSurfaceRecreate; }
    void OnBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override { params->useCVTextureCache = true; }
};

TEST_F(ViewHierarchyTest, APluginAskingForTheTextureCacheReadsTheFrameFromAPixelBuffer) {
    RecordShellOSVersions();
    PixelBufferPlugin plugin;
    m_Controller->renderDelegate = &plugin;
    CreateViewHierarchy();
    StartGame();
    const OrvexRenderingSurface& s = Surface();
    ASSERT_NE(s.cvTextureCache, nullptr);
    ASSERT_NE(s.cvTextureCacheTexture, nullptr);
    ASSERT_NE(s.cvPixelBuffer, nullptr);
    EXPECT_TRUE(s.useCVTextureCache);
    // Full size, yet off screen: the engine renders into the cache's texture, which is drawn over
    // the screen at present.
    EXPECT_EQ(s.targetW, s.systemW);
    EXPECT_EQ(s.targetColorRT, GetGLTextureFromCVTexture(s.cvTextureCacheTexture));
    EXPECT_EQ(RenderingFramebuffer(s), s.targetFB);
    EXPECT_NE(s.systemColorBuffer, nullptr);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, s.targetFB);
    EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);

    FillFramebuffer(s.targetFB, 1.0f, 0.5f, 0.0f);
    void* buffer = s.cvPixelBuffer;
    auto* pixels = reinterpret_cast<OrvexPixelBuffer*>(buffer);
    ASSERT_EQ(OrvexGetPixelBufferWidth(pixels), 64);
    ASSERT_EQ(OrvexGetPixelBufferHeight(pixels), 96);
    const uint8_t* bgra = OrvexLockPixelBuffer(pixels, kOrvexPixelBufferReadOnly);
    const size_t last = (size_t(OrvexGetPixelBufferBytesPerRow(pixels)) * 96) - 4;
    for (size_t at : {size_t(0), last}) {
        EXPECT_EQ(bgra[at + 0], 0) << at;
        EXPECT_NEAR(bgra[at + 1], 128, 1) << at;
        EXPECT_EQ(bgra[at + 2], 255) << at;
        EXPECT_EQ(bgra[at + 3], 255) << at;
    }
    OrvexUnlockPixelBuffer(pixels, kOrvexPixelBufferReadOnly);

    // Without the cache the display renders straight into the screen again, the cache let go.
    m_Controller->renderDelegate = nullptr;
    DisplayManager::Instance().MainDisplay()->RecreateSurface(RenderingSurfaceParams());
    EXPECT_EQ(s.cvTextureCache, nullptr);
    EXPECT_EQ(s.cvTextureCacheTexture, nullptr);
    EXPECT_EQ(s.cvPixelBuffer, nullptr);
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(RenderingFramebuffer(s), s.systemFB);
}

TEST_F(ViewHierarchyTest, TheEngineRequestedOrientationTurnsTheViewBeforeTheFrame) {
    CreateViewHierarchy();
    StartGame();
    static_cast<ScreenManagerIPhone&>(GetScreenManager()).SetRequestedOrientation(5);
    OrvexPrepareMainFrame();  // auto-rotation: the view stays
    EXPECT_EQ(OrvexGetContentOrientation(), 1);
    static_cast<ScreenManagerIPhone&>(GetScreenManager()).SetRequestedOrientation(4);
    OrvexPrepareMainFrame();
    EXPECT_EQ(OrvexGetContentOrientation(), 4);
    EXPECT_EQ(Surface().systemW, 96u);
}

// The first scene starts in the frame that showing the game draws, before the display link's first
// tick: the screen it reads then is the one its layout is chosen by.
TEST_F(ViewHierarchyTest, TheFirstFrameIsDrawnInTheOrientationTheGameAsksFor) {
    int firstFrameWidth = 0;
    ShellEngineCalls calls = MakeStandInEngineCalls();
    calls.playerLoop = [&firstFrameWidth, loop = calls.playerLoop] {
        if (firstFrameWidth == 0) firstFrameWidth = GetScreenManager().GetWidth();
        loop();
    };
    SetShellEngineCalls(calls);
    static_cast<ScreenManagerIPhone&>(GetScreenManager()).SetRequestedOrientation(3);  // the settings' landscape left
    StartGame();
    EXPECT_EQ(firstFrameWidth, 96);
    EXPECT_EQ(OrvexGetContentOrientation(), 3);
    EXPECT_EQ(GetDevice().Model().statusBarOrientation, 3);
}

// The splash, whose bundle lists no orientation, refuses a turn of the device at launch; the game's
// root controller takes it up as it is shown.
TEST_F(ViewHierarchyTest, ADeviceTurnRefusedByTheSplashIsTakenUpByTheGameView) {
    ScreenManagerIPhone& screen = static_cast<ScreenManagerIPhone&>(GetScreenManager());
    screen.SetRequestedOrientation(5);
    screen.SetAllowedOrientation(1 | 2 | 4 | 8, 1);
    GetDevice().Model().deviceOrientation = 4;
    RotateRootControllerToDeviceOrientation();
    EXPECT_EQ(GetDevice().Model().statusBarOrientation, 1);
    StartGame();
    EXPECT_EQ(OrvexGetContentOrientation(), 4);
    EXPECT_EQ(GetScreenManager().GetWidth(), 96);
}

TEST(DisplayLinkTick, PreparesTheMainFrameBeforeInputEvenWhileThePlayerIsPaused) {
    const struct {
        ShellRenderingState state;
        std::vector<std::string> steps;
    } cases[] = {
        {{false, false, false}, {"bind", "prepare", "input", "loop", "others", "bind"}},
        {{false, false, true}, {"bind", "prepare", "others", "bind"}},
        {{true, false, false}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> ran;
        ShellFrameSteps steps;
        steps.prepareFrame = [&] { ran.push_back("prepare"); };
        steps.updateInput = [&] { ran.push_back("input"); };
        steps.playerLoop = [&] { ran.push_back("loop"); };
        steps.presentOtherDisplays = [&] { ran.push_back("others"); };
        steps.bindMainSurface = [&] { ran.push_back("bind"); };
        ShellDisplayLinkTick(c.state, steps);
        EXPECT_EQ(ran, c.steps);
    }
}

TEST_F(ViewHierarchyTest, FrameRateChangesAndPresentsReachTheDisplayLinkAndTheMainDisplay) {
    CreateViewHierarchy();
    StartGame();
    OrvexNotifyFramerateChange(20);
    EXPECT_EQ(GetDevice().GetDisplayLink().frameInterval, 3);
    OrvexNotifyFramerateChange(0);
    EXPECT_EQ(GetDevice().GetDisplayLink().frameInterval, 1);
    const int presents = DisplayManager::Instance().MainDisplay()->presentCount;
    FrameStatsHolder stats;
    ShellReportFrameStats(stats.stats);
    EXPECT_EQ(DisplayManager::Instance().MainDisplay()->presentCount, presents + 1);
    m_Controller->WillResignActive();  // paused: presents are dropped
    const int paused = DisplayManager::Instance().MainDisplay()->presentCount;
    OrvexNotifyPresent(nullptr);
    EXPECT_EQ(DisplayManager::Instance().MainDisplay()->presentCount, paused);
}

TEST_F(ViewHierarchyTest, ScriptsSettingTheTargetFrameRateRetuneTheDisplayLink) {
    CreateViewHierarchy();
    StartGame();
    const int before = GetTargetFrameRate();
    SetTargetFrameRate(20);
    EXPECT_EQ(GetDevice().GetDisplayLink().frameInterval, 3);
    SetTargetFrameRate(0);
    EXPECT_EQ(GetDevice().GetDisplayLink().frameInterval, 1);
    SetTargetFrameRate(before);
}

TEST_F(ViewHierarchyTest, TheEnginesContextComesFromTheMainDisplay) {
    DeviceWindow* window = nullptr;
    int width = 0, height = 0, level = 0;
    m_Console.Clear();
    EXPECT_EQ(OrvexInitGLContext(&window, &width, &height, &level), 1);
    EXPECT_EQ(window, m_Controller->Window());
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 96);
    EXPECT_EQ(level, 3);  // OS 7.0 offers level 3
    EXPECT_EQ(OrvexGetCurrentContext(), DisplayManager::Instance().MainDisplay()->surface.context);
    EXPECT_NE(m_Console.Text().find("Requesting Resolution: 64x96"), std::string::npos);
}

// The engine's graphics start-up asks the shell for its device and its present.
TEST_F(ViewHierarchyTest, TheEnginesDeviceRunsOnTheMainDisplaysContextAndPresentsIt) {
    StartGame();
    GetRenderManager().SetWindowRect(Rectf(0, 0, 1, 1));
    InstallShellGfxDeviceServices();
    ASSERT_TRUE(InitializeGfxDevice());
    const RenderWindowRect& rect = GetRenderManager().GetWindowRect();  // the rendering size
    EXPECT_EQ(rect.x, 0.0f);
    EXPECT_EQ(rect.y, 0.0f);
    EXPECT_EQ(rect.width, 64.0f);
    EXPECT_EQ(rect.height, 96.0f);
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    EXPECT_EQ(OrvexGetCurrentContext(), main->surface.context);
    EXPECT_EQ(ShellDeviceGeneration(), GetDeviceGenerationCode());
    EXPECT_GT(ShellPhysicalMemoryMB(), 0);
    EXPECT_EQ(ShellPhysicalMemoryMB(), GetPhysicalMemoryMB());
    EXPECT_TRUE(ShellIsSystemVersionInRange("7.0", nullptr));
    const int presents = main->presentCount;
    GetGfxDevice().PresentFrame();
    EXPECT_EQ(main->presentCount, presents + 1);
    DestroyGfxDevice();
    SetGfxDeviceShellServices(GfxDeviceShellServices());
}

// A rendering size the GL cannot hold left the display with no buffers (or brought the driver
// down); it is refused with an error, and the display keeps rendering at the size it had.
TEST_F(ViewHierarchyTest, ARenderingResolutionBeyondTheGLsLimitIsRefusedAndTheSizeStays) {
    CreateViewHierarchy();
    StartGameWithDevice();
    DeviceScreen* screen = GetDevice().Model().MainScreen();
    OrvexDisplaySetRenderingResolution(screen, 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    GLint largest = 0;
    gGL.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    for (const std::array<int, 2> size : {std::array<int, 2>{2147483647, 3}, {largest + 1, 48}, {32, largest + 1}, {100000, 0}}) {
        OrvexTest::LogCapture log;
        OrvexDisplaySetRenderingResolution(screen, size[0], size[1]);
        GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
        GetGfxDevice().PresentFrame();
        EXPECT_EQ(Surface().targetW, 32u) << size[0];
        EXPECT_EQ(Surface().targetH, 48u) << size[0];
        EXPECT_EQ(GetScreenManager().GetWidth(), 32) << size[0];
        ASSERT_EQ(log.Get().size(), 1u) << size[0];
        EXPECT_NE(log.Get()[0].message.find("the rendering size stays"), std::string::npos) << log.Get()[0].message;
    }
    OrvexDisplaySetRenderingResolution(screen, 16, 24);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    EXPECT_EQ(Surface().targetW, 16u);
    EXPECT_EQ(Surface().targetH, 24u);
    ReleaseBlitTexture();
    StopDevice();
}

// Nothing drew the target over the screen: a rendering size below the screen's showed only the
// cleared system framebuffer. The engine's own copy now stretches the target over it.
TEST_F(ViewHierarchyTest, ALowerResolutionTargetIsStretchedOverTheScreen) {
    ASSERT_TRUE(OrvexTest::StartShellObjectModel());
    CreateViewHierarchy();
    StartGameWithDevice();
    OrvexDisplaySetRenderingResolution(GetDevice().Model().MainScreen(), 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    ASSERT_NE(Surface().targetColorRT, 0u);
    // The copy shader where the builtin resources file holds it.
    CreatePersistentManager();
    Quillet::InitQuillet();
    BuiltinResourceManager& builtins = GetBuiltinResourceManager();
    builtins.InitializeBuiltinResources();
    Shader* copy = nullptr;
    for (const BuiltinResource& row : builtins.GetResources()) {
        if (row.classID != kClassShader || std::string(row.name) != kBlitCopyShaderResourceName) continue;
        const int id = GetPersistentManager().IDForPathAndPathID(builtins.GetResourcePath(), row.fileID);
        copy = static_cast<Shader*>(Object::Produce(kClassShader, id, kMemShader, kCreateDefault));
        copy->SetScript(FindBuiltinShaderText(kBlitCopyShaderResourceName));
    }
    EXPECT_NE(copy, nullptr);
    FillFramebuffer(Surface().systemFB, 0, 0, 1);
    // The target's upper half green over a red lower half, which stay where they are.
    FillFramebuffer(Surface().targetFB, 1, 0, 0);
    gGL.Enable(GL_SCISSOR_TEST);
    gGL.Scissor(0, 24, 32, 24);
    FillFramebuffer(Surface().targetFB, 0, 1, 0);
    gGL.Disable(GL_SCISSOR_TEST);
    GetGfxDevice().PresentFrame();
    const std::array<uint8_t, 4> red = {255, 0, 0, 255}, green = {0, 255, 0, 255};
    for (const std::array<int, 2> at : {std::array<int, 2>{1, 1}, {32, 40}, {62, 2}})
        EXPECT_EQ(ReadPixel(Surface().systemFB, at[0], at[1]), red) << at[0] << "," << at[1];
    for (const std::array<int, 2> at : {std::array<int, 2>{1, 94}, {32, 56}, {62, 60}})
        EXPECT_EQ(ReadPixel(Surface().systemFB, at[0], at[1]), green) << at[0] << "," << at[1];
    if (Material* material = GetBuiltinMaterial(kBlitCopyShaderResourceName)) Object::DestroySingleObject(material);
    if (copy != nullptr) Object::DestroySingleObject(copy);
    DestroyBuiltinResourceManager();
    DestroyPersistentManager();
    ReleaseBlitTexture();
    StopDevice();
}

// The present clears the system framebuffer and has the engine draw the target through the
// blit texture, over the system size; then the rendering size is the window again.
TEST_F(ViewHierarchyTest, PresentingALowerResolutionTargetDrawsItOverTheSystemFramebuffer) {
    CreateViewHierarchy();
    StartGameWithDevice();
    OrvexDisplaySetRenderingResolution(GetDevice().Model().MainScreen(), 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    ASSERT_NE(Surface().targetColorRT, 0u);
    const RenderWindowRect& window = GetRenderManager().GetWindowRect();
    EXPECT_EQ(window.width, 32.0f);  // the rendering size follows the surface
    EXPECT_EQ(window.height, 48.0f);
    FillFramebuffer(Surface().systemFB, 1, 0, 0);

    struct Draw {
        Texture* texture = nullptr;
        RenderWindowRect window;
        GLint viewport[4] = {};
        uint32_t mapped = 0;
    };
    std::vector<Draw> draws;
    ShellEngineCalls calls = GetShellEngineCalls();
    calls.drawFullScreenTexture = [&](Texture& texture) {
        Draw draw;
        draw.texture = &texture;
        draw.window = GetRenderManager().GetWindowRect();
        gGL.GetIntegerv(GL_VIEWPORT, draw.viewport);
        draw.mapped = GetGfxDevice().LookupNativeTexture(texture.GetTextureID());
        draws.push_back(draw);
    };
    SetShellEngineCalls(calls);
    GetGfxDevice().PresentFrame();
    ASSERT_EQ(draws.size(), 1u);
    LowerResBlitTexture& blit = GetScreenManager().GetLowerResBlitTexture();
    EXPECT_EQ(draws[0].texture, &blit);
    EXPECT_EQ(blit.GetDataWidth(), 32);
    EXPECT_EQ(blit.GetDataHeight(), 48);
    EXPECT_FLOAT_EQ(blit.GetTexelSizeX(), 1.0f / 32.0f);
    EXPECT_EQ(draws[0].mapped, Surface().targetColorRT);
    EXPECT_EQ(draws[0].window.width, 64.0f);
    EXPECT_EQ(draws[0].window.height, 96.0f);
    EXPECT_EQ(draws[0].viewport[2], 64);
    EXPECT_EQ(draws[0].viewport[3], 96);
    EXPECT_EQ(window.width, 32.0f);  // restored
    EXPECT_EQ(window.height, 48.0f);
    const std::array<uint8_t, 4> cleared = {0, 0, 0, 0};
    EXPECT_EQ(ReadPixel(Surface().systemFB, 10, 10), cleared);
    ReleaseBlitTexture();
    StopDevice();
}

// A script that lists every texture, hidden ones too (Resources.FindObjectsOfTypeAll), may destroy
// the blit texture: the next present drew through the freed object. It is made again.
TEST_F(ViewHierarchyTest, ABlitTextureAScriptDestroyedIsMadeAgainForTheNextPresent) {
    CreateViewHierarchy();
    StartGameWithDevice();
    OrvexDisplaySetRenderingResolution(GetDevice().Model().MainScreen(), 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    ASSERT_NE(Surface().targetColorRT, 0u);
    std::vector<Texture*> drawn;
    ShellEngineCalls calls = GetShellEngineCalls();
    calls.drawFullScreenTexture = [&](Texture& texture) { drawn.push_back(&texture); };
    SetShellEngineCalls(calls);
    const auto liveTextures = [] {
        dynamic_array<Object*> textures(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassTexture, &textures, true);
        return std::vector<Object*>(textures.begin(), textures.end());
    };
    GetGfxDevice().PresentFrame();
    ASSERT_EQ(drawn.size(), 1u);
    std::vector<Object*> live = liveTextures();
    ASSERT_NE(std::find(live.begin(), live.end(), drawn[0]), live.end());
    DestroyObjectHighLevel(drawn[0], false);
    GetGfxDevice().PresentFrame();
    ASSERT_EQ(drawn.size(), 2u);
    live = liveTextures();
    ASSERT_NE(std::find(live.begin(), live.end(), drawn[1]), live.end());
    LowerResBlitTexture& blit = GetScreenManager().GetLowerResBlitTexture();
    EXPECT_EQ(drawn[1], &blit);
    EXPECT_EQ(blit.GetHideFlags(), kLowerResBlitTextureHideFlags);
    EXPECT_EQ(blit.GetDataWidth(), 32);
    EXPECT_EQ(GetGfxDevice().LookupNativeTexture(blit.GetTextureID()), Surface().targetColorRT);
    ReleaseBlitTexture();
    StopDevice();
}

// A script's screenshot is read from the frame about to be presented: the engine's target at
// the rendering size, before it is drawn over the screen.
TEST_F(ViewHierarchyTest, AScreenshotIsCapturedFromThePresentedFrame) {
    CreateViewHierarchy();
    StartGameWithDevice();
    ASSERT_TRUE(CreateDeviceFolder(DeviceDocumentsFolder()));
    OrvexDisplaySetRenderingResolution(GetDevice().Model().MainScreen(), 32, 48);
    GetOrvexViewHierarchy().orvexView->RecreateGLESSurfaceIfNeeded();
    ASSERT_NE(Surface().targetFB, 0u);
    FillFramebuffer(Surface().systemFB, 1, 0, 0);
    FillFramebuffer(Surface().targetFB, 0, 1, 0);
    CaptureScreenshot("shot.png", 0);
    EXPECT_TRUE(ShellIsScreenshotPending());
    GetGfxDevice().PresentFrame();
    EXPECT_FALSE(ShellIsScreenshotPending());
    WaitForScreenshotWriter();
    int width = 0, height = 0;
    const std::vector<OrvexTest::Pixel> pixels = OrvexTest::ReadPNG(PathJoin(DeviceDocumentsFolder(), "shot.png"), width, height);
    ASSERT_EQ(pixels.size(), 32u * 48u);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(pixels[100].r, 0);
    EXPECT_EQ(pixels[100].g, 255);
    EXPECT_EQ(pixels[100].a, 255);
    ReleaseBlitTexture();
    StopDevice();
}

// Cameras drawing into a screen that goes away fall back to the device's own buffers.
TEST_F(ViewHierarchyTest, CamerasOfADisconnectedScreenGoBackToTheDefaultBuffers) {
    // The camera class and its messages, once for the executable.
    ASSERT_TRUE(OrvexTest::StartShellObjectModel());
    CreateViewHierarchy();
    StartGameWithDevice();
    auto plugged = std::make_unique<DeviceScreen>();
    plugged->bounds = {0, 0, 8, 8};
    DeviceScreen* screen = GetDevice().Model().ConnectScreen(std::move(plugged));
    RenderSurfaceBase* color = nullptr;
    RenderSurfaceBase* depth = nullptr;
    OrvexDisplayRenderBuffers(screen, &color, &depth);
    ASSERT_NE(color, nullptr);
    GameObject* onScreen = CreateGameObject("OnScreen", "Transform", "Camera", nullptr);
    GameObject* onMain = CreateGameObject("OnMain", "Transform", "Camera", nullptr);
    Camera& screenCamera = *static_cast<Camera*>(onScreen->QueryComponentExactClassID(kClassCamera));
    Camera& mainCamera = *static_cast<Camera*>(onMain->QueryComponentExactClassID(kClassCamera));
    RenderSurfaceHandle colors[1] = {color};
    screenCamera.SetTargetBuffers(nullptr, colors, 1, depth, true);
    const RenderSurfaceHandle mainColor = mainCamera.GetTargetColorBuffer();
    GetDevice().Model().DisconnectScreen(screen);
    EXPECT_EQ(screenCamera.GetTargetColorBuffer(), GetGfxDevice().GetBackBufferColorSurface());
    EXPECT_EQ(screenCamera.GetTargetDepthBuffer(), GetGfxDevice().GetBackBufferDepthSurface());
    EXPECT_EQ(mainCamera.GetTargetColorBuffer(), mainColor);
    DestroyObjectHighLevel(onScreen);
    DestroyObjectHighLevel(onMain);
    StopDevice();
}

}}  // namespace ::ORVEX_FILE_ID
