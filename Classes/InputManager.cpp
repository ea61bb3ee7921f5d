/*
 * Collects raw key, mouse and joystick state and turns it into named axis values. Setters record
 * state between updates, ProcessInput then lets each axis compute its value from that state, and
 * GetAxis reads the results by name. ClearFrameInput must come after ProcessInput and the frame's
 * readers, because it drops the key transitions and mouse movement they use. The axes come from
 * built-in defaults or from serialized data, in which buttons are stored by key name and damaged
 * numbers are replaced on reading.
 */
#include "Classes/InputManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMouseButtonFirst = 323;
constexpr int kMouseButtonCount = 7;

bool InRange(int code) { return code >= 0 && code < kKeyCodeCount; }

// The -1 for a button that does not exist fails InRange, so the mouse queries need no check of
// their own.
int MouseKey(int button) { return button >= 0 && button < kMouseButtonCount ? kMouseButtonFirst + button : -1; }

// Moves the value from where the last update left it, so the result depends on history as well as
// on the keys. With both directions pressed the value holds still. With neither pressed it falls
// back towards 0 at the rate of gravity and stops there; a gravity of 0 leaves it where it was.
void UpdateKeyAxis(InputAxis& a, const InputManager& input, float dt) {
    const bool positive = input.GetKey(a.positiveButton) || input.GetKey(a.altPositiveButton);
    const bool negative = input.GetKey(a.negativeButton) || input.GetKey(a.altNegativeButton);
    if (positive && negative) return;
    if (positive) {
        // Snapping spends this update on the jump to 0, and movement in the new direction begins
        // with the next one.
        if (a.snap && a.value < 0) {
            a.value = 0;
        } else {
            a.value += dt * a.sensitivity;
            // Gravity helps while the value is still on the wrong side. With both rates 3 and dt
            // 0.1, -0.5 becomes -0.2 and then 0.1.
            if (a.value < 0) a.value += dt * a.gravity;
        }
        a.value = std::min(a.value, 1.0f);
    } else if (negative) {
        if (a.snap && a.value > 0) {
            a.value = 0;
        } else {
            a.value -= dt * a.sensitivity;
            if (a.value > 0) a.value -= dt * a.gravity;
        }
        a.value = std::max(a.value, -1.0f);
    } else if (a.gravity != 0) {
        if (a.value > 0) a.value = std::max(0.0f, a.value - dt * a.gravity);
        else if (a.value < 0) a.value = std::min(0.0f, a.value + dt * a.gravity);
    }
}

// Rescales what lies beyond the dead zone so that the value starts at 0 on its edge instead of
// jumping. With sensitivity 1 and dead 0.19, a stick at 0.595 gives 0.405 / 0.81 = 0.5. The clamps
// come first, so a product beyond 1 counts as full even when the dead zone is wider than that.
void UpdateJoystickAxis(InputAxis& a, const InputManager& input) {
    const float v = input.GetJoystickAxis(a.joyNum, a.axis) * a.sensitivity;
    if (v > 1) a.value = 1;
    else if (v < -1) a.value = -1;
    else if (-a.dead < v && v < a.dead) a.value = 0;
    // A dead zone of the whole range lets only a full stick past, where the scaling is 0 / 0.
    else if (a.dead >= 1) a.value = v > 0 ? 1.0f : -1.0f;
    else if (v > 0) a.value = (v - a.dead) / (1 - a.dead);
    else a.value = -((-v - a.dead) / (1 - a.dead));
}

InputAxis KeyAxis(const char* name, const char* positive, const char* negative, const char* altPositive, const char* altNegative) {
    InputAxis a;
    a.m_Name = name;
    a.positiveButton = StringToKey(positive);
    a.negativeButton = StringToKey(negative);
    a.altPositiveButton = StringToKey(altPositive);
    a.altNegativeButton = StringToKey(altNegative);
    a.gravity = 3;
    a.sensitivity = 3;
    a.snap = true;
    return a;
}

