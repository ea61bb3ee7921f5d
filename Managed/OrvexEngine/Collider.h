// The managed base of the 3-D colliders: enabled and trigger flags, the body that carries the
// collider, its material and world bounds, and a ray cast against this collider alone.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Ray.h"

namespace OrvexEngine {

class PhysicMaterial;
struct RaycastHit;

class Collider : public Component {
    ORVEX_SCRIPT_CLASS(Collider);
public:
    bool get_enabled();
    void set_enabled(bool value);
    // Null while the collider has no physics shape.
    ScriptRef<Rigidbody> get_attachedRigidbody();
    bool get_isTrigger();
    void set_isTrigger(bool value);
    Vector3 ClosestPointOnBounds(Vector3 position);
    static Vector3 INTERNAL_CALL_ClosestPointOnBounds(const ScriptRef<Collider>& self, Vector3& position);
    ScriptRef<PhysicMaterial> get_sharedMaterial();
    void INTERNAL_get_bounds(Bounds& value);
    Bounds get_bounds();
    bool Raycast(Ray ray, RaycastHit& hitInfo, float distance);

private:
    static bool Internal_Raycast(const ScriptRef<Collider>& col, Ray ray, RaycastHit& hit, float maxDistance);
    static bool INTERNAL_CALL_Internal_Raycast(const ScriptRef<Collider>& col, Ray& ray, RaycastHit& hit, float maxDistance);
};

}  // namespace OrvexEngine
