// A shell kind of its own, for its own prefab.
#pragma once
#include "Managed/Game/EnemyShotA.h"

namespace Game {

class EnemyShotAVariant1 final : public EnemyShotA {
    ORVEX_SCRIPT_CLASS(EnemyShotAVariant1);
};

}  // namespace Game
