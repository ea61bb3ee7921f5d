// A behaviour that starts a wait it is handed, waits on it, and notes the game time and frame in
// which it went on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexTest {

class WaitingCaller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaitingCaller);
public:
    bool resumed;
    float resumedAt;
    int32_t resumedFrame;

    // Starts `wait` on this behaviour and a coroutine of its own that waits on it.
    void Await(Enumerator wait);
    Enumerator WaitOn(ScriptRef<System::Collections::IEnumerator> wait);
};

}  // namespace OrvexTest
