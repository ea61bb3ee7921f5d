// The game's spawn pools, found by their fixed names in the pool registry.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;
namespace Plugins { class SpawnPool; }

namespace Game {

// The pool of that name, else none with a logged error.
ScriptRef<Plugins::SpawnPool> FindPool(ScriptString* name);
// The pool of that name, else none, unlogged: for a caller to whom a scene without it is sound.
ScriptRef<Plugins::SpawnPool> PoolIfPresent(ScriptString* name);
// The shared game pool that enemies, their effects and coins come from.
ScriptRef<Plugins::SpawnPool> GamePool();
// The pool the player's shots and their effects come from.
ScriptRef<Plugins::SpawnPool> ProjectilePool();

}  // namespace Game
