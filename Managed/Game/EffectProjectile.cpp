/*
 * Holds an enemy inside a spinning effect until a timer or a caller releases it, then returns the
 * effect to the projectile pool. Attach takes the enemy and starts the timer, Release frees it,
 * and Finish runs two seconds later to hand the instance back. Attach and Finish also report the
 * start and end of the effect to the game flow, so the two belong together. Instances are reused,
 * so the references to the enemy and the secondary effect are cleared on the way out, while the
 * secondary prefab is static and shared.
 */
#include "Managed/Game/EffectProjectile.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EffectFollowUpArea.h"
#include "Managed/Game/EffectSnap.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Transform;

// An instance of the prefab from the projectile pool, placed as `at`.
ScriptRef<Transform> SpawnAt(const ScriptRef<Transform>& prefab, const ScriptRef<Transform>& at) {
    // Gives null when there is no pool, so the result has to be tested before use.
    const ScriptRef<Plugins::SpawnPool> pool = Game::ProjectilePool();
    return pool ? pool->Spawn(prefab, at->get_position(), at->get_rotation()) : nullptr;
}

void Despawn(const ScriptRef<Transform>& instance) {
    if (const ScriptRef<Plugins::SpawnPool> pool = Game::ProjectilePool()) pool->Despawn(instance);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Random;

void EffectProjectile::ctor() {
    SpinRange = 10.0f;
    ReleaseFactor = 1.0f;
}

void EffectProjectile::Attach(const ScriptRef<EnemyBehavior>& enemy, float duration, const ScriptRef<Transform>& secondary,
                              bool spawnFollowUp) {
    if (!IsLive(enemy)) {
        LogWarningLine("Capture effect attached to no enemy: back to the pool");
        Despawn(get_transform());
        return;
    }
    GameFlowController::EffectStarted();
    SpawnFollowUp = spawnFollowUp;
    // The first live prefab handed in serves every instance; a later `secondary` is ignored for as
    // long as the shared one lives.
    if (!IsLive(SharedSecondaryPrefab)) SharedSecondaryPrefab = secondary;
    Enemy = enemy;
    const ScriptRef<Transform> held = enemy->get_transform();
    enemy->SendMessage(Name<Names::kEffectHoldMessage>(), nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    if (IsLive(Renderer)) Renderer->set_enabled(true);
    if (IsLive(Holder)) {
        // The mount moves before the enemy is parented: moved afterwards, it would carry the enemy
        // along and keep the gap between them. Under Holder the enemy turns with the spin.
        if (const ScriptRef<Transform> mount = Holder->get_parent()) mount->set_position(held->get_position());
        held->set_parent(Holder);
    }
    if (IsLive(Collider)) Collider->set_enabled(true);
    // A hold that never came due kept the enemy frozen and its death waiting, and its wave open.
    const float hold = DueDelay(duration, [&] { return "Capture effect on " + ToUtf8(enemy->get_gameObject()->get_name()) + ": its hold"; });
    // A zero hold releases within this call, so the enemy is already free when the secondary
    // effect below is spawned; `held` still gives its place.
    if (hold != 0.0f) Invoke(Name<Names::kEffectReleaseMethod>(), hold);
    else Release();
    if (IsLive(SharedSecondaryPrefab)) {
        const ScriptRef<Transform> made = SpawnAt(SharedSecondaryPrefab, held);
        Snap = IsLive(made) ? made->GetComponent<EffectSnap>() : nullptr;
        if (IsLive(Snap)) Snap->SnapTo(held);
    }
}

void EffectProjectile::Release() {
    DespawnSnap();
    // After an early release the timer is still pending and would call Release a second time.
    CancelInvoke(Name<Names::kEffectReleaseMethod>());
    if (IsLive(ReleaseParticles)) ReleaseParticles->Play();
    if (IsLive(Renderer)) Renderer->set_enabled(false);
    if (IsLive(Enemy)) {
        Enemy->SendMessage(Name<Names::kEffectResumeMessage>(), nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
        const ScriptRef<WorldSettings> world = WorldSettings::Instance();
        // The enemy must leave Holder before this instance is pooled, or it would stay the child
        // of a despawned effect. Without world settings it goes to the scene root.
        Enemy->get_transform()->set_parent(world ? world->get_transform() : nullptr);
        Enemy = nullptr;
    }
    if (IsLive(Collider)) Collider->set_enabled(false);
    // The renderer and collider are already off; the delay leaves the particles time to play
    // before the instance is despawned.
    Invoke(Name<Names::kEffectFinishMethod>(), kFinishDelay);
}

void EffectProjectile::ReleaseWithReward() {
    if (EffectApplied) {
        LogLine("Capture effect applied");
        RaiseEvent(EffectApplied);
    }
    // Scaling has to come before Release, which clears Enemy and would leave nothing to scale.
    if (IsLive(Enemy)) Enemy->ScaleReward(ReleaseFactor);
    SpawnFollowUpArea();
    Release();
}

void EffectProjectile::RewardedRelease() { ReleaseWithReward(); }
void EffectProjectile::ReleaseForReward() { ReleaseWithReward(); }

void EffectProjectile::Finish() {
    Enemy = nullptr;
    Despawn(get_transform());
    // Does nothing when Release has already cleared Snap; after a zero hold it removes the
    // secondary effect that Attach spawned once the enemy was free.
    DespawnSnap();
    GameFlowController::EffectEnded();
}

void EffectProjectile::DespawnSnap() {
    if (!IsLive(Snap)) return;
    Despawn(Snap->get_transform());
    Snap = nullptr;
}

// Needs both the flag from Attach and a live prefab. The area is spawned at the origin and learns
// this effect's position through Begin, along with the shared secondary prefab.
void EffectProjectile::SpawnFollowUpArea() {
    if (!SpawnFollowUp || !IsLive(FollowUpPrefab)) return;
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    const ScriptRef<Transform> made = pool ? pool->SpawnAtOrigin(FollowUpPrefab) : nullptr;
    const ScriptRef<EffectFollowUpArea> area = IsLive(made) ? made->GetComponent<EffectFollowUpArea>() : nullptr;
    if (IsLive(area)) area->Begin(get_transform()->get_position(), SharedSecondaryPrefab);
}

void EffectProjectile::Awake() {
    // With a renderer present, its transform replaces whatever Holder was set to before.
    if (IsLive(Renderer)) Holder = Renderer->get_transform();
}

void EffectProjectile::Start() {
    if (IsLive(Holder)) Holder->set_rotation(Random::get_rotation());
    // Each axis draws its own rate in degrees per second, from -10 to 10 with the default range.
    SpinX = Random::Range(-SpinRange, SpinRange);
    SpinY = Random::Range(-SpinRange, SpinRange);
    SpinZ = Random::Range(-SpinRange, SpinRange);
}

void EffectProjectile::Update() {
    if (!IsLive(Holder)) return;
    const float dt = OrvexEngine::Time::get_deltaTime();
    // Scaled by the frame time to keep the speed independent of the frame rate: a rate of 10 and a
    // frame of 0.02 s turn the axis by 0.2 degrees.
    Holder->Rotate(OrvexEngine::Vector3(SpinX, SpinY, SpinZ) * dt, OrvexEngine::Space::Self);
}

}  // namespace Game

ORVEX_REGISTER(Game::EffectProjectile, Game::kGameImage, "", "EffectProjectile") {
    c.field(ORVEX_FIELD(Public, Enemy)).field(ORVEX_FIELD(Public, Renderer)).field(ORVEX_FIELD(Public, Collider))
     .field(ORVEX_FIELD(Public, ReleaseParticles)).field(ORVEX_FIELD(Public, Holder)).field(ORVEX_FIELD(Public, FollowUpPrefab))
     .field(ORVEX_FIELD(Public, Snap)).field(ORVEX_FIELD(Public, SpinX)).field(ORVEX_FIELD(Public, SpinY))
     .field(ORVEX_FIELD(Public, SpinZ)).field(ORVEX_FIELD(Public, SpinRange)).field(ORVEX_FIELD(Public, ReleaseFactor))
     .field(ORVEX_FIELD(Public, SpawnFollowUp)).field(ORVEX_FIELD(Public, SharedSecondaryPrefab))
     .event(ORVEX_STATIC_EVENT_OF(Public, EffectApplied))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Attach), {"enemy", "duration", "secondary", "spawnFollowUp"})
     .method(ORVEX_METHOD(Public, Release)).method(ORVEX_METHOD(Public, ReleaseWithReward))
     .method(ORVEX_METHOD(Public, RewardedRelease)).method(ORVEX_METHOD(Public, ReleaseForReward))
     .method(ORVEX_METHOD(Public, Finish)).method(ORVEX_METHOD(Public, DespawnSnap)).method(ORVEX_METHOD(Public, SpawnFollowUpArea))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
