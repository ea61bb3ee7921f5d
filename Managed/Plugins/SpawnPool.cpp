/*
 * Spawns and takes back instances of many prefabs, with one PrefabPool per prefab doing the actual
 * storing. Awake sets up the configured prefab pools and registers this pool by name; Spawn finds
 * the matching prefab pool or makes one, and Despawn looks for the one that holds the instance.
 * The spawned list mirrors what is out across all prefab pools and backs the read-only list
 * interface. Effects are returned by coroutines that run on this object and watch for the
 * particles to end.
 */
#include "Managed/Plugins/SpawnPool.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ParticleAnimator.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/ActiveState.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReadOnlyViews.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Added to an effect's start delay before it is first tested, so that one which has barely begun
// is not taken for finished.
constexpr float kEffectSettleSeconds = 0.25f;
constexpr std::string_view kCloneText = "(Clone)";

// Gives log messages a name to print even when the object is missing.
std::string NameOf(const ScriptRef<OrvexEngine::Object>& object) {
    return OrvexEngine::Object::op_Implicit(object) ? object->get_name()->ToUtf8() : std::string("(none)");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Debug;
using OrvexEngine::GameObject;
using OrvexEngine::ParticleEmitter;
using OrvexEngine::ParticleSystem;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// The search resumes at the cut, so repeats that follow each other all go: "Rock(Clone)(Clone)"
// becomes "Rock". The part must not be empty, because an empty match is found everywhere and the
// loop would not end.
std::string SpawnPool::WithoutEvery(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

void SpawnPool::ctor() {
    poolName = ScriptString::FromUtf8("");
    configuredPrefabPools = New<PrefabPools>();
    prefabsByName = New<PrefabDictionary>();
    prefabPools = New<PrefabPools>();
    spawned = New<PrefabPool::Instances>();
    // Only the point at which CountEffectWait starts to warn; the effect is not cut short.
    maxEffectWaitSeconds = 60.0f;
}

void SpawnPool::Awake() {
    using namespace ORVEX_FILE_ID;
    if (keepAcrossScenes) OrvexEngine::Object::DontDestroyOnLoad(get_gameObject());
    // Set before any prefab pool is created, since spawned instances are parented to it.
    group = get_transform();
    // A name that is already set is kept. Otherwise it is derived from the object's name, and it
    // has to be settled before the messages below and the registration use it.
    if (!poolName || poolName->ToUtf8().empty())
        poolName = ScriptString::FromUtf8(WithoutEvery(WithoutEvery(get_gameObject()->get_name()->ToUtf8(), SpawnPool::kPoolNameSuffix), kCloneText));
    Inform("initialising");
    for (int32_t i = 0; i < configuredPrefabPools->get_Count(); ++i) {
        ScriptRef<PrefabPool> configured = configuredPrefabPools->get_Item(i);
        // Skipped before it joins prefabPools, where each lookup would report an entry without a
        // prefab object.
        if (!configured->prefab) {
            Debug::LogWarning(ScriptString::FromUtf8(Named("a configured prefab pool has no prefab; skipped")));
            continue;
        }
        configured->InitFromScene();
        CreatePrefabPool(configured);
    }
    // Comes last, so that whoever finds this pool in the registry finds its configured prefab
    // pools in place.
    PoolRegistry::get_Pools()->Register(this);
}

void SpawnPool::OnDestroy() {
    Inform("destroyed");
    // Leaves the registry first, so that the pool cannot be looked up by name while it is being
    // taken apart.
    PoolRegistry::get_Pools()->Unregister(poolName);
    // The waiting coroutines hold emitters of this pool and would touch them after DestroyAll, so
    // they are stopped beforehand.
    StopAllCoroutines();
    spawned->Clear();
    for (int32_t i = 0; i < prefabPools->get_Count(); ++i) prefabPools->get_Item(i)->DestroyAll();
    prefabPools->Clear();
    prefabsByName->Forget();
}

// A prefab seen for the first time gets a prefab pool with default settings on the spot, so
// configuring one beforehand is optional. The result is null when the prefab pool yields no
// instance, and callers have to check for that.
ScriptRef<Transform> SpawnPool::Spawn(const ScriptRef<Transform>& prefab, Vector3 position, Quaternion rotation) {
    ScriptRef<PrefabPool> prefabPool = FindPrefabPool(prefab->get_gameObject());
    if (!prefabPool) {
        prefabPool = New<PrefabPool>(prefab);
        CreatePrefabPool(prefabPool);
    }
    ScriptRef<Transform> instance = prefabPool->TakeInstance(position, rotation);
    if (!instance) return nullptr;
    // Also brings an instance back under the group if it was moved elsewhere or the group has
    // changed since.
    if (!(instance->get_parent() == group)) instance->set_parent(group);
    // A handler of the spawned message may have handed the instance straight back.
    if (prefabPool->spawned->Contains(instance)) spawned->Add(instance);
    return instance;
}

ScriptRef<Transform> SpawnPool::SpawnAtOrigin(const ScriptRef<Transform>& prefab) {
    return Spawn(prefab, Vector3::get_zero(), Quaternion::get_identity());
}

ScriptRef<ParticleEmitter> SpawnPool::SpawnParticleEmitter(const ScriptRef<ParticleEmitter>& prefab, Vector3 position, Quaternion rotation) {
    return SpawnLegacyEmitter(prefab, position, rotation, nullptr, OrvexEngine::Color{});
}

ScriptRef<ParticleEmitter> SpawnPool::SpawnParticleEmitter(const ScriptRef<ParticleEmitter>& prefab, Vector3 position, Quaternion rotation,
                                                           const ScriptRef<ScriptString>& colorPropertyName, OrvexEngine::Color color) {
    // SpawnLegacyEmitter reads a null name as a request to leave the colour alone. This overload
    // replaces null, so the colour is always applied here.
    return SpawnLegacyEmitter(prefab, position, rotation, colorPropertyName ? colorPropertyName : ScriptString::FromUtf8(""), color);
}

// Shared by both SpawnParticleEmitter overloads. The instance goes back by itself once its
// particles are gone, so the caller need not despawn it.
ScriptRef<ParticleEmitter> SpawnPool::SpawnLegacyEmitter(const ScriptRef<ParticleEmitter>& prefab, Vector3 position, Quaternion rotation,
                                                         const ScriptRef<ScriptString>& colorPropertyName, OrvexEngine::Color color) {
    ScriptRef<Transform> instance = Spawn(prefab->get_transform(), position, rotation);
    if (!instance) return nullptr;
    ScriptRef<ParticleEmitter> emitter = instance->GetComponent<ParticleEmitter>();
    // An effect that destroyed itself at its end could not be returned to the pool.
    if (ScriptRef<OrvexEngine::ParticleAnimator> animator = instance->GetComponent<OrvexEngine::ParticleAnimator>())
        animator->set_autodestruct(false);
    if (colorPropertyName) instance->get_renderer()->get_material()->SetColor(colorPropertyName, color);
    // DespawnWhenParticlesEnd switches emission off before it returns an instance, so a reused one
    // has to be switched on again.
    emitter->set_emit(true);
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(DespawnWhenParticlesEnd(emitter).TakeObject()));
    return emitter;
}

ScriptRef<ParticleSystem> SpawnPool::SpawnEmitter(const ScriptRef<ParticleSystem>& prefab, Vector3 position, Quaternion rotation) {
    ScriptRef<Transform> instance = Spawn(prefab->get_transform(), position, rotation);
    if (!instance) return nullptr;
    ScriptRef<ParticleSystem> emitter = instance->GetComponent<ParticleSystem>();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(DespawnWhenEmitterEnds(emitter).TakeObject()));
    return emitter;
}

