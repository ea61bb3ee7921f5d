// Hands an object placed in a scene to a named pool when the scene starts.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class PreplacedPoolItem final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PreplacedPoolItem);
public:
    ScriptRef<ScriptString> poolName;
    ScriptRef<ScriptString> prefabName;
    bool despawnOnStart;
    bool keepParent;

    void ctor();
    // Pools register in their Awake, so every pool is found here.
    void Start();
};

}  // namespace Plugins
