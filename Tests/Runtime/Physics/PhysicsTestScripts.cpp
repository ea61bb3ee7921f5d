/*
 * Turns the messages sent to the test scripts into text that tests can read back. A script method
 * passes its message to one shared recorder, which appends it to a static list and then runs
 * whatever action a test has installed. The list of controller hits is filled the same way, by the
 * script that reads the hit. All of this state lives in function-local statics and nothing here
 * clears it, so entries stay until a caller empties the list. The registrations at the end list
 * the methods under the image name that the test environment starts the script manager with.
 */
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

#include "Managed/OrvexEngine/CharacterController.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

// The vector is built on the first call and handed out by reference, so callers read, clear and
// append to the same object.
std::vector<std::string>& PhysicsEvents() {
    static std::vector<std::string> events;
    return events;
}

std::vector<ControllerHitSeen>& ControllerHitsSeen() {
    static std::vector<ControllerHitSeen> hits;
    return hits;
}

// Starts as an empty function. Record tests it before the call, because calling an empty
// std::function throws.
std::function<void(MonoBehaviour&, const std::string&)>& PhysicsEventAction() {
    static std::function<void(MonoBehaviour&, const std::string&)> action;
    return action;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

// Resolves the script object to its native behaviour to learn the name. A script on "box" gives
// "box:OnTriggerEnter"; one with no native behaviour gives "?:OnTriggerEnter".
void Record(ScriptObject* script, const std::string& message) {
    auto* behaviour = static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(script));
    OrvexTest::PhysicsEvents().push_back(std::string(behaviour != nullptr ? behaviour->GetName() : "?") + ":" + message);
    // The action takes a reference, so it is skipped when there is no behaviour. It runs after the
    // push, so an action that looks at the list finds the current message last.
    if (behaviour != nullptr && OrvexTest::PhysicsEventAction()) OrvexTest::PhysicsEventAction()(*behaviour, message);
}

// A template, so that collider and controller references share it. A reference that resolves to no
// native component gives the text "null" instead of being dereferenced.
template <class T>
std::string OwnerName(const ScriptRef<T>& collider) {
    auto* component = ScriptingObjectToObject<Component>(collider.Object());
    return component != nullptr ? component->GetGameObject().GetName() : "null";
}

}}  // namespace ::ORVEX_FILE_ID

namespace PhysicsTestScripts {

void CollisionScript::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<ScriptArrayOf<OrvexEngine::ContactPoint>> contacts = collision->get_contacts();
    // A null contact array counts as no contacts, which also keeps the code below from indexing
    // it.
    const int32_t count = contacts ? contacts->GetLength() : 0;
    // With a script on "box" that lands on "ground" with four contacts, the entry reads
    // "box:OnCollisionEnter(ground, 4, box)". Without contacts it ends in "(ground, 0, none)".
    Record(this, "OnCollisionEnter(" + OwnerName(collision->get_collider()) + ", " + std::to_string(count) + ", " +
                     (count > 0 ? OwnerName((*contacts.Get())[0].m_ThisCollider) : "none") + ")");
}

void ContactScript::OnCollisionEnter() { ORVEX_FILE_ID::Record(this, "OnCollisionEnter"); }
void ContactScript::OnCollisionStay() { ORVEX_FILE_ID::Record(this, "OnCollisionStay"); }
void ContactScript::OnCollisionExit() { ORVEX_FILE_ID::Record(this, "OnCollisionExit"); }
void EnterExitScript::OnCollisionEnter() { ORVEX_FILE_ID::Record(this, "OnCollisionEnter"); }
void EnterExitScript::OnCollisionExit() { ORVEX_FILE_ID::Record(this, "OnCollisionExit"); }
void TriggerScript::OnTriggerEnter() { ORVEX_FILE_ID::Record(this, "OnTriggerEnter"); }
void TriggerScript::OnTriggerStay() { ORVEX_FILE_ID::Record(this, "OnTriggerStay"); }
void TriggerScript::OnTriggerExit() { ORVEX_FILE_ID::Record(this, "OnTriggerExit"); }
void ControllerHitScript::OnControllerColliderHit() { ORVEX_FILE_ID::Record(this, "OnControllerColliderHit"); }
void ControllerHitReaderScript::OnControllerColliderHit(const ScriptRef<OrvexEngine::ControllerColliderHit>& hit) {
    using namespace ORVEX_FILE_ID;
    const OrvexEngine::Vector3 point = hit->get_point(), normal = hit->get_normal(), direction = hit->get_moveDirection();
    // The initialisers follow the field order of ControllerHitSeen and must change with it. Names
    // and vectors are stored by value, so an entry keeps no reference to the script's hit object.
    OrvexTest::ControllerHitsSeen().push_back({OwnerName(hit->get_controller()), OwnerName(hit->get_collider()),
                                              Vector3f(point.x, point.y, point.z), Vector3f(normal.x, normal.y, normal.z),
                                              Vector3f(direction.x, direction.y, direction.z), hit->get_moveLength()});
    // Recorded after the hit is stored, so an action run from here already finds it in
    // ControllerHitsSeen.
    Record(this, "OnControllerColliderHit");
}
void JointBreakScript::OnJointBreak(float breakForce) {
    // The text leaves out the amount of force, so a test can compare whole strings. Zero, negative
    // and NaN all fail the comparison and give the second text.
    ORVEX_FILE_ID::Record(this, breakForce > 0.0f ? "OnJointBreak" : "OnJointBreak without a force");
}

