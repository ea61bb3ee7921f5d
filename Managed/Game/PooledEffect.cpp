/*
 * Hands a spawned effect back by looking its pool up by name at each return, so the effect keeps
 * just a string; a null name skips the lookup.
 */
#include "Managed/Game/PooledEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PooledEffect::ReturnToPool() {
    const ScriptRef<Plugins::SpawnPool> pool = poolName ? FindPool(poolName.Get()) : nullptr;
    if (pool) pool->Despawn(get_transform());
}

}  // namespace Game

ORVEX_REGISTER(Game::PooledEffect, Game::kGameImage, "", "PooledEffect") {
    c.field(ORVEX_FIELD(Public, poolName)).method(ORVEX_METHOD(Public, ReturnToPool));
}
