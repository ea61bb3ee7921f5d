// Where game code finds spawn pools by name.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class PoolDictionary;

class PoolRegistry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PoolRegistry);
public:
    // Made on first use.
    static ScriptRef<PoolDictionary> get_Pools();

private:
    static inline ScriptRef<PoolDictionary> Pools;
};

}  // namespace Plugins
