// Counts the kills made while the vehicle's body is on the ground.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class EnemyBehavior;

class GroundedKillsObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(GroundedKillsObjective);
public:
    int32_t target;
    int32_t count;

    void SetParameter(const Str& node) override;
    void ResetProgress() override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
