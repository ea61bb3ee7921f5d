// The gameplay manager; so far only its event of a timed action starting.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class GameplayManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameplayManager);
public:
    // Nothing raises it yet.
    ORVEX_STATIC_EVENT(TimedActionStarted, System::Action<>);
};

}  // namespace Game
