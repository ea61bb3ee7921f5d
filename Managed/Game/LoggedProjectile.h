// A launched shot that logs its return to the pool.
#pragma once
#include "Managed/Game/LaunchedProjectile.h"

namespace Game {

class LoggedProjectile final : public LaunchedProjectile {
    ORVEX_SCRIPT_CLASS(LoggedProjectile);
public:
    void Despawn() override;
};

}  // namespace Game
