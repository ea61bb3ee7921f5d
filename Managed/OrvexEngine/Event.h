// One immediate-mode GUI event as scripts and the GUI controls see it. Its data lives in a native
// record the object owns; the type a reader gets is filtered by the GUI state, so controls see
// only the events meant for them. The engine copies each dispatched event into the master event,
// which is then current.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/Vector2.h"

#include <cstdint>

namespace System { template <class K, class V> class Dictionary; }

namespace OrvexEngine {

class Event final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Event);
public:
    void* nativeRecord;
    static inline ScriptRef<Event> currentEvent;
    static inline ScriptRef<Event> masterEvent;
    // Key names of key descriptions to their table rows, made on the first description.
    static inline ScriptRef<System::Dictionary<ScriptRef<ScriptString>, int32_t>> keyNames;

    void ctor();
    // A copy of the other event's record; ArgumentException for null.
    void ctor(const ScriptRef<Event>& other);
    // Adopts a native record without copying it.
    void ctor(void* record);
    void Finalize() override;

    int32_t get_rawType();
    int32_t get_type();
    void set_type(int32_t value);
    int32_t GetTypeForControl(int32_t controlID);
    Vector2 get_mousePosition();
    void set_mousePosition(Vector2 value);
    Vector2 get_delta();
    void set_delta(Vector2 value);
    Ray get_mouseRay();
    void set_mouseRay(Ray value);
    int32_t get_button();
    void set_button(int32_t value);
    int32_t get_modifiers();
    void set_modifiers(int32_t value);
    float get_pressure();
    void set_pressure(float value);
    int32_t get_clickCount();
    void set_clickCount(int32_t value);
    char16_t get_character();
    void set_character(char16_t value);
    int32_t get_keyCode();
    void set_keyCode(int32_t value);
    ScriptRef<ScriptString> get_commandName();
    void set_commandName(const ScriptRef<ScriptString>& value);
    bool get_modifier1() { return HasModifier(1); }
    void set_modifier1(bool value) { SetModifier(1, value); }
    bool get_modifier2() { return HasModifier(2); }
    void set_modifier2(bool value) { SetModifier(2, value); }
    bool get_modifier4() { return HasModifier(4); }
    void set_modifier4(bool value) { SetModifier(4, value); }
    bool get_modifier8() { return HasModifier(8); }
    void set_modifier8(bool value) { SetModifier(8, value); }
    bool get_modifier32() { return HasModifier(32); }
    void set_modifier32(bool value) { SetModifier(32, value); }
    bool get_modifier16() { return HasModifier(16); }
    void set_modifier16(bool value) { SetModifier(16, value); }
    bool get_functionKey() { return HasModifier(64); }
    bool get_isKey();
    bool get_isMouse();
    void Use();

    static ScriptRef<Event> get_current();
    // Null selects the master event.
    static void set_current(const ScriptRef<Event>& value);
    static void Internal_SetNativeEvent(void* record);
    static void Internal_MakeMasterEventCurrent();
    // Moves the oldest queued input event into the given event; false when the queue is empty.
    static bool PopEvent(const ScriptRef<Event>& outEvent);
    // A key-down event from a description: modifier prefixes ('#', '^', '&', '%') and a key name.
    static ScriptRef<Event> KeyboardEvent(const ScriptRef<ScriptString>& description);

    int32_t GetHashCode() override;
    bool Equals(const ScriptRef<ScriptObject>& other) override;
    ScriptRef<ScriptString> ToString() override;

private:
    bool HasModifier(int32_t flag) { return (get_modifiers() & flag) != 0; }
    void SetModifier(int32_t flag, bool value) { set_modifiers(value ? get_modifiers() | flag : get_modifiers() & ~flag); }
};

}  // namespace OrvexEngine
