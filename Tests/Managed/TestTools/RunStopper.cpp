/*
 * Destroys the runner's object from the enable or disable callback, as the two flags choose,
 * through one shared step.
 */
#include "Tests/Managed/TestTools/RunStopper.h"

#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void RunStopper::OnEnable() {
    if (onEnable) Stop();
}

void RunStopper::OnDisable() {
    if (onDisable) Stop();
}

void RunStopper::Stop() {
    // With both flags set, the second callback finds the runner already gone and does nothing.
    if (OrvexEngine::IsLiveReference(runner)) DestroyImmediate(runner);
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::RunStopper, OrvexTest::kTestScriptsImage, "", "RunStopper") {
    c.field(ORVEX_FIELD(Public, runner)).field(ORVEX_FIELD(Public, onEnable)).field(ORVEX_FIELD(Public, onDisable))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable));
}
