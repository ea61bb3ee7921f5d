// A shell that flies turned round and keeps moving after it is disarmed.
#pragma once
#include "Managed/Game/EnemyProjectile.h"

namespace Game {

class FlippedEnemyProjectile final : public EnemyProjectile {
    ORVEX_SCRIPT_CLASS(FlippedEnemyProjectile);
public:
    void Tick() override;

private:
    void Start();
};

}  // namespace Game
