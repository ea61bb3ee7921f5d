/*
 * FireAtAim is the hub: with no live bomb it uses a charge, then creates and launches one and
 * keeps it in LiveBomb; with one live it hands it to OnProjectileFinished. That method spawns the
 * explosion, clears LiveBomb and refills the charges. Each damaged enemy comes back through a
 * static event to OnEnemyDamaged, which spawns a further explosion there until ChainEnds holds.
 * The shot number is passed along the whole chain.
 */
#include "Managed/Game/RemoteBombWeapon.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kBombSound = 1;
// The hit value at which each level's chain stops, from level 0.
constexpr int32_t kChainLimits[] = {1, 3, 5};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using Signal = System::Action<>;

void RemoteBombWeapon::ctor() {
    WeaponBehaviour::ctor();
    TapDebounce = 0.3f;
}

void RemoteBombWeapon::CreatePool() {
    if (!IsLive(ProjectilePrefab)) {
        WeaponBehaviour::CreatePool();
        return;
    }
    PoolReady = AddPrefabPool(ProjectilePrefab, PoolPreloadSize(), true);
    Charges = MaxCharges;
    if (IsLive(ExplosionPrefab)) AddPrefabPool(ExplosionPrefab, MaxCharges + 2, false);
    // The same prefab in both slots gets one pool, not two.
    if (IsLive(ExtraExplosionPrefab) && ExtraExplosionPrefab != ExplosionPrefab) AddPrefabPool(ExtraExplosionPrefab, MaxCharges + 2, false);
}

int32_t RemoteBombWeapon::PoolPreloadSize() { return MaxCharges; }

void RemoteBombWeapon::Tick() {}

void RemoteBombWeapon::AddCharges(int32_t) {}

void RemoteBombWeapon::AddCharge() { LogLine("Remote bomb charges return only with a detonation"); }

void RemoteBombWeapon::Subscribe() {
    if (TapFire) Connect<Signal>(&HUDController::add_FireAreaTapped, "FireAtAim");
    if (HoldFire) Connect<Signal>(&HUDController::add_FireAreaDown, "FireAtAim");
    Connect<BoomsicleExplosionProjectile::DamageHandler>(&BoomsicleExplosionProjectile::add_EnemyDamaged, "OnEnemyDamaged");
}

// The two flags are read again here, so they must not change after Subscribe, or a handler stays
// attached.
void RemoteBombWeapon::Unsubscribe() {
    if (TapFire) Connect<Signal>(&HUDController::remove_FireAreaTapped, "FireAtAim");
    if (HoldFire) Connect<Signal>(&HUDController::remove_FireAreaDown, "FireAtAim");
    Connect<BoomsicleExplosionProjectile::DamageHandler>(&BoomsicleExplosionProjectile::remove_EnemyDamaged, "OnEnemyDamaged");
}

void RemoteBombWeapon::FireAtAim() {
    const float now = OrvexEngine::Time::get_time();
    // Laying and detonating share this gap: at 0.3, after a tap at 10.0 one at 10.2 is dropped and
    // one at 10.4 counts. It also keeps a press that arrives as both down and tapped within the
    // gap from laying a bomb and setting it off at once.
    if (!(now - LastTapTime > TapDebounce)) return;
    LastTapTime = now;
    LogLine("Remote bomb tapped");
    if (IsLive(LiveBomb)) {
        HearFinishedShots(false);
        // LiveBomb is passed by reference and cleared inside, so the callee must not read its
        // parameter after that.
        OnProjectileFinished(LiveBomb);
        return;
    }
    if (!TryUse(true)) return;
    HearFinishedShots(true);
    PlayFireAnimation();
    LiveBomb = CreateProjectile();
    if (!IsLive(LiveBomb)) return;
    LiveBomb->Launch();
    ParentProjectile(LiveBomb->get_transform());
    LogLine("Remote bomb laid, shot " + std::to_string(LiveBomb->ShotId));
}

ScriptRef<AddoProjectile> RemoteBombWeapon::CreateProjectile() {
    // FireAtAim has already ruled this out; the test holds the one-bomb rule for other callers.
    if (IsLive(LiveBomb)) {
        LogLine("Remote bomb: one bomb at a time");
        return nullptr;
    }
    return WeaponBehaviour::CreateProjectile();
}

bool RemoteBombWeapon::OnTouchHit(Vector3, OrvexEngine::RaycastHit) { return false; }

