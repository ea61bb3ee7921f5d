/*
 * Registers the 2-D contact structure with the script runtime.
 */
#include "Managed/OrvexEngine/ContactPoint2D.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::ContactPoint2D, kEngineImage, "OrvexEngine", "ContactPoint2D") {
    // All four private fields have a read-only property here, the colliders included, so scripts
    // can tell both parties of the contact.
    c.field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_Collider)).field(ORVEX_FIELD(Private, m_OtherCollider))
     .property("point", ORVEX_METHOD(Public, get_point), kNoAccessor)
     .property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("otherCollider", ORVEX_METHOD(Public, get_otherCollider), kNoAccessor);
}
