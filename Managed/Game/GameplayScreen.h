// The gameplay menu screen of a battle: it signals when the head-up display shows the level
// completed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class GameplayScreen final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameplayScreen);
public:
    ORVEX_STATIC_EVENT(Signalled, System::Action<>);

    void OnEnable();
    void OnDisable();
    void Signal();
};

}  // namespace Game
