/*
 * Registers the controller hit class, its private fields and the read-only properties over them,
 * with the script runtime.
 */
#include "Managed/OrvexEngine/ControllerColliderHit.h"

#include "Managed/OrvexEngine/CharacterController.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::ControllerColliderHit, kEngineImage, "OrvexEngine", "ControllerColliderHit") {
    // Properties cover the fields up to m_MoveLength; m_Push is registered as a private field
    // alone, with no property to read it. A field added to the class needs its own entry here.
    c.field(ORVEX_FIELD(Private, m_Controller)).field(ORVEX_FIELD(Private, m_Collider))
     .field(ORVEX_FIELD(Private, m_Point)).field(ORVEX_FIELD(Private, m_Normal))
     .field(ORVEX_FIELD(Private, m_MoveDirection)).field(ORVEX_FIELD(Private, m_MoveLength))
     .field(ORVEX_FIELD(Private, m_Push))
     .property("controller", ORVEX_METHOD(Public, get_controller), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("point", ORVEX_METHOD(Public, get_point), kNoAccessor)
     .property("normal", ORVEX_METHOD(Public, get_normal), kNoAccessor)
     .property("moveDirection", ORVEX_METHOD(Public, get_moveDirection), kNoAccessor)
     .property("moveLength", ORVEX_METHOD(Public, get_moveLength), kNoAccessor);
}
