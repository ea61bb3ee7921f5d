/*
 * Drives the application from launch to termination through the device's callbacks. Launch sets up
 * the display, the views and the engine without graphics; the first activation posts StartOrvex,
 * which starts graphics, loads the first scene, shows the game and creates the display link, whose
 * ticks call Repaint. CallbackGfxInited, reached through OrvexNotifyGfxInited, builds the first
 * real surface once the main display has a context. m_EngineStarted separates start-up from
 * running, and m_Rendering.paused follows the application's resigning and activation. Four of the
 * callbacks go through a table whose entries modules can exchange.
 */
#include "Classes/OrvexAppController.h"

#include <optional>

#include "Classes/MotionSensors.h"
#include "Classes/MoviePlayerContext.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/ShellEngine.h"
#include "Classes/ShellNotifications.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"

const char* const kOrvexOnOpenURL = "kOrvexOnOpenURL";
const char* const kOrvexDidReceiveLocalNotification = "kOrvexDidReceiveLocalNotification";
const char* const kOrvexDidReceiveRemoteNotification = "kOrvexDidReceiveRemoteNotification";
const char* const kOrvexDidRegisterForRemoteNotificationsWithDeviceToken = "kOrvexDidRegisterForRemoteNotificationsWithDeviceToken";
const char* const kOrvexDidFailToRegisterForRemoteNotificationsWithError = "kOrvexDidFailToRegisterForRemoteNotificationsWithError";

namespace { namespace ORVEX_FILE_ID {

OrvexAppController* s_Controller = nullptr;

// The table's default entries forward to the controller's own Orvex methods, so a replacement can
// keep the earlier entry and call it to run the standard behaviour too.
bool OwnDidFinishLaunching(OrvexAppController& c, const DeviceLaunchOptions& options) { return c.OrvexDidFinishLaunching(options); }
bool OwnOpenURL(OrvexAppController& c, const std::string& url, const std::string& source, const std::string& annotation) {
    return c.OrvexOpenURL(url, source, annotation);
}
void OwnDidRegister(OrvexAppController& c, const std::vector<uint8_t>& token) { c.OrvexDidRegisterForRemoteNotifications(token); }
void OwnDidFailToRegister(OrvexAppController& c, const DeviceError& error) { c.OrvexDidFailToRegisterForRemoteNotifications(error); }

// Constant-initialised, so a module's exchange at load finds it whatever the load order.
OrvexAppControllerMethods s_Methods = {&OwnDidFinishLaunching, &OwnOpenURL, &OwnDidRegister, &OwnDidFailToRegister};

// The observers get the address of a local copy, whose pointers refer to the caller's arguments;
// an observer must copy whatever it needs after this returns.
void PostNotificationEvent(const char* name, OrvexNotificationInfo info) { GetNotificationCenter().Post(name, &info); }

}}  // namespace ::ORVEX_FILE_ID

// Returned by reference so that a module can exchange single entries. The callbacks look their
// entry up at each call, so an exchange takes effect from the next one.
OrvexAppControllerMethods& OrvexAppControllerMethodTable() { return ORVEX_FILE_ID::s_Methods; }

OrvexAppController::OrvexAppController() {
    // The first controller made becomes the global one; a later one does not displace it, and its
    // destructor leaves the sensors and views alone.
    if (ORVEX_FILE_ID::s_Controller == nullptr) ORVEX_FILE_ID::s_Controller = this;
}

OrvexAppController::~OrvexAppController() {
    if (ORVEX_FILE_ID::s_Controller != this) return;
    StopMotionSensors();
    ReleaseViewHierarchy();
    // Cleared last, so that OrvexGetAppController still finds the controller while the views are
    // released.
    ORVEX_FILE_ID::s_Controller = nullptr;
}

