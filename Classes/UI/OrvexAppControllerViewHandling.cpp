/*
 * Builds, shows, turns and tears down the game's view hierarchy, which is kept in one static
 * record. The calls have an order: InitOrvexView stores the main view and window,
 * CreateViewHierarchy adds the root controller and puts up the splash screen, and ShowGameUIViews
 * swaps the splash screen for the root view. A forced turn runs from
 * UpdateOrientationFromController through OrientOrvex to OnForcedOrientation, which rotates the
 * root view and lets the main view rebuild its surface. ResetViewHierarchy empties the record,
 * after which the sequence can start over.
 */
#include "Classes/UI/OrvexAppControllerViewHandling.h"

#include "Classes/Orvex/ShellRenderSurfaces.h"
#include "Classes/OrvexAppController.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/ActivityIndicator.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/Orientation.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kFlexibleSize = kDeviceFlexibleWidth | kDeviceFlexibleHeight;
uint64_t s_RotationObserver = 0;

bool Check(bool condition, const char* message) {
    if (!condition) ErrorString(message);
    return condition;
}

float MainScreenScale() {
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    return screen ? screen->scale : 1.0f;
}

// Lays out the root view: the main view answers its bounds change.
void LayoutRootView() {
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    // Does nothing when the root view is not the main view, since only the main view has a surface
    // size to track.
    if (h.orvexView && h.rootView == h.orvexView->View()) h.orvexView->LayoutSubviews();
}

}}  // namespace ::ORVEX_FILE_ID

OrvexViewHierarchy& GetOrvexViewHierarchy() {
    static OrvexViewHierarchy hierarchy;
    return hierarchy;
}

OrvexView* InitOrvexView(DeviceWindow* window) {
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    // The record owns the view, so a second call destroys the earlier one, after the new one has
    // been built.
    h.orvexView.reset(OrvexView::InitFromMainScreen(window));
    h.orvexView->View()->contentScale = ORVEX_FILE_ID::MainScreenScale();
    h.orvexView->View()->autoresizingMask = ORVEX_FILE_ID::kFlexibleSize;
    h.window = window;
    return h.orvexView.get();
}

void CreateViewHierarchyImpl() {
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    h.rootView = h.orvexView->View();
    h.rootController = std::make_unique<OrvexDefaultViewController>(h.window->CreateController("OrvexDefaultViewController", nullptr));
}

void CreateViewHierarchy() {
    using namespace ORVEX_FILE_ID;
    OrvexAddViewControllerMethods(OrvexDefaultViewController::Class());
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    // Both come from InitOrvexView. Returning here keeps CreateViewHierarchyImpl from
    // dereferencing a null view or window.
    if (!Check(h.orvexView != nullptr, "_orvexView should be inited at this point")) return;
    if (!Check(h.window != nullptr, "_window should be inited at this point")) return;
    CreateViewHierarchyImpl();
    if (!Check(h.rootView != nullptr, "createViewHierarchyImpl must assign _rootView")) return;
    if (!Check(h.rootController != nullptr, "createViewHierarchyImpl must assign _rootController")) return;

    h.rootView->contentScale = MainScreenScale();
    h.rootView->autoresizingMask = kFlexibleSize;
    DeviceViewController* record = h.rootController->Record();
    record->wantsFullScreenLayout = true;
    record->view = h.rootView;
    record->interfaceOrientation = GetDevice().Model().statusBarOrientation;
    // The controller gets a plain pointer and does not own the view. ResetViewHierarchy therefore
    // has to destroy the controller before the view.
    if (OrvexViewControllerBase* base = dynamic_cast<OrvexViewControllerBase*>(h.rootController.get())) base->AssignOrvexView(h.orvexView.get());

    h.window->keyAndVisible = true;
    // ShowGameUIViews turns animations on again as its last step.
    GetDevice().Model().viewAnimationsEnabled = false;
    // The platform turns the root controller when the device turns.
    if (s_RotationObserver == 0) {
        // A token of 0 means no observer is registered. The test keeps a second
        // CreateViewHierarchy from adding another one, which would handle each device turn twice.
        s_RotationObserver = GetNotificationCenter().AddObserver(kOrientationDidChangeNotification,
                                                                 [](const std::string&, const void*) { RotateRootControllerToDeviceOrientation(); });
    }

    OrvexShowSplashScreen(h.window);
    const SplashScreen* splash = SplashScreen::Instance();
    OrvexShowActivityIndicator(splash ? splash->View() : nullptr, GetBundleInfo().GetInt("Orvex_LoadingActivityIndicatorStyle", -1));
}

