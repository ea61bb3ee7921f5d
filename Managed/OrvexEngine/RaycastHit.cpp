/*
 * Resolves the body and transform behind a ray cast's hit and registers the record with the script
 * runtime. Both lookups start from the stored collider on every call, so the answer follows its
 * present state, not that at the time of the cast.
 */
#include "Managed/OrvexEngine/RaycastHit.h"

#include <cstddef>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// 12 + 12 + 4 + 4 + 8 bytes put the collider at 40, and its 8-byte reference ends the record at
// 48. Reordering or adding a field breaks this.
static_assert(sizeof(RaycastHit) == 48 && offsetof(RaycastHit, m_Collider) == 40, "the engine writes this layout");

ScriptRef<Rigidbody> RaycastHit::get_rigidbody() const {
    return Object::op_Implicit(m_Collider) ? m_Collider->get_attachedRigidbody() : nullptr;
}
ScriptRef<Transform> RaycastHit::get_transform() const {
    // Empty both for a missing collider and for one without a body, so the collider has to be
    // tested again below.
    ScriptRef<Rigidbody> body = get_rigidbody();
    if (Object::op_Implicit(body)) return body->get_transform();
    return Object::op_Implicit(m_Collider) ? m_Collider->get_transform() : nullptr;
}

}  // namespace OrvexEngine

// The face and texture coordinates are registered as private fields only; no property reads them.
ORVEX_REGISTER(OrvexEngine::RaycastHit, kEngineImage, "OrvexEngine", "RaycastHit") {
    c.field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal)).field(ORVEX_FIELD(Private, m_FaceID))
     .field(ORVEX_FIELD(Private, m_Distance)).field(ORVEX_FIELD(Private, m_UV)).field(ORVEX_FIELD(Private, m_Collider))
     .property("point", ORVEX_METHOD(Public, get_point), kNoAccessor)
     .property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor)
     .property("distance", ORVEX_METHOD(Public, get_distance), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("transform", ORVEX_METHOD(Public, get_transform), kNoAccessor);
}
