/*
 * Registers OnDisable by name with the script runtime and, when it runs, destroys the target
 * immediately, passing over a target that is no longer live.
 */
#include "Tests/Managed/TestTools/ObjectDestroyer.h"

#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void ObjectDestroyer::OnDisable() {
    if (OrvexEngine::IsLiveReference(target)) DestroyImmediate(target);
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::ObjectDestroyer, OrvexTest::kTestScriptsImage, "", "ObjectDestroyer") {
    c.field(ORVEX_FIELD(Public, target)).method(ORVEX_METHOD(Public, OnDisable));
}