uint32_t OrvexAppController::ImplementedMethods() const {
    // One bit for each application callback this class implements; a new callback needs its bit
    // here as well.
    return kAppDidFinishLaunching | kAppDidBecomeActive | kAppWillResignActive | kAppDidEnterBackground |
           kAppWillEnterForeground | kAppDidReceiveMemoryWarning | kAppWillTerminate | kAppOpenURL |
           kAppDidReceiveLocalNotification | kAppDidReceiveRemoteNotification | kAppDidRegisterForRemoteNotifications |
           kAppDidFailToRegisterForRemoteNotifications;
}

bool OrvexAppController::DidFinishLaunching(const DeviceLaunchOptions& options) {
    return OrvexAppControllerMethodTable().didFinishLaunching(*this, options);
}

bool OrvexAppController::OpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation) {
    return OrvexAppControllerMethodTable().openURL(*this, url, sourceApplication, annotation);
}

void OrvexAppController::DidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken) {
    OrvexAppControllerMethodTable().didRegisterForRemoteNotifications(*this, deviceToken);
}

void OrvexAppController::DidFailToRegisterForRemoteNotifications(const DeviceError& error) {
    OrvexAppControllerMethodTable().didFailToRegisterForRemoteNotifications(*this, error);
}

void OrvexAppController::DidReceiveLocalNotification(const DeviceLocalNotification& notification) {
    OrvexNotificationInfo info;
    info.controller = this;
    info.localNotification = &notification;
    // Observers hear of the notification before it joins the shell's list. The two callbacks for
    // received notifications do not go through the method table.
    ORVEX_FILE_ID::PostNotificationEvent(kOrvexDidReceiveLocalNotification, info);
    AddLocalNotification(notification);
}

void OrvexAppController::DidReceiveRemoteNotification(const DevicePropertyList& payload) {
    OrvexNotificationInfo info;
    info.controller = this;
    info.remoteNotification = &payload;
    ORVEX_FILE_ID::PostNotificationEvent(kOrvexDidReceiveRemoteNotification, info);
    AddRemoteNotification(payload);
}

void OrvexAppController::OrvexDidRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken) {
    OrvexNotificationInfo info;
    info.controller = this;
    info.deviceToken = &deviceToken;
    ORVEX_FILE_ID::PostNotificationEvent(kOrvexDidRegisterForRemoteNotificationsWithDeviceToken, info);
    SetDeviceToken(deviceToken);
}

void OrvexAppController::OrvexDidFailToRegisterForRemoteNotifications(const DeviceError& error) {
    OrvexNotificationInfo info;
    info.controller = this;
    info.error = &error;
    ORVEX_FILE_ID::PostNotificationEvent(kOrvexDidFailToRegisterForRemoteNotificationsWithError, info);
    SetRegistrationError(error);
}

std::shared_ptr<void> OrvexAppController::GetAssociatedObject(const void* key) const {
    const auto found = m_AssociatedObjects.find(key);
    return found == m_AssociatedObjects.end() ? nullptr : found->second;
}

void OrvexAppController::SetAssociatedObject(const void* key, std::shared_ptr<void> value) {
    // A null value removes the entry, so stored values are non-null and GetAssociatedObject
    // returns null just for a missing key.
    if (value) m_AssociatedObjects[key] = std::move(value);
    else m_AssociatedObjects.erase(key);
}

bool OrvexAppController::OrvexDidFinishLaunching(const DeviceLaunchOptions& options) {
    PrintConsole("-> applicationDidFinishLaunching()\n");
    // Notifications that came with the launch are recorded before any display or engine set-up
    // runs.
    if (options.localNotification) AddLocalNotification(*options.localNotification);
    if (options.remoteNotification) AddRemoteNotification(*options.remoteNotification);
    m_MainDisplay = DisplayManager::Initialize().MainDisplay();
    // Without a main display launch goes on and m_Window is not set here; CallbackGfxInited,
    // Repaint and OrvexGetMainView test for the missing display themselves.
    if (m_MainDisplay != nullptr) {
        m_MainDisplay->CreateView(false);
        m_Window = m_MainDisplay->window;
    }
    KeyboardDelegate::Initialize();
    CreateViewHierarchy();
    PreStartOrvex();
    // Just the part of the engine that needs no graphics; the rest waits for StartOrvex, after the
    // application has become active.
    ShellInitEngineNoGraphics(DeviceBundleFolder());
    return true;
}

