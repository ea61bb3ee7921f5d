/*
 * Hangs the effect under a target, waits out its lifetime in a coroutine, then puts it back under
 * its former parent and returns it to the pool.
 */
#include "Managed/Game/ExplosionEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ExplosionEffect::ctor() { Lifetime = 1.0f; }

void ExplosionEffect::AttachTo(const ScriptRef<OrvexEngine::Transform>& target) {
    RestartLifetime();
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    // Read before the parent changes, or the target itself would be saved as the place to return
    // to.
    SavedParent = own->get_parent();
    AttachedTo = target;
    own->set_parent(target);
}

// Riding on what it hit, it goes off with it, and a switched-off object's coroutines stop: back on,
// it waits its lifetime again rather than staying there for good.
void ExplosionEffect::OnEnable() {
    if (IsLive(AttachedTo)) RestartLifetime();
}

// Stopping the old wait first leaves a single one running. With a lifetime of 1 second, a restart
// at 0.6 moves the end to 1.6; the old wait would have ended it at 1.
void ExplosionEffect::RestartLifetime() {
    StopCoroutine(Name<Names::kLifetimeRoutine>());
    StartCoroutine(Name<Names::kLifetimeRoutine>());
}

Enumerator ExplosionEffect::LifetimeRoutine() {
    auto wait = New<OrvexEngine::WaitForSeconds>(Lifetime);
    co_yield wait;
    if (IsLive(SavedParent)) get_transform()->set_parent(SavedParent);
    // Forgotten before the despawn, so that when the pooled object is switched on again, OnEnable
    // finds no target and starts no wait.
    AttachedTo = nullptr;
    if (const ScriptRef<Plugins::SpawnPool> pool = GamePool()) pool->Despawn(get_transform());
}

}  // namespace Game

ORVEX_REGISTER(Game::ExplosionEffect, Game::kGameImage, "", "ExplosionEffect") {
    c.field(ORVEX_FIELD(Public, SavedParent)).field(ORVEX_FIELD(Public, AttachedTo)).field(ORVEX_FIELD(Public, Lifetime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, AttachTo), {"target"})
     .method(ORVEX_METHOD(Private, LifetimeRoutine)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, RestartLifetime));
}
