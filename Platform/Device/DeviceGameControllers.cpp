/*
 * Keeps the connected controllers and, beside each, whether its pause button was down at the last
 * update. Scripted button masks are unpacked into a gamepad and go through SetState, which stores
 * the state and then calls the paused handler on a new press. The two vectors share their indices
 * and must grow, shrink and clear together.
 */
#include "Platform/Device/DeviceGameControllers.h"

#include <cstdlib>

#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kFrameworkMajorVersion = 7;

bool Bit(uint32_t buttons, int bit) { return ((buttons >> bit) & 1u) != 0; }

}}  // namespace ::ORVEX_FILE_ID

bool DeviceGameControllers::LoadFramework() {
    // atoi stops at the first dot, so \"10.3\" compares as 10 and not as text; a version without
    // leading digits gives 0 and no framework.
    return std::atoi(GetDevice().Profile().osVersion.c_str()) >= ORVEX_FILE_ID::kFrameworkMajorVersion;
}

void DeviceGameControllers::SetState(int index, const DeviceGamepad& gamepad, bool pauseDown) {
    if (index < 0) return;
    // Fills gaps: index 2 with nothing connected creates three controllers, the first two in their
    // default state.
    while (m_Controllers.size() <= size_t(index)) {
        m_Controllers.push_back(std::make_unique<DeviceGameController>());
        m_PauseHeld.push_back(false);
    }
    DeviceGameController& controller = *m_Controllers[size_t(index)];
    controller.gamepad = gamepad;
    // Fires on the change from up to down: down, down, up, down calls the handler twice.
    const bool pressed = pauseDown && !m_PauseHeld[size_t(index)];
    // The held state and the gamepad are stored before the handler runs, so it sees the current
    // values.
    m_PauseHeld[size_t(index)] = pauseDown;
    if (pressed && controller.pausedHandler) controller.pausedHandler(controller);
}

void DeviceGameControllers::SetScriptedState(int index, uint32_t buttons, const float sticks[4]) {
    using namespace ORVEX_FILE_ID;
    DeviceGamepad pad;
    pad.leftX = sticks[0];
    pad.leftY = sticks[1];
    pad.rightX = sticks[2];
    pad.rightY = sticks[3];
    pad.up = Bit(buttons, kControllerUpBit);
    pad.right = Bit(buttons, kControllerRightBit);
    pad.down = Bit(buttons, kControllerDownBit);
    pad.left = Bit(buttons, kControllerLeftBit);
    // Opposite directions cancel: right alone gives 1, left alone -1, both together 0.
    pad.dpadX = float(pad.right) - float(pad.left);
    pad.dpadY = float(pad.up) - float(pad.down);
    pad.leftShoulder = Bit(buttons, kControllerLeftShoulderBit);
    pad.rightShoulder = Bit(buttons, kControllerRightShoulderBit);
    pad.leftTrigger = Bit(buttons, kControllerLeftTriggerBit);
    pad.rightTrigger = Bit(buttons, kControllerRightTriggerBit);
    pad.y = Bit(buttons, kControllerYBit);
    pad.b = Bit(buttons, kControllerBBit);
    pad.a = Bit(buttons, kControllerABit);
    pad.x = Bit(buttons, kControllerXBit);
    // Pause travels separately because DeviceGamepad has no field for it.
    SetState(index, pad, Bit(buttons, kControllerPauseBit));
}

void DeviceGameControllers::Disconnect(int index) {
    if (index < 0 || size_t(index) >= m_Controllers.size()) return;
    m_Controllers.erase(m_Controllers.begin() + index);
    // Erased at the same index, or the controllers that move up would inherit a neighbour's held
    // state.
    m_PauseHeld.erase(m_PauseHeld.begin() + index);
}

DeviceGameControllers& GetDeviceGameControllers() {
    static DeviceGameControllers controllers;
    return controllers;
}
