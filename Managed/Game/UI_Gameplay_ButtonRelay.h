// The two buttons of the level-failed panel, published as two events; the HUD restarts the level
// on the first.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class UI_Gameplay_ButtonRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ButtonRelay);
public:
    ORVEX_EVENT(firstPressed, System::Action<>);
    ORVEX_EVENT(secondPressed, System::Action<>);

    // The buttons' press messages.
    void OnFirstButton();
    void OnSecondButton();
};

}  // namespace Game
