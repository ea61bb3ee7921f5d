// A multi-hit objective that counts only the shots whose name marks them as counted.
#pragma once
#include "Managed/Game/MultiHitObjective.h"

namespace Game {

class MultiHitNamedObjective final : public MultiHitObjective {
    ORVEX_SCRIPT_CLASS(MultiHitNamedObjective);
public:
    void OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile) override;
};

}  // namespace Game
