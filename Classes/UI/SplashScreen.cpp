/*
 * Builds the full-screen launch image view and its root controller, picks the image file from
 * screen, OS and bundle settings, and takes both down again when the splash is hidden.
 * OrvexShowSplashScreen makes the controller, whose Create fills the LaunchImageContext, makes the
 * splash and brings its view to the front; later turns arrive through the two rotate overrides.
 * Both objects live in file statics, which are null while no splash exists. Create has to fill the
 * context first, because the view size, the image name and the orientation answers are read from
 * it.
 */
#include "Classes/UI/SplashScreen.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "Classes/PlatformQueries.h"
#include "Classes/UI/Orientation.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

std::unique_ptr<SplashScreen> s_Splash;
std::unique_ptr<SplashScreenController> s_Controller;
bool s_MethodsAdded = false;

// Tests both sides, so the answer is the same whether the bounds are given upright or sideways.
// The comparison is exact.
bool HasSide(const LaunchImageContext& c, float side) { return c.screenWidth == side || c.screenHeight == side; }

// A null list, as when the bundle lacks the key, supports nothing.
bool Supports(const std::vector<std::string>* list, const char* name) {
    return list && std::find(list->begin(), list->end(), name) != list->end();
}

// The cast is unchecked, so the functions built on it may only be put in the table of
// SplashScreenController::Class().
const LaunchImageContext& ContextOf(const ViewController& controller) {
    return static_cast<const SplashScreenController&>(controller).Context();
}

// Each orientation n from 1 to 4 owns bit 1 << n. A bundle with portrait and both landscapes gives
// 2 + 8 + 16 = 26; one that lists none gives 0.
uint32_t SupportedOrientations(const ViewController& controller) {
    const LaunchImageContext& c = ContextOf(controller);
    return (c.portrait ? 2u : 0u) | (c.portraitUpsideDown ? 4u : 0u) | (c.landscapeRight ? 8u : 0u) | (c.landscapeLeft ? 16u : 0u);
}

bool AlwaysAutorotate(const ViewController&) { return true; }

// Gives the same answer as the mask above, one orientation at a time; anything outside 1 to 4 is
// refused.
bool AutorotateTo(const ViewController& controller, int orientation) {
    const LaunchImageContext& c = ContextOf(controller);
    switch (orientation) {
        case 1: return c.portrait;
        case 2: return c.portraitUpsideDown;
        case 3: return c.landscapeRight;
        case 4: return c.landscapeLeft;
        default: return false;
    }
}

// Any model string that does not start with "iPad" counts as a phone.
bool IsPhoneIdiom() { return !StringStartsWith(GetDeviceModelString(), "iPad"); }

}}  // namespace ::ORVEX_FILE_ID

std::string LaunchImageName(const LaunchImageContext& c, int o) {
    using namespace ORVEX_FILE_ID;
    // These two phone sizes take "-800" from their size alone, ahead of the os7 test.
    const bool phone667or736 = c.phoneIdiom && (HasSide(c, 667) || HasSide(c, 736));
    const char* osPart = phone667or736 ? "-800" : (c.os7 ? "-700" : "");
    const char* orientationPart = "";
    if (c.orientationAware) {
        const bool portraitSupported = c.portrait || c.portraitUpsideDown;
        const bool landscapeSupported = c.landscapeRight || c.landscapeLeft;
        // Portrait wins whenever the bundle supports it, except for orientation 3 or 4 with
        // landscape supported too. Orientation 3 in a portrait-only bundle therefore still gives
        // portrait, while a bundle with no portrait entry gives landscape for any value.
        const bool isPortrait = ((o == 1 || o == 2) && portraitSupported) ||
                                (portraitSupported && ((o != 3 && o != 4) || !landscapeSupported));
        orientationPart = isPortrait ? "-Portrait" : "-Landscape";
    }
    const char* heightPart = "";
    if (c.phoneIdiom) {
        if (HasSide(c, 736)) heightPart = "-736h";
        else if (HasSide(c, 667)) heightPart = "-667h";
        else if (HasSide(c, 568)) heightPart = "-568h";
    }
    const char* scalePart = c.scale > 2 ? "@3x" : (c.scale > 1 ? "@2x" : "");
    // Keeps a 667 phone on the "@2x" image even at scale 3, where the line above has chosen "@3x".
    if (c.phoneIdiom && HasSide(c, 667) && c.scale > 1) scalePart = "@2x";
    const char* idiomPart = c.phoneIdiom ? "" : "~ipad";
    // A 414 x 736 phone at scale 3, upright with portrait supported, gives
    // "LaunchImage-800-Portrait-736h@3x". A tablet on OS 7 at scale 2 showing landscape gives
    // "LaunchImage-700-Landscape@2x~ipad".
    return FormatString("LaunchImage%s%s%s%s%s", osPart, orientationPart, heightPart, scalePart, idiomPart);
}

// The view is only borrowed here: the window creates it, and OrvexHideSplashScreen has the window
// destroy it.
SplashScreen::SplashScreen(DeviceWindow* window, float width, float height, float scale)
    : m_View(window->CreateView("SplashScreen", {0, 0, width, height}, nullptr)) {
    m_View->contentScale = scale;
}

SplashScreen* SplashScreen::Instance() { return ORVEX_FILE_ID::s_Splash.get(); }

