// The managed physics API: the scene queries of Physics, the hit and contact values, the
// Collision a collision message receives, the rigid body's velocity, and the 2-D hit and
// collider. Members forward to the physics internal calls of the same name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class Rigidbody final : public Component {
    ORVEX_SCRIPT_CLASS(Rigidbody);
public:
    Vector3 get_velocity();
    void set_velocity(Vector3 value);
};

// The engine's ray-cast hit record, the collider as its managed object.
struct RaycastHit {
    Vector3 m_Point;
    Vector3 m_Normal;
    uint32_t m_FaceID;
    float m_Distance;
    Vector2 m_UV;
    ScriptRef<Collider> m_Collider;
};

struct ContactPoint {
    Vector3 m_Point;
    Vector3 m_Normal;
    ScriptRef<Collider> m_ThisCollider;
    ScriptRef<Collider> m_OtherCollider;

    Vector3 get_point() { return m_Point; }
    Vector3 get_normal() { return m_Normal; }
};

// Filled by the engine for the side it is delivered to.
class Collision final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Collision);
public:
    Vector3 m_RelativeVelocity;
    ScriptRef<Rigidbody> m_Rigidbody;
    ScriptRef<Collider> m_Collider;
    ScriptRef<ScriptArrayOf<ContactPoint>> m_Contacts;

    Vector3 get_relativeVelocity() { return m_RelativeVelocity; }
    ScriptRef<Rigidbody> get_rigidbody() { return m_Rigidbody; }
    ScriptRef<Collider> get_collider() { return m_Collider; }
    ScriptRef<ScriptArrayOf<ContactPoint>> get_contacts() { return m_Contacts; }
};

class Physics final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Physics);
public:
    static Vector3 get_gravity();
    // True when anything on the layer mask lies along the ray within the distance.
    static bool RaycastTest(Vector3 origin, Vector3 direction, float distance, int32_t layerMask);
    // The closest hit into hitInfo.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<RaycastHit>> RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                          int32_t layerMask);
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                            float distance, int32_t layerMask);
    static ScriptRef<ScriptArrayOf<ScriptRef<Collider>>> OverlapSphere(Vector3 position, float radius, int32_t layerMask);
    static bool CheckSphere(Vector3 position, float radius, int32_t layerMask);
};

class Rigidbody2D final : public Component { ORVEX_SCRIPT_CLASS(Rigidbody2D); };

class Collider2D : public Component {
    ORVEX_SCRIPT_CLASS(Collider2D);
public:
    ScriptRef<Rigidbody2D> get_attachedRigidbody();
};

// The engine's 2-D hit record, the collider as its managed object.
struct RaycastHit2D {
    Vector2 m_Centroid;
    Vector2 m_Point;
    Vector2 m_Normal;
    float m_Distance;
    float m_Fraction;
    ScriptRef<Collider2D> m_Collider;
};

}  // namespace OrvexEngine
