// Internal calls of the managed Transform class: one engine transform operation each.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Mono/ScriptDirections.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// Shortest direction, in length, that LookAt still turns towards when the up hint cannot be used.
constexpr float kLookAtEpsilon = 0.00001f;

// Inline: every call of the class starts with it, and scripts move transforms every frame.
inline __attribute__((always_inline)) Transform& Self(ScriptObject* self) {
    // The reference comes from a throwing conversion, so the calls below need no null check of
    // their own on the transform.
    return *ScriptingObjectToObjectOrThrow<Transform>(self);
}

// The up hint is dropped when the direction runs along it; a zero direction changes nothing.
void LookAt(Transform& transform, const Vector3f& target, const Vector3f& up) {
    // A target at the transform's own position gives a zero direction, which ends in the early
    // return below.
    const Vector3f direction = DirectionOnly(target - transform.GetPosition());
    Quaternionf rotation;
    // The first choice honours both direction and up. When it fails, only the direction is left to
    // go by, and the roll about it is whatever FromToRotation yields.
    if (!LookRotation(direction, DirectionOnly(up), rotation)) {
        const float length = Magnitude(direction);
        if (!(length > kLookAtEpsilon)) return;   // nor is a direction of no number
        // The length was tested just above, so this never divides by zero. The rotation carries
        // the +z axis onto the unit direction.
        FromToRotation(Vector3f(0.0f, 0.0f, 1.0f), direction / length, rotation);
    }
    // Reached from both routes with the rotation filled in; the early return is the only way past
    // it, and it leaves the old rotation in place.
    transform.SetRotation(rotation);
}

}}  // namespace ::ORVEX_FILE_ID

// Property getters write their result through a pointer from the managed side. When the conversion
// of self throws, nothing has been written to it.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_position", void, (ScriptObject* self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetPosition();
}
// Setters take the value by pointer as well and only read it.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_position", void, (ScriptObject* self, Vector3f* value)) {
    ORVEX_FILE_ID::Self(self).SetPosition(*value);
}
// The local properties go to engine methods of their own, so a script reading this one and the
// position above gets two separate answers for a transform under a parent.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_localPosition", void, (ScriptObject* self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLocalPosition();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_localPosition", void, (ScriptObject* self, Vector3f* value)) {
    ORVEX_FILE_ID::Self(self).SetLocalPosition(*value);
}
// Angles are handed over just as the engine method gives them, with no conversion of unit or range
// here.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_localEulerAngles", void, (ScriptObject* self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLocalEulerAngles();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_localEulerAngles", void, (ScriptObject* self, Vector3f* value)) {
    ORVEX_FILE_ID::Self(self).SetLocalEulerAngles(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_rotation", void, (ScriptObject* self, Quaternionf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetRotation();
}
// Passed on as it comes: unlike the rotation axes further down, the quaternion is not normalised
// here.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_rotation", void, (ScriptObject* self, Quaternionf* value)) {
    ORVEX_FILE_ID::Self(self).SetRotation(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_localRotation", void, (ScriptObject* self, Quaternionf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLocalRotation();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_localRotation", void, (ScriptObject* self, Quaternionf* value)) {
    ORVEX_FILE_ID::Self(self).SetLocalRotation(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_localScale", void, (ScriptObject* self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLocalScale();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_set_localScale", void, (ScriptObject* self, Vector3f* value)) {
    ORVEX_FILE_ID::Self(self).SetLocalScale(*value);
}
// Both matrices can only be read through these calls; a script changes them by way of position,
// rotation and scale.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_worldToLocalMatrix", void, (ScriptObject* self, Matrix4x4f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetWorldToLocalMatrix();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_localToWorldMatrix", void, (ScriptObject* self, Matrix4x4f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLocalToWorldMatrix();
}
// Read-only here, unlike the local scale, which has a setter.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_lossyScale", void, (ScriptObject* self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetLossyScale();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::get_parent", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetParent());
}
// A null or destroyed parent moves the transform to the scene root.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::set_parent", void, (ScriptObject* self, ScriptObject* parent)) {
    // Self must convert or the call throws, while the parent takes the conversion that does not
    // throw. That difference is what lets null stand for the scene root.
    ORVEX_FILE_ID::Self(self).SetParent(ScriptingObjectToObject<Transform>(parent));
}
// GetRoot returns a reference, so there is an object to wrap in every case, whereas get_parent
// passes on a pointer.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::get_root", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(&ORVEX_FILE_ID::Self(self).GetRoot());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::get_childCount", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetChildrenCount();
}
// The same count as get_childCount under a second managed name; a change to one belongs in both.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::GetChildCount", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetChildrenCount();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::get_hasChanged", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetHasChanged(); }
// Scripts may write the flag in either direction, so native code cannot take a false value to mean
// that the transform never moved.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::set_hasChanged", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetHasChanged(value);
}

