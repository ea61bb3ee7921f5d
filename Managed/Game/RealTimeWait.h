// Waits on real time for the screens that run while the game's time scale is 0 (a level's end
// pauses the game): a wait a coroutine yields on, and a call made after a delay.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Coroutine; class MonoBehaviour; }

namespace Game {

class RealTimeWait final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RealTimeWait);
public:
    // Ends in the first frame in which that many seconds of real time have passed.
    static Enumerator For(float seconds);
    // Calls `call` in the first frame in which that many seconds of real time have passed.
    static Enumerator CallAfter(float seconds, ScriptRef<System::Action<>> call);

    // For the owner's coroutines to yield on: the wait, started on the owner.
    static ScriptRef<OrvexEngine::Coroutine> Start(OrvexEngine::MonoBehaviour& owner, float seconds);
    // The owner's registered method of that name, called after the delay; the owner's coroutines
    // carry it, so stopping them cancels the call.
    static void CallLater(OrvexEngine::MonoBehaviour& owner, const char* method, float seconds);

private:
    static bool Passed(float since, float seconds);
};

}  // namespace Game
