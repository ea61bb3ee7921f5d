// A multi-hit objective that counts only the effect shots.
#pragma once
#include "Managed/Game/MultiHitObjective.h"

namespace Game {

class MultiHitComponentObjective final : public MultiHitObjective {
    ORVEX_SCRIPT_CLASS(MultiHitComponentObjective);
public:
    void OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) override;
};

}  // namespace Game
