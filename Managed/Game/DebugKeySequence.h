// A test aid: the G key (re)starts a timed sequence that sends its own object three values.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class DebugKeySequence final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DebugKeySequence);
private:
    void Update();
    Enumerator SendTestValues();
};

}  // namespace Game
