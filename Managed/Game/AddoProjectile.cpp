/*
 * Carries a pooled projectile through its life: Activate gives it a new shot id, Launch starts its
 * expiry timer, and a hit or an expiry ends it through Despawn and EndShot, which hand it back to
 * the pool. The Active flag makes that ending happen once per shot. Shot ids and hit counts sit in
 * static collections shared by all projectiles, and RegisterHit counts under the current ShotId,
 * so Activate has to come before the first hit. Movement is left to UpdateMotion, which does
 * nothing here.
 */
#include "Managed/Game/AddoProjectile.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kLaunchSound = 0;

// Creates only what is absent, so existing counts are kept. The methods that touch the collections
// call this first, as nothing else needs to have set them up.
void EnsureShotRegistry() {
    using Game::AddoProjectile;
    if (!AddoProjectile::Shots) AddoProjectile::Shots = New<System::List<int32_t>>();
    if (!AddoProjectile::ShotHitCounts) AddoProjectile::ShotHitCounts = New<System::Dictionary<int32_t, int32_t>>();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void AddoProjectile::ctor() {
    BaseName = ""_s;
    Damage = 1.0f;
    Speed = 0.1f;
    RehitDelay = 0.3f;
    Lifetime = 5.0f;
}

// Silent for an inactive projectile, so ending the same shot twice raises the event once.
void AddoProjectile::RaiseFinished() {
    if (Finished && Active) RaiseEvent(Finished, ScriptRef<AddoProjectile>(this));
}

void AddoProjectile::Despawn() { EndShot(get_transform()); }

void AddoProjectile::EndShot(const ScriptRef<OrvexEngine::Transform>& ownRoot) {
    // Has to come before Active is cleared, because RaiseFinished tests that flag.
    RaiseFinished();
    // Checked after the event on purpose of order: a handler that ends this shot itself has
    // already cleared the flag, and going on would return the object to the pool twice.
    if (!Active) return;
    Active = false;
    // Stops and clears the particles, those of child systems included, so none are left to show
    // when the instance is used again.
    if (IsLive(Trail)) {
        Trail->Stop(true);
        Trail->Clear(true);
    }
    // A live DespawnRoot goes back in place of the projectile's own transform, for a projectile
    // that is part of a larger pooled object.
    ReturnToPool(IsLive(DespawnRoot) ? DespawnRoot : ownRoot);
}

void AddoProjectile::ReturnToPool(const ScriptRef<OrvexEngine::Transform>& root) {
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    if (!pool) return;
    root->set_parent(pool->get_group());
    pool->Despawn(root);
}

void AddoProjectile::OnHitTarget(const ScriptRef<EnemyBehavior>& target) {
    // The target may be gone by the time the projectile arrives. The shot then ends without being
    // counted as a hit.
    if (!IsLive(target)) {
        Expire();
        return;
    }
    // Counted before the despawn, so ShotHit handlers run while the projectile is still active and
    // before Finished is raised.
    RegisterHit();
    Despawn();
}

void AddoProjectile::Expire() { Despawn(); }

void AddoProjectile::UpdateMotion() {}

// The target is ignored here: each one takes the same damage.
float AddoProjectile::GetDamage(const ScriptRef<EnemyBehavior>&) { return Damage; }

float AddoProjectile::get_Damage() { return Damage; }

void AddoProjectile::RaiseLaunched() {
    if (Launched) RaiseEvent(Launched, ScriptRef<AddoProjectile>(this));
}

// Active is set before Launched is raised, so handlers see a live shot. The expiry is scheduled by
// method name, Lifetime seconds ahead, 5 by default. No shot id is assigned here.
void AddoProjectile::Launch() {
    Active = true;
    if (SoundManager::Exists()) SoundManager::PlaySound(kLaunchSound, ""_s);
    Invoke(Name<Names::kProjectileExpiryMethod>(), Lifetime);
    RaiseLaunched();
}

void AddoProjectile::Activate() {
    if (IsLive(Trail)) {
        // Cleared before playing and set back to time 0, so a reused trail starts empty.
        Trail->Clear(true);
        Trail->Play(true);
        Trail->set_time(0.0f);
    }
    Active = true;
    // A fresh id per activation keeps a reused instance from adding to the hits of its previous
    // shot.
    ShotId = NextShotId();
}

// Called when the pool takes the instance back. Otherwise a shot launched at 0 s that hits at 1 s
// and is reused at 2 s would still be ended by the old timer at 5 s, only 3 s into its new flight.
void AddoProjectile::CancelExpiry() { CancelInvoke(Name<Names::kProjectileExpiryMethod>()); }

void AddoProjectile::MakeNameUnique() {
    const std::string time = ToUtf8(System::Single::ToString(OrvexEngine::Time::get_time()));
    // Built from BaseName and not from the current name, so a repeated call replaces the old time
    // and does not append a second one.
    get_gameObject()->set_name(ScriptString::FromUtf8(ToUtf8(BaseName) + time));
}

void AddoProjectile::ApplyTag() { get_gameObject()->set_tag(Name<Names::kProjectileTag>()); }

// Runs in Awake, before Start renames the object; read later, the name would already carry the
// time. Trail stays null without a particle system, hence the IsLive checks elsewhere.
void AddoProjectile::CacheComponents() {
    Trail = get_gameObject()->GetComponent<OrvexEngine::ParticleSystem>();
    BaseName = get_gameObject()->get_name();
}

bool AddoProjectile::IsActive() { return Active; }

float AddoProjectile::RehitDeadline() { return OrvexEngine::Time::get_time() + RehitDelay; }

void AddoProjectile::RegisterHit() {
    EnsureShotRegistry();
    int32_t count = 0;
    // An id without an entry leaves count at 0, so its first hit is stored as 1.
    ShotHitCounts->TryGetValue(ShotId, count);
    ShotHitCounts->set_Item(ShotId, ++count);
    // The count is already stored by now; without listeners only the log line and the event are
    // skipped.
    if (!ShotHit) return;
    LogLine("Shot hit count " + std::to_string(count) + " so far");
    RaiseEvent(ShotHit, count, ScriptRef<AddoProjectile>(this));
}

int32_t AddoProjectile::NextShotId() {
    EnsureShotRegistry();
    // Raised before use, so the first id after a reset is 1.
    ++ShotCounter;
    Shots->Add(ShotCounter);
    ShotHitCounts->set_Item(ShotCounter, 0);
    return ShotCounter;
}

// Numbering starts again at 1, so this belongs at a point with no shots in flight: an older shot
// with id 1 would add its hits to the new shot 1.
void AddoProjectile::ResetShotRegistry() {
    Shots = New<System::List<int32_t>>();
    ShotHitCounts = New<System::Dictionary<int32_t, int32_t>>();
    ShotCounter = 0;
}

void AddoProjectile::Awake() { CacheComponents(); }

// The engine runs Start once per instance and not on each reuse from the pool, so tag and name are
// set a single time.
void AddoProjectile::Start() {
    ApplyTag();
    MakeNameUnique();
}

void AddoProjectile::Update() { UpdateMotion(); }

// The pool's return of this instance.
void AddoProjectile::OnDespawned() { CancelExpiry(); }

}  // namespace Game