// Searches the prefab pools for the one that lists the instance as spawned. An instance found
// among the despawned ones only gives a warning, so a second despawn changes nothing; one that is
// in no list is logged as an error.
void SpawnPool::Despawn(const ScriptRef<Transform>& instance) {
    bool despawned = false;
    for (int32_t i = 0; i < prefabPools->get_Count(); ++i) {
        ScriptRef<PrefabPool> prefabPool = prefabPools->get_Item(i);
        if (prefabPool->spawned->Contains(instance)) {
            despawned = prefabPool->ReturnInstance(instance);
            break;
        }
        if (prefabPool->despawned->Contains(instance)) {
            Debug::LogWarning(ScriptString::FromUtf8(Named(ORVEX_FILE_ID::NameOf(instance) + " is already despawned")));
            return;
        }
    }
    if (!despawned) {
        Debug::LogError(ScriptString::FromUtf8(Named(ORVEX_FILE_ID::NameOf(instance) + " is not an instance of this pool")));
        return;
    }
    // Reached only after the prefab pool has accepted the instance, which keeps this list in step
    // with the prefab pools' own.
    spawned->Remove(instance);
}

void SpawnPool::DespawnAfterDelay(const ScriptRef<Transform>& instance, float seconds) {
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(DespawnLater(instance, seconds).TakeObject()));
}

