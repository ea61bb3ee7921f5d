// The on-screen keyboard of the managed API tests: the shell's keyboard delegate over the device's
// keyboard model, shown on the next run-loop turn.
#pragma once
#include "Classes/UI/Keyboard.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/MainThreadQueue.h"

namespace OrvexTest {

// Lets go of the keyboard and of the run-loop work queued for it.
inline void ResetKeyboard() {
    KeyboardDelegate::Destroy();
    GetDeviceKeyboard().Reset();
    GetMainThreadQueue().Drain();
}

// The keyboard once its editor is up.
inline KeyboardDelegate& ShownKeyboard() {
    GetMainThreadQueue().Drain();
    return *KeyboardDelegate::Existing();
}

}  // namespace OrvexTest
