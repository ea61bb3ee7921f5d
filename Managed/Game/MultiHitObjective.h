// Completes when one shot hits its target number of enemies.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class AddoProjectile;

class MultiHitObjective : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(MultiHitObjective);
public:
    int32_t target;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile);
};

}  // namespace Game
