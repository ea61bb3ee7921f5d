/*
 * Two behaviours that call back into their own pool from inside its spawn and despawn messages,
 * finding it in the registry by poolName.
 */
#include "Tests/Managed/Plugins/PoolTestScripts.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace TestScripts {

void SelfDespawner::OnSpawned() { Plugins::PoolRegistry::get_Pools()->get_Item(poolName)->Despawn(get_transform()); }

void SelfReplacer::OnDespawned() {
    // A replacement already held ends the exchange; otherwise every despawn would spawn again.
    if (replacement) return;
    ScriptRef<Plugins::SpawnPool> pool = Plugins::PoolRegistry::get_Pools()->get_Item(poolName);
    // Takes the first prefab pool, so the script's own prefab has to be the first one pooled.
    replacement = pool->SpawnAtOrigin(pool->prefabPools->get_Item(0)->prefab);
}

}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::SelfDespawner, OrvexTest::kTestScriptsImage, "Pools", "SelfDespawner") {
    c.field(ORVEX_FIELD(Public, poolName)).method(ORVEX_METHOD(Public, OnSpawned));
}

ORVEX_REGISTER(TestScripts::SelfReplacer, OrvexTest::kTestScriptsImage, "Pools", "SelfReplacer") {
    c.field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, replacement))
     .method(ORVEX_METHOD(Public, OnDespawned));
}