void SpawnPool::DespawnAll() {
    // Despawn removes entries from spawned, so the loop walks a copy. On the live list A, B, C,
    // removing A would move B to index 0 while the loop went on to index 1, and B would be missed.
    ScriptRef<PrefabPool::Instances> copy = New<PrefabPool::Instances>(spawned);
    for (int32_t i = 0; i < copy->get_Count(); ++i) Despawn(copy->get_Item(i));
}

bool SpawnPool::IsSpawned(const ScriptRef<Transform>& instance) { return spawned->Contains(instance); }

// A prefab that is not pooled yet gets its pool owned, listed and entered by name before the
// preload. A prefab pool that this object already owns goes straight to another preload. Any other
// pool for a prefab already present is refused with a warning.
void SpawnPool::CreatePrefabPool(const ScriptRef<PrefabPool>& prefabPool) {
    if (!GetPrefab(prefabPool->prefab)) {
        prefabPool->owner = this;
        prefabPools->Add(prefabPool);
        if (OrvexEngine::Object::op_Implicit(prefabPool->prefab)) prefabsByName->Enter(prefabPool->prefab);
    } else if (prefabPool->owner.Get() != this) {
        // A second prefab pool of a pooled prefab has no owner to make its instances under.
        Debug::LogWarning(ScriptString::FromUtf8(Named(ORVEX_FILE_ID::NameOf(prefabPool->prefab) + " already has a prefab pool")));
        return;
    }
    Inform("pre-loading " + std::to_string(prefabPool->preloadCount) + " of " + ORVEX_FILE_ID::NameOf(prefabPool->prefab));
    prefabPool->Preload();
}

// Takes in an object that was made outside the pool. The prefab pool is chosen by exact prefab
// name, and the first match in the list wins. The result tells whether the instance was adopted.
bool SpawnPool::Add(const ScriptRef<Transform>& instance, const ScriptRef<ScriptString>& prefabName, bool despawn, bool parent) {
    for (int32_t i = 0; i < prefabPools->get_Count(); ++i) {
        ScriptRef<PrefabPool> prefabPool = prefabPools->get_Item(i);
        if (!prefabPool->prefabObject) {
            Debug::LogError(ScriptString::FromUtf8(Named("a prefab pool has no prefab")));
            return false;
        }
        if (prefabPool->prefabObject->get_name()->ToUtf8() != prefabName->ToUtf8()) continue;
        prefabPool->AdoptInstance(instance, despawn);
        Inform("adopted " + ORVEX_FILE_ID::NameOf(instance));
        if (parent) instance->set_parent(group);
        // An instance adopted as despawned stays out of this list, which holds only those in use.
        if (!despawn) spawned->Add(instance);
        return true;
    }
    Debug::LogError(ScriptString::FromUtf8(Named("no prefab pool for the prefab " + prefabName->ToUtf8())));
    return false;
}