void ReleaseViewHierarchy() {
    OrvexHideActivityIndicator();
    OrvexHideSplashScreen();
}

void ResetViewHierarchy() {
    ReleaseViewHierarchy();
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    h.rootController.reset();
    h.orvexView.reset();
    SetTouchMainView(nullptr);
    h.rootView = nullptr;
    h.window = nullptr;
    KeyboardDelegate::Destroy();
    if (ORVEX_FILE_ID::s_RotationObserver != 0) GetNotificationCenter().RemoveObserver(ORVEX_FILE_ID::s_RotationObserver);
    ORVEX_FILE_ID::s_RotationObserver = 0;
}

void ShowGameUIViews() {
    OrvexHideActivityIndicator();
    OrvexHideSplashScreen();
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    // With an incomplete hierarchy the splash screen and indicator are already gone, but nothing
    // gets installed.
    if (!h.orvexView || !h.window || !h.rootController) return;
    // The orientation is settled before the surface is built, because the turn can change the
    // view's bounds and with them the size the surface needs.
    h.rootController->Record()->interfaceOrientation = PresentationOrientation(*h.rootController);
    UpdateOrientationFromController(h.rootController.get());
    // Called whatever the rebuild flag says: DidRotate rebuilds only after a change of size, and a
    // launch without one still needs its surface.
    h.orvexView->RecreateGLESSurface();
    h.window->AddSubview(nullptr, h.rootView);
    h.window->rootViewController = h.rootController->Record();
    h.window->BringToFront(h.rootView);
    GetDevice().Model().viewAnimationsEnabled = true;
}

void UpdateOrientationFromController(const ViewController* controller) {
    if (!controller) return;
    const int o = EngineOrientationFromInterface(controller->InterfaceOrientation());
    RenderPluginArgument argument;
    argument.orientation = o;
    // With a main view present, WillRotateTo sends the same event again further down, so a plug-in
    // hears one change twice.
    OrvexRenderDelegatePerformWithArg(kRenderOrientationChange, argument);
    OrientOrvex(o);
}

void OrientOrvex(int orientation) {
    const OrvexAppController* controller = OrvexGetAppController();
    // Has to come before OnForcedOrientation, which may replace the surface that a started engine
    // has been drawing to.
    if (controller && controller->EngineStarted()) ShellFinishRendering();
    KeyboardDelegate::StartReorientation();
    OnForcedOrientation(orientation);
    DeviceModel& model = GetDevice().Model();
    model.statusBarOrientation = InterfaceOrientationFromEngine(orientation);
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    // The controller's record follows the status bar, so both hold the same interface orientation.
    // Engine orientation 3 is stored as 3, while 5 falls back to 1.
    if (h.rootController) h.rootController->Record()->interfaceOrientation = model.statusBarOrientation;
    // The keyboard is laid out again for the turned view.
    KeyboardDelegate::FinishReorientation();
}

void OnForcedOrientation(int orientation) {
    OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    if (!h.orvexView) return;
    // The order matters. WillRotateTo stores the orientation that the layout passes on to the
    // screen state, the rotation changes the bounds, the layout compares them with the old size,
    // and DidRotate rebuilds if they differ. For a turn from 320 by 480 to 480 by 320, the layout
    // sees 480 against 320 and raises the flag.
    h.orvexView->WillRotateTo(orientation);
    OrvexApplyRotation(h.rootView, orientation);
    ORVEX_FILE_ID::LayoutRootView();
    h.orvexView->DidRotate();
}

ViewController* OrvexGetRootViewController() { return GetOrvexViewHierarchy().rootController.get(); }

int OrvexGetContentOrientation() {
    const OrvexViewHierarchy& h = GetOrvexViewHierarchy();
    return h.orvexView ? h.orvexView->ContentOrientation() : 1;
}
