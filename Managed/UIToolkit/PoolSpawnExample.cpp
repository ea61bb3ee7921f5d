/*
 * Start launches two independent coroutines. SpawnRow fills a row from one pool and then hands
 * that pool to ClearRow, which empties it; PlayEffects shows an emitter three times from a second
 * named pool. The two chains share no fields they write, and each moves on by yielding waits, so
 * their steps interleave.
 */
#include "Managed/UIToolkit/PoolSpawnExample.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using IEnumerator = System::Collections::IEnumerator;

void PoolSpawnExample::ctor() {
    spawnAmount = 50;
    spawnInterval = 0.25f;
}

void PoolSpawnExample::Start() {
    StartCoroutine(ScriptRef<IEnumerator>(SpawnRow().TakeObject()));
    StartCoroutine(ScriptRef<IEnumerator>(PlayEffects().TakeObject()));
}

Enumerator PoolSpawnExample::SpawnRow() {
    // Fetched once and passed on to ClearRow, so the pool that was filled is the one cleared even
    // if poolName changes meanwhile.
    ScriptRef<Plugins::SpawnPool> pool = Plugins::PoolRegistry::get_Pools()->get_Item(poolName);
    for (int32_t count = spawnAmount; count > 0; --count) {
        ScriptRef<Transform> instance = pool->SpawnAtOrigin(prefab);
        // The row starts at x 2: with 50 instances, count 50 gives 52 - 50 = 2 and count 1 gives
        // 51.
        instance->set_localPosition(Vector3(float(spawnAmount + 2 - count), 0, 0));
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(spawnInterval);
        co_yield wait;
    }
    // ClearRow runs as a coroutine of its own, so this one can finish without waiting for it.
    StartCoroutine(ScriptRef<IEnumerator>(ClearRow(pool).TakeObject()));
    ScriptRef<ScriptObject> nextFrame;
    // A null yield waits for the next frame rather than for a set time.
    co_yield nextFrame;
}

Enumerator PoolSpawnExample::ClearRow(ScriptRef<Plugins::SpawnPool> pool) {
    OrvexEngine::Debug::Log(ScriptRef<ScriptObject>(pool->ToString().Get()));
    // This runs until the pool's whole spawned list is empty, so instances that others took from
    // the same pool go too, not just the row.
    while (pool->spawned->get_Count() > 0) {
        // Newest first, by an index worked out afresh after each wait.
        pool->Despawn(pool->spawned->get_Item(pool->spawned->get_Count() - 1));
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(spawnInterval);
        co_yield wait;
    }
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

// The second effect waits until the first, with its children, has no particles left.
Enumerator PoolSpawnExample::PlayEffects() {
    ScriptRef<Plugins::SpawnPool> pool = Plugins::PoolRegistry::get_Pools()->get_Item(effectPoolName);
    ScriptRef<Transform> place = effectPrefab->get_transform();
    // Position and rotation are read once from the prefab's own transform, and all three emissions
    // use them.
    const Vector3 position = place->get_position();
    const OrvexEngine::Quaternion rotation = place->get_rotation();
    ScriptRef<OrvexEngine::ParticleSystem> effect = pool->SpawnEmitter(effectPrefab, position, rotation);
    // Checked only every 3 seconds: an effect that lasts 4 is found alive at 0 and 3 and gone at
    // 6, when the second one starts.
    while (effect->IsAlive(true)) {
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(3.0f);
        co_yield wait;
    }
    effect = pool->SpawnEmitter(effectPrefab, position, rotation);
    ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(3.0f);
    co_yield wait;
    // The second effect is sent back by hand after 3 seconds, whether or not its particles are
    // gone.
    pool->Despawn(effect->get_transform());
    wait = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield wait;
    // The third effect is not tracked here; the coroutine ends with its emission.
    pool->SpawnEmitter(effectPrefab, position, rotation);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::PoolSpawnExample, UIToolkit::kUIToolkitImage, "", "PoolSpawnExample") {
    c.field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, effectPoolName))
     .field(ORVEX_FIELD(Public, effectPrefab)).field(ORVEX_FIELD(Public, spawnAmount)).field(ORVEX_FIELD(Public, spawnInterval))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, SpawnRow)).method(ORVEX_METHOD(Private, ClearRow), {"pool"})
     .method(ORVEX_METHOD(Private, PlayEffects));
}
