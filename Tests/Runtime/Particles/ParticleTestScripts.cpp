/*
 * Each collision callback appends to a process-wide message list, then runs an optional
 * process-wide action, so entries and the action persist until a caller resets them through the
 * returned references.
 */
#include "Tests/Runtime/Particles/ParticleTestScripts.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace OrvexTest {

std::vector<std::string>& ParticleMessages() {
    static std::vector<std::string> messages;
    return messages;
}

std::function<void(::MonoBehaviour&)>& ParticleMessageAction() {
    static std::function<void(::MonoBehaviour&)> action;
    return action;
}

}  // namespace OrvexTest

namespace ParticleTestScripts {

void CollisionRecorder::OnParticleCollision() {
    auto* behaviour = static_cast<::MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(this));
    // A null native pointer still leaves a record, "?:OnParticleCollision", but the action is
    // skipped because it needs a behaviour to reference.
    OrvexTest::ParticleMessages().push_back(std::string(behaviour != nullptr ? behaviour->GetName() : "?") +
                                            ":OnParticleCollision");
    // Runs after the push, so the action finds this message already in the list. Calling an empty
    // std::function would throw, hence the check.
    if (behaviour != nullptr && OrvexTest::ParticleMessageAction()) OrvexTest::ParticleMessageAction()(*behaviour);
}

}  // namespace ParticleTestScripts

ORVEX_REGISTER(ParticleTestScripts::CollisionRecorder, OrvexTest::kParticleScriptsImage, "Particles", "CollisionRecorder") {
    c.method(ORVEX_METHOD(Private, OnParticleCollision));
}
