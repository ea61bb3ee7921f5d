// The instances of one prefab inside a spawn pool: spawned and despawned (inactive, ready for
// reuse) ones, with pre-loading, an optional cap and timed culling of surplus despawned ones.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>
#include <string>

namespace OrvexEngine { class GameObject; class Transform; }

namespace Plugins {

class SpawnPool;

class PrefabPool final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PrefabPool);
public:
    using Instances = System::List<ScriptRef<OrvexEngine::Transform>>;

    ScriptRef<OrvexEngine::Transform> prefab;
    ScriptRef<OrvexEngine::GameObject> prefabObject;
    ScriptRef<SpawnPool> owner;
    ScriptRef<Instances> spawned;
    ScriptRef<Instances> despawned;
    int32_t preloadCount;
    bool preloadSpread;
    int32_t preloadFrameCount;
    float preloadDelaySeconds;
    bool limitEnabled;
    int32_t limitCount;
    bool recycleOldest;
    bool cullEnabled;
    int32_t cullThreshold;
    int32_t cullIntervalSeconds;
    int32_t cullPerPass;
    bool logMessages;
    bool silenceLogs;
    bool cullRunning;

    void ctor();
    void ctor(const ScriptRef<OrvexEngine::Transform>& prefabTransform);
    void InitFromScene();

    int32_t get_TotalCount();
    bool get_LogEnabled();
    // Copies: the pool's own lists change only through its operations.
    ScriptRef<Instances> get_SpawnedInstances();
    ScriptRef<Instances> get_DespawnedInstances();

    ScriptRef<OrvexEngine::Transform> TakeInstance(OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation);
    ScriptRef<OrvexEngine::Transform> CreateInstance(OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation);
    ScriptRef<OrvexEngine::Transform> CreateInstance();
    bool ReturnInstance(const ScriptRef<OrvexEngine::Transform>& instance);
    void AdoptInstance(const ScriptRef<OrvexEngine::Transform>& instance, bool despawn);
    void Preload();
    void DestroyAll();

private:
    Enumerator CullDespawned();
    Enumerator PreloadOverFrames();
    void NumberInstance(const ScriptRef<OrvexEngine::Transform>& instance);
    // A spread pre-load of no groups is not supported: it takes one, with a warning.
    void RequireOneFrame();
    // One new instance, despawned at once; false when none could be made.
    bool PreloadOne();
    // "<pool> <prefab>: <text>", the start of every line this prefab pool logs.
    std::string Describe(const std::string& text);
    void Inform(const std::string& text);
};

}  // namespace Plugins
