// The report a 2-D collision message receives, filled by the engine for the side it is delivered
// to: the other side's body and collider, the contacts, and the receiver's velocity relative to it.
#pragma once
#include "Managed/OrvexEngine/ContactPoint2D.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class Collision2D final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Collision2D);
public:
    ScriptRef<Rigidbody2D> m_Rigidbody;
    ScriptRef<Collider2D> m_Collider;
    ScriptRef<ScriptArrayOf<ContactPoint2D>> m_Contacts;
    Vector2 m_RelativeVelocity;

    ScriptRef<Rigidbody2D> get_rigidbody() { return m_Rigidbody; }
    ScriptRef<Collider2D> get_collider() { return m_Collider; }
    ScriptRef<ScriptArrayOf<ContactPoint2D>> get_contacts() { return m_Contacts; }
    Vector2 get_relativeVelocity() { return m_RelativeVelocity; }
};

}  // namespace OrvexEngine
