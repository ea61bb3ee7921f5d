#include "Managed/Game/GamePools.h"

#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/SpawnPool.h"

namespace Game {

ScriptRef<Plugins::SpawnPool> PoolIfPresent(ScriptString* name) {
    ScriptRef<Plugins::SpawnPool> pool;
    Plugins::PoolRegistry::get_Pools()->TryGetValue(ScriptRef<ScriptString>(name), pool);
    return pool;
}

ScriptRef<Plugins::SpawnPool> FindPool(ScriptString* name) {
    ScriptRef<Plugins::SpawnPool> pool = PoolIfPresent(name);
    if (!pool) LogErrorLine("No spawn pool is named \"" + ToUtf8(ScriptRef<ScriptString>(name)) + "\"");
    return pool;
}

ScriptRef<Plugins::SpawnPool> GamePool() { return FindPool(Name<Names::kGamePool>()); }

ScriptRef<Plugins::SpawnPool> ProjectilePool() { return FindPool(Name<Names::kProjectilePool>()); }

}  // namespace Game
