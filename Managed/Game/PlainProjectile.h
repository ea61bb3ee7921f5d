// A shot that is the base projectile as it stands, for prefabs that need nothing more.
#pragma once
#include "Managed/Game/AddoProjectile.h"

namespace Game {

class PlainProjectile final : public AddoProjectile {
    ORVEX_SCRIPT_CLASS(PlainProjectile);
};

}  // namespace Game
