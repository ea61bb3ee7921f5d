/*
 * Answers the gesture spine's questions about fingers from the engine's touch input. Each frame it
 * first rebuilds a map from finger index to the touch's place in the input list, then lets the
 * base update run. Position and phase are both looked up through that map, so it must exist and be
 * fresh before they are asked for.
 */
#include "Managed/Plugins/TouchInputBackend.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

using OrvexEngine::Input;
using OrvexEngine::TouchStage;

void TouchInputBackend::ctor() {
    TouchGestures::ctor();
    maxTouches = 5;
}

TouchGestures::Vector2 TouchInputBackend::GetFingerPosition(const ScriptRef<Finger>& finger) {
    return GetTouch(finger).get_screenPosition();
}

FingerTouchPhase TouchInputBackend::GetFingerPhase(const ScriptRef<Finger>& finger) {
    // Comes first because GetTouch would hand back noTouch, whose stage says nothing about this
    // finger.
    if (!HasTouch(finger)) return FingerTouchPhase::None;
    switch (GetTouch(finger).get_stage()) {
        case TouchStage::Began: return FingerTouchPhase::Began;
        case TouchStage::Moved: return FingerTouchPhase::Moved;
        case TouchStage::Stationary: return FingerTouchPhase::Stationary;
        case TouchStage::Ended:
        // A cancelled touch ends like a lifted one, so its finger does not stay down.
        case TouchStage::Cancelled: return FingerTouchPhase::Ended;
    }
    return FingerTouchPhase::None;
}

void TouchInputBackend::Update() {
    // The map holds places in this frame's touch list; last frame's could point to another touch.
    RefreshTouchMap();
    TouchGestures::Update();
}

void TouchInputBackend::Start() {
    touchMap = ScriptArrayOf<int32_t>::Create(OrvexEngine::Mathf::Max(0, get_FingerCount()));
    TouchGestures::Start();
}

void TouchInputBackend::RefreshTouchMap() {
    const int32_t length = touchMap->GetLength();
    // Clears every slot, so that a finger lifted since does not keep its old touch.
    for (int32_t i = 0; i < length; ++i) (*touchMap)[i] = -1;
    const int32_t count = Input::get_touchCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = Input::GetTouch(i).get_slot();
        // With length 5 and touches in slots 0 and 3, the map becomes 0, -1, -1, 1, -1. Slots past
        // the end are dropped.
        if (id < length) (*touchMap)[id] = i;
    }
}

bool TouchInputBackend::HasTouch(const ScriptRef<Finger>& finger) { return TouchOf(finger) != -1; }

OrvexEngine::Touch TouchInputBackend::GetTouch(const ScriptRef<Finger>& finger) {
    const int32_t touch = TouchOf(finger);
    return touch == -1 ? noTouch : Input::GetTouch(touch);
}

// The map is sized when the back-end starts: a script that lowered maxTouches after the fingers
// were made leaves fingers beyond it, which have no touch rather than raising every frame.
int32_t TouchInputBackend::TouchOf(const ScriptRef<Finger>& finger) {
    const int32_t index = finger->get_index();
    return index < touchMap->GetLength() ? (*touchMap)[index] : -1;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TouchInputBackend, Plugins::kPluginsImage, "", "TouchInputBackend") {
    c.field(ORVEX_FIELD(Private, touchMap)).field(ORVEX_FIELD(Public, maxTouches)).field(ORVEX_FIELD(Private, noTouch))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, GetFingerPosition), {"finger"}).method(ORVEX_METHOD(Public, GetFingerPhase), {"finger"})
     .method(ORVEX_METHOD(Public, get_FingerCount))
     .method(ORVEX_METHOD(Protected, Update)).method(ORVEX_METHOD(Protected, Start))
     .method(ORVEX_METHOD(Public, RefreshTouchMap)).method(ORVEX_METHOD(Public, HasTouch), {"finger"})
     .method(ORVEX_METHOD(Public, GetTouch), {"finger"});
}
