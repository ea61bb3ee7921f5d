// The base of the enemy kinds that fire pooled shots while an attack clip plays on an upper-body
// layer over the walk: the attack layer, the shot prefab and muzzle, and the firing coroutine that
// `StartAttack` and `StopAttack` (reached by name) start and stop.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class EnemyBehavior_Shooter : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Shooter);
public:
    ScriptRef<OrvexEngine::Transform> projectilePrefab;
    ScriptRef<OrvexEngine::Transform> muzzle;
    ScriptRef<ScriptString> attackClipName;
    ScriptRef<ScriptString> mixingBonePath;
    ScriptRef<OrvexEngine::AnimationState> attackState;

    static inline ScriptRef<ScriptString> projectilePoolName;
    static constexpr int32_t kAttackLayer = 10;

    void ctor();
    void Setup() override;

    virtual Enumerator FireRoutine();
    virtual void SetUpAttackLayer();
    virtual bool HasProjectile();
    virtual void StopAttack();
    virtual void StartAttack();

protected:
    // The model's animation, else none.
    ScriptRef<OrvexEngine::Animation> AttackAnimation();
    // The state of that clip on the model's animation put on the layer in blend mode, masked by
    // `bone` when there is one; none when the clip is missing.
    ScriptRef<OrvexEngine::AnimationState> LayerState(const ScriptRef<ScriptString>& clip, int32_t layer,
                                                      const ScriptRef<OrvexEngine::Transform>& bone);
    // The upper-body bone below the model, else none.
    ScriptRef<OrvexEngine::Transform> UpperBodyBone();
    void QueueAttackClip();
    void PlayState(const ScriptRef<OrvexEngine::AnimationState>& state);
    ScriptRef<OrvexEngine::Transform> SpawnPoint();
    float Roll();
    void PlayShotSound();
};

}  // namespace Game
