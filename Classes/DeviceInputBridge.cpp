#include "Classes/DeviceInputBridge.h"

#include <memory>
#include <vector>

#include "Classes/InputKeyNames.h"
#include "Classes/InputManager.h"
#include "Classes/ShellTouches.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceGameControllers.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/DeviceMotion.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/NotificationCenter.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// One touch object per finger id for the whole run: the table tells a finger's new touch
// from its old one by phase, so reusing the object is safe and no address is ever reused
// for another finger.
// Where a view lies in its parent: its bounds turned by its transform about its frame's centre.
struct ViewPlacement {
    DeviceRect frame, bounds;
    DeviceTransform transform;
};

struct Finger {
    int id;
    bool down;
    std::unique_ptr<DeviceTouch> touch;
    ViewPlacement placement;  // the view's when the finger's last location was taken
};

struct BridgeState {
    const DeviceView* view = nullptr;
    std::vector<Finger> fingers;  // in the order the fingers first went down
    bool away = false;            // resigned active: the app is sent no touches
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

ViewPlacement PlacementOf(const DeviceView& view) { return {view.frame, view.bounds, view.transform}; }

bool SamePlace(const ViewPlacement& p, const ViewPlacement& q) {
    const auto sameRect = [](const DeviceRect& r, const DeviceRect& u) {
        return r.x == u.x && r.y == u.y && r.width == u.width && r.height == u.height;
    };
    const DeviceTransform &t = p.transform, &u = q.transform;
    return sameRect(p.frame, q.frame) && sameRect(p.bounds, q.bounds) && t.a == u.a && t.b == u.b && t.c == u.c &&
           t.d == u.d && t.tx == u.tx && t.ty == u.ty;
}

// A finger's last location in the view as it lies now: a view turned since (the device or the
// game turned the screen) reads the same place on the glass at other coordinates, so the next
// event's previous location, and the delta from it, is the finger's own movement, as the platform
// reports it.
void FollowView(Finger& finger, const DeviceView& view) {
    const ViewPlacement now = PlacementOf(view);
    if (SamePlace(finger.placement, now)) return;
    const ViewPlacement& was = finger.placement;
    DeviceTouch& t = *finger.touch;
    const float px = t.x - (was.bounds.x + was.bounds.width / 2), py = t.y - (was.bounds.y + was.bounds.height / 2);
    const float qx = was.frame.x + was.frame.width / 2 + was.transform.a * px + was.transform.c * py + was.transform.tx -
                     (now.frame.x + now.frame.width / 2 + now.transform.tx);
    const float qy = was.frame.y + was.frame.height / 2 + was.transform.b * px + was.transform.d * py + was.transform.ty -
                     (now.frame.y + now.frame.height / 2 + now.transform.ty);
    const DeviceTransform& m = now.transform;
    const float determinant = m.a * m.d - m.b * m.c;
    finger.placement = now;
    if (determinant == 0) return;
    t.x = now.bounds.x + now.bounds.width / 2 + (m.d * qx - m.c * qy) / determinant;
    t.y = now.bounds.y + now.bounds.height / 2 + (m.a * qy - m.b * qx) / determinant;
}

Finger* FindFinger(int id) {
    for (Finger& f : State().fingers) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

// The main view is the only one with touch handlers; the platform delivers a touch to the view
// it landed on, so a touch on any other view goes nowhere.
OrvexView* TouchResponder(const DeviceView* view) {
    OrvexView* main = GetOrvexViewHierarchy().orvexView.get();
    return main != nullptr && view != nullptr && main->View() == view ? main : nullptr;
}

void DeliverTouches(OrvexView& view, int phase, const ShellTouchSet& touches, const ShellTouchEvent& event) {
    switch (phase) {
        case kDeviceTouchBegan: view.TouchesBegan(touches, event); break;
        case kDeviceTouchEnded: view.TouchesEnded(touches, event); break;
        case kDeviceTouchCancelled: view.TouchesCancelled(touches, event); break;
        default: view.TouchesMoved(touches, event); break;
    }
}

void HandleTouch(const DeviceEvent& event) {
    BridgeState& s = State();
    OrvexView* responder = TouchResponder(s.view);
    if (responder == nullptr) {
        WarningString(FormatString("Touch of finger %i on a view without touch handlers is ignored", event.index));
        return;
    }
    if (s.away) {
        WarningString(FormatString("Touch of finger %i while the app is inactive is ignored", event.index));
        return;
    }
    Finger* finger = FindFinger(event.index);
    const bool began = event.action == kDeviceTouchBegan;
    if (!began && (!finger || !finger->down)) {
        WarningString(FormatString("Touch of finger %i that is not down is ignored", event.index));
        return;
    }
    // A finger on the screen cannot go down again: a second began would restart its touch and
    // leave the first never ended.
    if (began && finger && finger->down) {
        WarningString(FormatString("Touch began of finger %i that is already down is ignored", event.index));
        return;
    }
    if (!finger) {
        s.fingers.push_back({event.index, false, std::make_unique<DeviceTouch>(), {}});
        finger = &s.fingers.back();
    }
    if (began) finger->placement = PlacementOf(*s.view);
    else FollowView(*finger, *s.view);
    DeviceTouch& t = *finger->touch;
    t.previousX = began ? event.values[0] : t.x;
    t.previousY = began ? event.values[1] : t.y;
    t.view = s.view;
    t.x = event.values[0];
    t.y = event.values[1];
    t.phase = event.action;
    t.timestamp = GetDeviceClock().TimeSinceStartup();
    finger->down = event.action != kDeviceTouchEnded && event.action != kDeviceTouchCancelled;
    ShellTouchEvent touchEvent;
    for (const Finger& f : s.fingers) {
        if (f.down || &f == finger) touchEvent.allTouches.push_back(f.touch.get());
    }
    DeliverTouches(*responder, event.action, {&t}, touchEvent);
}

// A resign cancels every finger down where it is, so that an end scripted while the app is
// away, or a return, never completes a tap the app did not see.
void ResignActive() {
    BridgeState& s = State();
    if (s.away) return;
    for (Finger& f : s.fingers) {
        if (!f.down) continue;
        if (s.view != nullptr) FollowView(f, *s.view);
        DeviceEvent cancel;
        cancel.action = kDeviceTouchCancelled;
        cancel.index = f.id;
        cancel.values[0] = f.touch->x;
        cancel.values[1] = f.touch->y;
        HandleTouch(cancel);
    }
    s.away = true;
}

void HandleKey(const DeviceEvent& event) {
    const int code = StringToKey(event.text);
    if (code == 0) {
        WarningString(FormatString("Unknown key name '%s' in the event file", event.text.c_str()));
        return;
    }
    if (InputManager* input = GetInputManagerPtr()) input->SetKeyState(code, event.action == kDeviceKeyDown);
}

// Samples arrive while the accelerometer runs; the clock gives them their time.
void HandleAcceleration(const DeviceEvent& event) {
    DeviceMotionManager* motion = GetDeviceMotionManager();
    if (motion == nullptr) return;
    DeviceAccelerometerData data;
    data.x = event.values[0];
    data.y = event.values[1];
    data.z = event.values[2];
    data.timestamp = GetDeviceClock().TimeSinceStartup();
    motion->DeliverAccelerometerSample(data);
}

// Typing with the keyboard down goes nowhere, as on the device; the event file is told, as it is of
// a touch that goes nowhere, since the keyboard a script opens comes up only after its frame.
void HandleTyping(const DeviceEvent& event) {
    DeviceKeyboard& keyboard = GetDeviceKeyboard();
    if (!keyboard.Visible()) {
        WarningString(event.kind == DeviceEventKind::kText
                          ? FormatString("Typing '%s' while the on-screen keyboard is down is ignored", event.text.c_str())
                          : std::string("An on-screen keyboard key while the keyboard is down is ignored"));
        return;
    }
    if (event.kind == DeviceEventKind::kText) keyboard.Type(event.text);
    else keyboard.PressKey(event.action);
}

}}  // namespace ::ORVEX_FILE_ID

