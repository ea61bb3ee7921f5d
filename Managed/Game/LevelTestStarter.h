// Starts a level scene on its own, without the sector map: finds the head-up display, selects a
// fixed level and offers handlers that finish or fail it, spawn a test enemy and complete an
// objective.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EnemyBehavior;
class HUDController;

class LevelTestStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelTestStarter);
public:
    ScriptRef<HUDController> hud;
    ScriptRef<EnemyBehavior> testEnemy;
    bool initialized;

    void EnsureInitialized();
    void Initialize();
    void SpawnTestEnemy();
    void FailLevel();
    void OnTestLevelComplete();
    void OnTestObjective(bool flag);

private:
    void Start();
    void OnDisable();
};

}  // namespace Game
