/*
 * Answers which transform and game object a collision report refers to, and registers the report's
 * fields and read-only properties. Both lookups go through Reported, which prefers the body and
 * falls back to the collider.
 */
#include "Managed/OrvexEngine/Collision.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The component the report stands for: the body while it lives, else the collider.
ScriptRef<OrvexEngine::Component> Reported(OrvexEngine::Collision& collision) {
    // op_Implicit tests whether the engine object is still alive, so a reference left to a
    // destroyed body also falls through to the collider.
    if (OrvexEngine::Object::op_Implicit(collision.m_Rigidbody)) return collision.m_Rigidbody;
    // Returned without a test, and both callers dereference it at once, so a report with no live
    // body must hold a collider.
    return collision.m_Collider;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

ScriptRef<Transform> Collision::get_transform() { return ORVEX_FILE_ID::Reported(*this)->get_transform(); }
ScriptRef<GameObject> Collision::get_gameObject() { return ORVEX_FILE_ID::Reported(*this)->get_gameObject(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Collision, kEngineImage, "OrvexEngine", "Collision") {
    // The fields are private to scripts though public in C++; scripts read them through the
    // properties.
    c.field(ORVEX_FIELD(Private, m_RelativeVelocity)).field(ORVEX_FIELD(Private, m_Rigidbody))
     .field(ORVEX_FIELD(Private, m_Collider)).field(ORVEX_FIELD(Private, m_Contacts))
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("transform", ORVEX_METHOD(Public, get_transform), kNoAccessor)
     .property("gameObject", ORVEX_METHOD(Public, get_gameObject), kNoAccessor)
     .property("contacts", ORVEX_METHOD(Public, get_contacts), kNoAccessor);
}
