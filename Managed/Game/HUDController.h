// The head-up display in its least form: its level-finished event. The screens' issue builds the
// display.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class HUDController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HUDController);
public:
    // Raised with whether the level was completed.
    ORVEX_STATIC_EVENT(LevelFinished, System::Action<bool>);

    static void RaiseLevelFinished(bool completed);
};

}  // namespace Game
