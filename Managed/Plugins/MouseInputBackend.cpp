/*
 * Derives touch phases from mouse button state, taking the finger's index as the button number and
 * its stored position as the reference for movement.
 */
#include "Managed/Plugins/MouseInputBackend.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

using OrvexEngine::Input;

void MouseInputBackend::ctor() {
    TouchGestures::ctor();
    buttonCount = 3;
}

TouchGestures::Vector2 MouseInputBackend::GetFingerPosition(const ScriptRef<Finger>&) {
    return Vector2::FromVector3(Input::get_mousePosition());
}

FingerTouchPhase MouseInputBackend::GetFingerPhase(const ScriptRef<Finger>& finger) {
    const int32_t button = finger->get_index();
    if (Input::GetMouseButton(button)) {
        // The button also counts as held in the frame it goes down, so this test comes first;
        // otherwise a press would be reported as Moved or Stationary.
        if (Input::GetMouseButtonDown(button)) return FingerTouchPhase::Began;
        const Vector2 moved = Vector2::FromVector3(Input::get_mousePosition()) - finger->get_position();
        // The squared length avoids a root. A shift of (1, 0) gives 1 and counts as Moved, while
        // (0.5, 0.5) gives 0.5 and stays Stationary.
        return moved.get_sqrMagnitude() >= 1.0f ? FingerTouchPhase::Moved : FingerTouchPhase::Stationary;
    }
    return Input::GetMouseButtonUp(button) ? FingerTouchPhase::Ended : FingerTouchPhase::None;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::MouseInputBackend, Plugins::kPluginsImage, "", "MouseInputBackend") {
    c.field(ORVEX_FIELD(Public, buttonCount))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, GetFingerPosition), {"finger"}).method(ORVEX_METHOD(Public, GetFingerPhase), {"finger"})
     .method(ORVEX_METHOD(Public, get_FingerCount));
}
