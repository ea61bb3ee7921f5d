// A named pool of instances: spawns prefabs from one prefab pool each, keeps despawned instances
// inactive under its own transform and reuses them; effects hand themselves back when done.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <string>
#include <string_view>

#include "Managed/OrvexEngine/Color.h"

namespace OrvexEngine { class ParticleEmitter; class ParticleSystem; }

namespace Plugins {

class PrefabDictionary;

// Also a read-only list of its spawned instances.
class SpawnPool final : public OrvexEngine::MonoBehaviour, public System::Collections::Generic::IList<ScriptRef<OrvexEngine::Transform>> {
    ORVEX_SCRIPT_CLASS(SpawnPool);
public:
    using PrefabPools = System::List<ScriptRef<PrefabPool>>;
    // Ends the name of a pool's own object; never part of the pool's name.
    static constexpr std::string_view kPoolNameSuffix = "Pool";
    static std::string WithoutEvery(std::string text, std::string_view part);

    ScriptRef<ScriptString> poolName;
    ScriptRef<PrefabPools> configuredPrefabPools;
    ScriptRef<PrefabDictionary> prefabsByName;
    ScriptRef<PrefabPools> prefabPools;
    ScriptRef<PrefabPool::Instances> spawned;
    ScriptRef<OrvexEngine::Transform> group;
    bool resetScaleOnCreate;
    bool applyPoolLayer;
    bool keepAcrossScenes;
    bool logMessages;
    float maxEffectWaitSeconds;

    void ctor();
    void Awake();
    void OnDestroy();

    ScriptRef<OrvexEngine::Transform> Spawn(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position,
                                            OrvexEngine::Quaternion rotation);
    ScriptRef<OrvexEngine::Transform> SpawnAtOrigin(const ScriptRef<OrvexEngine::Transform>& prefab);
    ScriptRef<OrvexEngine::ParticleEmitter> SpawnParticleEmitter(const ScriptRef<OrvexEngine::ParticleEmitter>& prefab,
                                                                 OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation);
    ScriptRef<OrvexEngine::ParticleEmitter> SpawnParticleEmitter(const ScriptRef<OrvexEngine::ParticleEmitter>& prefab,
                                                                 OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                                                                 const ScriptRef<ScriptString>& colorPropertyName, OrvexEngine::Color color);
    ScriptRef<OrvexEngine::ParticleSystem> SpawnEmitter(const ScriptRef<OrvexEngine::ParticleSystem>& prefab,
                                                        OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation);
    void Despawn(const ScriptRef<OrvexEngine::Transform>& instance);
    void DespawnAfterDelay(const ScriptRef<OrvexEngine::Transform>& instance, float seconds);
    void DespawnAll();
    bool IsSpawned(const ScriptRef<OrvexEngine::Transform>& instance);
    void CreatePrefabPool(const ScriptRef<PrefabPool>& prefabPool);
    bool Add(const ScriptRef<OrvexEngine::Transform>& instance, const ScriptRef<ScriptString>& prefabName, bool despawn,
             bool parent);
    ScriptRef<OrvexEngine::Transform> GetPrefab(const ScriptRef<OrvexEngine::Transform>& prefab);
    ScriptRef<OrvexEngine::GameObject> GetPrefab(const ScriptRef<OrvexEngine::GameObject>& prefab);
    // Built anew from the prefab pools on every read.
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PrefabPool>>> get_prefabPoolsByName();
    // The names of the spawned instances.
    ScriptRef<ScriptString> ToString() override;
    ScriptRef<OrvexEngine::Transform> get_group();
    void set_group(const ScriptRef<OrvexEngine::Transform>& value);

    // The list view reads the spawned instances; everything that would change them is unsupported.
    ScriptRef<OrvexEngine::Transform> get_Item(int32_t index) override;
    int32_t get_Count() override;
    void CopyTo(const ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>>& array, int32_t arrayIndex);
    ScriptRef<System::Collections::Generic::IEnumerator<ScriptRef<OrvexEngine::Transform>>> GetTypedEnumerator() override;
    void set_Item(int32_t index, const ScriptRef<OrvexEngine::Transform>& item) override;
    void Add(const ScriptRef<OrvexEngine::Transform>& item) override;
    bool Contains(const ScriptRef<OrvexEngine::Transform>& item) override;
    int32_t IndexOf(const ScriptRef<OrvexEngine::Transform>& item) override;
    void Insert(int32_t index, const ScriptRef<OrvexEngine::Transform>& item) override;
    void RemoveAt(int32_t index) override;
    void Clear() override;
    bool Remove(const ScriptRef<OrvexEngine::Transform>& item) override;
    bool get_IsReadOnly() override;

private:
    Enumerator DespawnLater(ScriptRef<OrvexEngine::Transform> instance, float seconds);
    // The engine never destroys a pooled legacy effect: its animator's autodestruct is switched off.
    ScriptRef<OrvexEngine::ParticleEmitter> SpawnLegacyEmitter(const ScriptRef<OrvexEngine::ParticleEmitter>& prefab,
                                                               OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                                                               const ScriptRef<ScriptString>& colorPropertyName, OrvexEngine::Color color);
    Enumerator DespawnWhenParticlesEnd(ScriptRef<OrvexEngine::ParticleEmitter> emitter);
    // Adds the frame to the wait and warns on every frame past maxEffectWaitSeconds.
    void CountEffectWait(float& waited);
    Enumerator DespawnWhenEmitterEnds(ScriptRef<OrvexEngine::ParticleSystem> emitter);
    // The prefab pool whose prefab is this game object, or null.
    ScriptRef<PrefabPool> FindPrefabPool(const ScriptRef<OrvexEngine::GameObject>& prefabObject);
    void Inform(const std::string& text);
    std::string Named(const std::string& text);
};

}  // namespace Plugins
