// The managed Physics, Rigidbody and collider APIs, bound to the physics components, and the two
// 2-D calls, bound to the 2-D physics share.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DQueries.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

// The managed RaycastHit value: the engine record with the collider as its managed object.
struct ScriptRaycastHit {
    // The order and sizes are fixed: 12 + 12 + 4 + 4 + 8 bytes put the collider at offset 40, and
    // its 8-byte reference ends the value at 48, the two numbers the assertion checks.
    Vector3f point;
    Vector3f normal;
    uint32_t faceID;
    float distance;
    Vector2f uv;
    ScriptRef<ScriptObject> collider;
};
// The managed value's layout, as scripts read it.
static_assert(sizeof(ScriptRaycastHit) == 48 && offsetof(ScriptRaycastHit, collider) == 40);

// The managed Ray value.
struct ScriptRay {
    // The collider raycast and the 2-D ray query read both vectors as they stand;
    // NormalizeDirection serves only the Physics calls, which take the direction as a vector of
    // its own.
    Vector3f origin;
    Vector3f direction;
};

// The managed RaycastHit2D value: the engine record with the collider as its managed object.
struct ScriptRaycastHit2D {
    // Eight floats of 4 bytes put the collider at offset 32. RaycastHit2DCapacity compares the
    // size of this type with the array's element size, so a mismatch with the managed type gives
    // capacity 0 and no writes.
    Vector2f centroid;
    Vector2f point;
    Vector2f normal;
    float distance;
    float fraction;
    ScriptRef<ScriptObject> collider;
};

// Copies field by field because the collider changes form, from a native pointer to its managed
// object. Each field of out is overwritten, so the target may be a fresh array element or a
// script's own hit value.
void ToScript(const RaycastHit& hit, ScriptRaycastHit& out) {
    out.point = hit.point;
    out.normal = hit.normal;
    out.faceID = hit.faceID;
    out.distance = hit.distance;
    out.uv = hit.uv;
    out.collider = ScriptRef<ScriptObject>(ObjectToScriptingObject(hit.collider));
}

// Zero-length directions hit nothing; others are normalised, scaled by their largest component
// first so that the length of a long one does not overflow and leave no direction.
bool NormalizeDirection(Vector3f& direction) {
    // For (3e30, 4e30, 0) the largest is 4e30, scaling gives (0.75, 1, 0) with length 1.25, and
    // the result is (0.6, 0.8, 0). Squaring 4e30 directly would pass the float limit of about
    // 3.4e38.
    const float largest = std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    // Written as a negation so that a NaN in largest is turned away together with 0; it also keeps
    // the next line from dividing by zero.
    if (!(largest > 0.0f)) return false;
    const Vector3f scaled = direction / largest;
    const float scaledLength = Magnitude(scaled);
    // The product is the length of the original vector, so anything no longer than 1e-5 counts as
    // having no direction: (1e-6, 0, 0) is refused. On either refusal direction keeps the caller's
    // value. A product that overflows to infinity still compares as long enough.
    if (largest * scaledLength <= 1e-5f) return false;
    direction = scaled / scaledLength;
    return true;
}

// No hits give an array of length 0, not null; if the array cannot be created, the empty reference
// is returned and no element is touched.
ScriptRef<ScriptArray> RaycastHitsToScriptArray(const std::vector<RaycastHit>& hits) {
    ScriptClass* klass = GetCommonScriptingClasses().Class(kCommonRaycastHit);
    ScriptRef<ScriptArray> array = CreateScriptingArray(klass, int32_t(hits.size()));
    if (!array) return array;
    // The elements are values stored inline, so each hit is written straight into the array's
    // memory. The size passed has to be that of the managed RaycastHit, which the static assertion
    // on ScriptRaycastHit guards.
    for (size_t i = 0; i < hits.size(); ++i)
        ToScript(hits[i], *static_cast<ScriptRaycastHit*>(
                              ScriptingArrayElementAddress(array.Get(), int32_t(i), sizeof(ScriptRaycastHit))));
    return array;
}

// How many 2-D hits the array holds; none unless its elements are the managed hit value.
int RaycastHit2DCapacity(ScriptArray* array) {
    // A null array, or one of another element class, counts as room for nothing, so the caller
    // writes no element into it.
    if (array == nullptr || array->GetElementClass() != GetCommonScriptingClasses().Class(kCommonRaycastHit2D)) return 0;
    // The size is checked as well as the class because the caller steps through the elements by
    // sizeof(ScriptRaycastHit2D); with another element size, the writes after the first would land
    // at wrong addresses.
    return array->GetElementSize() == sizeof(ScriptRaycastHit2D) ? GetScriptingArraySize(array) : 0;
}

