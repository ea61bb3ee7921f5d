// A spinning shot that flies through enemies; a hit that leaves one with no health may, by
// chance, wrap it in a capture effect.
#pragma once
#include "Managed/Game/LaunchedProjectile.h"

namespace Game {

class CaptureProjectile final : public LaunchedProjectile {
    ORVEX_SCRIPT_CLASS(CaptureProjectile);
public:
    ScriptRef<OrvexEngine::Transform> Spinner;
    ScriptRef<OrvexEngine::ParticleSystem> TrailA;
    ScriptRef<OrvexEngine::ParticleSystem> TrailB;
    ScriptRef<OrvexEngine::Transform> EffectPrefab;
    ScriptRef<OrvexEngine::Transform> SecondaryPrefab;
    OrvexEngine::Vector3 Spin;
    float SpinRange;
    float BaseDamage;
    bool SpawnFollowUp;
    float CaptureChance;
    float CaptureDuration;

    void ctor();
    void set_CaptureChance(float value);
    void set_CaptureDuration(float value);
    void set_EffectPrefab(const ScriptRef<OrvexEngine::Transform>& value);
    void set_SecondaryPrefab(const ScriptRef<OrvexEngine::Transform>& value);
    void ScaleDamage(float f);

    void CacheComponents() override;
    // The creating weapon numbers the shot and its launch activates it.
    void Activate() override;
    void UpdateMotion() override;
    // The shot flies on after a hit.
    void OnHitTarget(const ScriptRef<EnemyBehavior>& target) override;

private:
    void Start();
};

}  // namespace Game
