// The game-controller framework: present from OS 7.0 on, else missing. Each connected
// controller reports its gamepad state and calls its paused handler when its pause button is
// pressed.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct DeviceGameController;
using DeviceControllerPausedHandler = std::function<void(DeviceGameController& controller)>;

// Pressed states; the extended profile adds the right stick and the triggers.
struct DeviceGamepad {
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // y up
    float dpadX = 0, dpadY = 0;
    bool up = false, right = false, down = false, left = false;
    bool a = false, b = false, x = false, y = false;
    bool leftShoulder = false, rightShoulder = false, leftTrigger = false, rightTrigger = false;
};

struct DeviceGameController {
    bool extendedProfile = true;
    DeviceGamepad gamepad;
    DeviceControllerPausedHandler pausedHandler;
};

// Bits of a scripted button mask: the joystick button each physical button reports as.
enum DeviceControllerButtonBit {
    kControllerPauseBit = 0,
    kControllerUpBit = 4, kControllerRightBit = 5, kControllerDownBit = 6, kControllerLeftBit = 7,
    kControllerLeftShoulderBit = 8, kControllerRightShoulderBit = 9,
    kControllerLeftTriggerBit = 10, kControllerRightTriggerBit = 11,
    kControllerYBit = 12, kControllerBBit = 13, kControllerABit = 14, kControllerXBit = 15,
};

class DeviceGameControllers {
public:
    // The framework loads only where the OS has it.
    bool LoadFramework();
    // The connected controllers, in connection order.
    std::vector<std::unique_ptr<DeviceGameController>>& Controllers() { return m_Controllers; }
    // Connects controllers up to `index` and sets the gamepad; pause is pressed when its button
    // goes down.
    void SetState(int index, const DeviceGamepad& gamepad, bool pauseDown);
    // A scripted state: the buttons of the mask and the two sticks (and the d-pad from the mask).
    void SetScriptedState(int index, uint32_t buttons, const float sticks[4]);
    // The controller at `index` goes away; those after it move up one place.
    void Disconnect(int index);
    void Clear() { m_Controllers.clear(); m_PauseHeld.clear(); }

private:
    std::vector<std::unique_ptr<DeviceGameController>> m_Controllers;
    std::vector<bool> m_PauseHeld;
};

DeviceGameControllers& GetDeviceGameControllers();
