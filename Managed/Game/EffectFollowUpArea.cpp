/*
 * Places an area that hands an effect to enemies entering its trigger and returns itself to the
 * projectile pool when its lifetime is over. `Begin` positions it and starts the lifetime
 * coroutine; meanwhile each trigger entry may spawn an effect from the same pool and attach it to
 * the enemy.
 */
#include "Managed/Game/EffectFollowUpArea.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Random;

void EffectFollowUpArea::ctor() {
    Lifetime = 5.0f;
    Chance = 1.0f;
    ChainChance = 1.0f;
    Duration = 5.0f;
    Reach = 20.0f;
    Pause = 0.3f;
}

// The position and secondary prefab are set before the coroutine starts, and `Lifetime` should be
// too, since the coroutine reads it to fix its wait.
void EffectFollowUpArea::Begin(OrvexEngine::Vector3 position, const ScriptRef<OrvexEngine::Transform>& secondary) {
    get_transform()->set_position(position);
    SecondaryPrefab = secondary;
    StartCoroutine(Name<Names::kFollowUpLifetimeRoutine>());
}

void EffectFollowUpArea::OnEnemyEnter(const ScriptRef<OrvexEngine::Component>& other) {
    // The enemy component is looked up on the parent of the object that entered, so a collider
    // without a parent is ignored.
    const ScriptRef<OrvexEngine::Transform> parent = other->get_transform()->get_parent();
    if (!IsLive(parent)) return;
    const ScriptRef<EnemyBehavior> enemy = parent->get_gameObject()->GetComponent<EnemyBehavior>();
    if (!IsLive(enemy) || enemy->IsOutOfPlay()) return;
    // The roll comes before the active check, so it uses up a random number even for an inactive
    // enemy. A `Chance` of 0.25 accepts rolls up to and including 0.25.
    if (!(Random::get_value() <= Chance) || !parent->get_gameObject()->get_activeSelf()) return;
    const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    // A missing pool, prefab or component turns into null down this chain, and then nothing is
    // attached.
    const ScriptRef<OrvexEngine::Transform> made = pool && IsLive(EffectPrefab) ? pool->SpawnAtOrigin(EffectPrefab) : nullptr;
    const ScriptRef<EffectProjectile> effect = IsLive(made) ? made->GetComponent<EffectProjectile>() : nullptr;
    // A second, separate roll decides the last argument, and is made only when there is an effect
    // to attach.
    if (IsLive(effect)) effect->Attach(enemy, Duration, SecondaryPrefab, Random::get_value() <= ChainChance);
}

void EffectFollowUpArea::DespawnSelf() {
    // Without a pool this does nothing and the area stays.
    if (const ScriptRef<Plugins::SpawnPool> pool = ProjectilePool()) pool->Despawn(get_transform());
}

Enumerator EffectFollowUpArea::LiveOut() {
    const float seconds = DueDelay(Lifetime, [&] { return "EffectFollowUpArea " + ToUtf8(get_gameObject()->get_name()) + ": its lifetime"; });
    auto lifetime = New<OrvexEngine::WaitForSeconds>(seconds);
    co_yield lifetime;
    DespawnSelf();
    // An empty reference is yielded after the despawn, so the coroutine has one more suspension
    // before it ends.
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

void EffectFollowUpArea::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { OnEnemyEnter(other); }

}  // namespace Game

ORVEX_REGISTER(Game::EffectFollowUpArea, Game::kGameImage, "", "EffectFollowUpArea") {
    c.field(ORVEX_FIELD(Public, EffectPrefab)).field(ORVEX_FIELD(Public, SecondaryPrefab)).field(ORVEX_FIELD(Public, Lifetime))
     .field(ORVEX_FIELD(Public, Chance)).field(ORVEX_FIELD(Public, ChainChance)).field(ORVEX_FIELD(Public, Duration))
     .field(ORVEX_FIELD(Public, Reach)).field(ORVEX_FIELD(Public, Pause))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Begin), {"position", "secondary"}).method(ORVEX_METHOD(Public, OnEnemyEnter), {"other"})
     .method(ORVEX_METHOD(Public, DespawnSelf)).method(ORVEX_METHOD(Private, LiveOut))
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
