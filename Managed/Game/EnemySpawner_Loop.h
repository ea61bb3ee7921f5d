// A spawner that keeps its enemies out of the pool: activating it spawns nothing, it returns to
// its first counts when it runs dry, and Restart starts it again.
#pragma once
#include "Managed/Game/EnemySpawner.h"

namespace Game {

class EnemySpawner_Loop final : public EnemySpawner {
    ORVEX_SCRIPT_CLASS(EnemySpawner_Loop);
public:
    void ctor() { EnemySpawner::ctor(); }
    bool Release(const ScriptRef<EnemyBehavior>& enemy) override;
    void Activate(int32_t minorWaveIndex, int32_t spawnerIndex) override;
    void Restart();
};

}  // namespace Game
