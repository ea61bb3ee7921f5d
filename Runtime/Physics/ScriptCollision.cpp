// The managed Collision a script's collision message receives, built from a contact record for
// the side it is delivered to.
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsEvents.h"

namespace { namespace ORVEX_FILE_ID {

// The managed object of a party of the record, null when it is gone.
ScriptObject* ScriptObjectOf(int instanceID) { return ObjectToScriptingObject(Object::IDToPointer(instanceID)); }

// Contact points: point, normal, this collider, other collider (the normal turned for side 1).
ScriptRef<ScriptArray> BuildContacts(const ContactRecord& record, ScriptClass& pointClass) {
    const std::vector<const ScriptField*> fields = InstanceFields(pointClass);
    ScriptRef<ScriptArray> array = CreateScriptingArray(&pointClass, int32_t(record.points.size()));
    if (!array || fields.size() < 4) return array;
    const size_t size = pointClass.valueSize;
    for (size_t i = 0; i < record.points.size(); ++i) {
        const ContactPointRecord& point = record.points[i];
        void* element = ScriptingArrayElementAddress(array.Get(), int32_t(i), size);
        const bool first = record.side == 0;
        StoreValueAt(element, *fields[0], point.point);
        StoreValueAt(element, *fields[1], first ? point.normal : -point.normal);
        StoreReferenceAt(element, *fields[2], ScriptObjectOf(first ? point.thisColliderID : point.otherColliderID));
        StoreReferenceAt(element, *fields[3], ScriptObjectOf(first ? point.otherColliderID : point.thisColliderID));
    }
    return array;
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptObject> Collider::BuildScriptCollision(const ContactRecord& record) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* collisionClass = GetCommonScriptingClasses().Class(kCommonCollision);
    ScriptClass* pointClass = GetCommonScriptingClasses().Class(kCommonContactPoint);
    if (collisionClass == nullptr || pointClass == nullptr) return nullptr;
    const std::vector<const ScriptField*> fields = InstanceFields(*collisionClass);
    ScriptRef<ScriptObject> collision = CreateScriptingObject(collisionClass);
    if (!collision || fields.size() < 4) return nullptr;
    // Side 0 receives the other party (B), side 1 the first (A).
    const int other = record.side == 0 ? 1 : 0;
    ScriptObject* object = collision.Object();
    StoreValueAt(object, *fields[0], record.side == 0 ? -record.relativeVelocity : record.relativeVelocity);
    StoreReferenceField(object, *fields[1], ScriptObjectOf(record.rigidbodyIDs[other]));
    StoreReferenceField(object, *fields[2], ScriptObjectOf(record.colliderIDs[other]));
    StoreReferenceField(object, *fields[3], BuildContacts(record, *pointClass).Object());
    return collision;
}
