// The battle controller in its least form: the scene's one instance, whose transform enemies aim
// at, its context object, its model set-up, its won handler, its forward operation and the event
// raised once its effects have played. The battle's issue gives it its turning and effects.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class BattleController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BattleController);
public:
    static inline ScriptRef<BattleController> instance;
    ORVEX_STATIC_EVENT(EffectsPlayed, System::Action<>);

    ScriptRef<ScriptObject> context;
    bool battleStopped;

    void SetupModelAnimations();
    // The level was won: the celebration plays and the battle stops.
    void OnLevelWon();
    void Forward(int32_t first, int32_t second);

private:
    void Awake();
};

}  // namespace Game
