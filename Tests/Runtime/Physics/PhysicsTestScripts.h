// Script classes of the physics tests' assembly: each records the physics messages it receives
// as "<game object>:<message>".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/ControllerColliderHit.h"
#include "Runtime/Core/Math/Vector3.h"

class MonoBehaviour;

namespace OrvexTest {

inline constexpr const char* kPhysicsScriptsImage = "PhysicsTestScripts";
std::vector<std::string>& PhysicsEvents();
// What a script read from each "OnControllerColliderHit" it received.
struct ControllerHitSeen {
    std::string controller;  // the owners' names
    std::string collider;
    Vector3f point, normal, moveDirection;
    float moveLength;
};
std::vector<ControllerHitSeen>& ControllerHitsSeen();
// Run inside every recorded message, after recording.
std::function<void(MonoBehaviour&, const std::string&)>& PhysicsEventAction();

}  // namespace OrvexTest

namespace PhysicsTestScripts {

class ContactScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ContactScript);
public:
    void OnCollisionEnter();
    void OnCollisionStay();
    void OnCollisionExit();
};

class EnterExitScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnterExitScript);
public:
    void OnCollisionEnter();
    void OnCollisionExit();
};

// Records "OnCollisionEnter(<other object>, <contact count>, <this contact's own object>)".
class CollisionScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionScript);
public:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
};

class TriggerScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TriggerScript);
public:
    void OnTriggerEnter();
    void OnTriggerStay();
    void OnTriggerExit();
};

class ControllerHitScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ControllerHitScript);
public:
    void OnControllerColliderHit();
};

// Reads every field of the hit through its properties into ControllerHitsSeen.
class ControllerHitReaderScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ControllerHitReaderScript);
public:
    void OnControllerColliderHit(const ScriptRef<OrvexEngine::ControllerColliderHit>& hit);
};

class JointBreakScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(JointBreakScript);
public:
    void OnJointBreak(float breakForce);
};

// Records every mouse message by name.
class MouseScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MouseScript);
public:
    void OnMouseDown();
    void OnMouseUp();
    void OnMouseUpAsButton();
    void OnMouseDrag();
    void OnMouseEnter();
    void OnMouseOver();
    void OnMouseExit();
};

}  // namespace PhysicsTestScripts
