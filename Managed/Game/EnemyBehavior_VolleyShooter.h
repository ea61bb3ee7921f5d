// A shooter that takes aim and fires a pair of curving shots from two muzzles, reloading after
// every fourth volley.
#pragma once
#include "Managed/Game/EnemyBehavior_Shooter.h"

namespace Game {

class EnemyBehavior_VolleyShooter final : public EnemyBehavior_Shooter {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_VolleyShooter);
public:
    using StateList = System::List<ScriptRef<OrvexEngine::AnimationState>>;

    ScriptRef<OrvexEngine::Transform> leftMuzzle;
    ScriptRef<OrvexEngine::Transform> rightMuzzle;
    ScriptRef<StateList> volleyStates;
    ScriptRef<OrvexEngine::AnimationState> stanceState;
    ScriptRef<OrvexEngine::AnimationState> aimState;
    ScriptRef<OrvexEngine::AnimationState> reloadState;
    int32_t shotCount;
    int32_t volleyCounter;

    static inline float spread = 5.0f;

    void ctor();
    Enumerator FireRoutine() override;
    void SetUpAttackLayer() override;
};

}  // namespace Game
