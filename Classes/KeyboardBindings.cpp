// The managed on-screen keyboard classes, whose objects keep the address of their engine record
// in "m_Ptr", and the managed device class.
#include "Classes/DeviceIdentity.h"
#include "Classes/UI/KeyboardOnScreen.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// The constructor's arguments; the four flags are true when non-zero.
struct KeyboardArguments {
    // Script code passes this block by address, so the order and 32-bit width of the fields must
    // match the managed side.
    int32_t keyboardType, autocorrection, multiline, secure, alert;
};

// Returns the address of the field rather than its value, so that callers can also replace or
// clear the record. The search climbs through the parent classes because the field may be declared
// in a base of the object's class. The result is null for a null object or when no class in the
// chain has the field.
KeyboardOnScreen** RecordSlot(ScriptObject* self) {
    if (self == nullptr) return nullptr;
    for (ScriptClass* klass = self->GetClass(); klass != nullptr; klass = klass->parent)
        if (ScriptField* field = klass->FindField("m_Ptr")) return static_cast<KeyboardOnScreen**>(FieldAddress(self, *field));
    return nullptr;
}

KeyboardOnScreen* Record(ScriptObject* self) {
    KeyboardOnScreen** slot = RecordSlot(self);
    return slot != nullptr ? *slot : nullptr;
}

// The keyboard stays on screen.
void DestroyRecord(ScriptObject* self) {
    // The managed object owns its record. Clearing the field after the delete makes a second
    // Destroy do nothing and keeps the other calls from using a deleted record.
    KeyboardOnScreen** slot = RecordSlot(self);
    if (slot == nullptr || *slot == nullptr) return;
    delete *slot;
    *slot = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper", void,
                    (ScriptObject* self, ORVEX_FILE_ID::KeyboardArguments* arguments, ScriptString* text,
                     ScriptString* placeholder)) {
    using namespace ORVEX_FILE_ID;
    KeyboardOnScreen** slot = RecordSlot(self);
    if (slot == nullptr || arguments == nullptr) return;
    // Running the constructor again on the same object would otherwise leak the earlier record.
    // The argument check comes before this, so a call without arguments leaves an existing record
    // alone.
    DestroyRecord(self);
    *slot = new KeyboardOnScreen(ScriptingStringToCpp(text), arguments->keyboardType, arguments->autocorrection != 0,
                                 arguments->multiline != 0, arguments->secure != 0, arguments->alert != 0,
                                 ScriptingStringToCpp(placeholder));
}
ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::Destroy", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::DestroyRecord(self);
}
// Both managed classes can share this helper because the field is looked up by name in the
// object's own class.
ORVEX_INTERNAL_CALL("OrvexEngine.iPhoneKeyboard::Destroy", void, (ScriptObject* self)) { ORVEX_FILE_ID::DestroyRecord(self); }
ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::get_text", ScriptString*, (ScriptObject* self)) {
    const KeyboardOnScreen* record = ORVEX_FILE_ID::Record(self);
    // An object without a record yields a string made from empty text, so scripts can read the
    // property after Destroy.
    return CreateScriptingStringFromStdString(record != nullptr ? record->GetText() : std::string()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::set_text", void, (ScriptObject* self, ScriptString* text)) {
    if (KeyboardOnScreen* record = ORVEX_FILE_ID::Record(self)) record->SetText(ScriptingStringToCpp(text));
}
ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::set_active", void, (ScriptObject* self, bool active)) {
    if (KeyboardOnScreen* record = ORVEX_FILE_ID::Record(self)) record->SetActive(active);
}
ORVEX_INTERNAL_CALL("OrvexEngine.TouchScreenKeyboard::get_done", bool, (ScriptObject* self)) {
    const KeyboardOnScreen* record = ORVEX_FILE_ID::Record(self);
    // Without a record the answer is false, so a script that waits for "done" after Destroy would
    // wait forever.
    return record != nullptr && record->IsDone();
}
ORVEX_INTERNAL_CALL("OrvexEngine.iPhone::get_generation", int32_t, ()) { return DeviceGeneration(); }
