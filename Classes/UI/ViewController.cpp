/*
 * Answers the platform's questions about a view controller from its class's table of optional
 * methods, with defaults for empty entries, and turns the root controller to the device
 * orientation. Controllers register themselves in a live list, which lets a rotation get from a
 * window's record to the object behind it. The Add functions fill table entries with the shell's
 * answers, taken from the requested orientation, the enabled orientations and the bundle's status
 * bar keys. The OS version decides what permits a turn: before 6.0 the per-orientation method,
 * from 6.0 the mask together with ShouldAutorotate.
 */
#include "Classes/UI/ViewController.h"

#include <algorithm>
#include <vector>

#include "Classes/PlatformQueries.h"
#include "Classes/UI/Orientation.h"
#include "Classes/UI/ScreenManagerIPhone.h"
#include "Platform/Device/BundleInfo.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

constexpr double kRotationDuration = 0.3;

std::vector<ViewController*>& LiveControllers() {
    // Never destroyed: controllers held by other statics still leave it at exit.
    static auto* const controllers = new std::vector<ViewController*>;
    return *controllers;
}

struct StatusBarCache {
    bool known = false;
    bool hidden = true;
    int style = 0;
};

// Reads the bundle on the first question and keeps the answer. Without the keys the bar is hidden
// and the style is 0; the two black styles both give 1.
StatusBarCache& StatusBar() {
    static StatusBarCache cache;
    if (!cache.known) {
        const BundleInfo& info = GetBundleInfo();
        cache.hidden = info.GetBool("UIStatusBarHidden", true);
        const std::string* style = info.FindString("UIStatusBarStyle");
        cache.style = style && (*style == "UIStatusBarStyleBlackOpaque" || *style == "UIStatusBarStyleBlackTranslucent") ? 1 : 0;
        cache.known = true;
    }
    return cache;
}

// A fixed request alone decides the mask. Under auto-rotation each enabled bit moves up one place:
// bits 1 and 8 enabled give 2 + 16 = 18.
uint32_t EngineSupportedOrientations(const ViewController&) {
    const int requested = ShellRequestedOrientation();
    if (requested != kAutoRotation) return SupportedOrientationMask(requested);
    uint32_t mask = 0;
    if (ShellIsOrientationEnabled(1)) mask |= 2;
    if (ShellIsOrientationEnabled(2)) mask |= 4;
    if (ShellIsOrientationEnabled(4)) mask |= 8;
    if (ShellIsOrientationEnabled(8)) mask |= 16;
    return mask;
}

bool EngineShouldAutorotate(const ViewController&) { return ShellRequestedOrientation() == kAutoRotation; }

// With a fixed request, only the interface orientation that converts to the requested engine value
// is accepted.
bool EngineShouldAutorotateTo(const ViewController&, int orientation) {
    const int requested = ShellRequestedOrientation();
    if (requested == kAutoRotation) return ShellIsOrientationEnabled(OrientationEnableBit(orientation));
    return EngineOrientationFromInterface(orientation) == requested;
}

bool StatusBarHidden(const ViewController&) { return StatusBar().hidden; }
int StatusBarStyle(const ViewController&) { return StatusBar().style; }

bool BeforeOS6() { return !IsSystemVersionInRange("6.0", nullptr); }

bool Supports(const ViewController& controller, int orientation) {
    // Must come before the shift, which would be by -1 for orientation 0. For orientation 3 the
    // tested bit is 2 << 2 = 8.
    if (orientation < 1 || orientation > 4) return false;
    return BeforeOS6() ? controller.ShouldAutorotateToInterfaceOrientation(orientation)
                       : (controller.SupportedInterfaceOrientations() & (2u << (orientation - 1))) != 0;
}

// Supporting an orientation is not enough from OS 6.0 on: the controller must also agree to
// autorotate.
bool TurnsTo(const ViewController& controller, int orientation) {
    return Supports(controller, orientation) && (BeforeOS6() || controller.ShouldAutorotate());
}

