/*
 * Registers the contact structure with the script runtime.
 */
#include "Managed/OrvexEngine/ContactPoint.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::ContactPoint, kEngineImage, "OrvexEngine", "ContactPoint") {
    // Scripts can read just the point and the normal; both colliders are registered as private
    // fields with no property over them.
    c.field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_ThisCollider)).field(ORVEX_FIELD(Private, m_OtherCollider))
     .property("point", ORVEX_METHOD(Public, get_point), kNoAccessor).property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor);
}
