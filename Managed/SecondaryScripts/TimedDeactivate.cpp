/*
 * Start hands the delay to a coroutine, which waits that many seconds and then sets the game
 * object inactive. The delay is passed by value, so a change to the field after Start does not
 * move the moment.
 */
#include "Managed/SecondaryScripts/TimedDeactivate.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void TimedDeactivate::ctor() { delay = 2.0f; }

void TimedDeactivate::Start() {
    Generator routine = deactivateAfter(delay);
    StartCoroutine_Auto(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
}

Generator TimedDeactivate::deactivateAfter(float seconds) {
    ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(seconds);
    // The engine resumes the routine from here once the wait is over; the line below must stay
    // behind the yield, or the object would go off at once.
    co_yield wait;
    get_gameObject()->SetActive(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TimedDeactivate, SecondaryGame::kSecondaryScriptsImage, "", "TimedDeactivate") {
    c.field(ORVEX_FIELD(Public, delay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, deactivateAfter), {"seconds"}).method(ORVEX_METHOD(Public, Start));
}
