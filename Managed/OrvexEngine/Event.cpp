/*
 * Gives scripts a GUI event whose data is read and written through engine calls that take the
 * event object itself. The shared state is three static fields: the current event, the master
 * event used when none is chosen, and the key-name table. KeyboardEvent turns text such as "^f5"
 * into a key-down event by taking off modifier prefixes, then trying the table, a single character
 * and the KeyCode names in that order. A master event must exist before set_current is given null.
 * Equality, hashing and text start from get_type, not get_rawType.
 */
#include "Managed/OrvexEngine/Event.h"

#include "Managed/OrvexEngine/EventModifiers.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Event;
using KeyNames = System::Dictionary<ScriptRef<ScriptString>, int32_t>;

// The same bit that get_functionKey tests in the header; the two must stay equal.
constexpr int32_t kFunctionKey = 64;
constexpr int32_t kErrorLogLevel = 2;
// The two event types for which ToString adds the command name.
constexpr int32_t kCommandEventFirst = 13;
constexpr int32_t kCommandEventSecond = 14;

// The key-name table's rows in order; a row's effect is in ApplyKeyRow.
constexpr const char* kKeyNames[] = {
    "[0]", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]", "[.]", "[/]", "[-]", "[+]", "[=]", "equals",
    "[enter]", "up", "down", "left", "right", "insert", "home", "end", "pgdown", "page up", "pgup", "page down",
    "backspace", "delete", "tab", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13",
    "f14", "f15", "escape", "return", "space"};
// Taken from the array, so it follows added names: 49 now, for rows 0 to 48. The row limits in
// RowEffect are written by hand and do not follow.
constexpr int32_t kKeyNameCount = int32_t(sizeof(kKeyNames) / sizeof(kKeyNames[0]));

// What a row does to the function-key bit; Unchanged leaves it as the event already has it.
enum class FunctionFlag { Unchanged, Set, Cleared };
// A character of 0 means that the row sets none, and ApplyKeyRow then leaves the event's character
// alone.
struct KeyRow {
    int32_t keyCode;
    char16_t character;
    FunctionFlag flag;
};

// Maps a table position to its effect, so the order of kKeyNames matters: a name inserted in the
// middle shifts the meaning of the rows after it. The row must lie between 0 and 48, as nothing
// here checks it.
KeyRow RowEffect(int32_t row) {
    using F = FunctionFlag;
    // Row 5, "[5]", gives key code 256 + 5 = 261 and the character '5'.
    if (row <= 9) return {256 + row, char16_t(u'0' + row), F::Unchanged};
    // Row 31, "f1", gives 282 and row 45, "f15", gives 282 + 45 - 31 = 296.
    if (row >= 31 && row <= 45) return {282 + row - 31, 0, F::Set};
    // Twenty-one entries for rows 10 to 30, in the order of the names. Spellings of one key repeat
    // its entry: "page up" (row 25) and "pgup" (row 26) both give 280.
    static const KeyRow rows[] = {
        {266, u'.', F::Unchanged}, {267, u'/', F::Unchanged}, {269, u'-', F::Unchanged}, {270, u'+', F::Unchanged},
        {272, u'=', F::Unchanged}, {272, u'=', F::Unchanged}, {271, 10, F::Unchanged}, {273, 0, F::Set},
        {274, 0, F::Set}, {276, 0, F::Set}, {275, 0, F::Set}, {277, 0, F::Set}, {278, 0, F::Set}, {279, 0, F::Set},
        {281, 0, F::Set}, {280, 0, F::Set}, {280, 0, F::Set}, {281, 0, F::Set}, {8, 0, F::Set}, {127, 0, F::Set},
        {9, 0, F::Unchanged}};
    if (row <= 30) return rows[row - 10];
    // Rows 46 to 48: "escape", "return" and "space".
    static const KeyRow last[] = {{27, 0, F::Unchanged}, {13, 10, F::Cleared}, {32, 32, F::Cleared}};
    return last[row - 46];
}

void ApplyKeyRow(Event& event, int32_t row) {
    const KeyRow effect = RowEffect(row);
    event.set_keyCode(effect.keyCode);
    if (effect.character != 0) event.set_character(effect.character);
    // The bit is added to the modifiers already read from the prefixes, so those survive. For
    // "^f5" the modifiers go from 2 to 2 | 64 = 66.
    if (effect.flag == FunctionFlag::Set) event.set_modifiers(event.get_modifiers() | kFunctionKey);
    if (effect.flag == FunctionFlag::Cleared) event.set_modifiers(event.get_modifiers() & ~kFunctionKey);
}