// The start routine runs on a later run-loop turn; a second activation before it has run
// must not schedule it again, or graphics would start twice.
void OrvexAppController::DidBecomeActive() {
    PrintConsole("-> applicationDidBecomeActive()\n");
    if (!m_EngineStarted) {
        if (!m_StartScheduled) {
            m_StartScheduled = true;
            GetMainThreadQueue().Post([this] { StartOrvex(); });
        }
    } else if (m_Rendering.paused) {
        ShellSetPaused(false);
    }
    m_Rendering.paused = false;
}

void OrvexAppController::WillResignActive() {
    PrintConsole("-> applicationWillResignActive()\n");
    if (m_EngineStarted) {
        // The game is paused before its last frame is made, so the picture left on screen shows
        // the paused state. Before the engine has started there is nothing to pause or draw, and
        // just the flag at the end is set.
        ShellSetPaused(true);
        StopCurrentMovie();
        ShellRenderPausedFrame();
        Repaint();
    }
    // Set last, so that the frame above is still presented.
    m_Rendering.paused = true;
}

void OrvexAppController::DidEnterBackground() { PrintConsole("-> applicationDidEnterBackground()\n"); }

void OrvexAppController::WillEnterForeground() {
    PrintConsole("-> applicationWillEnterForeground()\n");
    // Done on the way to the foreground, so the surface is ready before DidBecomeActive resumes
    // the game.
    if (OrvexView* view = GetOrvexViewHierarchy().orvexView.get()) view->RecreateGLESSurfaceIfNeeded();
}

void OrvexAppController::DidReceiveMemoryWarning() { PrintConsole("WARNING -> applicationDidReceiveMemoryWarning()\n"); }

void OrvexAppController::WillTerminate() {
    PrintConsole("-> applicationWillTerminate()\n");
    ShellCleanup();
}

bool OrvexAppController::OrvexOpenURL(const std::string& url, const std::string& sourceApplication, const std::string& annotation) {
    OrvexOpenURLInfo info;
    info.controller = this;
    const std::pair<const char*, const std::string&> arguments[] = {
        {"url", url}, {"sourceApplication", sourceApplication}, {"annotation", annotation}};
    // Empty arguments are left out, so an observer reads a missing key as no value: a call with a
    // URL alone gives a userInfo of one entry.
    for (const auto& [key, value] : arguments)
        if (!value.empty()) info.userInfo.emplace(key, value);
    GetNotificationCenter().Post(kOrvexOnOpenURL, &info);
    return true;
}

void OrvexAppController::StartOrvex() {
    m_StartScheduled = false;
    if (m_EngineStarted) return;
    // The order matters: the scene loads with graphics running, ShowGameUI draws frames of that
    // scene, and the display link comes last so that none of its ticks calls Repaint during
    // start-up.
    ShellInitEngineGraphics();
    DisplayManager::UpdateDisplayListInOrvex();
    UpdateOrientationFromController(SplashScreenController::Instance());
    ShellLoadFirstScene();
    ShowGameUI();
    CreateDisplayLink();
}

// The main display's context is made by the graphics device's set-up (ShellInitEngineGraphics).
void OrvexAppController::CallbackGfxInited() {
    // Without a context there is nothing to build on, and m_GfxInited is left as it was.
    if (m_MainDisplay == nullptr || m_MainDisplay->surface.context == nullptr) return;
    OrvexContextScope scope(m_MainDisplay->surface.context);
    OrvexCheckGLExtensions(OrvexGetContextAPILevel(m_MainDisplay->surface.context));
    m_GfxInited = true;
    ShouldAttachRenderDelegate();
    OrvexRenderingSurface& surface = m_MainDisplay->surface;
    // The delegate is told before RecreateGLESSurface runs, so it must not expect the surface's
    // real buffers yet.
    if (renderDelegate != nullptr) renderDelegate->MainDisplayInited(&surface);
    // The first real surface.
    if (OrvexView* view = GetOrvexViewHierarchy().orvexView.get()) view->RecreateGLESSurface();
    surface.allowScreenshot = true;
    // These follow the rebuild because they use the engine surfaces and the target size it leaves
    // behind.
    OrvexSetActiveSurface(&surface);
    gGL.Viewport(0, 0, static_cast<GLsizei>(surface.targetW), static_cast<GLsizei>(surface.targetH));
}

