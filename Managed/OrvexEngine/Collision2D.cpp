/*
 * Registers the 2-D collision report with the script runtime: four private fields, each with a
 * read-only property over it.
 */
#include "Managed/OrvexEngine/Collision2D.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Collision2D, kEngineImage, "OrvexEngine", "Collision2D") {
    // Each field is registered as private, so scripts cannot reassign what the engine filled in
    // except by reflection.
    c.field(ORVEX_FIELD(Private, m_Rigidbody)).field(ORVEX_FIELD(Private, m_Collider))
     .field(ORVEX_FIELD(Private, m_Contacts)).field(ORVEX_FIELD(Private, m_RelativeVelocity))
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("contacts", ORVEX_METHOD(Public, get_contacts), kNoAccessor)
     .property("relativeVelocity", ORVEX_METHOD(Public, get_relativeVelocity), kNoAccessor);
}