// A rate of 1000 makes the axis act as a switch: a frame of 1 ms or longer already moves it the
// full way between 0 and 1.
InputAxis ButtonAxis(const char* name, const char* positive, const char* altPositive) {
    InputAxis a;
    a.m_Name = name;
    a.positiveButton = StringToKey(positive);
    a.altPositiveButton = StringToKey(altPositive);
    a.gravity = 1000;
    a.sensitivity = 1000;
    return a;
}

// Mouse values are movement times sensitivity, with neither frame time nor a clamp applied, so a
// movement of 25 units gives 2.5.
InputAxis MouseAxis(const char* name, int axis) {
    InputAxis a;
    a.m_Name = name;
    a.type = InputAxis::kMouseMovement;
    a.axis = axis;
    a.dead = 0;
    a.sensitivity = 0.1f;
    return a;
}

InputAxis JoystickAxis(const char* name, int axis, bool invert) {
    InputAxis a;
    a.m_Name = name;
    a.type = InputAxis::kJoystickAxis;
    a.axis = axis;
    a.dead = 0.19f;
    a.sensitivity = 1;
    a.invert = invert;
    return a;
}

}}  // namespace ::ORVEX_FILE_ID

void InputAxis::Update(const InputManager& input, float deltaTime) {
    using namespace ORVEX_FILE_ID;
    // The stored value is already inverted, while the key rules continue from the value before
    // inversion. Flipping it back first keeps the direction tests and snapping right; without this
    // an inverted axis would change sign on each update. Mouse and joystick axes overwrite the
    // value, so for them the second flip alone matters.
    if (invert) value = -value;
    switch (type) {
        case kKeyOrButton: UpdateKeyAxis(*this, input, deltaTime); break;
        case kMouseMovement: value = input.mouseDelta[axis == 0 ? 0 : axis == 1 ? 1 : 2] * sensitivity; break;
        case kJoystickAxis: UpdateJoystickAxis(*this, input); break;
        default: break;
    }
    if (invert) value = -value;
}

InputManager::InputManager(MemoryLabel label) : GlobalGameManager(label) { MakeDefaultAxes(*this); }

void InputManager::CheckConsistency() { ResetInput(); }

void InputManager::SetKeyState(int code, bool down) {
    if (!ORVEX_FILE_ID::InRange(code)) return;
    // A transition is recorded when the held state changes, so repeated "down" reports of a held
    // key are not new presses. This must run before m_KeysHeld is updated below.
    if (down && !m_KeysHeld[code]) m_KeysDown[code] = true;
    if (!down && m_KeysHeld[code]) m_KeysUp[code] = true;
    m_KeysHeld[code] = down;
}

// Including m_KeysDown lets a key that was pressed and released between two updates still count as
// pressed for that frame.
bool InputManager::GetKey(int code) const { return ORVEX_FILE_ID::InRange(code) && (m_KeysHeld[code] || m_KeysDown[code]); }
bool InputManager::GetKeyDown(int code) const { return ORVEX_FILE_ID::InRange(code) && m_KeysDown[code]; }
bool InputManager::GetKeyUp(int code) const { return ORVEX_FILE_ID::InRange(code) && m_KeysUp[code]; }
bool InputManager::GetMouseButton(int button) const { return GetKey(ORVEX_FILE_ID::MouseKey(button)); }
bool InputManager::GetMouseButtonDown(int button) const { return GetKeyDown(ORVEX_FILE_ID::MouseKey(button)); }
bool InputManager::GetMouseButtonUp(int button) const { return GetKeyUp(ORVEX_FILE_ID::MouseKey(button)); }

void InputManager::SetJoystickAxis(int row, int column, float value) {
    if (row < 0 || row >= kJoystickRows || column < 0 || column >= kJoystickAxes) return;
    m_Joysticks[row][column] = value;
}

float InputManager::GetJoystickAxis(int row, int column) const {
    if (row < 0 || row >= kJoystickRows || column < 0 || column >= kJoystickAxes) return 0.0f;
    return m_Joysticks[row][column];
}

