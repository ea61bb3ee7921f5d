// Script fields of nested serializable classes and structures, and the serialization callbacks
// of classes that implement OrvexEngine.ISerializationCallbackReceiver.
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

struct NestedField {
    // A structure is used in place. A class field uses its object; a null one gets a new object
    // stored into it when `create` is set, else the run has no nested instance.
    static ScriptInstanceRef Resolve(const ScriptFieldCommand& c, const ScriptFieldRun& r, bool create,
                                     ScriptRef<ScriptObject>& keep) {
        if (!r.instance.Exists()) return ScriptInstanceRef{};
        if (c.targetClass->isValueType) return ScriptInstanceRef::Inline(CommandFieldAddress(c, r), c.targetClass);
        keep = LoadReferenceField(r.instance.Owner(), *c.field);
        if (!keep && create) {
            keep = CreateConstructedObject(c.targetClass);
            StoreReferenceField(r.instance.Owner(), *c.field, keep.Object());
        }
        return keep ? ScriptInstanceRef::Object(keep.Object()) : ScriptInstanceRef{};
    }

    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptRef<ScriptObject> keep;
        RunScriptFieldCommands(*c.nested, &t, Resolve(c, r, true, keep));
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptRef<ScriptObject> keep;
        RunScriptFieldCommands(*c.nested, &t, Resolve(c, r, true, keep));
    }
    // Without write-back a null field stays null: a pass that only looks must not change its source.
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptRef<ScriptObject> keep;
        const ScriptInstanceRef nested = Resolve(c, r, t.IsWriteBack(), keep);
        if (!nested.Exists()) return;
        t.PushMetaFlag(c.metaFlags);
        RunScriptFieldCommands(*c.nested, &t, nested);
        t.PopMetaFlag();
    }
    // A null class field (or a description without an instance) is described over a temporary
    // object that is never stored.
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptRef<ScriptObject> keep;
        ScriptInstanceRef nested = Resolve(c, r, false, keep);
        if (!nested.Exists() && !c.targetClass->isValueType) {
            keep = CreateScriptingObject(c.targetClass);
            nested = ScriptInstanceRef::Object(keep.Object());
        }
        t.BeginTransfer(c.field->name.c_str(), c.targetClass->name.c_str(), CommandFieldAddress(c, r), c.metaFlags);
        RunScriptFieldCommands(*c.nested, &t, nested);
        t.EndTransfer();
    }
};

struct Callback {
    static void Call(const ScriptFieldCommand& c, const ScriptFieldRun& r) {
        if (!r.instance.Exists() || !r.instance.hasObjectHeader) return;
        ScriptingInvocationNoArgs invocation(c.callback);
        invocation.object = r.instance.Owner();
        invocation.Invoke();
    }
    static void Write(BinaryWriteTransfer&, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        if (c.isBefore) Call(c, r);
    }
    static void Read(BinaryReadTransfer&, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        if (c.isAfter) Call(c, r);
    }
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        if (c.isBefore || t.IsWriteBack()) Call(c, r);
    }
};

}}  // namespace ::ORVEX_FILE_ID

ScriptFieldOperation GetNestedFieldOperation(uint16_t kind) { return OperationOf<ORVEX_FILE_ID::NestedField>(kind); }

ScriptFieldOperation GetCallbackOperation(uint16_t kind) { return OperationOf<ORVEX_FILE_ID::Callback>(kind); }
