// A shooter with four muzzles that fires a mirrored pair of shells from alternating muzzle pairs: 3 and 1 on
// even bursts, 2 and 4 on odd ones, each after a wind-up clip.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBehavior_AlternatingShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_AlternatingShooter);
public:
    ScriptRef<OrvexEngine::Transform> muzzle1;
    ScriptRef<OrvexEngine::Transform> muzzle2;
    ScriptRef<OrvexEngine::Transform> muzzle3;
    ScriptRef<OrvexEngine::Transform> muzzle4;
    ScriptRef<OrvexEngine::Transform> pairFirst;
    ScriptRef<OrvexEngine::Transform> pairSecond;
    ScriptRef<OrvexEngine::AnimationState> secondState;
    ScriptRef<OrvexEngine::AnimationState> windUpState;
    int32_t burstIndex;

    static inline float spread = 4.0f;

    Enumerator FireRoutine() override;
    void SetUpAttackLayer() override;
};

}  // namespace Game
