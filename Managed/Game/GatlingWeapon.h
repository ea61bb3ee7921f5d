// A weapon that spins up while held, fires faster and sways wider the longer it is held, and
// spins down on release.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class GatlingWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(GatlingWeapon);
public:
    ScriptRef<OrvexEngine::Transform> Barrel;
    ScriptRef<OrvexEngine::ParticleSystem> ShellParticles;
    ScriptRef<OrvexEngine::ParticleSystem> MuzzleParticles;
    float BarrelSpin;
    float SpinUpTime;
    float SpinDownTime;
    float HoldStart;
    float LastSpreadTime;
    float HeatTime1;
    float HeatTime2;
    float SpreadAmplitude;
    float Spread0;
    float Spread1;
    float Spread2;
    float ShotInterval;
    float IntervalFactor0;
    float IntervalFactor1;
    float IntervalFactor2;
    float SwayFrequency;
    bool Firing;
    OrvexEngine::Quaternion SpreadRotation;

    void ctor();
    void Initialise() override;
    void StartUp() override;
    void Equip() override;
    void Unequip() override;
    void ClearTriggered() override;
    void StopFiringInput() override;
    void Aim() override;
    bool IsIntervalElapsed() override;
    // The press.
    // A touched enemy is no target: the press spins the barrels up as any press does.
    bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit) override;
    void StartFiring() override;
    // The release.
    void StopFiring() override;
    ScriptRef<OrvexEngine::GameObject> SpawnProjectileObject() override;
    Enumerator FireLoop() override;
    void OnFired() override;

private:
    Enumerator SpinDown();
    // The spread and the interval for how long fire has been held, and the sway angle from them.
    void UpdateHeat();
    void ApplyAngle(float a);
    void SpinBarrel(float amount);
};

}  // namespace Game