void InputManager::ProcessInput(float deltaTime) {
    for (int c = 0; c < kJoystickAxes; ++c) {
        // Row 0 is rebuilt here from rows 1 to 11, so a value set directly into row 0 does not
        // last. The strongest deflection wins with its sign kept: 0.3 and -0.7 give -0.7. This has
        // to precede the axis updates, since an axis with joyNum 0 reads this row.
        m_Joysticks[0][c] = 0;
        for (int r = 1; r < kJoystickRows; ++r) {
            if (std::fabs(m_Joysticks[r][c]) > std::fabs(m_Joysticks[0][c])) m_Joysticks[0][c] = m_Joysticks[r][c];
        }
    }
    for (InputAxis& axis : m_Axes) axis.Update(*this, deltaTime);
}

// Held keys and joystick positions stay, because they describe a lasting state rather than an
// event of this frame.
void InputManager::ClearFrameInput() {
    m_KeysDown.reset();
    m_KeysUp.reset();
    mouseDelta[0] = mouseDelta[1] = mouseDelta[2] = 0;
    inputString.clear();
}

// The axes themselves stay and their values return to 0. A key that is physically still down has
// to be reported again, and that report then counts as a new press.
void InputManager::ResetInput() {
    for (InputAxis& axis : m_Axes) axis.value = 0;
    m_KeysHeld.reset();
    m_KeysDown.reset();
    m_KeysUp.reset();
    for (auto& row : m_Joysticks) std::fill(std::begin(row), std::end(row), 0.0f);
    mouseDelta[0] = mouseDelta[1] = mouseDelta[2] = 0;
}

void InputManager::Reset() {
    // MakeDefaultAxes appends, so without this the defaults would be added to the existing axes.
    m_Axes.clear();
    compositionString.clear();
    MakeDefaultAxes(*this);
}

// Several axes may share a name, as keys and stick do for "Horizontal". The value furthest from 0
// wins, the earlier axis wins a tie, and an unknown name gives 0.
float InputManager::GetAxis(const std::string& name) const {
    float best = 0;
    for (const InputAxis& axis : m_Axes) {
        if (axis.m_Name == name && std::fabs(axis.value) > std::fabs(best)) best = axis.value;
    }
    return best;
}

// Looks at the key transitions and not at axis values, so it works before ProcessInput has run.
// Negative buttons count as well, while mouse and joystick axes of the same name are passed over.
bool InputManager::GetButtonDown(const std::string& name) const {
    for (const InputAxis& a : m_Axes) {
        if (a.m_Name != name || a.type != InputAxis::kKeyOrButton) continue;
        if (GetKeyDown(a.positiveButton) || GetKeyDown(a.negativeButton) || GetKeyDown(a.altPositiveButton) ||
            GetKeyDown(a.altNegativeButton))
            return true;
    }
    return false;
}

void MakeDefaultAxes(InputManager& input) {
    using namespace ORVEX_FILE_ID;
    std::vector<InputAxis>& axes = input.m_Axes;
    axes.push_back(KeyAxis("Horizontal", "right", "left", "d", "a"));
    axes.push_back(KeyAxis("Vertical", "up", "down", "w", "s"));
    axes.push_back(ButtonAxis("Fire1", "left ctrl", "mouse 0"));
    axes.push_back(ButtonAxis("Fire2", "left alt", "mouse 1"));
    axes.push_back(ButtonAxis("Fire3", "left cmd", "mouse 2"));
    axes.push_back(ButtonAxis("Jump", "space", ""));
    axes.push_back(MouseAxis("Mouse X", 0));
    axes.push_back(MouseAxis("Mouse Y", 1));
    axes.push_back(MouseAxis("Mouse ScrollWheel", 2));
    axes.push_back(JoystickAxis("Horizontal", 0, false));
    // The stick's vertical direction is inverted, so a raw 0.595 reads as -0.5.
    axes.push_back(JoystickAxis("Vertical", 1, true));
    axes.push_back(ButtonAxis("Fire1", "joystick button 0", ""));
    axes.push_back(ButtonAxis("Fire2", "joystick button 1", ""));
    axes.push_back(ButtonAxis("Fire3", "joystick button 2", ""));
    axes.push_back(ButtonAxis("Jump", "joystick button 3", ""));
}

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kHideInInspectorFlag = 2048;