void RemoteBombWeapon::OnProjectileFinished(const ScriptRef<AddoProjectile>& projectile) {
    // Drops reports about other shots, and a second report about the same bomb, as LiveBomb is
    // empty by then.
    if (!IsLive(LiveBomb) || projectile != LiveBomb) return;
    HearFinishedShots(false);
    const ScriptRef<OrvexEngine::Transform> bomb = LiveBomb->get_transform();
    Explode(bomb->get_position(), bomb->get_rotation(), LiveBomb->ShotId);
    // LiveBomb is cleared before OnHitTarget, so if that call reports the shot as finished, the
    // guard above prevents a second explosion. The local reference keeps the bomb at hand for the
    // call.
    const ScriptRef<AddoProjectile> detonated = LiveBomb;
    LiveBomb = nullptr;
    detonated->OnHitTarget(nullptr);
    Charges = MaxCharges;
}

void RemoteBombWeapon::OnEnemyDamaged(const ScriptRef<BoomsicleExplosionProjectile>& explosion, const ScriptRef<EnemyBehavior>& enemy,
                                      int32_t value) {
    LogLine("Remote bomb explosion damaged an enemy, hit value " + std::to_string(value));
    if (ChainEnds(value)) {
        LogLine("Remote bomb chain ends at level " + std::to_string(Level));
        return;
    }
    const ScriptRef<BoomsicleExplosionProjectile> next =
        Explode(enemy->get_transform()->get_position(), Quaternion::get_identity(), explosion->ShotId);
    // One more than the hit that caused it, so each link of the chain moves nearer to the level's
    // limit.
    if (IsLive(next)) next->HitValue = value + 1;
}

// At level 1 the limit is 3: hit values 1 and 2 lead to another explosion and 3 ends the chain,
// while at level 0 a value of 1 already ends it. A level outside 0 to 2 has no limit here and
// gives false.
bool RemoteBombWeapon::ChainEnds(int32_t value) {
    return Level >= 0 && Level < static_cast<int32_t>(std::size(kChainLimits)) && value >= kChainLimits[Level];
}

// Gives null when there is no pool or prefab, or when the spawned object carries no explosion
// component. OnProjectileFinished ignores the result, so the bomb still ends and the charges still
// return.
ScriptRef<BoomsicleExplosionProjectile> RemoteBombWeapon::Explode(Vector3 at, Quaternion rotation, int32_t shotId) {
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    if (!pool || !IsLive(ExplosionPrefab)) return nullptr;
    const ScriptRef<OrvexEngine::Transform> made = pool->Spawn(ExplosionPrefab->get_transform(), at, rotation);
    const ScriptRef<BoomsicleExplosionProjectile> explosion =
        IsLive(made) ? made->GetComponentInChildren<BoomsicleExplosionProjectile>() : nullptr;
    if (!IsLive(explosion)) return nullptr;
    // Set before Launch, so the explosion already has its shot number when it starts.
    explosion->ShotId = shotId;
    explosion->Launch();
    return explosion;
}

void RemoteBombWeapon::OnFired() { SoundManager::PlaySound(kBombSound, ""_s); }

void RemoteBombWeapon::Initialise() {
    WeaponBehaviour::Initialise();
    // Set after the base has run, so the base cannot overwrite it.
    WeaponId = Name<Names::kRemoteBombWeaponId>();
}

}  // namespace Game

ORVEX_REGISTER(Game::RemoteBombWeapon, Game::kGameImage, "", "RemoteBombWeapon") {
    c.field(ORVEX_FIELD(Public, ExplosionPrefab)).field(ORVEX_FIELD(Public, ExtraExplosionPrefab)).field(ORVEX_FIELD(Public, LiveBomb))
     .field(ORVEX_FIELD(Public, TapDebounce)).field(ORVEX_FIELD(Public, LastTapTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CreatePool)).method(ORVEX_METHOD(Public, PoolPreloadSize))
     .method(ORVEX_METHOD(Public, Tick)).method(ORVEX_METHOD(Public, AddCharges), {"n"}).method(ORVEX_METHOD(Public, AddCharge))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, FireAtAim))
     .method(ORVEX_METHOD(Public, CreateProjectile)).method(ORVEX_METHOD(Public, OnTouchHit), {"point", "hit"})
     .method(ORVEX_METHOD(Public, OnProjectileFinished), {"projectile"})
     .method(ORVEX_METHOD(Public, OnFired)).method(ORVEX_METHOD(Public, Initialise))
     .method(ORVEX_METHOD(Public, OnEnemyDamaged), {"explosion", "enemy", "value"});
}