ScriptRef<Transform> SpawnPool::GetPrefab(const ScriptRef<Transform>& prefab) {
    ScriptRef<GameObject> prefabObject = OrvexEngine::Object::op_Implicit(prefab) ? GetPrefab(prefab->get_gameObject()) : nullptr;
    return prefabObject ? prefabObject->get_transform() : nullptr;
}

// Returns the prefab itself when it has a prefab pool and null when it has none, so it doubles as
// the test for a pooled prefab in CreatePrefabPool.
ScriptRef<GameObject> SpawnPool::GetPrefab(const ScriptRef<GameObject>& prefab) {
    ScriptRef<PrefabPool> prefabPool = FindPrefabPool(prefab);
    return prefabPool ? prefabPool->prefabObject : nullptr;
}

// Builds a new dictionary on each call, so changing the result does not affect the pool. If two
// prefabs share a name, the later one replaces the earlier.
ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PrefabPool>>> SpawnPool::get_prefabPoolsByName() {
    auto byName = New<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PrefabPool>>>();
    for (int32_t i = 0; i < prefabPools->get_Count(); ++i) {
        ScriptRef<PrefabPool> prefabPool = prefabPools->get_Item(i);
        if (OrvexEngine::Object::op_Implicit(prefabPool->prefab)) byName->set_Item(prefabPool->prefab->get_name(), prefabPool);
    }
    return byName;
}

ScriptRef<ScriptString> SpawnPool::ToString() {
    std::string names;
    for (int32_t i = 0; i < spawned->get_Count(); ++i) names += (i == 0 ? "" : ", ") + ORVEX_FILE_ID::NameOf(spawned->get_Item(i));
    return ScriptString::FromUtf8(names);
}

ScriptRef<Transform> SpawnPool::get_group() { return group; }
// Instances already out are not moved; Spawn puts each one under the new group when it is next
// handed out.
void SpawnPool::set_group(const ScriptRef<Transform>& value) { group = value; }

// Indexes follow the spawned list, so they shift when an earlier instance is despawned.
ScriptRef<Transform> SpawnPool::get_Item(int32_t index) { return spawned->get_Item(index); }
int32_t SpawnPool::get_Count() { return spawned->get_Count(); }
void SpawnPool::CopyTo(const ScriptRef<ScriptArrayOf<ScriptRef<Transform>>>& array, int32_t arrayIndex) { spawned->CopyTo(array, arrayIndex); }
ScriptRef<System::Collections::Generic::IEnumerator<ScriptRef<Transform>>> SpawnPool::GetTypedEnumerator() {
    return spawned->GetTypedEnumerator();
}
// From here on, the list operations the pool does not support raise an error, so that spawned
// cannot be changed behind the prefab pools' backs. Those with a result have no return statement
// and rely on RaiseUnsupported not returning.
void SpawnPool::set_Item(int32_t, const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported("A pool's instances cannot be set by index."); }
void SpawnPool::Add(const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported("Instances join a pool by spawning or adoption."); }
bool SpawnPool::Contains(const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported("Use IsSpawned to ask a pool for an instance."); }
int32_t SpawnPool::IndexOf(const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported(); }
void SpawnPool::Insert(int32_t, const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported(); }
void SpawnPool::RemoveAt(int32_t) { ReadOnlyViews::RaiseUnsupported(); }
void SpawnPool::Clear() { ReadOnlyViews::RaiseUnsupported(); }
bool SpawnPool::Remove(const ScriptRef<Transform>&) { ReadOnlyViews::RaiseUnsupported(); }
bool SpawnPool::get_IsReadOnly() { ReadOnlyViews::RaiseUnsupported(); }