// The axes go as their directions: the engine refuses one whose square passes the float range, which a
// script's long axis would, and one of no number.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_RotateAroundInternal", void, (ScriptObject* self, Vector3f* axis, float angle)) {
    ORVEX_FILE_ID::Self(self).RotateAround(DirectionOnly(*axis), angle);
}
// Makes the same engine call as RotateAroundInternal. The angle goes through unchanged in both;
// only the axis is prepared.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_RotateAround", void, (ScriptObject* self, Vector3f* axis, float angle)) {
    ORVEX_FILE_ID::Self(self).RotateAround(DirectionOnly(*axis), angle);
}
// The local variant goes to another engine method but takes its axis through the same preparation.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_RotateAroundLocal", void, (ScriptObject* self, Vector3f* axis, float angle)) {
    ORVEX_FILE_ID::Self(self).RotateAroundLocalSafe(DirectionOnly(*axis), angle);
}
// Target is compared with the transform's GetPosition, so it has to be in the same space as that
// position, not relative to the parent.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_LookAt", void, (ScriptObject* self, Vector3f* target, Vector3f* up)) {
    ORVEX_FILE_ID::LookAt(ORVEX_FILE_ID::Self(self), *target, *up);
}
// This call and the next three return the vector by value, not through an out pointer as the
// getters do. The managed declaration has to match that form.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_TransformDirection", Vector3f, (ScriptObject* self, Vector3f* direction)) {
    return ORVEX_FILE_ID::Self(self).TransformDirection(*direction);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_InverseTransformDirection", Vector3f, (ScriptObject* self, Vector3f* direction)) {
    return ORVEX_FILE_ID::Self(self).InverseTransformDirection(*direction);
}
// Points have their own pair of engine methods; they are not interchangeable with the direction
// pair above.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_TransformPoint", Vector3f, (ScriptObject* self, Vector3f* point)) {
    return ORVEX_FILE_ID::Self(self).TransformPoint(*point);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_CALL_InverseTransformPoint", Vector3f, (ScriptObject* self, Vector3f* point)) {
    return ORVEX_FILE_ID::Self(self).InverseTransformPoint(*point);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Transform::DetachChildren", void, (ScriptObject* self)) {
    Transform& transform = ORVEX_FILE_ID::Self(self);
    // A child detached from an inactive parent wakes up, and what wakes up may destroy the parent.
    const ObjectDestroyWatch parent(transform);
    // Each child there is now, once: a wake-up that puts its child back under the transform, or
    // gives the transform a new child, would otherwise be detached and woken again without end.
    // A child that refuses stays where it is.
    ChildrenAsFound children(transform);
    while (Transform* child = children.Next()) {
        // A null parent stands for the scene root, as in set_parent.
        child->SetParent(nullptr);
        // Asked right after each detach, before the loop goes back to the children of a transform
        // that may no longer exist.
        if (parent.Gone()) break;
    }
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::SetAsFirstSibling", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self).SetAsFirstSibling(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::SetAsLastSibling", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self).SetAsLastSibling(); }
// The index goes on as it is; unlike GetChild, this call makes no range check of its own.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::SetSiblingIndex", void, (ScriptObject* self, int32_t index)) {
    ORVEX_FILE_ID::Self(self).SetSiblingIndex(index);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::GetSiblingIndex", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetSiblingIndex();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::Find", ScriptObject*, (ScriptObject* self, ScriptString* name)) {
    Transform& transform = ORVEX_FILE_ID::Self(self);
    // The temporary string lives until the whole statement ends, so the pointer from c_str stays
    // valid during the search. The path ends at the first zero byte.
    return ObjectToScriptingObject(transform.FindByPath(ScriptingStringToCpp(name).c_str()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::IsChildOf", bool, (ScriptObject* self, ScriptObject* parent)) {
    Transform& transform = ORVEX_FILE_ID::Self(self);
    // Parent goes through Self too, so a null parent throws here and does not answer false;
    // set_parent accepts one.
    return transform.IsChildOf(ORVEX_FILE_ID::Self(parent));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::GetChild", ScriptObject*, (ScriptObject* self, int32_t index)) {
    Transform& transform = ORVEX_FILE_ID::Self(self);
    // With three children the indices 0 to 2 pass, while -1 and 3 raise. The check depends on the
    // raise leaving the function, as GetChild would otherwise run with the bad index.
    if (index < 0 || index >= transform.GetChildrenCount()) RaiseOrvexException("Transform child out of bounds");
    return ObjectToScriptingObject(transform.GetChild(index));
}
