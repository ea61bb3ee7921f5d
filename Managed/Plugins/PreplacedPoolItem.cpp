/*
 * Looks up the pool called poolName once, in Start, and passes it this object's transform together
 * with the prefab name and the two placement choices.
 */
#include "Managed/Plugins/PreplacedPoolItem.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void PreplacedPoolItem::ctor() {
    poolName = ScriptString::FromUtf8("");
    prefabName = ScriptString::FromUtf8("");
    despawnOnStart = true;
}

void PreplacedPoolItem::Start() {
    ScriptRef<SpawnPool> pool;
    // An unknown name is logged with this object's name, and the object stays in the scene as it
    // was.
    if (!PoolRegistry::get_Pools()->TryGetValue(poolName, pool)) {
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8(get_gameObject()->get_name()->ToUtf8() + ": no pool named " + ToUtf8(poolName)));
        return;
    }
    // The last argument is keepParent inverted: with keepParent off, Add receives true.
    pool->Add(get_transform(), prefabName, despawnOnStart, !keepParent);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PreplacedPoolItem, Plugins::kPluginsImage, "", "PreplacedPoolItem") {
    c.field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, prefabName))
     .field(ORVEX_FIELD(Public, despawnOnStart)).field(ORVEX_FIELD(Public, keepParent))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
