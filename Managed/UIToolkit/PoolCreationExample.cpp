/*
 * Start creates the pool, places its group under this object, configures a prefab pool and adds
 * it, then starts Spawner. Spawner lays out the row one instance per interval and, when done,
 * starts Despawner, which empties the same pool. Both coroutines depend on the pool field and the
 * prefab settings made in Start.
 */
#include "Managed/UIToolkit/PoolCreationExample.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Plugins::PoolRegistry;

void PoolCreationExample::ctor() {
    poolName = "Created"_s;
    spawnAmount = 50;
    spawnInterval = 0.25f;
}

void PoolCreationExample::Start() {
    pool = PoolRegistry::get_Pools()->Create(poolName);
    ScriptRef<Transform> group = pool->get_group();
    // The parent is set first because the local position and rotation that follow are meant
    // relative to it.
    group->set_parent(get_transform());
    group->set_localPosition(Vector3(1.5f, 0, 0));
    group->set_localRotation(Quaternion::get_identity());

    // Configured before it joins the pool, so its preload already keeps the limit.
    ScriptRef<Plugins::PrefabPool> prefabPool = New<Plugins::PrefabPool>(prefab);
    prefabPool->preloadCount = 5;
    prefabPool->cullEnabled = true;
    prefabPool->cullThreshold = 10;
    prefabPool->cullIntervalSeconds = 1;
    prefabPool->limitEnabled = true;
    // Together with recycleOldest this keeps at most five instances out: the sixth spawn takes
    // over the first one instead of failing.
    prefabPool->limitCount = 5;
    prefabPool->recycleOldest = true;
    pool->CreatePrefabPool(prefabPool);

    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(Spawner().TakeObject()));

    // The Shapes pool and its Cube prefab are not made here, so both must exist by the time this
    // Start runs.
    ScriptRef<Plugins::SpawnPool> shapes = PoolRegistry::get_Pools()->get_Item("Shapes"_s);
    ScriptRef<Transform> byName = shapes->SpawnAtOrigin(shapes->prefabsByName->get_Item("Cube"_s));
    byName->set_name("Spawned from the Shapes pool by name"_s);
}

Enumerator PoolCreationExample::Spawner() {
    // An amount of zero or less skips the loop and goes straight to Despawner.
    for (int32_t count = spawnAmount; count > 0; --count) {
        ScriptRef<Transform> instance = pool->Spawn(prefab, Vector3::get_zero(), Quaternion::get_identity());
        // The place counts up while count runs down: with 50, count 50 gives x 0 and count 1 gives
        // x 49. With the limit of five, the row ends as the instances at 45 to 49.
        instance->set_localPosition(Vector3(float(spawnAmount - count), 0, 0));
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(spawnInterval);
        co_yield wait;
    }
    // Started only after the last wait, so spawning and despawning do not overlap.
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(Despawner().TakeObject()));
}

Enumerator PoolCreationExample::Despawner() {
    while (pool->spawned->get_Count() > 0) {
        // The count is read again on each pass, so the index stays right if the list changed
        // during the wait. Taking the last entry removes the newest first.
        pool->Despawn(pool->spawned->get_Item(pool->spawned->get_Count() - 1));
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(spawnInterval);
        co_yield wait;
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::PoolCreationExample, UIToolkit::kUIToolkitImage, "", "PoolCreationExample") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Private, pool))
     .field(ORVEX_FIELD(Public, spawnAmount)).field(ORVEX_FIELD(Public, spawnInterval))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Spawner)).method(ORVEX_METHOD(Private, Despawner));
}
