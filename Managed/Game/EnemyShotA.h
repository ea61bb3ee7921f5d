// The plain enemy shell, launched facing either way round the planet.
#pragma once
#include "Managed/Game/EnemyProjectile.h"

namespace Game {

class EnemyShotA : public EnemyProjectile {
    ORVEX_SCRIPT_CLASS(EnemyShotA);
public:
    using EnemyProjectile::Launch;
    // An unmirrored launch turns the other way round the planet.
    void Launch(bool mirrored, float angle);
};

}  // namespace Game
