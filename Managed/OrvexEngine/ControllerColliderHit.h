// What "OnControllerColliderHit" receives: one shape a character controller touched during a
// move, filled by the engine.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

// The ScriptRef members need just the names; the registration's source file includes the
// controller's full header.
class CharacterController;
class Collider;

// A plain carrier of data: the getters hand back the fields as they stand, and there is no setter
// among its properties.
class ControllerColliderHit final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ControllerColliderHit);
public:
    ScriptRef<CharacterController> m_Controller;
    ScriptRef<Collider> m_Collider;
    Vector3 m_Point;
    Vector3 m_Normal;
    Vector3 m_MoveDirection;
    float m_MoveLength;
    // Unlike the other fields, this one has no getter.
    int32_t m_Push;

    ScriptRef<CharacterController> get_controller() { return m_Controller; }
    ScriptRef<Collider> get_collider() { return m_Collider; }
    Vector3 get_point() { return m_Point; }
    Vector3 get_normal() { return m_Normal; }
    Vector3 get_moveDirection() { return m_MoveDirection; }
    float get_moveLength() { return m_MoveLength; }
};

}  // namespace OrvexEngine
