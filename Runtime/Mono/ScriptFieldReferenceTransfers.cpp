// Script fields that refer to engine objects (their class is or derives from OrvexEngine.Object),
// as single fields and as array or list elements: instance IDs in the stream, managed wrappers in
// memory. A reference that resolves to an object the field's class does not accept is stored as
// null.
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// A null wrapper is represented by ID 0, in the stream and when remapping.
int32_t InstanceIDOf(ScriptObject* wrapper) { return wrapper ? ScriptingObjectInstanceID(wrapper) : 0; }

// The transfer's loading-thread flag is passed on with each lookup, so the same read code serves
// both threads.
ScriptObject* ObjectOfInstanceID(int32_t instanceID, const TransferBase& transfer) {
    return InstanceIDToScriptingObjectThreaded(instanceID, transfer.HasFlag(TransferOnLoadingThread));
}

// The functor is asked in both modes, so a pass that only collects IDs still sees this one;
// without write-back its answer is dropped and the original ID returned. The current meta flags go
// to the functor, so the field's flags must be pushed before the call.
int32_t RemapInstanceID(ReferenceRemapTransfer& t, int32_t instanceID) {
    const int32_t remapped = t.GetGenerateIDFunctor()->RemapID(instanceID, t.GetMetaFlags());
    return t.IsWriteBack() ? remapped : instanceID;
}

// "PPtr<$Texture2D>": the dollar marks a managed class name.
void DescribeReference(TypeTreeTransfer& t, const char* name, const ScriptClass* klass, void* address, uint32_t metaFlags) {
    // The type name uses the field's declared class, not the class of the object it currently
    // refers to.
    const std::string type = "PPtr<$" + klass->name + ">";
    // An empty reference is enough here, as the description needs the shape of a PPtr and not the
    // ID held by the field.
    PPtr<Object> reference;
    t.BeginTransfer(name, type.c_str(), address, metaFlags);
    t.TransferPPtr(reference);
    t.EndTransfer();
}

// Single reference fields. The stream holds an instance ID while the field holds a managed
// wrapper, so the operations convert through InstanceIDOf and ObjectOfInstanceID and do not copy
// the field's memory.
struct ReferenceField {
    static ScriptObject* Load(const ScriptFieldCommand& c, const ScriptFieldRun& r) {
        return LoadReferenceField(r.instance.Owner(), *c.field).Object();
    }
    static void Store(const ScriptFieldCommand& c, const ScriptFieldRun& r, ScriptObject* object) {
        StoreReferenceField(r.instance.Owner(), *c.field, object);
    }
    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        t.WriteReference(InstanceIDOf(Load(c, r)));
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        Store(c, r, ObjectOfInstanceID(t.ReadReference(), t));
    }
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        // RemapInstanceID reads the flags from the transfer, so the push has to surround it; the
        // pop must follow on the same path to leave the enclosing field's flags in force.
        t.PushMetaFlag(c.metaFlags);
        const int32_t instanceID = RemapInstanceID(t, InstanceIDOf(Load(c, r)));
        t.PopMetaFlag();
        Store(c, r, ObjectOfInstanceID(instanceID, t));
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        DescribeReference(t, c.field->name.c_str(), c.targetClass, CommandFieldAddress(c, r), c.metaFlags);
    }
};

// References in arrays and lists. Reading and remapping both collect the complete list of IDs
// first and store objects afterwards through StoreAll, so the class check is in one place.
struct ReferenceElements {
    // The array's own element class decides, as a covariant array may be of a derived class.
    static void StoreAll(const TransferBase& t, ScriptArraySlot& s, const std::vector<int32_t>& instanceIDs) {
        // The list must not be longer than the array. Both callers keep to this: Read sizes the
        // slot from the list, and Remap takes the list from the slot.
        for (int32_t i = 0; s.array && i < int32_t(instanceIDs.size()); ++i) {
            ScriptObject* object = ObjectOfInstanceID(instanceIDs[size_t(i)], t);
            // For example, a field declared as Base[] may hold a Derived[]; an object that is only
            // a Base would fit the field but not this array, so its element becomes null.
            if (object && !IsAssignable(s.array->GetElementClass(), object)) object = nullptr;
            s.array->SetReference(i, ScriptRef<ScriptObject>::FromObject(object));
        }
    }
    // A null array gives an empty list, so s.array is not touched in the loop.
    static std::vector<int32_t> InstanceIDs(const ScriptArraySlot& s) {
        std::vector<int32_t> instanceIDs(s.array ? size_t(s.count) : 0);
        for (size_t i = 0; i < instanceIDs.size(); ++i) instanceIDs[i] = InstanceIDOf(s.array->GetReference(int32_t(i)).Object());
        return instanceIDs;
    }

    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand&, ScriptFieldRun&, ScriptArraySlot& s) {
        const std::vector<int32_t> instanceIDs = InstanceIDs(s);
        // A null array is written as count 0, the same as an empty one, and therefore comes back
        // from Read as an empty array.
        t.GetCursor().Write(uint32_t(instanceIDs.size()));
        for (int32_t instanceID : instanceIDs) t.WriteReference(instanceID);
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        // Each reference takes at least 8 bytes, so a count of 3 needs 24 bytes left in the
        // stream. A refused count gives an empty list, and the rest of the read then works on zero
        // elements.
        std::vector<int32_t> instanceIDs(ReadElementCount(t, 8));
        for (int32_t& instanceID : instanceIDs) instanceID = t.ReadReference();
        PrepareSlotForRead(c, s, int32_t(instanceIDs.size()));
        StoreAll(t, s, instanceIDs);
    }
    // No array is created here: for a null slot the ID list is empty and StoreAll stores nothing,
    // so null stays null.
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        std::vector<int32_t> instanceIDs = InstanceIDs(s);
        t.PushMetaFlag(c.metaFlags);
        for (int32_t& instanceID : instanceIDs) instanceID = RemapInstanceID(t, instanceID);
        t.PopMetaFlag();
        StoreAll(t, s, instanceIDs);
    }
    // The slot is unused because the description is the same for any number of elements. One
    // "data" node stands for them all, without an address, and the field's meta flags stay on the
    // outer "vector" node.
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, ScriptArraySlot&) {
        t.BeginTransfer(c.field->name.c_str(), "vector", CommandFieldAddress(c, r), c.metaFlags);
        t.BeginArray("Array", "Array", 0);
        DescribeReference(t, "data", c.targetClass, nullptr, 0);
        t.EndArrayTransfer();
        t.EndTransfer();
    }
};

}}  // namespace ::ORVEX_FILE_ID

ScriptFieldOperation GetReferenceFieldOperation(uint16_t kind) { return OperationOf<ORVEX_FILE_ID::ReferenceField>(kind); }

ScriptFieldElementOperation GetReferenceElementOperation(uint16_t kind) {
    return ElementOperationOf<ORVEX_FILE_ID::ReferenceElements>(kind);
}
