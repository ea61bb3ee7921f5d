// What scripts read of the input: keys and mouse buttons, the named axes and buttons, the
// touches of the frame and typed text. The state is the engine's; nothing is kept here.
#pragma once
#include "Managed/OrvexEngine/IMECompositionMode.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Input final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Input);
public:
    using Touches = ScriptArrayOf<Touch>;

    // Code 0 is never held; a code outside the key codes raises.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Of the axes of that name, the value of largest magnitude, the earlier one on a tie.
    static float GetAxis(const ScriptRef<ScriptString>& axisName);
    static bool GetButtonDown(const ScriptRef<ScriptString>& buttonName);
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static void ResetInputAxes();
    static Vector3 get_mousePosition();
    static bool get_anyKeyDown();
    static ScriptRef<ScriptString> get_inputString();
    static int32_t get_touchCount();
    static Touch GetTouch(int32_t index);
    // A new array on every read, empty without a finger down.
    static ScriptRef<Touches> get_touches();
    static void set_imeCompositionMode(IMECompositionMode value);
    static ScriptRef<ScriptString> get_compositionString();
    static void set_compositionCursorPos(Vector2 value);

private:
    static bool GetKeyInt(int32_t key);
    static bool GetKeyDownInt(int32_t key);
    static bool GetKeyUpInt(int32_t key);
};

}  // namespace OrvexEngine
