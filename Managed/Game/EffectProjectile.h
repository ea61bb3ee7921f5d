// The capture effect: holds an enemy inside itself, spins, and lets it go after a while; a
// rewarded release raises the enemy's value and may open a follow-up area.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Collider; class ParticleSystem; class Renderer; class Transform; }

namespace Game {

class EffectSnap;
class EnemyBehavior;

class EffectProjectile final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EffectProjectile);
public:
    static constexpr float kFinishDelay = 2.0f;

    ScriptRef<EnemyBehavior> Enemy;
    ScriptRef<OrvexEngine::Renderer> Renderer;
    ScriptRef<OrvexEngine::Collider> Collider;
    ScriptRef<OrvexEngine::ParticleSystem> ReleaseParticles;
    ScriptRef<OrvexEngine::Transform> Holder;
    ScriptRef<OrvexEngine::Transform> FollowUpPrefab;
    ScriptRef<EffectSnap> Snap;
    float SpinX;
    float SpinY;
    float SpinZ;
    float SpinRange;
    float ReleaseFactor;
    bool SpawnFollowUp;

    static inline ScriptRef<OrvexEngine::Transform> SharedSecondaryPrefab;
    ORVEX_STATIC_EVENT(EffectApplied, System::Action<>);

    void ctor();
    // Without an enemy the effect goes straight back to the pool, uncounted.
    void Attach(const ScriptRef<EnemyBehavior>& enemy, float duration, const ScriptRef<OrvexEngine::Transform>& secondary,
                bool spawnFollowUp);
    void Release();
    void ReleaseWithReward();
    void RewardedRelease();
    void ReleaseForReward();
    void Finish();
    void DespawnSnap();
    void SpawnFollowUpArea();

private:
    void Awake();
    void Start();
    void Update();
};

}  // namespace Game
