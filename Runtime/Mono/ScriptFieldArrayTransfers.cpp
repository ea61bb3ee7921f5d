// Script fields of a one-dimensional array type or of the core library's "List`1": the array
// command that reaches the managed array (or the list's items) and writes it back, and the
// element operation for arrays of nested serializable classes.
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingArrayOrListField.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// Count -1 without an instance or when the array field is null; a null list field reports the
// accessor's new (unstored) list with count 0.
ScriptArraySlot GetSlot(const ScriptFieldCommand& c, const ScriptFieldRun& r, ScriptingArrayOrListField& access,
                        bool& accessible) {
    ScriptArraySlot slot;
    accessible = r.instance.Exists() && access.Init(r.instance.Owner(), *c.field);
    if (!accessible) return slot;
    int32_t count = 0;
    slot.array = access.GetArray(count);
    slot.count = slot.array ? count : access.IsArray() ? -1 : 0;
    return slot;
}

struct ArrayCommand {
    static void Write(BinaryWriteTransfer&, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptingArrayOrListField access;
        bool accessible = false;
        ScriptArraySlot slot = GetSlot(c, r, access, accessible);
        c.elementOperation(c, r, slot);
    }
    static void Read(BinaryReadTransfer&, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptingArrayOrListField access;
        bool accessible = false;
        ScriptArraySlot slot = GetSlot(c, r, access, accessible);
        c.elementOperation(c, r, slot);
        if (accessible && slot.count != -1) access.SetArray(slot.array.Get(), slot.count);
    }
    // Without write-back nothing is stored, so a null array or list stays null.
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptingArrayOrListField access;
        bool accessible = false;
        ScriptArraySlot slot = GetSlot(c, r, access, accessible);
        if (!accessible) return;
        if (!slot.array) {
            if (!t.IsWriteBack()) return;
            slot.array = ScriptArray::Create(c.targetClass, 0);
            slot.count = 0;
        }
        c.elementOperation(c, r, slot);
        if (t.IsWriteBack()) access.SetArray(slot.array.Get(), slot.count);
    }
    static void Describe(TypeTreeTransfer&, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptingArrayOrListField access;
        bool accessible = false;
        ScriptArraySlot slot = GetSlot(c, r, access, accessible);
        c.elementOperation(c, r, slot);
    }
};

struct NestedElements {
    // Structures are used in place; a null class element gets a new object when `create` is set.
    static ScriptInstanceRef Element(const ScriptFieldCommand& c, ScriptArraySlot& s, int32_t i, bool create) {
        if (c.targetClass->isValueType) return ScriptInstanceRef::Inline(s.array->ElementAddress(i), c.targetClass);
        ScriptRef<ScriptObject> element = s.array->GetReference(i);
        if (!element && create) {
            element = CreateConstructedObject(c.targetClass);
            s.array->SetReference(i, element);
        }
        // The array keeps the element alive for the run.
        return element ? ScriptInstanceRef::Object(element.Object()) : ScriptInstanceRef{};
    }
    static int32_t CountOf(const ScriptArraySlot& s) { return s.array ? s.count : 0; }

    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        const int32_t count = CountOf(s);
        t.GetCursor().Write(uint32_t(count));
        for (int32_t i = 0; i < count; ++i) RunScriptFieldCommands(*c.nested, &t, Element(c, s, i, true));
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        const int32_t count = int32_t(ReadElementCount(t, c.nested->minimumReadSize));
        PrepareSlotForRead(c, s, count);
        for (int32_t i = 0; s.array && i < count; ++i) RunScriptFieldCommands(*c.nested, &t, Element(c, s, i, true));
    }
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        t.PushMetaFlag(c.metaFlags);
        for (int32_t i = 0; i < CountOf(s); ++i) {
            const ScriptInstanceRef element = Element(c, s, i, t.IsWriteBack());
            if (element.Exists()) RunScriptFieldCommands(*c.nested, &t, element);
        }
        t.PopMetaFlag();
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, ScriptArraySlot&) {
        t.BeginTransfer(c.field->name.c_str(), c.targetClass->name.c_str(), CommandFieldAddress(c, r), c.metaFlags);
        t.BeginArray("Array", "Array", 0);
        t.BeginTransfer("data", "Generic Mono", nullptr, 0);
        RunScriptFieldCommands(*c.nested, &t, ScriptInstanceRef{});
        t.EndTransfer();
        t.EndArrayTransfer();
        t.EndTransfer();
    }
};

}}  // namespace ::ORVEX_FILE_ID

ScriptFieldOperation GetArrayFieldOperation(uint16_t kind) { return OperationOf<ORVEX_FILE_ID::ArrayCommand>(kind); }

ScriptFieldElementOperation GetNestedElementOperation(uint16_t kind) {
    return ElementOperationOf<ORVEX_FILE_ID::NestedElements>(kind);
}