// The game view replaces the splash screen; one frame that is not presented, then the first
// real one.
void OrvexAppController::ShowGameUI() {
    ShowGameUIViews();
    // From here on, resigning pauses the engine and draws a last frame, and another StartOrvex
    // returns at once.
    m_EngineStarted = true;
    OrvexRenderUnpresentedFrame();
    Repaint();
}

void OrvexAppController::CreateDisplayLink() {
    const ShellEngineCalls& calls = GetShellEngineCalls();
    // The rate is -1 when the engine has not supplied the call.
    const int target = calls.targetFrameRate ? calls.targetFrameRate() : -1;
    GetDevice().CreateDisplayLink([this] { Repaint(); }, DisplayLinkIntervalAtCreation(target));
}

void OrvexAppController::Repaint() {
    const ShellEngineCalls& calls = GetShellEngineCalls();
    // Refreshed at each tick; a missing call and any state other than 2 count as not paused.
    m_Rendering.playerPaused = calls.playerPause && calls.playerPause() == 2;
    DisplayConnection* main = m_MainDisplay;
    ShellFrameSteps steps;
    steps.updateInput = &ShellUpdateInput;
    steps.playerLoop = &ShellPlayerLoop;
    steps.presentOtherDisplays = [] { DisplayManager::Instance().PresentAllButMain(); };
    // The engine's target again (a present may have drawn into the system framebuffer), and
    // GL's, for drawing that bypasses the engine.
    steps.bindMainSurface = [main] {
        if (main == nullptr || main->surface.context == nullptr) return;
        // The context comes first, since the framebuffer name bound below belongs to it.
        OrvexMakeContextCurrent(main->surface.context);
        OrvexSetActiveSurface(&main->surface);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(main->surface));
    };
    // Code that keeps a context of its own current (plugins, video textures) gets it back.
    std::optional<OrvexContextScope> scope;
    // Optional because the display may have no context yet; declared outside the if so that it
    // lasts through the whole tick.
    if (main != nullptr && main->surface.context != nullptr) scope.emplace(main->surface.context);
    ShellDisplayLinkTick(m_Rendering, steps);
}

OrvexAppController* OrvexGetAppController() { return ORVEX_FILE_ID::s_Controller; }

void OrvexNotifyGfxInited() {
    if (OrvexAppController* controller = OrvexGetAppController()) controller->CallbackGfxInited();
}

bool OrvexMainSurfaceUsable() {
    const OrvexAppController* controller = OrvexGetAppController();
    const DisplayConnection* main = controller != nullptr ? controller->MainDisplay() : nullptr;
    // True also when there is no display or context to judge: false means that a context exists
    // and its rendering surface is incomplete, which the error below reports with the size asked
    // for and the largest side allowed.
    if (main == nullptr || main->surface.context == nullptr || RenderingSurfaceComplete(main->surface)) return true;
    ErrorString(FormatString("The main screen's %u x %u pixels make no surface: the GL renders 1 to %d a side",
                             main->surface.targetW, main->surface.targetH, LargestSurfaceSide(main->surface.context)));
    return false;
}

DeviceWindow* OrvexGetMainWindow() {
    OrvexAppController* controller = OrvexGetAppController();
    return controller != nullptr ? controller->Window() : nullptr;
}

DeviceView* OrvexGetMainView() {
    OrvexAppController* controller = OrvexGetAppController();
    // Null without a controller, and also before launch has given it a main display.
    return controller != nullptr && controller->MainDisplay() != nullptr ? controller->MainDisplay()->view : nullptr;
}