// Compares prefab objects by identity, not by name, and the first match wins. The loop runs on
// after a match, so each entry without a prefab object is reported on every lookup.
ScriptRef<PrefabPool> SpawnPool::FindPrefabPool(const ScriptRef<GameObject>& prefabObject) {
    ScriptRef<PrefabPool> found;
    for (int32_t i = 0; i < prefabPools->get_Count(); ++i) {
        ScriptRef<PrefabPool> prefabPool = prefabPools->get_Item(i);
        if (!prefabPool->prefabObject) {
            Debug::LogError(ScriptString::FromUtf8(Named("a prefab pool has no prefab object")));
            continue;
        }
        if (!found && prefabPool->prefabObject == prefabObject) found = prefabPool;
    }
    return found;
}

// The coroutines take their arguments by value: they go on after the caller has returned, when a
// reference could point to something already gone.
Enumerator SpawnPool::DespawnLater(ScriptRef<Transform> instance, float seconds) {
    ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(seconds);
    co_yield wait;
    Despawn(instance);
}

Enumerator SpawnPool::DespawnWhenParticlesEnd(ScriptRef<ParticleEmitter> emitter) {
    ScriptRef<ScriptObject> nextFrame;
    // Two waits come before the first count, because an emitter that was only just switched on may
    // have no particles yet and would be returned at once.
    co_yield nextFrame;
    ScriptRef<ScriptObject> endOfFrame = New<OrvexEngine::WaitForEndOfFrame>();
    co_yield endOfFrame;
    float waited = 0.0f;
    // Ends only when no particle is left, so an emitter that keeps emitting stays out until
    // someone stops it.
    while (emitter->get_particleCount() > 0) {
        CountEffectWait(waited);
        co_yield nextFrame;
    }
    emitter->set_emit(false);
    Despawn(emitter->get_transform());
}

// Each waiting coroutine keeps its own sum and passes it in by reference. With a limit of 60 and
// frames of 0.5 s, call 120 reaches 60 and stays silent; call 121 reaches 60.5 and warns, as does
// each call after it.
void SpawnPool::CountEffectWait(float& waited) {
    waited += OrvexEngine::Time::get_deltaTime();
    if (waited > maxEffectWaitSeconds)
        Debug::LogWarning(ScriptString::FromUtf8(Named("an effect still plays after " + std::to_string(maxEffectWaitSeconds) + " s")));
}

Enumerator SpawnPool::DespawnWhenEmitterEnds(ScriptRef<ParticleSystem> emitter) {
    // A start delay of 2 s gives a first wait of 2.25 s.
    ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(emitter->get_startDelay() + ORVEX_FILE_ID::kEffectSettleSeconds);
    co_yield wait;
    ScriptRef<ScriptObject> nextFrame;
    float waited = 0.0f;
    for (;;) {
        // Tested first: the children's liveness skips an object that is switched off.
        if (!ActiveState::Get(emitter->get_gameObject())) {
            // An object that is switched off is taken as already returned, so its particles are
            // cleared but Despawn is not called, which would only warn about a second return.
            emitter->Clear(true);
            co_return;
        }
        if (!emitter->IsAlive(true)) break;
        CountEffectWait(waited);
        co_yield nextFrame;
    }
    // Clears the children too, so that no old particles show when the instance is spawned again.
    emitter->Clear(true);
    Despawn(emitter->get_transform());
}

// Only these progress messages depend on logMessages; warnings and errors are logged regardless.
void SpawnPool::Inform(const std::string& text) {
    if (logMessages) Debug::Log(ScriptString::FromUtf8(Named(text)));
}

