// A spawner whose first enemy is handed, once, to a callback as a boss.
#pragma once
#include "Managed/Game/EnemySpawner.h"

namespace Game {

class EnemyBehavior_Boss;

class EnemySpawner_Boss : public EnemySpawner {
    ORVEX_SCRIPT_CLASS(EnemySpawner_Boss);
public:
    ScriptRef<System::Action<ScriptRef<EnemyBehavior_Boss>>> bossCallback;

    void ctor() { EnemySpawner::ctor(); }
    void SpawnOne() override;
    void SetBossCallback(const ScriptRef<System::Action<ScriptRef<EnemyBehavior_Boss>>>& handler);
};

}  // namespace Game