template <class TransferFunction>
void TransferButton(TransferFunction& transfer, int& code, const char* name) {
    // Starting from the current key's name means that a read which leaves the string untouched
    // restores the same code. A name that is not in the table turns into code 0.
    std::string keyName = KeyToString(code);
    transfer.Transfer(keyName, name, kHideInInspectorFlag);
    transfer.Align();
    if (transfer.IsReading()) code = StringToKey(keyName);
}

// A setting of no number, or an infinite one (times a frame of no time), would leave the axis's
// value no number for good, and a dead zone below 0 would move a stick at rest: a damaged file's
// setting is reported and read as a new axis has it.
void KeepValid(float& setting, float fresh, float lowest, const std::string& axis, const char* name) {
    if (std::isfinite(setting) && setting >= lowest) return;
    ErrorString(FormatString("Input axis '%s': its %s %g is not a finite number of at least %g; %g is used", axis.c_str(), name,
                             setting, lowest, fresh));
    setting = fresh;
}

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void InputAxis::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    transfer.SetVersion(3);
    transfer.Transfer(m_Name, "m_Name");
    transfer.Align();
    transfer.Transfer(descriptiveName, "descriptiveName");
    transfer.Align();
    transfer.Transfer(descriptiveNegativeName, "descriptiveNegativeName");
    transfer.Align();
    TransferButton(transfer, negativeButton, "negativeButton");
    TransferButton(transfer, positiveButton, "positiveButton");
    TransferButton(transfer, altNegativeButton, "altNegativeButton");
    TransferButton(transfer, altPositiveButton, "altPositiveButton");
    transfer.Transfer(gravity, "gravity");
    transfer.Transfer(dead, "dead");
    transfer.Transfer(sensitivity, "sensitivity", kHideInInspectorFlag);
    transfer.Transfer(snap, "snap");
    transfer.Transfer(invert, "invert");
    transfer.Align();
    transfer.Transfer(type, "type", kHideInInspectorFlag);
    transfer.Transfer(axis, "axis");
    transfer.Transfer(joyNum, "joyNum");
    // The checks below are for loaded values; writing stores the settings as they are.
    if (!transfer.IsReading()) return;
    const InputAxis fresh;
    // The lowest finite float as a limit leaves gravity and sensitivity free to be negative, so
    // for them KeepValid rejects infinities and NaN alone.
    const float anyNumber = -std::numeric_limits<float>::max();
    KeepValid(gravity, fresh.gravity, anyNumber, m_Name, "gravity");
    KeepValid(dead, fresh.dead, 0.0f, m_Name, "dead zone");
    KeepValid(sensitivity, fresh.sensitivity, anyNumber, m_Name, "sensitivity");
}

template <class TransferFunction>
void InputManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Axes, "m_Axes", ORVEX_FILE_ID::kHideInInspectorFlag);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(InputManager)

void InputManager::RegisterClass() {
    // The parent has to be known before a class is registered under it, and the test avoids
    // registering it a second time.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassInputManager, kClassGlobalGameManager, "InputManager", sizeof(InputManager),
                          &ProduceObject<InputManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(InputManager, kClassInputManager, &InputManager::RegisterClass, nullptr, nullptr, nullptr)

InputManager* GetInputManagerPtr() { return static_cast<InputManager*>(GetManagerPtrFromContext(kInputManagerIndex)); }
// Call this once the manager exists; code that may run earlier should test the pointer from
// GetInputManagerPtr.
InputManager& GetInputManager() { return *GetInputManagerPtr(); }
