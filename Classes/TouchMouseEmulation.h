// The mouse that touches drive: buttons 0-2 from the active-touch count, position and delta
// from the average of the frame's touches. Run once per frame after the touch step.
#pragma once

class InputManager;

void EmulateMouseFromTouches(InputManager& input);
// Forgets the previous frame (start-up and tests).
void ResetTouchMouseEmulation();
