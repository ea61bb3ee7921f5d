// A weapon held to grow a capture shot at its muzzle and released to launch it, its damage scaled
// by how far it grew; a press while a shot is out starts the next one when that shot ends.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace Game {

class CaptureWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(CaptureWeapon);
public:
    ScriptRef<OrvexEngine::Component> CaptureEffectPrefab;
    ScriptRef<AddoProjectile> HeldShot;
    ScriptRef<OrvexEngine::Transform> HeldTransform;
    ScriptRef<OrvexEngine::Component> ExtraPrefab;
    ScriptRef<OrvexEngine::Component> CaptureSecondaryPrefab;
    float MaxScale;
    float MinScale;
    float ChargeScale;
    float ChargeTime;
    float CaptureChance;
    float CaptureDuration;
    bool RepressPending;

    void ctor();
    void CreatePool() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void FireAtAim() override;
    // The press.
    void StartFiring() override;
    ScriptRef<AddoProjectile> CreateProjectile() override;
    // A touched enemy is no target: the shot is made and grown by the press alone.
    bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit) override;
    // The release.
    void StopFiring() override;
    void OnFired() override;
    void OnProjectileFinished(const ScriptRef<AddoProjectile>& projectile) override;
    void Unequip() override;
    void Initialise() override;
    void Repress();

private:
    Enumerator ChargeShot();
    void ForgetHeldShot();
    void ConnectInput(bool add);
};

}  // namespace Game