// The bindings use the result of these two helpers without a null check, so they depend on the
// conversion throwing for a self that has no native object.
Rigidbody* Body(ScriptObject* self) { return ScriptingObjectToObjectOrThrow<Rigidbody>(self); }
Collider* ColliderOf(ScriptObject* self) { return ScriptingObjectToObjectOrThrow<Collider>(self); }

}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::ScriptRaycastHit;

// Physics

ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_get_gravity", void, (Vector3f * out)) {
    *out = GetPhysicsManager().GetGravity();
}
// The direction is brought to unit length first, so the reach does not depend on how long the
// script's vector is: (0, 0, 5) with distance 10 goes on as (0, 0, 1) and 10. The mask keeps its
// bits in the cast to unsigned, so -1 becomes 0xFFFFFFFF.
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_Raycast", bool,
                    (Vector3f * origin, Vector3f* direction, ScriptRaycastHit* hit, float distance, int32_t mask)) {
    // Cleared before anything can fail, so that a miss or a zero direction leaves no collider from
    // an earlier call. The other fields of hit are written only on success.
    hit->collider = nullptr;
    Vector3f unit = *direction;
    RaycastHit found;
    if (!ORVEX_FILE_ID::NormalizeDirection(unit) || !GetPhysicsManager().Raycast(*origin, unit, distance, uint32_t(mask), found))
        return false;
    ORVEX_FILE_ID::ToScript(found, *hit);
    return true;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_CapsuleCast", bool,
                    (Vector3f * point1, Vector3f* point2, float radius, Vector3f* direction, ScriptRaycastHit* hit,
                     float distance, int32_t mask)) {
    hit->collider = nullptr;
    // A working copy: NormalizeDirection changes its argument in place, and the script's own
    // vector must stay as it was.
    Vector3f unit = *direction;
    RaycastHit found;
    if (!ORVEX_FILE_ID::NormalizeDirection(unit) ||
        !GetPhysicsManager().CapsuleCast(*point1, *point2, radius, unit, distance, uint32_t(mask), found))
        return false;
    ORVEX_FILE_ID::ToScript(found, *hit);
    return true;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_RaycastTest", bool,
                    (Vector3f * origin, Vector3f* direction, float distance, int32_t mask)) {
    Vector3f unit = *direction;
    return ORVEX_FILE_ID::NormalizeDirection(unit) && GetPhysicsManager().RaycastTest(*origin, unit, distance, uint32_t(mask));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_RaycastAll", ScriptObject*,
                    (Vector3f * origin, Vector3f* direction, float distance, int32_t mask)) {
    Vector3f unit = *direction;
    // A direction without length gives the same empty array as a ray that meets nothing, so
    // scripts need no special case for it.
    if (!ORVEX_FILE_ID::NormalizeDirection(unit)) return ORVEX_FILE_ID::RaycastHitsToScriptArray({}).Object();
    return ORVEX_FILE_ID::RaycastHitsToScriptArray(GetPhysicsManager().RaycastAll(*origin, unit, distance, uint32_t(mask)))
        .Object();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_OverlapSphere", ScriptObject*,
                    (Vector3f * position, float radius, int32_t mask)) {
    const std::vector<Collider*>& found = GetPhysicsManager().OverlapSphere(*position, radius, uint32_t(mask));
    // The elements here are object references, not values as in the hit arrays, so each one goes
    // through SetScriptingArrayElement instead of being written into the array's memory.
    ScriptRef<ScriptArray> array =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonCollider), int32_t(found.size()));
    for (size_t i = 0; i < found.size() && array; ++i)
        SetScriptingArrayElement(array.Get(), int32_t(i), ObjectToScriptingObject(found[i]));
    return array.Object();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Physics::INTERNAL_CALL_CheckSphere", bool,
                    (Vector3f * position, float radius, int32_t mask)) {
    return GetPhysicsManager().CheckSphere(*position, radius, uint32_t(mask));
}

