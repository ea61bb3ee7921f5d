// The managed classes whose static methods the engine calls by name (coroutine set-up, script
// attribute queries, the log callback, GUI passes, mouse events, displays, ad events). Their
// bodies come with the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

class ScriptArray;
template <class E> class ScriptArrayOf;
namespace System { class Exception; class Type; }

namespace OrvexEngine {

class SetupCoroutine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SetupCoroutine);
public:
    static ScriptRef<ScriptObject> InvokeMember(const ScriptRef<ScriptObject>& behaviour, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
    static ScriptRef<ScriptObject> InvokeStatic(const ScriptRef<ScriptObject>& klass, const ScriptRef<ScriptString>& name,
                                                const ScriptRef<ScriptObject>& variable);
};

// Questions the engine asks about a script class, answered from the attributes declared on the
// class and its bases up to, but not including, MonoBehaviour.
class AttributeHelperEngine final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AttributeHelperEngine);
public:
    void ctor() {}
    static bool CheckIsEditorScript(const ScriptRef<System::Type>& klass);
    // Null when no class of the chain requires anything.
    static ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>> GetRequiredComponents(const ScriptRef<System::Type>& klass);
    // The class closest to MonoBehaviour that forbids a second instance.
    static ScriptRef<System::Type> GetParentTypeDisallowingMultipleInclusion(const ScriptRef<System::Type>& type);
};

class Application final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Application);
public:
    static void CallLogCallback(const ScriptRef<ScriptString>& logString, const ScriptRef<ScriptString>& stackTrace,
                                int32_t type, bool invokedOnMainThread);
};

class GUISkin;

class GUIUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIUtility);
public:
    // The next control ID of the GUI pass; -1 for a used event.
    static int32_t GetControlID(int32_t hint, int32_t focus);
    static int32_t GetControlID(int32_t hint, int32_t focus, Rect position);
    static int32_t get_hotControl();
    static void set_hotControl(int32_t value);
    static int32_t get_keyboardControl();
    static void set_keyboardControl(int32_t value);
    // ArgumentException outside a GUI event method.
    static void CheckGUIPass();
    static ScriptRef<GUISkin> GetDefaultSkin();
    // The default skin current, the changed flag clear.
    static void BeginGUI(int32_t skinMode, int32_t instanceID, int32_t useGUILayout);
    static void EndGUI(int32_t layoutType);
    // True when the GUI itself handled the exception its OnGUI raised.
    static bool EndGUIFromException(const ScriptRef<System::Exception>& exception);
};

// A GUI event: the managed face of one native event record.
class Event final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Event);
public:
    void* m_Ptr;

    // A fresh record of the ignore type.
    void ctor();
    void Finalize();
    // The event the GUI code handles now.
    static ScriptRef<Event> get_current() { return s_Current; }
    static void set_current(const ScriptRef<Event>& value) { s_Current = value ? value : s_MasterEvent; }
    int32_t get_type();
    void set_type(int32_t value);
    Vector2 get_mousePosition();
    void set_mousePosition(Vector2 value);
    uint16_t get_character();
    void set_character(uint16_t value);
    // The type as the control sees it.
    int32_t GetTypeForControl(int32_t controlID);
    // Marks the event used.
    void Use();
    // The master event, whose record the engine fills, becomes current.
    static void Internal_MakeMasterEventCurrent();

private:
    static inline ScriptRef<Event> s_Current;
    static inline ScriptRef<Event> s_MasterEvent;
};

class SendMouseEvents final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SendMouseEvents);
public:
    static void DoSendMouseEvents(int32_t mouseUsed, int32_t skipRTCameras);
};

class Display final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Display);
public:
    static void RecreateDisplayList(const ScriptRef<ScriptArray>& nativeDisplays);
    static void FireDisplaysUpdated();
};

class ADBannerView final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADBannerView);
public:
    static void FireBannerWasClicked();
    static void FireBannerWasLoaded();
};

class ADInterstitialAd final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ADInterstitialAd);
public:
    static void FireInterstitialWasLoaded();
};

}  // namespace OrvexEngine
