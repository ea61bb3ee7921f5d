#include "Classes/GameControllers.h"

#include <algorithm>
#include <cstdio>

#include "Classes/InputKeyNames.h"
#include "Classes/InputManager.h"
#include "Platform/Device/DeviceGameControllers.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kPauseFlagCount = 4;
// Row 0 is every joystick together.
constexpr int kJoystickRowsForControllers = kJoystickRows - 1;

struct ControllerSupport {
    bool loaded = false;
    bool available = false;
    bool paused[kPauseFlagCount] = {};
    size_t reportedRows = 0;  // rows the last poll wrote
};

ControllerSupport& Support() {
    static ControllerSupport support;
    return support;
}

int IndexOf(const DeviceGameController& controller) {
    const auto& list = GetDeviceGameControllers().Controllers();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &controller) return int(i);
    return -1;
}

// Two presses between polls cancel out.
void OnControllerPaused(DeviceGameController& controller) {
    const int index = IndexOf(controller);
    if (index >= 0 && index < kPauseFlagCount) Support().paused[index] = !Support().paused[index];
}

void ReportGamepad(InputManager& input, int j, const DeviceGameController& controller) {
    const DeviceGamepad& pad = controller.gamepad;
    if (controller.extendedProfile) {
        input.SetJoystickAxis(j, 0, pad.leftX);
        input.SetJoystickAxis(j, 1, -pad.leftY);
        input.SetJoystickAxis(j, 2, pad.rightX);
        input.SetJoystickAxis(j, 3, -pad.rightY);
    } else {
        input.SetJoystickAxis(j, 0, pad.dpadX);
        input.SetJoystickAxis(j, 1, -pad.dpadY);
    }
    const bool buttons[] = {pad.up, pad.right, pad.down, pad.left};
    for (int b = 0; b < 4; ++b) ReportJoystickButton(j, 4 + b, buttons[b]);
    ReportJoystickButton(j, 14, pad.a);
    ReportJoystickButton(j, 13, pad.b);
    ReportJoystickButton(j, 12, pad.y);
    ReportJoystickButton(j, 15, pad.x);
    ReportJoystickButton(j, 8, pad.leftShoulder);
    ReportJoystickButton(j, 9, pad.rightShoulder);
    if (!controller.extendedProfile) return;
    ReportJoystickButton(j, 10, pad.leftTrigger);
    ReportJoystickButton(j, 11, pad.rightTrigger);
}

// Nothing writes the row of an unplugged controller again, so its sticks and buttons would stay as
// they were when it went (a character walking on for good): it reports once as a pad let go. The
// live controllers report after it, so the any-joystick keys end as they hold them.
void ReleaseVacatedRows(InputManager& input, ControllerSupport& support, size_t liveRows) {
    const DeviceGameController released;
    for (size_t i = liveRows; i < support.reportedRows; ++i) {
        const int j = int(i) + 1;
        ReportGamepad(input, j, released);
        if (i >= size_t(kPauseFlagCount)) continue;
        ReportJoystickButton(j, 0, false);
        support.paused[i] = false;
    }
    support.reportedRows = liveRows;
}

}}  // namespace ::ORVEX_FILE_ID

void LoadGameControllerSupport() {
    ORVEX_FILE_ID::ControllerSupport& support = ORVEX_FILE_ID::Support();
    if (support.loaded) return;
    support.available = GetDeviceGameControllers().LoadFramework();
    support.loaded = true;
}

// Controllers beyond the joystick table's rows have no row and no key names, and those beyond
// the pause flags no pause button: they are left out.
void PollGameControllers() {
    using namespace ORVEX_FILE_ID;
    ControllerSupport& support = Support();
    InputManager* input = GetInputManagerPtr();
    if (!support.available || input == nullptr) return;
    auto& controllers = GetDeviceGameControllers().Controllers();
    ReleaseVacatedRows(*input, support, std::min(controllers.size(), size_t(kJoystickRowsForControllers)));
    for (size_t i = 0; i < controllers.size() && i < size_t(kJoystickRowsForControllers); ++i) {
        DeviceGameController& controller = *controllers[i];
        const int j = int(i) + 1;
        if (!controller.pausedHandler) controller.pausedHandler = &OnControllerPaused;
        ReportGamepad(*input, j, controller);
        if (i >= size_t(kPauseFlagCount)) continue;
        ReportJoystickButton(j, 0, support.paused[i]);
        support.paused[i] = false;
    }
}

void ReportJoystickButton(int joystick, int button, bool pressed) {
    InputManager* input = GetInputManagerPtr();
    if (input == nullptr) return;
    char name[128];
    std::snprintf(name, sizeof name, "joystick %d button %d", joystick, button);
    if (const int code = StringToKey(name)) input->SetKeyState(code, pressed);
    std::snprintf(name, sizeof name, "joystick button %d", button);
    if (const int code = StringToKey(name)) input->SetKeyState(code, pressed);
}

void ResetGameControllerSupport() { ORVEX_FILE_ID::Support() = ORVEX_FILE_ID::ControllerSupport(); }
