/*
 * Waits once and then activates a list of objects. Start runs as a coroutine: it suspends on a
 * wait built from the delay and does its work when resumed.
 */
#include "Managed/TestTools/Samples/ActivateAfterDelay.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

// An absent entry raises, and the objects after it stay off.
Enumerator ActivateAfterDelay::Start() {
    auto wait = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield wait;
    // The list is read after the wait, so a change to it during the delay counts. An empty list
    // does nothing.
    for (int32_t i = 0; i < objects->GetLength(); ++i) objects->Get(i)->SetActive(true);
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::ActivateAfterDelay, TestTools::kTestToolsImage, "", "ActivateAfterDelay") {
    c.field(ORVEX_FIELD(Public, objects)).field(ORVEX_FIELD(Public, delay)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start));
}
