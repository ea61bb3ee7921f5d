// Begins the battle scene's level on its first frame, standing where the level-start screen will
// report ready: a set gate leaves the start to that screen. The game's data is loaded first, and
// the level's music starts as the loading screen would start it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class GameFlowController;

class BattleStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BattleStarter);
public:
    ScriptRef<GameFlowController> flow;

private:
    void Start();
};

}  // namespace Game
