/*
 * Runs a wait as a coroutine on the behaviour, with a second coroutine, `WaitOn`, that starts it,
 * yields on it and then records the time and frame.
 */
#include "Tests/Managed/Game/WaitingCaller.h"

#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

using System::Collections::IEnumerator;

void WaitingCaller::Await(Enumerator wait) {
    StartCoroutine(ScriptRef<IEnumerator>(WaitOn(ScriptRef<IEnumerator>(wait.TakeObject())).TakeObject()));
}

Enumerator WaitingCaller::WaitOn(ScriptRef<IEnumerator> wait) {
    ScriptRef<ScriptObject> running = StartCoroutine(wait);
    // Yielding the started coroutine, not the enumerator, suspends this one until the wait has
    // finished, so the values below mark its end.
    co_yield running;
    resumed = true;
    resumedAt = OrvexEngine::Time::get_time();
    resumedFrame = OrvexEngine::Time::get_frameCount();
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::WaitingCaller, OrvexTest::kTestScriptsImage, "", "WaitingCaller") {
    c.field(ORVEX_FIELD(Public, resumed)).field(ORVEX_FIELD(Public, resumedAt)).field(ORVEX_FIELD(Public, resumedFrame))
     .method(ORVEX_METHOD(Public, WaitOn), {"wait"});
}
