// The gameplay menu screen; so far only its parameterless signal.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class GameplayScreen final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameplayScreen);
public:
    // Nothing raises it yet.
    ORVEX_STATIC_EVENT(Signalled, System::Action<>);
};

}  // namespace Game