// Copes with a missing pool name, so it can be used before Awake has set one. A pool named Rocks
// gives "SpawnPool Rocks: initialising".
std::string SpawnPool::Named(const std::string& text) {
    return "SpawnPool " + (poolName ? poolName->ToUtf8() : std::string()) + ": " + text;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::SpawnPool, Plugins::kPluginsImage, "", "SpawnPool") {
    using OrvexEngine::GameObject;
    using OrvexEngine::ParticleEmitter;
    using OrvexEngine::Quaternion;
    using OrvexEngine::Transform;
    using OrvexEngine::Vector3;
    // Registering the list interface is what calls for the index, copy and enumerator methods as
    // well as the unsupported ones. The overloaded methods spell out their signatures so that the
    // right one is bound, and GetTypedEnumerator is exposed to scripts as GetEnumerator.
    c.implements<System::Collections::Generic::IList<ScriptRef<Transform>>>()
     .field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, configuredPrefabPools))
     .field(ORVEX_FIELD(Public, prefabsByName))
     .field(ORVEX_FIELD(Public, prefabPools)).field(ORVEX_FIELD(Public, spawned)).field(ORVEX_FIELD(Public, group))
     .field(ORVEX_FIELD(Public, resetScaleOnCreate)).field(ORVEX_FIELD(Public, applyPoolLayer))
     .field(ORVEX_FIELD(Public, keepAcrossScenes)).field(ORVEX_FIELD(Public, logMessages))
     .field(ORVEX_FIELD(Public, maxEffectWaitSeconds))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Public, Spawn), {"prefab", "position", "rotation"})
     .method(ORVEX_METHOD(Public, SpawnAtOrigin), {"prefab"})
     .method(ORVEX_OVERLOAD(Public, SpawnParticleEmitter, ScriptRef<ParticleEmitter>(const ScriptRef<ParticleEmitter>&, Vector3, Quaternion)),
             {"prefab", "position", "rotation"})
     .method(ORVEX_OVERLOAD(Public, SpawnParticleEmitter, ScriptRef<ParticleEmitter>(const ScriptRef<ParticleEmitter>&, Vector3, Quaternion,
                                                                                   const ScriptRef<ScriptString>&, OrvexEngine::Color)),
             {"prefab", "position", "rotation", "colorPropertyName", "color"})
     .method(ORVEX_METHOD(Public, SpawnEmitter), {"prefab", "position", "rotation"})
     .method(ORVEX_METHOD(Public, Despawn), {"instance"})
     .method(ORVEX_METHOD(Public, DespawnAfterDelay), {"instance", "seconds"})
     .method(ORVEX_METHOD(Public, DespawnAll)).method(ORVEX_METHOD(Public, IsSpawned), {"instance"})
     .method(ORVEX_METHOD(Public, CreatePrefabPool), {"prefabPool"})
     .method(ORVEX_OVERLOAD(Public, Add, bool(const ScriptRef<Transform>&, const ScriptRef<ScriptString>&, bool, bool)),
             {"instance", "prefabName", "despawn", "parent"})
     .method(ORVEX_OVERLOAD(Public, GetPrefab, ScriptRef<Transform>(const ScriptRef<Transform>&)), {"prefab"})
     .method(ORVEX_OVERLOAD(Public, GetPrefab, ScriptRef<GameObject>(const ScriptRef<GameObject>&)), {"prefab"})
     .method(ORVEX_METHOD(Public, get_prefabPoolsByName)).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, get_group)).method(ORVEX_METHOD(Public, set_group), {"value"})
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, get_Count))
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_OVERLOAD(Public, Add, void(const ScriptRef<Transform>&)), {"item"})
     .method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_METHOD(Public, IndexOf), {"item"})
     .method(ORVEX_METHOD(Public, Insert), {"index", "item"}).method(ORVEX_METHOD(Public, RemoveAt), {"index"})
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, Remove), {"item"})
     .method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Private, DespawnLater), {"instance", "seconds"})
     .method(ORVEX_METHOD(Private, DespawnWhenParticlesEnd), {"emitter"})
     .method(ORVEX_METHOD(Private, DespawnWhenEmitterEnds), {"emitter"});
}