void SetDeviceInputView(const DeviceView* view) {
    using namespace ORVEX_FILE_ID;
    State().view = view;
    // The device tells its activity to the notification centre, which lives for the process.
    static const bool observing = [] {
        GetNotificationCenter().AddObserver(kWillResignActiveNotification, [](const std::string&, const void*) { ResignActive(); });
        GetNotificationCenter().AddObserver(kDidBecomeActiveNotification, [](const std::string&, const void*) { State().away = false; });
        return true;
    }();
    (void)observing;
}

void HandleDeviceInputEvent(const DeviceEvent& event) {
    using namespace ORVEX_FILE_ID;
    switch (event.kind) {
        case DeviceEventKind::kTouch: HandleTouch(event); break;
        case DeviceEventKind::kKey: HandleKey(event); break;
        case DeviceEventKind::kAccelerometer: HandleAcceleration(event); break;
        case DeviceEventKind::kText:
        case DeviceEventKind::kKeyboard: HandleTyping(event); break;
        case DeviceEventKind::kController: GetDeviceGameControllers().SetScriptedState(event.index, event.buttons, event.values); break;
        default: break;
    }
}

void ResetDeviceInput() {
    ORVEX_FILE_ID::State().fingers.clear();
    ORVEX_FILE_ID::State().away = false;
    GetDeviceGameControllers().Clear();
}
