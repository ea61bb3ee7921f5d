// The report a collision message receives, filled by the engine for the side it is delivered to.
#pragma once
#include "Managed/OrvexEngine/ContactPoint.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class GameObject;
class Rigidbody;
class Transform;

class Collision final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Collision);
public:
    Vector3 m_RelativeVelocity;
    ScriptRef<Rigidbody> m_Rigidbody;
    ScriptRef<Collider> m_Collider;
    ScriptRef<ScriptArrayOf<ContactPoint>> m_Contacts;

    ScriptRef<Rigidbody> get_rigidbody() { return m_Rigidbody; }
    ScriptRef<Collider> get_collider() { return m_Collider; }
    // The other body's, or the other collider's when it has no live body.
    ScriptRef<Transform> get_transform();
    ScriptRef<GameObject> get_gameObject();
    ScriptRef<ScriptArrayOf<ContactPoint>> get_contacts() { return m_Contacts; }
};

}  // namespace OrvexEngine
