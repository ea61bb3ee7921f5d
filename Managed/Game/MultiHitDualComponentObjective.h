// A multi-hit objective that counts only the explosions and the capture shots.
#pragma once
#include "Managed/Game/MultiHitObjective.h"

namespace Game {

class MultiHitDualComponentObjective final : public MultiHitObjective {
    ORVEX_SCRIPT_CLASS(MultiHitDualComponentObjective);
public:
    void OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) override;
};

}  // namespace Game
