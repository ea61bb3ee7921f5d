/*
 * Forwards the shared collider members to engine internal calls and registers them for scripts.
 * Flags and object references come back as return values, while bounds, the closest point and ray
 * hits are written by the engine through pointers to the caller's storage. The ray cast and the
 * closest point pass through static steps that take the collider as an explicit first argument.
 */
#include "Managed/OrvexEngine/Collider.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/PhysicMaterial.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;

bool Collider::get_enabled() { return FlagResult<"OrvexEngine.Collider::get_enabled">(this); }
// The function type names bool explicitly, so the engine side must take a bool in that place.
void Collider::set_enabled(bool value) { ORVEX_ICALL("OrvexEngine.Collider::set_enabled", void(ScriptObject*, bool))(this, value); }
ScriptRef<Rigidbody> Collider::get_attachedRigidbody() {
    return ObjectResult<Rigidbody, "OrvexEngine.Collider::get_attachedRigidbody">(this);
}
bool Collider::get_isTrigger() { return FlagResult<"OrvexEngine.Collider::get_isTrigger">(this); }
void Collider::set_isTrigger(bool value) { ORVEX_ICALL("OrvexEngine.Collider::set_isTrigger", void(ScriptObject*, bool))(this, value); }
// The static step takes position by reference; binding it to this by-value parameter keeps the
// caller's vector out of the engine's reach.
Vector3 Collider::ClosestPointOnBounds(Vector3 position) { return INTERNAL_CALL_ClosestPointOnBounds(ScriptRef<Collider>(this), position); }
Vector3 Collider::INTERNAL_CALL_ClosestPointOnBounds(const ScriptRef<Collider>& self, Vector3& position) {
    // The engine writes its answer here through the last pointer. Zeroing it first means the
    // result is (0, 0, 0), not garbage, if nothing is written.
    Vector3 closest{};
    ORVEX_ICALL("OrvexEngine.Collider::INTERNAL_CALL_ClosestPointOnBounds", void(ScriptObject*, Vector3*, Vector3*))(
        self.Object(), &position, &closest);
    return closest;
}
ScriptRef<PhysicMaterial> Collider::get_sharedMaterial() {
    return ObjectResult<PhysicMaterial, "OrvexEngine.Collider::get_sharedMaterial">(this);
}
void Collider::INTERNAL_get_bounds(Bounds& value) {
    ORVEX_ICALL("OrvexEngine.Collider::INTERNAL_get_bounds", void(ScriptObject*, Bounds*))(this, &value);
}
Bounds Collider::get_bounds() {
    // Zeroed before the call for the same reason as closest above; the caller gets a copy, so
    // changing it does not move the collider.
    Bounds bounds{};
    INTERNAL_get_bounds(bounds);
    return bounds;
}
// Wraps this collider in a reference and passes down two static steps to the engine. hitInfo is
// the caller's own struct all the way, so the engine's hit details land there directly.
bool Collider::Raycast(Ray ray, RaycastHit& hitInfo, float distance) {
    return Internal_Raycast(ScriptRef<Collider>(this), ray, hitInfo, distance);
}
// ray is a copy here, which gives the next step an lvalue whose address it can take.
bool Collider::Internal_Raycast(const ScriptRef<Collider>& col, Ray ray, RaycastHit& hit, float maxDistance) {
    return INTERNAL_CALL_Internal_Raycast(col, ray, hit, maxDistance);
}
bool Collider::INTERNAL_CALL_Internal_Raycast(const ScriptRef<Collider>& col, Ray& ray, RaycastHit& hit, float maxDistance) {
    return ORVEX_ICALL("OrvexEngine.Collider::INTERNAL_CALL_Internal_Raycast", bool(ScriptObject*, Ray*, RaycastHit*, float))(
        col.Object(), &ray, &hit, maxDistance);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Collider, kEngineImage, "OrvexEngine", "Collider") {
    // The names in braces are what scripts see and may differ from the C++ ones: the parameter hit
    // is registered as hitInfo.
    c.property("enabled", ORVEX_METHOD(Public, get_enabled), ORVEX_METHOD(Public, set_enabled))
     .property("attachedRigidbody", ORVEX_METHOD(Public, get_attachedRigidbody), kNoAccessor)
     .property("isTrigger", ORVEX_METHOD(Public, get_isTrigger), ORVEX_METHOD(Public, set_isTrigger))
     .method(ORVEX_METHOD(Public, ClosestPointOnBounds), {"position"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_ClosestPointOnBounds), {"self", "position"})
     .property("sharedMaterial", ORVEX_METHOD(Public, get_sharedMaterial), kNoAccessor)
     .method(ORVEX_METHOD(Private, INTERNAL_get_bounds), {"value"})
     .property("bounds", ORVEX_METHOD(Public, get_bounds), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, Internal_Raycast), {"col", "ray", "hitInfo", "maxDistance"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Internal_Raycast), {"col", "ray", "hitInfo", "maxDistance"})
     .method(ORVEX_METHOD(Public, Raycast), {"ray", "hitInfo", "distance"});
}