ORVEX_REGISTER(Game::AddoProjectile::ShotHandler, Game::kGameImage, "", "ShotHandler") { c.nestedIn<Game::AddoProjectile>(); }
ORVEX_REGISTER(Game::AddoProjectile::ShotHitHandler, Game::kGameImage, "", "ShotHitHandler") { c.nestedIn<Game::AddoProjectile>(); }

// Launch and CancelExpiry address the expiry method by name, so a method they name has to be
// registered here.
ORVEX_REGISTER(Game::AddoProjectile, Game::kGameImage, "", "AddoProjectile") {
    c.field(ORVEX_FIELD(Public, Owner)).field(ORVEX_FIELD(Public, Trail)).field(ORVEX_FIELD(Public, BaseName))
     .field(ORVEX_FIELD(Public, DespawnRoot)).field(ORVEX_FIELD(Public, ShotId)).field(ORVEX_FIELD(Public, Damage))
     .field(ORVEX_FIELD(Public, Speed)).field(ORVEX_FIELD(Public, RehitDelay)).field(ORVEX_FIELD(Public, Lifetime))
     .field(ORVEX_FIELD(Public, Active))
     .field(ORVEX_FIELD(Public, Shots)).field(ORVEX_FIELD(Public, ShotHitCounts)).field(ORVEX_FIELD(Public, ShotCounter))
     .event(ORVEX_STATIC_EVENT_OF(Public, Launched)).event(ORVEX_STATIC_EVENT_OF(Public, Finished))
     .event(ORVEX_STATIC_EVENT_OF(Public, ShotHit))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, RaiseFinished)).method(ORVEX_METHOD(Public, Despawn))
     .method(ORVEX_METHOD(Public, OnHitTarget), {"target"}).method(ORVEX_METHOD(Public, Expire))
     .method(ORVEX_METHOD(Public, UpdateMotion)).method(ORVEX_METHOD(Public, GetDamage), {"target"})
     .method(ORVEX_METHOD(Public, get_Damage))
     .method(ORVEX_METHOD(Public, RaiseLaunched)).method(ORVEX_METHOD(Public, Launch))
     .method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, CancelExpiry))
     .method(ORVEX_METHOD(Public, MakeNameUnique)).method(ORVEX_METHOD(Public, ApplyTag))
     .method(ORVEX_METHOD(Public, CacheComponents))
     .method(ORVEX_METHOD(Public, IsActive)).method(ORVEX_METHOD(Public, RehitDeadline))
     .method(ORVEX_METHOD(Public, RegisterHit)).method(ORVEX_STATIC_METHOD(Public, NextShotId))
     .method(ORVEX_STATIC_METHOD(Public, ResetShotRegistry))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnDespawned));
}
