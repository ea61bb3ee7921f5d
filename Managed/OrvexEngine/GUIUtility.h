// The scripts' door to the GUI state: control IDs, the hot and keyboard controls, the state objects
// of managed controls, the skins, conversions between GUI and screen points, and the calls the
// engine makes around every OnGUI.
#pragma once
#include "Managed/OrvexEngine/FocusType.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace System { class Exception; class Type; }

namespace OrvexEngine {

class GUIContent;

class GUIUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIUtility);
public:
    static inline int32_t s_SkinMode = 0;
    static inline int32_t s_OriginalID = 0;
    static inline Vector2 s_EditorScreenPointOffset{0, 0};

    static int32_t GetControlID(FocusType focus);
    static int32_t GetControlID(int32_t hint, FocusType focus);
    static int32_t GetControlID(const ScriptRef<GUIContent>& contents, FocusType focus);
    static int32_t GetControlID(FocusType focus, Rect position);
    static int32_t GetControlID(int32_t hint, FocusType focus, Rect position);
    static int32_t GetControlID(const ScriptRef<GUIContent>& contents, FocusType focus, Rect position);
    static int32_t GetPermanentControlID();
    static int32_t get_hotControl();
    static void set_hotControl(int32_t value);
    static int32_t get_keyboardControl();
    static void set_keyboardControl(int32_t value);
    static bool get_mouseUsed();
    static void set_mouseUsed(bool value);
    static bool get_hasModalWindow();
    static bool get_textFieldInput();
    static void set_textFieldInput(bool value);
    static ScriptRef<ScriptString> get_systemCopyBuffer();
    static void set_systemCopyBuffer(const ScriptRef<ScriptString>& value);
    static void SetDidGUIWindowsEatLastEvent(bool value);

    // The state object of that type for the control, made when missing (or of another type).
    static ScriptRef<ScriptObject> GetStateObject(const ScriptRef<System::Type>& type, int32_t controlID);
    // Looks up only.
    static ScriptRef<ScriptObject> QueryStateObject(const ScriptRef<System::Type>& type, int32_t controlID);
    // Leaves the running OnGUI at once.
    [[noreturn]] static void AbortOnGUI();
    // The game skin (of the stored skin mode).
    static ScriptRef<ScriptObject> GetDefaultSkin();
    // The built-in skin of that slot when it is a skin, else null.
    static ScriptRef<ScriptObject> GetBuiltinSkinObject(int32_t index);
    // ArgumentException outside OnGUI.
    static void CheckGUIPass();

    static Vector2 GUIPointToScreen(Vector2 guiPoint);
    static Vector2 ScreenPointToGUI(Vector2 screenPoint);
    static Rect GUIRectToScreen(Rect guiRect);
    static Rect ScreenRectToGUI(Rect screenRect);
    static void RotateGUIAroundPivot(float angle, Vector2 pivotPoint);
    static void ScaleGUIAroundPivot(Vector2 scale, Vector2 pivotPoint);

    // Around every OnGUI of a behaviour.
    static void BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout);
    static void EndGUI(int32_t layoutType);
    // True when the GUI itself handled the exception its OnGUI raised (its exit exception).
    static bool EndGUIFromException(const ScriptRef<System::Exception>& exception);

    // A static method of an engine class by name; one that is not there is passed over (null). Raises what the call raised; values come back boxed.
    static ScriptRef<ScriptObject> InvokeIfPresent(const char* className, const char* methodName, void** args, int argCount);
};

}  // namespace OrvexEngine
