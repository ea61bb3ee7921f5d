/*
 * Polls the first joystick's tap count each frame and turns it into action lists, with the touched
 * flag separating a new touch from a held one.
 */
#include "Managed/SecondaryScripts/JoystickTouchRelay.h"

#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void JoystickTouchRelay::Start() { sticks = TouchJoystick::FindAll(); }

void JoystickTouchRelay::Update() {
    if (!sticks || sticks->GetLength() == 0) return;
    const int32_t taps = sticks->Get(0)->tapCount;
    if (!touched && taps > 0) {
        touchActions->run(this);
        // The flag keeps the touch list from running again while the taps last.
        touched = true;
        return;
    }
    // A touch that is still held runs neither list.
    if (taps > 0) return;
    releaseActions->run(this);
    // Clearing the flag arms the touch list for the next tap.
    touched = false;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::JoystickTouchRelay, SecondaryGame::kSecondaryScriptsImage, "", "JoystickTouchRelay") {
    c.field(ORVEX_FIELD(Public, touchActions)).field(ORVEX_FIELD(Public, releaseActions)).field(ORVEX_FIELD(Public, sticks))
     .field(ORVEX_FIELD(Public, touched))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, Start));
}
