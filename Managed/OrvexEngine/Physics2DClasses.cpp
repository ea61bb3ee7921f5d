/*
 * Reads and writes the state of a 2-D collider through internal calls made on the managed object,
 * and derives a hit's body from the collider stored in the hit. The hit record holds no body of
 * its own, so get_rigidbody asks the collider afresh on each call. The registrations at the end
 * make the three types known to the script runtime.
 */
#include "Managed/OrvexEngine/Physics2DClasses.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool Collider2D::get_enabled() { return InternalCallForms::FlagResult<"OrvexEngine.Collider2D::get_enabled">(this); }
void Collider2D::set_enabled(bool value) {
    ORVEX_ICALL("OrvexEngine.Collider2D::set_enabled", void(ScriptObject*, bool))(this, value);
}
ScriptRef<Rigidbody2D> Collider2D::get_attachedRigidbody() {
    return InternalCallForms::ObjectResult<Rigidbody2D, "OrvexEngine.Collider2D::get_attachedRigidbody">(this);
}
ScriptRef<Rigidbody2D> RaycastHit2D::get_rigidbody() const {
    // The conversion from Object decides whether the collider still counts as present; on false
    // the member call is skipped and the result is a null reference.
    return Object::op_Implicit(m_Collider) ? m_Collider->get_attachedRigidbody() : nullptr;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Rigidbody2D, kEngineImage, "OrvexEngine", "Rigidbody2D") {}
ORVEX_REGISTER(OrvexEngine::Collider2D, kEngineImage, "OrvexEngine", "Collider2D") {
    c.property("enabled", ORVEX_METHOD(Public, get_enabled), ORVEX_METHOD(Public, set_enabled))
     .property("attachedRigidbody", ORVEX_METHOD(Public, get_attachedRigidbody), kNoAccessor);
}
ORVEX_REGISTER(OrvexEngine::RaycastHit2D, kEngineImage, "OrvexEngine", "RaycastHit2D") {
    c.field(ORVEX_FIELD(Private, m_Centroid)).field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_Distance)).field(ORVEX_FIELD(Private, m_Fraction)).field(ORVEX_FIELD(Private, m_Collider))
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor);
}
