// A launched shot that sounds, keyed by its name, when it is launched.
#pragma once
#include "Managed/Game/LaunchedProjectile.h"

namespace Game {

class SoundProjectile final : public LaunchedProjectile {
    ORVEX_SCRIPT_CLASS(SoundProjectile);
public:
    void Launch() override;
};

}  // namespace Game
