/*
 * Carries script physics calls over to the engine's internal calls and turns the results back into
 * values or typed references. Vectors cross by address: a method takes its vectors by value and
 * passes pointers to those copies, while a vector result is written into a local that is then
 * returned. Methods that return arrays wrap the raw object they receive in a typed reference. The
 * registrations that follow the methods name each type, field and method for scripts, and their
 * names and parameter lists have to agree with the declarations.
 */
#include "Managed/OrvexEngine/PhysicsClasses.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

Vector3 Rigidbody::get_velocity() {
    // The call returns nothing and writes through the pointer, so the result needs a local; it
    // starts as zero.
    Vector3 v{};
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_get_velocity", void(ScriptObject*, Vector3*))(this, &v);
    return v;
}
void Rigidbody::set_velocity(Vector3 value) {
    // The pointer refers to this method's own copy of value, so the caller's vector can't be
    // changed by the call.
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_set_velocity", void(ScriptObject*, Vector3*))(this, &value);
}

Vector3 Physics::get_gravity() {
    Vector3 v{};
    ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_get_gravity", void(Vector3*))(&v);
    return v;
}
// Kept apart from Raycast because it has no hit record to fill; scripts still see both under the
// one name Raycast. In layerMask each bit stands for one layer: -5 is ~(1 << 2), so it takes in
// every layer but layer 2.
bool Physics::RaycastTest(Vector3 origin, Vector3 direction, float distance, int32_t layerMask) {
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_RaycastTest", bool(Vector3*, Vector3*, float, int32_t))(
        &origin, &direction, distance, layerMask);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask) {
    // hitInfo is a reference to the caller's record, so its address lets the engine fill that
    // record directly; the bool tells whether there was a hit to describe.
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_Raycast",
                       bool(Vector3*, Vector3*, RaycastHit*, float, int32_t))(&origin, &direction, &hitInfo, distance,
                                                                               layerMask);
}
ScriptRef<ScriptArrayOf<RaycastHit>> Physics::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                        int32_t layerMask) {
    // The internal call yields an untyped object. FromObject gives it the array type, so the
    // element type named here must match what the engine puts in the array.
    return ScriptRef<ScriptArrayOf<RaycastHit>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_RaycastAll", ScriptObject*(Vector3*, Vector3*, float, int32_t))(
            &origin, &direction, distance, layerMask));
}
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                          float distance, int32_t layerMask) {
    // The argument order matters: radius sits between the second end point and the direction, and
    // the signature given to the macro has to list the types in the same order as the arguments.
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_Internal_CapsuleCast",
                       bool(Vector3*, Vector3*, float, Vector3*, RaycastHit*, float, int32_t))(
        &point1, &point2, radius, &direction, &hitInfo, distance, layerMask);
}
ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask) {
    // The elements are references to colliders, not hit records, since an overlap has no ray and
    // so no hit distance or point to report.
    return ScriptRef<ScriptArrayOf<ScriptRef<Collider>>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_OverlapSphere", ScriptObject*(Vector3*, float, int32_t))(
            &position, radius, layerMask));
}
bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask) {
    // Answers only yes or no; OverlapSphere takes the same arguments when the colliders themselves
    // are needed.
    return ORVEX_ICALL("OrvexEngine.Physics::INTERNAL_CALL_CheckSphere", bool(Vector3*, float, int32_t))(&position, radius,
                                                                                                        layerMask);
}

ScriptRef<Rigidbody2D> Collider2D::get_attachedRigidbody() {
    return ScriptRef<Rigidbody2D>::FromObject(
        ORVEX_ICALL("OrvexEngine.Collider2D::get_attachedRigidbody", ScriptObject*(ScriptObject*))(this));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Rigidbody, kEngineImage, "OrvexEngine", "Rigidbody") {
    c.property("velocity", ORVEX_METHOD(Public, get_velocity), ORVEX_METHOD(Public, set_velocity));
}
// The fields are listed in the order in which the struct declares them. The engine fills this
// record through a raw pointer, so a change to a field has to be made in the struct, here and in
// the engine's layout together.
ORVEX_REGISTER(OrvexEngine::RaycastHit, kEngineImage, "OrvexEngine", "RaycastHit") {
    c.field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal)).field(ORVEX_FIELD(Private, m_FaceID))
     .field(ORVEX_FIELD(Private, m_Distance)).field(ORVEX_FIELD(Private, m_UV)).field(ORVEX_FIELD(Private, m_Collider));
}
// The two colliders are registered as fields only, while point and normal also have read-only
// properties.
ORVEX_REGISTER(OrvexEngine::ContactPoint, kEngineImage, "OrvexEngine", "ContactPoint") {
    c.field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_ThisCollider)).field(ORVEX_FIELD(Private, m_OtherCollider))
     .property("point", ORVEX_METHOD(Public, get_point), kNoAccessor).property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor);
}
// Each property reads one field and has no setter, so scripts receive the collision as the engine
// filled it.
ORVEX_REGISTER(OrvexEngine::Collision, kEngineImage, "OrvexEngine", "Collision") {
    c.field(ORVEX_FIELD(Private, m_RelativeVelocity)).field(ORVEX_FIELD(Private, m_Rigidbody))
     .field(ORVEX_FIELD(Private, m_Collider)).field(ORVEX_FIELD(Private, m_Contacts))
     .property("relativeVelocity", ORVEX_METHOD(Public, get_relativeVelocity), kNoAccessor)
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("contacts", ORVEX_METHOD(Public, get_contacts), kNoAccessor);
}
// RaycastTest is registered under the name Raycast, which gives scripts two overloads that differ
// in the hitInfo parameter. A script looking for RaycastTest by name would not find it here.
ORVEX_REGISTER(OrvexEngine::Physics, kEngineImage, "OrvexEngine", "Physics") {
    c.property("gravity", ORVEX_STATIC_METHOD(Public, get_gravity), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, RaycastTest).named("Raycast"), {"origin", "direction", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, Raycast), {"origin", "direction", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, RaycastAll), {"origin", "direction", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, CapsuleCast),
             {"point1", "point2", "radius", "direction", "hitInfo", "distance", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, OverlapSphere), {"position", "radius", "layerMask"})
     .method(ORVEX_STATIC_METHOD(Public, CheckSphere), {"position", "radius", "layerMask"});
}
ORVEX_REGISTER(OrvexEngine::Rigidbody2D, kEngineImage, "OrvexEngine", "Rigidbody2D") {}
ORVEX_REGISTER(OrvexEngine::Collider2D, kEngineImage, "OrvexEngine", "Collider2D") {
    c.property("attachedRigidbody", ORVEX_METHOD(Public, get_attachedRigidbody), kNoAccessor);
}
ORVEX_REGISTER(OrvexEngine::RaycastHit2D, kEngineImage, "OrvexEngine", "RaycastHit2D") {
    c.field(ORVEX_FIELD(Private, m_Centroid)).field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_Distance)).field(ORVEX_FIELD(Private, m_Fraction)).field(ORVEX_FIELD(Private, m_Collider));
}
