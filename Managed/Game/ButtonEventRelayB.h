// A widget's button handler that raises one class-wide event; the game flow listens while enabled.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class ButtonEventRelayB final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ButtonEventRelayB);
public:
    ORVEX_STATIC_EVENT(Pressed, System::Action<>);
    void OnClick();
};

}  // namespace Game
