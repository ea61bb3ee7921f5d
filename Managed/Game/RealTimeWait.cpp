/*
 * CallLater binds the owner's method by name and starts CallAfter as a coroutine on the owner;
 * CallAfter yields until Passed holds, then makes the call.
 */
#include "Managed/Game/RealTimeWait.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

float RealTimeWait::Now() { return OrvexEngine::Time::get_realtimeSinceStartup(); }

bool RealTimeWait::Passed(float since, float seconds) { return Now() - since >= seconds; }

Enumerator RealTimeWait::CallAfter(float seconds, ScriptRef<System::Action<>> call) {
    const float since = Now();
    // The test comes before the first yield, so a delay of 0 or less makes the call without
    // waiting a frame.
    while (!Passed(since, seconds)) {
        // An empty reference asks for the next frame, not for a scaled wait.
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    call->Invoke();
}

void RealTimeWait::CallLater(OrvexEngine::MonoBehaviour& owner, const char* method, float seconds) {
    ScriptRef<System::Action<>> call = BindDelegate<System::Action<>>(ScriptRef<ScriptObject>(&owner), method);
    owner.StartCoroutine(ScriptRef<System::Collections::IEnumerator>(CallAfter(seconds, call).TakeObject()));
}

}  // namespace Game

ORVEX_REGISTER(Game::RealTimeWait, Game::kGameImage, "", "RealTimeWait") {
    c.method(ORVEX_STATIC_METHOD(Public, CallAfter), {"seconds", "call"});
}
