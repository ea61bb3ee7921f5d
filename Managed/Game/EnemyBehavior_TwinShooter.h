// A shooter with two muzzles that fires a mirrored pair of shells, spread either side of its
// roll, in one volley.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBehavior_TwinShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_TwinShooter);
public:
    ScriptRef<OrvexEngine::Transform> leftMuzzle;
    ScriptRef<OrvexEngine::Transform> rightMuzzle;
    ScriptRef<OrvexEngine::AnimationState> secondState;
    ScriptRef<OrvexEngine::AnimationState> sharedState;
    int32_t volleyCounter;

    static inline float spread = 4.0f;

    Enumerator FireRoutine() override;
    void SetUpAttackLayer() override;
};

}  // namespace Game
