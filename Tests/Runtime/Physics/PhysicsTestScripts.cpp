#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

std::vector<std::string>& PhysicsEvents() {
    static std::vector<std::string> events;
    return events;
}

std::function<void(MonoBehaviour&, const std::string&)>& PhysicsEventAction() {
    static std::function<void(MonoBehaviour&, const std::string&)> action;
    return action;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

void Record(ScriptObject* script, const std::string& message) {
    auto* behaviour = static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(script));
    OrvexTest::PhysicsEvents().push_back(std::string(behaviour != nullptr ? behaviour->GetName() : "?") + ":" + message);
    if (behaviour != nullptr && OrvexTest::PhysicsEventAction()) OrvexTest::PhysicsEventAction()(*behaviour, message);
}

}}  // namespace ::ORVEX_FILE_ID

namespace PhysicsTestScripts {

void ContactScript::OnCollisionEnter() { ORVEX_FILE_ID::Record(this, "OnCollisionEnter"); }
void ContactScript::OnCollisionStay() { ORVEX_FILE_ID::Record(this, "OnCollisionStay"); }
void ContactScript::OnCollisionExit() { ORVEX_FILE_ID::Record(this, "OnCollisionExit"); }
void EnterExitScript::OnCollisionEnter() { ORVEX_FILE_ID::Record(this, "OnCollisionEnter"); }
void EnterExitScript::OnCollisionExit() { ORVEX_FILE_ID::Record(this, "OnCollisionExit"); }
void TriggerScript::OnTriggerEnter() { ORVEX_FILE_ID::Record(this, "OnTriggerEnter"); }
void TriggerScript::OnTriggerStay() { ORVEX_FILE_ID::Record(this, "OnTriggerStay"); }
void TriggerScript::OnTriggerExit() { ORVEX_FILE_ID::Record(this, "OnTriggerExit"); }
void JointBreakScript::OnJointBreak(float breakForce) {
    ORVEX_FILE_ID::Record(this, breakForce > 0.0f ? "OnJointBreak" : "OnJointBreak without a force");
}

}  // namespace PhysicsTestScripts

using OrvexTest::kPhysicsScriptsImage;

ORVEX_REGISTER(PhysicsTestScripts::ContactScript, kPhysicsScriptsImage, "Physics", "ContactScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter)).method(ORVEX_METHOD(Private, OnCollisionStay))
     .method(ORVEX_METHOD(Private, OnCollisionExit));
}
ORVEX_REGISTER(PhysicsTestScripts::EnterExitScript, kPhysicsScriptsImage, "Physics", "EnterExitScript") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter)).method(ORVEX_METHOD(Private, OnCollisionExit));
}
ORVEX_REGISTER(PhysicsTestScripts::TriggerScript, kPhysicsScriptsImage, "Physics", "TriggerScript") {
    c.method(ORVEX_METHOD(Private, OnTriggerEnter)).method(ORVEX_METHOD(Private, OnTriggerStay))
     .method(ORVEX_METHOD(Private, OnTriggerExit));
}
ORVEX_REGISTER(PhysicsTestScripts::JointBreakScript, kPhysicsScriptsImage, "Physics", "JointBreakScript") {
    c.method(ORVEX_METHOD(Private, OnJointBreak), {"breakForce"});
}
