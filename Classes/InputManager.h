// The engine's input state for one frame: keys held, down and up, the (emulated) mouse, the
// joystick table and the named axes.
#pragma once
#include <bitset>
#include <string>
#include <vector>

#include "Classes/InputKeyNames.h"
#include "Runtime/Core/Objects/GameManager.h"

class InputManager;

class InputAxis {
public:
    enum Type { kKeyOrButton = 0, kMouseMovement = 1, kJoystickAxis = 2 };
    virtual ~InputAxis() = default;
    // Recomputes the value from the manager's state for a frame of `deltaTime` seconds.
    virtual void Update(const InputManager& input, float deltaTime);

    std::string m_Name;
    std::string descriptiveName;
    std::string descriptiveNegativeName;
    int negativeButton = 0, positiveButton = 0, altNegativeButton = 0, altPositiveButton = 0;
    float gravity = 0.0f;
    float dead = 0.001f;
    float sensitivity = 0.1f;
    bool snap = false;
    bool invert = false;
    int type = kKeyOrButton;
    int axis = 0;
    int joyNum = 0;
    float value = 0.0f;  // run time only

    // Buttons go through the file as key names.
    static const char* GetTypeString() { return "InputAxis"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

constexpr int kJoystickRows = 12;
constexpr int kJoystickAxes = 20;

// The global manager of slot 1; `m_Axes` is its only serialized field.
class InputManager : public GlobalGameManager {
public:
    explicit InputManager(MemoryLabel label);

    int GetClassID() const override { return kClassInputManager; }
    // Clears all input state once the loaded data is in place.
    void CheckConsistency() override;

    // Codes outside 0..569 are ignored and read as not pressed.
    void SetKeyState(int code, bool down);
    bool GetKey(int code) const;
    bool GetKeyDown(int code) const;
    bool GetKeyUp(int code) const;
    bool GetAnyKeyDown() const { return m_KeysDown.any(); }
    // Mouse buttons are keys "mouse 0" to "mouse 6"; other indices read as not pressed.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    void SetJoystickAxis(int row, int column, float value);
    float GetJoystickAxis(int row, int column) const;

    // Combines the joysticks into row 0, then updates every axis in list order.
    void ProcessInput(float deltaTime);
    void ClearFrameInput();
    void ResetInput();
    // Removes all axes, empties the composition text and makes the default axes.
    void Reset() override;

    float GetAxis(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;

    std::vector<InputAxis> m_Axes;
    float mouseDelta[3] = {0, 0, 0};
    float mousePosition[2] = {0, 0};
    std::string inputString;
    std::string compositionString;
    float compositionCursorPos[2] = {0, 0};
    bool textFieldInput = false;
    int imeCompositionMode = 0;
    bool quitRequested = false;
    bool simulateMouseWithTouches = true;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(InputManager)

private:
    std::bitset<kKeyCodeCount> m_KeysHeld, m_KeysDown, m_KeysUp;
    float m_Joysticks[kJoystickRows][kJoystickAxes] = {};
};

// Appends the 15 default axes.
void MakeDefaultAxes(InputManager& input);

// The manager of slot 1; GetInputManagerPtr is null until one is loaded or installed.
InputManager* GetInputManagerPtr();
InputManager& GetInputManager();
