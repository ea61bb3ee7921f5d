// Marks a spawned effect with the name of the pool it came from, so that it can hand itself back.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class PooledEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PooledEffect);
public:
    ScriptRef<ScriptString> poolName;

    // Back to the named pool; a missing pool is logged and the effect stays.
    void ReturnToPool();
};

}  // namespace Game