// Builds the table on first use and keeps it in the static field for later calls. The value stored
// for a name is its row number, which RowEffect needs.
KeyNames& GetKeyNames() {
    if (!Event::keyNames) {
        auto table = New<KeyNames>(kKeyNameCount);
        // Add refuses a key that is already present, so the names in kKeyNames must be unique.
        for (int32_t row = 0; row < kKeyNameCount; ++row) table->Add(ScriptString::FromUtf8(kKeyNames[row]), row);
        // Stored only when complete, so an exception while filling leaves the field null and the
        // next call starts again.
        Event::keyNames = table;
    }
    return *Event::keyNames;
}

// The bits match the modifier1, modifier2, modifier4 and modifier8 properties. Zero also tells
// KeyboardEvent that the prefixes have ended.
int32_t ModifierOfPrefix(char16_t c) {
    switch (c) {
        case u'#': return 1;
        case u'^': return 2;
        case u'&': return 4;
        case u'%': return 8;
        default: return 0;
    }
}

void LogError(const std::string& text) {
    // The temporary string lives until the end of the whole expression, so its raw pointer stays
    // valid during the call.
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(
        kErrorLogLevel, ScriptString::FromUtf8(text).Get(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void Event::ctor() { ORVEX_ICALL("OrvexEngine.Event::Init", void(ScriptObject*))(this); }
void Event::ctor(const ScriptRef<Event>& other) {
    // Checked first because the engine call below receives the bare object pointer.
    if (!other) RaiseSystemException("ArgumentException", "Event to copy from is null.");
    ORVEX_ICALL("OrvexEngine.Event::InitCopy", void(ScriptObject*, ScriptObject*))(this, other.Object());
}
void Event::ctor(void* record) { ORVEX_ICALL("OrvexEngine.Event::InitPtr", void(ScriptObject*, void*))(this, record); }
void Event::Finalize() { ORVEX_ICALL("OrvexEngine.Event::Cleanup", void(ScriptObject*))(this); }

int32_t Event::get_rawType() { return ORVEX_ICALL("OrvexEngine.Event::get_rawType", int32_t(ScriptObject*))(this); }
int32_t Event::get_type() { return ORVEX_ICALL("OrvexEngine.Event::get_type", int32_t(ScriptObject*))(this); }
void Event::set_type(int32_t value) { ORVEX_ICALL("OrvexEngine.Event::set_type", void(ScriptObject*, int32_t))(this, value); }
int32_t Event::GetTypeForControl(int32_t controlID) {
    return ORVEX_ICALL("OrvexEngine.Event::GetTypeForControl", int32_t(ScriptObject*, int32_t))(this, controlID);
}
Vector2 Event::get_mousePosition() {
    Vector2 value{};
    ORVEX_ICALL("OrvexEngine.Event::Internal_GetMousePosition", void(ScriptObject*, Vector2*))(this, &value);
    return value;
}
// The value is a by-value copy because the engine call takes a pointer; passing its address leaves
// the caller's vector out of reach.
void Event::set_mousePosition(Vector2 value) {
    ORVEX_ICALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", void(ScriptObject*, Vector2*))(this, &value);
}
Vector2 Event::get_delta() {
    Vector2 value{};
    ORVEX_ICALL("OrvexEngine.Event::Internal_GetMouseDelta", void(ScriptObject*, Vector2*))(this, &value);
    return value;
}
void Event::set_delta(Vector2 value) {
    ORVEX_ICALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMouseDelta", void(ScriptObject*, Vector2*))(this, &value);
}
Ray Event::get_mouseRay() { return Ray(Vector3(0, 1, 0), Vector3(0, 1, 0)); }
void Event::set_mouseRay(Ray) {}
int32_t Event::get_button() { return ORVEX_ICALL("OrvexEngine.Event::get_button", int32_t(ScriptObject*))(this); }
void Event::set_button(int32_t value) { ORVEX_ICALL("OrvexEngine.Event::set_button", void(ScriptObject*, int32_t))(this, value); }
int32_t Event::get_modifiers() { return ORVEX_ICALL("OrvexEngine.Event::get_modifiers", int32_t(ScriptObject*))(this); }
void Event::set_modifiers(int32_t value) {
    ORVEX_ICALL("OrvexEngine.Event::set_modifiers", void(ScriptObject*, int32_t))(this, value);
}
float Event::get_pressure() { return ORVEX_ICALL("OrvexEngine.Event::get_pressure", float(ScriptObject*))(this); }
void Event::set_pressure(float value) { ORVEX_ICALL("OrvexEngine.Event::set_pressure", void(ScriptObject*, float))(this, value); }
int32_t Event::get_clickCount() { return ORVEX_ICALL("OrvexEngine.Event::get_clickCount", int32_t(ScriptObject*))(this); }
void Event::set_clickCount(int32_t value) {
    ORVEX_ICALL("OrvexEngine.Event::set_clickCount", void(ScriptObject*, int32_t))(this, value);
}
// Characters cross to the engine as uint16_t and are cast back here, and set_character does the
// reverse.
char16_t Event::get_character() { return char16_t(ORVEX_ICALL("OrvexEngine.Event::get_character", uint16_t(ScriptObject*))(this)); }
void Event::set_character(char16_t value) {
    ORVEX_ICALL("OrvexEngine.Event::set_character", void(ScriptObject*, uint16_t))(this, uint16_t(value));
}
int32_t Event::get_keyCode() { return ORVEX_ICALL("OrvexEngine.Event::get_keyCode", int32_t(ScriptObject*))(this); }
void Event::set_keyCode(int32_t value) { ORVEX_ICALL("OrvexEngine.Event::set_keyCode", void(ScriptObject*, int32_t))(this, value); }
ScriptRef<ScriptString> Event::get_commandName() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Event::get_commandName", ScriptString*(ScriptObject*))(this));
}
void Event::set_commandName(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.Event::set_commandName", void(ScriptObject*, ScriptString*))(this, value.Get());
}
bool Event::get_isKey() {
    const int32_t t = get_type();
    return t == int32_t(EventType::KeyDown) || t == int32_t(EventType::KeyUp);
}
bool Event::get_isMouse() {
    // An inclusive range test, which relies on the mouse types in EventType being adjacent, with
    // no other type between MouseDown and MouseDrag.
    const int32_t t = get_type();
    return t >= int32_t(EventType::MouseDown) && t <= int32_t(EventType::MouseDrag);
}
void Event::Use() { ORVEX_ICALL("OrvexEngine.Event::Use", void(ScriptObject*))(this); }

ScriptRef<Event> Event::get_current() { return currentEvent; }
void Event::set_current(const ScriptRef<Event>& value) {
    // Null falls back to the master event, and the exception follows only when that is missing
    // too.
    ScriptRef<Event> chosen = value ? value : masterEvent;
    if (!chosen) RaiseSystemException("NullReferenceException", "There is no master event to make current.");
    // The managed reference and the engine's record are changed together so that both sides mean
    // the same event. Holding the event here also keeps a reference to the owner of that record.
    currentEvent = chosen;
    Internal_SetNativeEvent(chosen->nativeRecord);
}
void Event::Internal_SetNativeEvent(void* record) { ORVEX_ICALL("OrvexEngine.Event::Internal_SetNativeEvent", void(void*))(record); }
void Event::Internal_MakeMasterEventCurrent() {
    // The master event is made on the first call and reused afterwards, so its record stays the
    // same between calls.
    if (!masterEvent) masterEvent = New<Event>();
    currentEvent = masterEvent;
    Internal_SetNativeEvent(masterEvent->nativeRecord);
}
bool Event::PopEvent(const ScriptRef<Event>& outEvent) {
    return ORVEX_ICALL("OrvexEngine.Event::PopEvent", bool(ScriptObject*))(outEvent.Object());
}

// Later steps run only when earlier ones find no match. "^a" gives modifiers 2 and key code 97,
// "[5]" is found in the table, and a name in neither form is parsed as a KeyCode.
ScriptRef<Event> Event::KeyboardEvent(const ScriptRef<ScriptString>& description) {
    using namespace ORVEX_FILE_ID;
    auto event = New<Event>();
    // Set before the text is looked at, so a null or empty description still returns a key-down
    // event, just without a key.
    event->set_type(int32_t(EventType::KeyDown));
    if (!description || description->GetLength() == 0) return event;
    const char16_t* chars = description->GetChars();
    const int32_t length = description->GetLength();
    int32_t position = 0;
    // Prefixes may come in any order, and a repeated one changes nothing because the bits are
    // combined with OR: "#^" gives 1 | 2 = 3. These characters are always taken as prefixes at the
    // start, so they cannot name a key by themselves.
    for (; position < length && ModifierOfPrefix(chars[position]) != 0; ++position)
        event->set_modifiers(event->get_modifiers() | ModifierOfPrefix(chars[position]));
    // Lower case is needed because the table's names are lower case and the lookup is by exact
    // text: "PgUp" becomes "pgup". When only prefixes were given, the name is empty.
    const ScriptRef<ScriptString> name = System::String::ToLower(System::String::Substring(description, position));
    int32_t row = 0;
    // Tried before KeyCode because a row can also set the character and the function-key bit,
    // while the parse below sets only the key code.
    if (GetKeyNames().TryGetValue(name, row)) {
        ApplyKeyRow(*event, row);
        return event;
    }
    if (name->GetLength() == 1) {
        const char16_t c = name->GetChars()[0];
        event->set_character(c);
        // The key code is the lower-cased character's own value, so "A" and "a" both give 97.
        event->set_keyCode(int32_t(c));
        // With a modifier held, the event names a key but types no text. This applies to single
        // characters only; a table row keeps its character.
        if (event->get_modifiers() != 0) event->set_character(0);
        return event;
    }
    try {
        // The last argument makes the parse ignore case, which is needed because the name was
        // lowered above.
        const ScriptRef<ScriptObject> parsed = System::Enum::Parse(System::Type::Of(Orvex::Script::ClassOfType<KeyCode>()), name, true);
        event->set_keyCode(int32_t(System::Enum::ToInt64(parsed)));
    } catch (const ScriptException&) {
        // An unknown name does not fail the caller: the error is logged and the key-down event is
        // returned with its modifiers but no key code set from the text.
        LogError("Unable to find key name that matches '" + name->ToUtf8() + "'");
    }
    return event;
}

// Uses the same data as Equals, so equal events get equal hashes. Key code 97 with modifiers 2
// gives 97 * 37 = 3589, and 3589 | 2 = 3591. An event that is neither key nor mouse starts from 1,
// giving 37 before the modifiers. The type is not part of the hash, so pressing and releasing one
// key share a value without being equal.
int32_t Event::GetHashCode() {
    int32_t hash = 1;
    if (get_isKey()) hash = int32_t(uint16_t(get_keyCode()));
    if (get_isMouse()) hash = get_mousePosition().GetHashCode();
    return (hash * 37) | get_modifiers();
}

bool Event::Equals(const ScriptRef<ScriptObject>& other) {
    if (!other) return false;
    if (other.Object() == this) return true;
    // The exact class match is what makes the cast on the next line valid.
    if (other->GetClass() != GetClass()) return false;
    Event& o = *static_cast<Event*>(other.Object());
    if (get_type() != o.get_type() || get_modifiers() != o.get_modifiers()) return false;
    if (get_isKey()) return get_keyCode() == o.get_keyCode() && get_modifiers() == o.get_modifiers();
    if (get_isMouse()) return get_mousePosition() == o.get_mousePosition();
    // Other kinds of event equal only themselves, which the identity test above has already
    // handled.
    return false;
}

// The form depends on the kind of event: keys show modifiers and key code, mouse events show
// position and modifiers, the two command types show the quoted command name, and the rest show
// the type alone.
ScriptRef<ScriptString> Event::ToString() {
    const int32_t type = get_type();
    // Enumerated values by their names, as the runtime writes them.
    const std::string modifiers = EnumValueText(Orvex::Script::ClassOfType<EventModifiers>(), get_modifiers());
    std::string text = "Event:" + EnumValueText(Orvex::Script::ClassOfType<EventType>(), type);
    if (get_isKey()) {
        // The character is written as its number, so 'a' appears as 97, and it is left out when
        // zero.
        if (get_character() != 0) text += "   Character:" + std::to_string(int32_t(get_character()));
        text += "   Modifiers:" + modifiers + "   KeyCode:" + EnumValueText(Orvex::Script::ClassOfType<KeyCode>(), get_keyCode());
    } else if (get_isMouse()) {
        text += "   Position: " + get_mousePosition().ToString()->ToUtf8() + " Modifiers: " + modifiers;
    } else if (type == ORVEX_FILE_ID::kCommandEventFirst || type == ORVEX_FILE_ID::kCommandEventSecond) {
        text += "  \"" + get_commandName()->ToUtf8() + "\"";
    }
    return ScriptString::FromUtf8(text);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Event, kEngineImage, "OrvexEngine", "Event") {
    using Orvex::Script::kNoAccessor;
    // Scripts see the parameter names given here, which differ in places from the C++ ones:
    // KeyboardEvent takes "key", not description. The three constructors share one name, so each
    // is picked by its signature. A property with kNoAccessor in the second place can be read but
    // not set.
    c.field(ORVEX_FIELD(Internal, nativeRecord))
     .field(ORVEX_FIELD(Private, currentEvent)).field(ORVEX_FIELD(Private, masterEvent)).field(ORVEX_FIELD(Private, keyNames))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::Event>&)), {"other"})
     .ctor(ORVEX_OVERLOAD(Private, ctor, void(void*)), {"ptr"}).method(ORVEX_METHOD(Private, Finalize))
     .property("rawType", ORVEX_METHOD(Public, get_rawType), kNoAccessor)
     .property("type", ORVEX_METHOD(Public, get_type), ORVEX_METHOD(Public, set_type))
     .method(ORVEX_METHOD(Public, GetTypeForControl), {"controlID"})
     .property("mousePosition", ORVEX_METHOD(Public, get_mousePosition), ORVEX_METHOD(Public, set_mousePosition))
     .property("delta", ORVEX_METHOD(Public, get_delta), ORVEX_METHOD(Public, set_delta))
     .property("mouseRay", ORVEX_METHOD(Public, get_mouseRay), ORVEX_METHOD(Public, set_mouseRay))
     .property("button", ORVEX_METHOD(Public, get_button), ORVEX_METHOD(Public, set_button))
     .property("modifiers", ORVEX_METHOD(Public, get_modifiers), ORVEX_METHOD(Public, set_modifiers))
     .property("pressure", ORVEX_METHOD(Public, get_pressure), ORVEX_METHOD(Public, set_pressure))
     .property("clickCount", ORVEX_METHOD(Public, get_clickCount), ORVEX_METHOD(Public, set_clickCount))
     .property("character", ORVEX_METHOD(Public, get_character), ORVEX_METHOD(Public, set_character))
     .property("keyCode", ORVEX_METHOD(Public, get_keyCode), ORVEX_METHOD(Public, set_keyCode))
     .property("commandName", ORVEX_METHOD(Public, get_commandName), ORVEX_METHOD(Public, set_commandName))
     .property("modifier1", ORVEX_METHOD(Public, get_modifier1), ORVEX_METHOD(Public, set_modifier1))
     .property("modifier2", ORVEX_METHOD(Public, get_modifier2), ORVEX_METHOD(Public, set_modifier2))
     .property("modifier4", ORVEX_METHOD(Public, get_modifier4), ORVEX_METHOD(Public, set_modifier4))
     .property("modifier8", ORVEX_METHOD(Public, get_modifier8), ORVEX_METHOD(Public, set_modifier8))
     .property("modifier32", ORVEX_METHOD(Public, get_modifier32), ORVEX_METHOD(Public, set_modifier32))
     .property("modifier16", ORVEX_METHOD(Public, get_modifier16), ORVEX_METHOD(Public, set_modifier16))
     .property("functionKey", ORVEX_METHOD(Public, get_functionKey), kNoAccessor)
     .property("isKey", ORVEX_METHOD(Public, get_isKey), kNoAccessor)
     .property("isMouse", ORVEX_METHOD(Public, get_isMouse), kNoAccessor)
     .method(ORVEX_METHOD(Public, Use))
     .property("current", ORVEX_STATIC_METHOD(Public, get_current), ORVEX_STATIC_METHOD(Public, set_current))
     .method(ORVEX_STATIC_METHOD(Private, Internal_SetNativeEvent), {"ptr"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_MakeMasterEventCurrent))
     .method(ORVEX_STATIC_METHOD(Public, PopEvent), {"outEvent"})
     .method(ORVEX_STATIC_METHOD(Public, KeyboardEvent), {"key"})
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"obj"}).method(ORVEX_METHOD(Public, ToString));
}
