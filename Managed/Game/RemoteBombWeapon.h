// A weapon that lays one bomb at a time; a second tap, or the bomb ending by itself, detonates it
// into an explosion whose damage can chain into further explosions up to the weapon's level.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace Game {

class BoomsicleExplosionProjectile;
class EnemyBehavior;

class RemoteBombWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(RemoteBombWeapon);
public:
    ScriptRef<OrvexEngine::Component> ExplosionPrefab;
    ScriptRef<OrvexEngine::Component> ExtraExplosionPrefab;
    ScriptRef<AddoProjectile> LiveBomb;
    float TapDebounce;
    float LastTapTime;

    void ctor();
    void CreatePool() override;
    int32_t PoolPreloadSize() override;
    // Charges only come back with a detonation.
    void Tick() override;
    void AddCharges(int32_t n) override;
    void AddCharge() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void FireAtAim() override;
    ScriptRef<AddoProjectile> CreateProjectile() override;
    // A touched enemy is no target: the bomb is laid by the tap alone.
    bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit) override;
    // The detonation of the live bomb.
    void OnProjectileFinished(const ScriptRef<AddoProjectile>& projectile) override;
    void OnFired() override;
    void Initialise() override;
    void OnEnemyDamaged(const ScriptRef<BoomsicleExplosionProjectile>& explosion, const ScriptRef<EnemyBehavior>& enemy, int32_t value);

private:
    // An explosion from the pool with the shot number, launched.
    ScriptRef<BoomsicleExplosionProjectile> Explode(OrvexEngine::Vector3 at, OrvexEngine::Quaternion rotation, int32_t shotId);
    bool ChainEnds(int32_t value);
};

}  // namespace Game