void MouseScript::OnMouseDown() { ORVEX_FILE_ID::Record(this, "OnMouseDown"); }
void MouseScript::OnMouseUp() { ORVEX_FILE_ID::Record(this, "OnMouseUp"); }
void MouseScript::OnMouseUpAsButton() { ORVEX_FILE_ID::Record(this, "OnMouseUpAsButton"); }
void MouseScript::OnMouseDrag() { ORVEX_FILE_ID::Record(this, "OnMouseDrag"); }
void MouseScript::OnMouseEnter() { ORVEX_FILE_ID::Record(this, "OnMouseEnter"); }
void MouseScript::OnMouseOver() { ORVEX_FILE_ID::Record(this, "OnMouseOver"); }
void MouseScript::OnMouseExit() { ORVEX_FILE_ID::Record(this, "OnMouseExit"); }

}  // namespace PhysicsTestScripts

using OrvexTest::kPhysicsScriptsImage;

ORVEX_REGISTER(PhysicsTestScripts::ContactScript, kPhysicsScriptsImage, "Physics", "ContactScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter)).method(ORVEX_METHOD(Private, OnCollisionStay))
     .method(ORVEX_METHOD(Private, OnCollisionExit));
}
// No stay method is declared or registered, so a lasting contact adds nothing between the enter
// and exit entries.
ORVEX_REGISTER(PhysicsTestScripts::EnterExitScript, kPhysicsScriptsImage, "Physics", "EnterExitScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter)).method(ORVEX_METHOD(Private, OnCollisionExit));
}
ORVEX_REGISTER(PhysicsTestScripts::CollisionScript, kPhysicsScriptsImage, "Physics", "CollisionScript") {
    // The list names the method's parameters, one for this method; methods without parameters pass
    // no list.
    c.method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"});
}
ORVEX_REGISTER(PhysicsTestScripts::TriggerScript, kPhysicsScriptsImage, "Physics", "TriggerScript") {
    c.method(ORVEX_METHOD(Private, OnTriggerEnter)).method(ORVEX_METHOD(Private, OnTriggerStay))
     .method(ORVEX_METHOD(Private, OnTriggerExit));
}
ORVEX_REGISTER(PhysicsTestScripts::ControllerHitScript, kPhysicsScriptsImage, "Physics", "ControllerHitScript") {
    c.method(ORVEX_METHOD(Private, OnControllerColliderHit));
}
ORVEX_REGISTER(PhysicsTestScripts::ControllerHitReaderScript, kPhysicsScriptsImage, "Physics", "ControllerHitReaderScript") {
    c.method(ORVEX_METHOD(Private, OnControllerColliderHit), {"hit"});
}
ORVEX_REGISTER(PhysicsTestScripts::JointBreakScript, kPhysicsScriptsImage, "Physics", "JointBreakScript") {
    c.method(ORVEX_METHOD(Private, OnJointBreak), {"breakForce"});
}
ORVEX_REGISTER(PhysicsTestScripts::MouseScript, kPhysicsScriptsImage, "Physics", "MouseScript") {
    c.method(ORVEX_METHOD(Private, OnMouseDown)).method(ORVEX_METHOD(Private, OnMouseUp))
     .method(ORVEX_METHOD(Private, OnMouseUpAsButton)).method(ORVEX_METHOD(Private, OnMouseDrag))
     .method(ORVEX_METHOD(Private, OnMouseEnter)).method(ORVEX_METHOD(Private, OnMouseOver))
     .method(ORVEX_METHOD(Private, OnMouseExit));
}
