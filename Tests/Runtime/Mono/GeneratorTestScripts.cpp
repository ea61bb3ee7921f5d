/*
 * Gives the bodies of event methods written as generators and registers them with the script
 * runtime. Each body records an event, yields, and after the resume either records a second event
 * or raises an exception. A test can so tell how far a generator has run from the events it finds.
 * The registrations at the end list each method by name beside its class.
 */
#include "Tests/Runtime/Mono/GeneratorTestScripts.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace TestScripts {

Generator GeneratorScript::Main() {
    OrvexTest::RecordEvent(this, "Main first");
    co_yield nullptr;
    OrvexTest::RecordEvent(this, "Main second");
}

Generator GeneratorScript::Start() {
    OrvexTest::RecordEvent(this, "Start first");
    // The yielded object sets the length of the wait: 0.5 seconds here, where the null yields of
    // the other bodies wait one frame.
    ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(0.5f);
    co_yield wait;
    OrvexTest::RecordEvent(this, "Start second");
}

Generator GeneratorTriggerScript::OnTriggerEnter(ScriptRef<OrvexEngine::Collider>) {
    OrvexTest::RecordEvent(this, "trigger first");
    co_yield nullptr;
    OrvexTest::RecordEvent(this, "trigger second");
}

Generator GeneratorTriggerScript::OnBecameVisible() {
    OrvexTest::RecordEvent(this, "visible first");
    co_yield nullptr;
    // Raised after the yield, so the exception comes out of a resumed generator and not out of the
    // call that started it.
    RaiseSystemException("InvalidOperationException", "the generator failed");
}

}  // namespace TestScripts

using OrvexTest::kTestScriptsImage;

ORVEX_REGISTER(TestScripts::GeneratorScript, kTestScriptsImage, "Scene", "GeneratorScript") {
    c.method(ORVEX_METHOD(Private, Main)).method(ORVEX_METHOD(Private, Start));
}
ORVEX_REGISTER(TestScripts::GeneratorTriggerScript, kTestScriptsImage, "Scene", "GeneratorTriggerScript") {
    c.method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Private, OnBecameVisible));
}