void SplashScreen::UpdateOrientation(int orientation) {
    // Clearing first means that a missing controller or file leaves no image, not the one of the
    // previous orientation.
    UnloadImage();
    const SplashScreenController* controller = SplashScreenController::Instance();
    if (!controller) return;
    const std::string name = AppendPathNameExtension(LaunchImageName(controller->Context(), orientation), "png");
    const std::string path = PathJoin(DeviceBundleFolder(), name);
    std::error_code error;
    // With the error_code argument a failed lookup counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) m_ImagePath = path;
}

SplashScreenController::SplashScreenController(DeviceWindow* window)
    : ViewController(Class(), window->CreateController("SplashScreenController", nullptr)) {}

SplashScreenController* SplashScreenController::Instance() { return ORVEX_FILE_ID::s_Controller.get(); }

ViewControllerClass& SplashScreenController::Class() {
    // One table serves every splash controller, so methods added to it later stay for the next
    // splash.
    static ViewControllerClass cls = [] {
        ViewControllerClass c;
        c.name = "SplashScreenController";
        c.supportedInterfaceOrientations = ORVEX_FILE_ID::SupportedOrientations;
        c.shouldAutorotate = ORVEX_FILE_ID::AlwaysAutorotate;
        return c;
    }();
    return cls;
}

// s_Controller must already hold this object, because UpdateOrientation finds the context through
// Instance().
void SplashScreenController::Create(DeviceWindow* window) {
    using namespace ORVEX_FILE_ID;
    const std::vector<std::string>* supported = GetBundleInfo().FindList("UISupportedInterfaceOrientations");
    LaunchImageContext& c = m_Context;
    c.portrait = Supports(supported, "UIInterfaceOrientationPortrait");
    c.portraitUpsideDown = Supports(supported, "UIInterfaceOrientationPortraitUpsideDown");
    c.landscapeRight = Supports(supported, "UIInterfaceOrientationLandscapeRight");
    c.landscapeLeft = Supports(supported, "UIInterfaceOrientationLandscapeLeft");
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    // Without a main screen the size is 0 x 0 and the scale 1, which matches none of the known
    // heights.
    c.screenWidth = screen ? screen->bounds.width : 0;
    c.screenHeight = screen ? screen->bounds.height : 0;
    c.scale = screen ? screen->scale : 1;
    c.phoneIdiom = IsPhoneIdiom();
    c.os7 = IsSystemVersionInRange("7.0", nullptr);
    // Needs phoneIdiom and the screen size set above. Tablets and 736 phones follow the
    // orientation; other phones keep one upright image.
    c.orientationAware = !c.phoneIdiom || HasSide(c, 736);

    s_Splash = std::make_unique<SplashScreen>(window, c.screenWidth, c.screenHeight, c.scale);
    DeviceView* view = s_Splash->View();
    if (c.orientationAware) view->autoresizingMask = kDeviceFlexibleWidth | kDeviceFlexibleHeight;
    Record()->view = view;
    Record()->wantsFullScreenLayout = true;
    // Set before InterfaceOrientation() is read below, which returns this field.
    Record()->interfaceOrientation = GetDevice().Model().statusBarOrientation;
    window->AddSubview(nullptr, view);
    window->rootViewController = Record();
    window->BringToFront(view);
    const int t = EngineOrientationFromInterface(InterfaceOrientation());
    s_Splash->UpdateOrientation(t);
    OrvexApplyRotation(view, c.orientationAware ? t : 1);
}

void SplashScreenController::WillRotateToInterfaceOrientation(int orientation, double) {
    // Runs before the record changes, so the new orientation has to come from the argument;
    // InterfaceOrientation() would still give the old one.
    if (m_Context.orientationAware && SplashScreen::Instance()) SplashScreen::Instance()->UpdateOrientation(EngineOrientationFromInterface(orientation));
}

void SplashScreenController::DidRotateFromInterfaceOrientation(int) {
    // The phone splash stays portrait.
    if (!m_Context.orientationAware && SplashScreen::Instance()) OrvexApplyRotation(SplashScreen::Instance()->View(), 1);
}

void OrvexShowSplashScreen(DeviceWindow* window) {
    using namespace ORVEX_FILE_ID;
    if (!window) return;
    // The class table outlives each splash, so its methods need adding only once.
    if (!s_MethodsAdded) {
        OrvexAddAutorotateToMethod(SplashScreenController::Class(), AutorotateTo);
        OrvexAddStatusBarMethods(SplashScreenController::Class());
        s_MethodsAdded = true;
    }
    // Takes down an earlier splash first, so its view and controller record do not stay behind in
    // their window.
    OrvexHideSplashScreen();
    s_Controller = std::make_unique<SplashScreenController>(window);
    s_Controller->Create(window);
}

void OrvexHideSplashScreen() {
    using namespace ORVEX_FILE_ID;
    if (s_Controller) {
        // Fetched before the controller is deleted, since the record is needed afterwards to find
        // its window and to be destroyed there.
        DeviceViewController* record = s_Controller->Record();
        DeviceWindow* window = nullptr;
        for (const std::unique_ptr<DeviceWindow>& w : GetDevice().Model().windows) {
            for (const std::unique_ptr<DeviceViewController>& c : w->controllers) {
                if (c.get() == record) window = w.get();
            }
        }
        s_Controller.reset();
        if (window) {
            // The splash object must still exist here to name its view, which is why s_Splash is
            // reset last.
            if (s_Splash) window->DestroyView(s_Splash->View());
            window->DestroyController(record);
        }
    }
    s_Splash.reset();
}
