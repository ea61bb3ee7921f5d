// The headless device driven by a scripted event file as the shell drives the player: the touches
// reach the touch table through the device's input path (and the mouse through its emulation from
// the touches), keys reach the input manager, and each display-link tick closes the touch frame
// and runs the frame the caller gives. The screen is square, its points its pixels; the event
// file's points have their origin top-left, the engine's screen positions bottom-left.
#pragma once
#include <functional>

class InputManager;

namespace OrvexTest {

class ScriptedDeviceInput {
public:
    // Starts the device with a virtual clock from 0 over a main view of that many points.
    ScriptedDeviceInput(InputManager& input, int screenSize);
    ~ScriptedDeviceInput();
    ScriptedDeviceInput(const ScriptedDeviceInput&) = delete;
    ScriptedDeviceInput& operator=(const ScriptedDeviceInput&) = delete;

    // Runs the events for that many ticks, their ticks counted from the run's start; each tick
    // runs `frame` after the touch frame closes.
    void Run(const char* events, int ticks, const std::function<void()>& frame);
    // The tick being run, counted from the start of the run.
    static int RunTick();
};

}  // namespace OrvexTest