// The main window's root controller: the first visible window's.
ViewController* RootController() {
    for (const std::unique_ptr<DeviceWindow>& window : GetDevice().Model().windows) {
        // The first window that qualifies ends the search, even if no live controller wraps its
        // record and the result is null.
        if (window->keyAndVisible && window->rootViewController) return ViewController::ForRecord(window->rootViewController);
    }
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// The class table is held by reference, so it must outlive the controller, and methods added to it
// later take effect on existing controllers.
ViewController::ViewController(ViewControllerClass& cls, DeviceViewController* record) : m_Class(cls), m_Record(record) {
    ORVEX_FILE_ID::LiveControllers().push_back(this);
}

ViewController::~ViewController() {
    std::vector<ViewController*>& live = ORVEX_FILE_ID::LiveControllers();
    // Leaves the list on destruction, so ForRecord cannot return a dead controller.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// A controller without a record reports upright, 1.
int ViewController::InterfaceOrientation() const { return m_Record ? m_Record->interfaceOrientation : 1; }

uint32_t ViewController::SupportedInterfaceOrientations() const {
    if (m_Class.supportedInterfaceOrientations) return m_Class.supportedInterfaceOrientations(*this);
    // The platform's default: every orientation but upside down on a phone.
    return IsIPhoneDevice() ? 2u | 8u | 16u : 2u | 4u | 8u | 16u;
}

bool ViewController::ShouldAutorotate() const { return m_Class.shouldAutorotate ? m_Class.shouldAutorotate(*this) : true; }

bool ViewController::ShouldAutorotateToInterfaceOrientation(int orientation) const {
    if (m_Class.shouldAutorotateToInterfaceOrientation) return m_Class.shouldAutorotateToInterfaceOrientation(*this, orientation);
    // A class without the method turns to orientation 1 only.
    return orientation == 1;
}

bool ViewController::PrefersStatusBarHidden() const { return m_Class.prefersStatusBarHidden ? m_Class.prefersStatusBarHidden(*this) : false; }

int ViewController::PreferredStatusBarStyle() const { return m_Class.preferredStatusBarStyle ? m_Class.preferredStatusBarStyle(*this) : 0; }

ViewController* ViewController::ForRecord(const DeviceViewController* record) {
    if (!record) return nullptr;
    for (ViewController* controller : ORVEX_FILE_ID::LiveControllers()) {
        if (controller->m_Record == record) return controller;
    }
    return nullptr;
}

void RotateRootControllerToDeviceOrientation() {
    using namespace ORVEX_FILE_ID;
    ViewController* controller = RootController();
    if (!controller) return;
    DeviceModel& model = GetDevice().Model();
    const int target = model.deviceOrientation;
    const int from = controller->InterfaceOrientation();
    // A refused turn changes nothing: neither the record nor the status bar moves, so a later call
    // can try again.
    if (target == from || !TurnsTo(*controller, target)) return;
    // Called while the record still holds the old orientation. The matching call below comes after
    // the view has turned, so an override can replace the rotation, as the splash controller does.
    controller->WillRotateToInterfaceOrientation(target, kRotationDuration);
    controller->Record()->interfaceOrientation = target;
    model.statusBarOrientation = target;
    OrvexApplyRotation(controller->Record()->view, target);
    controller->DidRotateFromInterfaceOrientation(from);
}

// On OS 6.0 or later, take device orientation 3, current orientation 1, a mask of 8 and
// autorotation refused. The device's orientation fails on autorotation and the current one on the
// mask, then the loop finds 3. If nothing is supported, the current orientation stays.
int PresentationOrientation(const ViewController& controller) {
    using namespace ORVEX_FILE_ID;
    const int device = GetDevice().Model().deviceOrientation;
    if (TurnsTo(controller, device)) return device;
    const int current = controller.InterfaceOrientation();
    if (Supports(controller, current)) return current;
    for (int orientation = 1; orientation <= 4; ++orientation)
        if (Supports(controller, orientation)) return orientation;
    return current;
}

void OrvexAddOrientationMethods(ViewControllerClass& cls) {
    using namespace ORVEX_FILE_ID;
    // From OS 6.0 on this entry is left as it was, since Supports then reads the mask instead.
    if (BeforeOS6()) cls.shouldAutorotateToInterfaceOrientation = EngineShouldAutorotateTo;
    cls.supportedInterfaceOrientations = EngineSupportedOrientations;
    cls.shouldAutorotate = EngineShouldAutorotate;
}

void OrvexAddStatusBarMethods(ViewControllerClass& cls) {
    cls.prefersStatusBarHidden = ORVEX_FILE_ID::StatusBarHidden;
    cls.preferredStatusBarStyle = ORVEX_FILE_ID::StatusBarStyle;
}

void OrvexAddViewControllerMethods(ViewControllerClass& cls) {
    OrvexAddOrientationMethods(cls);
    OrvexAddStatusBarMethods(cls);
}

// Does nothing from OS 6.0 on, so the class must also answer through its mask.
void OrvexAddAutorotateToMethod(ViewControllerClass& cls, bool (*implementation)(const ViewController&, int)) {
    if (ORVEX_FILE_ID::BeforeOS6()) cls.shouldAutorotateToInterfaceOrientation = implementation;
}

void OrvexAttemptRotation() { RotateRootControllerToDeviceOrientation(); }

// StatusBar() may fill the cache first; the assignment then sets known back to false, and the next
// question reads the bundle again.
void ResetStatusBarMethodCache() { ORVEX_FILE_ID::StatusBar() = ORVEX_FILE_ID::StatusBarCache(); }
