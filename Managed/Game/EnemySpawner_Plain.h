// A spawner that changes nothing of the base.
#pragma once
#include "Managed/Game/EnemySpawner.h"

namespace Game {

class EnemySpawner_Plain : public EnemySpawner {
    ORVEX_SCRIPT_CLASS(EnemySpawner_Plain);
public:
    void ctor() { EnemySpawner::ctor(); }
};

}  // namespace Game