// Rigidbody

ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_get_velocity", void, (ScriptObject * self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Body(self)->GetVelocity();
}
// Vectors and quaternions cross the script boundary by pointer, read through value and written
// through out, while floats and bools pass directly. The body is looked up afresh on each call;
// nothing is cached here between calls.
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_set_velocity", void, (ScriptObject * self, Vector3f* value)) {
    ORVEX_FILE_ID::Body(self)->SetVelocity(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_get_angularVelocity", void, (ScriptObject * self, Vector3f* out)) {
    *out = ORVEX_FILE_ID::Body(self)->GetAngularVelocity();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_set_angularVelocity", void,
                    (ScriptObject * self, Vector3f* value)) {
    ORVEX_FILE_ID::Body(self)->SetAngularVelocity(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::get_drag", float, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Body(self)->GetDrag();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::set_drag", void, (ScriptObject * self, float value)) {
    ORVEX_FILE_ID::Body(self)->SetDrag(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::get_mass", float, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Body(self)->GetMass();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::get_useGravity", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Body(self)->GetUseGravity();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::set_useGravity", void, (ScriptObject * self, bool value)) {
    ORVEX_FILE_ID::Body(self)->SetUseGravity(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::set_isKinematic", void, (ScriptObject * self, bool value)) {
    ORVEX_FILE_ID::Body(self)->SetIsKinematic(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::get_freezeRotation", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Body(self)->GetFreezeRotation();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::set_freezeRotation", void, (ScriptObject * self, bool value)) {
    ORVEX_FILE_ID::Body(self)->SetFreezeRotation(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddForce", void,
                    (ScriptObject * self, Vector3f* force, int32_t mode)) {
    // The mode crosses as a plain int and is handed on unchanged; its meaning is settled in
    // Rigidbody, as for the other force calls below.
    ORVEX_FILE_ID::Body(self)->AddForce(*force, mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddTorque", void,
                    (ScriptObject * self, Vector3f* torque, int32_t mode)) {
    ORVEX_FILE_ID::Body(self)->AddTorque(*torque, mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddForceAtPosition", void,
                    (ScriptObject * self, Vector3f* force, Vector3f* position, int32_t mode)) {
    ORVEX_FILE_ID::Body(self)->AddForceAtPosition(*force, *position, mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddExplosionForce", void,
                    (ScriptObject * self, float force, Vector3f* position, float radius, float upwards, int32_t mode)) {
    ORVEX_FILE_ID::Body(self)->AddExplosionForce(force, *position, radius, upwards, mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_get_rotation", void, (ScriptObject * self, Quaternionf* out)) {
    *out = ORVEX_FILE_ID::Body(self)->GetRotation();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_MovePosition", void, (ScriptObject * self, Vector3f* value)) {
    ORVEX_FILE_ID::Body(self)->MovePosition(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_MoveRotation", void,
                    (ScriptObject * self, Quaternionf* value)) {
    ORVEX_FILE_ID::Body(self)->MoveRotation(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_IsSleeping", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Body(self)->IsSleeping();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Rigidbody::INTERNAL_CALL_WakeUp", void, (ScriptObject * self)) {
    ORVEX_FILE_ID::Body(self)->WakeUp();
}

// Colliders

ORVEX_INTERNAL_CALL("OrvexEngine.Collider::get_enabled", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::ColliderOf(self)->GetEnabled();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::set_enabled", void, (ScriptObject * self, bool value)) {
    ORVEX_FILE_ID::ColliderOf(self)->SetEnabled(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::get_attachedRigidbody", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::ColliderOf(self)->GetAttachedRigidbody());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::get_isTrigger", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::ColliderOf(self)->GetIsTrigger();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::set_isTrigger", void, (ScriptObject * self, bool value)) {
    ORVEX_FILE_ID::ColliderOf(self)->SetIsTrigger(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::INTERNAL_CALL_ClosestPointOnBounds", void,
                    (ScriptObject * self, Vector3f* point, Vector3f* out)) {
    Collider* collider = ORVEX_FILE_ID::ColliderOf(self);
    *out = Vector3f();
    // ClosestPointOnBounds also reports the squared distance, which this managed call has no place
    // for; only the point is returned.
    float squaredDistance = 0.0f;
    *out = collider->ClosestPointOnBounds(*point, squaredDistance);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::get_sharedMaterial", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::ColliderOf(self)->GetMaterial());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::INTERNAL_get_bounds", void, (ScriptObject * self, AABB* out)) {
    *out = ORVEX_FILE_ID::ColliderOf(self)->GetBounds();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider::INTERNAL_CALL_Internal_Raycast", bool,
                    (ScriptObject * self, ORVEX_FILE_ID::ScriptRay* ray, ScriptRaycastHit* hit, float distance)) {
    // Converted first, so a bad self throws before hit is changed. From then on hit follows the
    // same rule as in the scene raycast: a null collider on a miss, all fields set on a hit.
    Collider* collider = ORVEX_FILE_ID::ColliderOf(self);
    hit->collider = nullptr;
    RaycastHit found;
    if (!collider->Raycast(ray->origin, ray->direction, distance, found)) return false;
    ORVEX_FILE_ID::ToScript(found, *hit);
    // The ray was tested against this collider alone, so the managed object the script called on
    // replaces the one ToScript put there.
    hit->collider = ScriptRef<ScriptObject>(self);
    return true;
}
ORVEX_INTERNAL_CALL("OrvexEngine.BoxCollider::INTERNAL_get_center", void, (ScriptObject * self, Vector3f* out)) {
    *out = ScriptingObjectToObjectOrThrow<BoxCollider>(self)->GetCenter();
}
ORVEX_INTERNAL_CALL("OrvexEngine.BoxCollider::INTERNAL_set_center", void, (ScriptObject * self, Vector3f* value)) {
    ScriptingObjectToObjectOrThrow<BoxCollider>(self)->SetCenter(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BoxCollider::INTERNAL_get_size", void, (ScriptObject * self, Vector3f* out)) {
    *out = ScriptingObjectToObjectOrThrow<BoxCollider>(self)->GetSize();
}
ORVEX_INTERNAL_CALL("OrvexEngine.BoxCollider::INTERNAL_set_size", void, (ScriptObject * self, Vector3f* value)) {
    ScriptingObjectToObjectOrThrow<BoxCollider>(self)->SetSize(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SphereCollider::get_radius", float, (ScriptObject * self)) {
    return ScriptingObjectToObjectOrThrow<SphereCollider>(self)->GetRadius();
}
ORVEX_INTERNAL_CALL("OrvexEngine.SphereCollider::set_radius", void, (ScriptObject * self, float value)) {
    ScriptingObjectToObjectOrThrow<SphereCollider>(self)->SetRadius(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.MeshCollider::set_sharedMesh", void, (ScriptObject * self, ScriptObject* mesh)) {
    // Only self uses the throwing conversion. A mesh argument without a native mesh is not refused
    // here; what the plain conversion gives for it is left to SetSharedMesh.
    ScriptingObjectToObjectOrThrow<MeshCollider>(self)->SetSharedMesh(ScriptingObjectToObject<Mesh>(mesh));
}
ORVEX_INTERNAL_CALL("OrvexEngine.CapsuleCollider::set_radius", void, (ScriptObject * self, float value)) {
    ScriptingObjectToObjectOrThrow<CapsuleCollider>(self)->SetRadius(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.CapsuleCollider::set_height", void, (ScriptObject * self, float value)) {
    ScriptingObjectToObjectOrThrow<CapsuleCollider>(self)->SetHeight(value);
}

// 2-D physics

ORVEX_INTERNAL_CALL("OrvexEngine.Physics2D::INTERNAL_CALL_GetRayIntersectionNonAlloc", int32_t,
                    (ORVEX_FILE_ID::ScriptRay * ray, ScriptArray* results, float distance, int32_t mask)) {
    const int capacity = ORVEX_FILE_ID::RaycastHit2DCapacity(results);
    // The query fills engine records, whose colliders are native pointers, so they cannot go
    // directly into the script's array; this buffer holds them until they are converted. It has
    // exactly capacity entries, the limit passed to the query.
    std::vector<RaycastHit2D> hits(static_cast<size_t>(capacity));
    const int count = GetRayIntersectionNonAlloc(ray->origin, ray->direction, distance, uint32_t(mask), hits.data(), capacity);
    // With room for 4 and 2 hits found, elements 0 and 1 are rewritten and 2 and 3 keep what they
    // held; the returned count tells the script where the new results end. The loop relies on
    // count staying within capacity, since it indexes both hits and results.
    for (int i = 0; i < count; ++i) {
        auto& out = *static_cast<ORVEX_FILE_ID::ScriptRaycastHit2D*>(
            ScriptingArrayElementAddress(results, i, sizeof(ORVEX_FILE_ID::ScriptRaycastHit2D)));
        const RaycastHit2D& hit = hits[size_t(i)];
        out.centroid = hit.centroid;
        out.point = hit.point;
        out.normal = hit.normal;
        out.distance = hit.distance;
        out.fraction = hit.fraction;
        out.collider = ScriptRef<ScriptObject>(ObjectToScriptingObject(hit.collider));
    }
    return count;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider2D::get_enabled", bool, (ScriptObject * self)) {
    return ScriptingObjectToObjectOrThrow<Collider2D>(self)->GetEnabled();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider2D::set_enabled", void, (ScriptObject * self, bool value)) {
    ScriptingObjectToObjectOrThrow<Collider2D>(self)->SetEnabled(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Collider2D::get_attachedRigidbody", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(ScriptingObjectToObjectOrThrow<Collider2D>(self)->GetAttachedRigidbody());
}
