/*
 * Waits once and then switches off the object that carries it, with Start suspended as a coroutine
 * in between.
 */
#include "Managed/TestTools/Samples/DeactivateAfterDelay.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

Enumerator DeactivateAfterDelay::Start() {
    // The delay is read here, once; changing the field during the wait has no effect on it.
    auto wait = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield wait;
    get_gameObject()->SetActive(false);
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::DeactivateAfterDelay, TestTools::kTestToolsImage, "", "DeactivateAfterDelay") {
    c.field(ORVEX_FIELD(Public, delay)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start));
}
