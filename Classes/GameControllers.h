// Game controllers into the input manager: sticks on axes 0 to 3 of joystick rows 1 to 11,
// buttons as the joystick keys, the pause button as button 0 for one frame.
#pragma once

// Program start-up, once: without the framework nothing is ever polled.
void LoadGameControllerSupport();
// The end of each touch frame.
void PollGameControllers();
// Sets "joystick <j> button <b>" and "joystick button <b>" to the pressed state.
void ReportJoystickButton(int joystick, int button, bool pressed);
// Forgets the framework and the pause flags (tests).
void ResetGameControllerSupport();
