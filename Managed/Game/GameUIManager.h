// The game UI manager in its least form: its level-completed event. The screens' issue builds the
// manager.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class GameUIManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameUIManager);
public:
    ORVEX_STATIC_EVENT(LevelCompleted, System::Action<bool>);

    static void RaiseLevelCompleted(bool completed);
};

}  // namespace Game
