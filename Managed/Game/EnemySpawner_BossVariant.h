// A boss spawner as a prefab of its own; it adds nothing to the base.
#pragma once
#include "Managed/Game/EnemySpawner_Boss.h"

namespace Game {

class EnemySpawner_BossVariant final : public EnemySpawner_Boss {
    ORVEX_SCRIPT_CLASS(EnemySpawner_BossVariant);
public:
    void ctor() { EnemySpawner_Boss::ctor(); }
};

}  // namespace Game
