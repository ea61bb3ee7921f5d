// Waits on real time for the screens that run while the game's time scale is 0 (a level's end
// pauses the game): the test a coroutine's wait loop yields on frame by frame, and a call made
// after a delay.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class MonoBehaviour; }

namespace Game {

class RealTimeWait final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RealTimeWait);
public:
    static float Now();
    // Whether that many seconds of real time have passed since `since` (a reading of Now).
    static bool Passed(float since, float seconds);
    // Calls `call` in the first frame in which that many seconds of real time have passed.
    static Enumerator CallAfter(float seconds, ScriptRef<System::Action<>> call);
    // The owner's registered method of that name, called after the delay; the owner's coroutines
    // carry it, so stopping them cancels the call.
    static void CallLater(OrvexEngine::MonoBehaviour& owner, const char* method, float seconds);
};

}  // namespace Game
