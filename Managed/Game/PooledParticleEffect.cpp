/*
 * Ends a pooled particle effect in one of two ways: a repeated check that finds no live particles,
 * or a timer when a lifetime is set. Both coroutines lead to Despawn, and the Despawned flag,
 * cleared at each enable, lets just the first call through, so one use of the effect is not handed
 * back twice.
 */
#include "Managed/Game/PooledParticleEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PooledParticleEffect::ctor() {
    PoolName = ScriptString::FromUtf8(Names::kGamePool);
    StopWithChildren = true;
}

void PooledParticleEffect::OnEnable() {
    Despawned = false;
    if (!IsLive(Particles)) Particles = get_particleSystem();
    ParticleAutoRelease::OnEnable();
    // Written after the base's OnEnable, so whatever that leaves in the flag, the check below
    // starts out ending in Despawn rather than in plain deactivation.
    OnlyDeactivate = false;
    // A lifetime of 0 means no timer; the effect then lasts as long as its particles.
    if (Lifetime != 0) StartCoroutine(Name<Names::kLifetimeRoutine>());
}

Enumerator PooledParticleEffect::WaitForParticles() {
    while (true) {
        auto wait = New<OrvexEngine::WaitForSeconds>(kParticleCheckInterval);
        co_yield wait;
        // Passing true counts child systems as well, so the effect stays until the last child has
        // finished. A lost particle system counts as finished.
        if (IsLive(Particles) && Particles->IsAlive(true)) continue;
        if (OnlyDeactivate) get_gameObject()->SetActive(false);
        else Despawn();
        co_return;
    }
}

Enumerator PooledParticleEffect::LifetimeRoutine() {
    if (Despawned) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    auto wait = New<OrvexEngine::WaitForSeconds>(Lifetime);
    co_yield wait;
    Despawn();
}

void PooledParticleEffect::Despawn() {
    if (Despawned) return;
    // Set before the pool is called, so a call that comes back in here during the despawn returns
    // at once.
    Despawned = true;
    if (ClearOnDespawn && IsLive(Particles)) {
        Particles->Clear(true);
        Particles->Stop(StopWithChildren);
    }
    LogLine("Effect back to its pool: " + ToUtf8(get_name()));
    if (const ScriptRef<Plugins::SpawnPool> pool = FindPool(PoolName.Get())) pool->Despawn(get_transform());
    // Stops whichever coroutine is still waiting, so a timer from this use cannot cut the next one
    // short.
    StopRoutines();
}

void PooledParticleEffect::StopRoutines() { StopAllCoroutines(); }

}  // namespace Game

ORVEX_REGISTER(Game::PooledParticleEffect, Game::kGameImage, "", "PooledParticleEffect") {
    c.field(ORVEX_FIELD(Public, PoolName)).field(ORVEX_FIELD(Public, Particles)).field(ORVEX_FIELD(Public, ClearOnDespawn))
     .field(ORVEX_FIELD(Public, StopWithChildren)).field(ORVEX_FIELD(Public, Lifetime)).field(ORVEX_FIELD(Public, Despawned))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, WaitForParticles)).method(ORVEX_METHOD(Public, OnEnable))
     .method(ORVEX_METHOD(Public, Despawn)).method(ORVEX_METHOD(Public, StopRoutines))
     .method(ORVEX_METHOD(Private, LifetimeRoutine));
}
