/*
 * Keeps the instances of one prefab in two lists, those in use and those waiting for reuse, and
 * moves them between the two. TakeInstance reuses a waiting instance or falls back to
 * CreateInstance; ReturnInstance puts one back and may start the timed cull. Preload fills the
 * pool by creating and returning instances, at once or through a coroutine. The owning SpawnPool
 * supplies the parent transform, the layer, the coroutines and a spawned list of its own, so owner
 * must be set before anything is created.
 */
#include "Managed/Plugins/PrefabPool.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MissingObjectError.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/ActiveState.h"
#include "Managed/Plugins/LoweredOnExit.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cstdio>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;

// Scripts on an instance react by having methods with these names. OnSpawned goes out after a
// reused instance is switched on, and OnDespawned before it is switched off.
ScriptString* SpawnedMessage() { return "OnSpawned"_s; }
ScriptString* DespawnedMessage() { return "OnDespawned"_s; }

std::string NameOf(const ScriptRef<OrvexEngine::Object>& object) {
    return OrvexEngine::Object::op_Implicit(object) ? object->get_name()->ToUtf8() : std::string("(none)");
}

void Broadcast(const ScriptRef<Transform>& instance, ScriptString* message) {
    instance->get_gameObject()->BroadcastMessage(ScriptRef<ScriptString>(message), OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

// The layer of the pool's object reaches the instance and its children, depth first.
void ApplyLayer(const ScriptRef<Transform>& transform, int32_t layer) {
    transform->get_gameObject()->set_layer(layer);
    for (int32_t i = 0; i < transform->get_childCount(); ++i) ApplyLayer(transform->GetChild(i), layer);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Debug;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void PrefabPool::ctor() {
    spawned = New<Instances>();
    despawned = New<Instances>();
    preloadCount = 1;
    preloadFrameCount = 2;
    limitCount = 100;
    cullThreshold = 50;
    cullIntervalSeconds = 60;
    cullPerPass = 5;
}

void PrefabPool::ctor(const ScriptRef<Transform>& prefabTransform) {
    ctor();
    prefab = prefabTransform;
    prefabObject = prefabTransform->get_gameObject();
}

// For a pool whose prefab and settings are already filled in: it keeps them, looks up the prefab's
// object and starts both lists empty. Called later, it would drop the record of existing instances
// without destroying them.
void PrefabPool::InitFromScene() {
    prefabObject = prefab->get_gameObject();
    spawned = New<Instances>();
    despawned = New<Instances>();
}

int32_t PrefabPool::get_TotalCount() { return spawned->get_Count() + despawned->get_Count(); }

bool PrefabPool::get_LogEnabled() {
    // Silence wins over both log switches, but it mutes Inform only; warnings and errors go
    // straight to Debug.
    if (silenceLogs) return false;
    return (owner && owner->logMessages) || logMessages;
}

ScriptRef<PrefabPool::Instances> PrefabPool::get_SpawnedInstances() { return New<Instances>(spawned); }

ScriptRef<PrefabPool::Instances> PrefabPool::get_DespawnedInstances() { return New<Instances>(despawned); }

// With recycling on, a full pool first returns its longest-spawned instance. With limitCount 3 and
// A, B, C spawned, A goes to despawned and, if that was empty, comes straight back at the end of
// spawned. Without recycling, a pool at its limit with nothing despawned gives null.
ScriptRef<Transform> PrefabPool::TakeInstance(Vector3 position, Quaternion rotation) {
    // A cap of zero leaves no oldest instance to recycle.
    if (limitEnabled && recycleOldest && spawned->get_Count() > 0 && spawned->get_Count() >= limitCount) {
        ScriptRef<Transform> oldest = spawned->get_Item(0);
        Inform("recycling the oldest instance " + ORVEX_FILE_ID::NameOf(oldest));
        ReturnInstance(oldest);
        // ReturnInstance touches only this pool's lists, so the owner's own spawned list is
        // brought into line here.
        owner->spawned->Remove(oldest);
    }
    ScriptRef<Transform> instance;
    if (despawned->get_Count() == 0) {
        instance = CreateInstance(position, rotation);
    } else {
        // Returned instances join at the back, so the front one has waited longest.
        instance = despawned->get_Item(0);
        despawned->RemoveAt(0);
        spawned->Add(instance);
        if (!OrvexEngine::Object::op_Implicit(instance))
            OrvexEngine::MissingObjectError::Raise(Describe("a despawned instance was destroyed by other code"));
        Inform("reusing " + instance->get_name()->ToUtf8());
        // Placed before it is switched on, so that it does not become active at its old position.
        instance->set_position(position);
        instance->set_rotation(rotation);
        ActiveState::Set(instance->get_gameObject(), true);
    }
    if (instance) ORVEX_FILE_ID::Broadcast(instance, ORVEX_FILE_ID::SpawnedMessage());
    return instance;
}

ScriptRef<Transform> PrefabPool::CreateInstance() { return CreateInstance(Vector3::get_zero(), Quaternion::get_identity()); }

ScriptRef<Transform> PrefabPool::CreateInstance(Vector3 position, Quaternion rotation) {
    // Both lists count towards the limit: with limitCount 100, 60 spawned and 40 despawned,
    // nothing more is created and the caller gets null.
    if (limitEnabled && get_TotalCount() >= limitCount) {
        Inform("the limit is reached");
        return nullptr;
    }
    // Zero and identity stand for "not given" and are replaced by the group's position and
    // rotation; the overload without arguments relies on this. A reused instance takes the values
    // passed to TakeInstance unchanged.
    if (position == Vector3::get_zero()) position = owner->group->get_position();
    if (rotation == Quaternion::get_identity()) rotation = owner->group->get_rotation();
    ScriptRef<Transform> instance = as_cast<Transform>(OrvexEngine::Object::Instantiate(prefab, position, rotation));
    if (!instance) return nullptr;
    // Numbered before it joins spawned, since NumberInstance adds one for the newcomer.
    NumberInstance(instance);
    instance->set_parent(owner->group);
    if (owner->resetScaleOnCreate) instance->set_localScale(Vector3::get_one());
    if (owner->applyPoolLayer) ORVEX_FILE_ID::ApplyLayer(instance, owner->get_gameObject()->get_layer());
    spawned->Add(instance);
    Inform("created " + instance->get_name()->ToUtf8());
    return instance;
}

bool PrefabPool::ReturnInstance(const ScriptRef<Transform>& instance) {
    Inform("despawning " + ORVEX_FILE_ID::NameOf(instance));
    spawned->Remove(instance);
    // One destroyed by other code leaves the pool: it can be neither notified nor reused.
    if (!OrvexEngine::Object::op_Implicit(instance)) {
        Debug::LogError(ScriptString::FromUtf8(Describe("a spawned instance was destroyed by other code; it leaves the pool")));
        return true;
    }
    // It joins despawned before the message goes out, so a handler that spawns at once can find it
    // there.
    despawned->Add(instance);
    ORVEX_FILE_ID::Broadcast(instance, ORVEX_FILE_ID::DespawnedMessage());
    // A handler of the despawned message may have spawned the instance straight again.
    if (despawned->Contains(instance)) ActiveState::Set(instance->get_gameObject(), false);
    // A switched-off pool starts no coroutine: culling starts with a return once it is on again.
    if (!cullRunning && cullEnabled && get_TotalCount() > cullThreshold && owner->get_gameObject()->get_activeInHierarchy()) {
        // The flag is raised here and lowered by the coroutine, so returns made while a cull loop
        // is alive start no second one.
        cullRunning = true;
        owner->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(CullDespawned().TakeObject()));
    }
    return true;
}

// Takes in an object made elsewhere. The limit is not checked, and neither the spawned nor the
// despawned message is sent.
void PrefabPool::AdoptInstance(const ScriptRef<Transform>& instance, bool despawn) {
    NumberInstance(instance);
    if (despawn) {
        ActiveState::Set(instance->get_gameObject(), false);
        despawned->Add(instance);
    } else {
        spawned->Add(instance);
    }
}

void PrefabPool::Preload() {
    if (!OrvexEngine::Object::op_Implicit(prefab)) {
        Debug::LogError(ScriptString::FromUtf8(Describe("the prefab pool has no prefab; nothing is pre-loaded")));
        return;
    }
    // Without the clamp, an immediate pre-load of 120 under a limitCount of 100 would get null for
    // the 101st instance and end in the error below.
    if (limitEnabled && preloadCount > limitCount) {
        Debug::LogWarning(ScriptString::FromUtf8(Describe("preloadCount is above limitCount; using limitCount")));
        preloadCount = limitCount;
    }
    if (cullEnabled && preloadCount > cullThreshold)
        Debug::LogWarning(ScriptString::FromUtf8(Describe("preloadCount is above cullThreshold; culling will remove the surplus")));
    if (preloadSpread) {
        RequireOneFrame();
        // With 5 instances and 8 groups, 5 / 8 gives 0 per group and all 5 would fall in the last;
        // clamped to 5, each group gets one.
        if (preloadFrameCount > preloadCount) {
            Debug::LogWarning(ScriptString::FromUtf8(Describe("preloadFrameCount is above preloadCount; using preloadCount")));
            preloadFrameCount = preloadCount;
        }
        owner->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(PreloadOverFrames().TakeObject()));
        return;
    }
    silenceLogs = true;
    while (get_TotalCount() < preloadCount) {
        if (!PreloadOne()) {
            Debug::LogError(ScriptString::FromUtf8(Describe("no instance could be made; the pre-load stops")));
            break;
        }
    }
    silenceLogs = false;
}

void PrefabPool::DestroyAll() {
    // CreateInstance reads prefab and owner, so nothing can be created after this until they are
    // set again. Describe copes with both being null, which matters to a cull loop that wakes up
    // later.
    prefab = nullptr;
    prefabObject = nullptr;
    owner = nullptr;
    for (ScriptRef<Instances> list : {despawned, spawned}) {
        for (int32_t i = 0; i < list->get_Count(); ++i) {
            ScriptRef<Transform> instance = list->get_Item(i);
            if (OrvexEngine::Object::op_Implicit(instance)) OrvexEngine::Object::Destroy(instance->get_gameObject());
        }
        list->Clear();
    }
}

// A loop's flag is lowered as the loop ends and also when the pool's object switched off stops it
// (its frame goes then): the next return or pre-load finds it lowered.
Enumerator PrefabPool::CullDespawned() {
    {
        const LoweredOnExit lowered{cullRunning};
        Inform("culling starts in " + std::to_string(cullIntervalSeconds) + " s");
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(static_cast<float>(cullIntervalSeconds));
        co_yield wait;
        // One pass per interval. With a threshold of 50, cullPerPass 5 and a total of 57, the
        // passes leave 52 and then 50, provided enough instances are despawned.
        while (get_TotalCount() > cullThreshold) {
            for (int32_t n = 0; n < cullPerPass && get_TotalCount() > cullThreshold; ++n) {
                // Spawned instances count towards the total but are never culled, so the loop goes
                // on waiting until some are returned.
                if (despawned->get_Count() == 0) {
                    Inform("nothing despawned to cull; waiting " + std::to_string(cullIntervalSeconds) + " s");
                    break;
                }
                ScriptRef<Transform> instance = despawned->get_Item(0);
                despawned->RemoveAt(0);
                if (OrvexEngine::Object::op_Implicit(instance)) OrvexEngine::Object::Destroy(instance->get_gameObject());
                Inform("culled to threshold " + std::to_string(cullThreshold) + ", total " + std::to_string(get_TotalCount()));
            }
            wait = New<OrvexEngine::WaitForSeconds>(static_cast<float>(cullIntervalSeconds));
            co_yield wait;
        }
        Inform("culling done");
    }
    // The guard's block has ended, so cullRunning is already lowered during this last wait and a
    // return made now can start a new cull.
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

Enumerator PrefabPool::PreloadOverFrames() {
    ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(preloadDelaySeconds);
    co_yield wait;
    // Counted after the delay, because instances may have been created or adopted meanwhile: with
    // preloadCount 10 and 3 present, 7 are still to be made.
    const int32_t amount = preloadCount - get_TotalCount();
    if (amount <= 0) co_return;
    // Read again, as the counts are: a pre-load count of 0 clamped it to 0, or a script set it so.
    RequireOneFrame();
    // 7 instances in 3 groups give 2 each and a remainder of 1, which the last group takes: 2, 2,
    // 3. The check above keeps the divisor from being 0.
    const int32_t perGroup = amount / preloadFrameCount;
    const int32_t remainder = amount % preloadFrameCount;
    silenceLogs = true;
    const LoweredOnExit lowered{silenceLogs};
    ScriptRef<ScriptObject> nextFrame;
    for (int32_t g = 0; g < preloadFrameCount; ++g) {
        const int32_t count = g + 1 == preloadFrameCount ? perGroup + remainder : perGroup;
        for (int32_t n = 0; n < count; ++n) {
            PreloadOne();
            co_yield nextFrame;
        }
        // Other code may add instances between the yields; once the total passes preloadCount, the
        // remaining groups are dropped.
        if (get_TotalCount() > preloadCount) break;
    }
}

void PrefabPool::RequireOneFrame() {
    if (preloadFrameCount > 0) return;
    Debug::LogWarning(ScriptString::FromUtf8(Describe("preloadFrameCount must be at least 1; using 1")));
    preloadFrameCount = 1;
}

bool PrefabPool::PreloadOne() {
    // TakeInstance would hand back the instance just despawned and leave the total unchanged, so
    // the pre-load creates directly. Scripts on the instance therefore get OnDespawned with no
    // OnSpawned before it.
    ScriptRef<Transform> instance = CreateInstance();
    if (!instance) return false;
    ReturnInstance(instance);
    return true;
}

void PrefabPool::NumberInstance(const ScriptRef<Transform>& instance) {
    char number[16];
    // Pads to three digits and widens beyond: a total of 4 gives 005, 999 gives 1000. The number
    // is a count and not an identifier: after one of five instances is culled, the next is 005
    // again.
    std::snprintf(number, sizeof number, "%03d", static_cast<int>(get_TotalCount() + 1));
    instance->set_name(ScriptString::FromUtf8(instance->get_name()->ToUtf8() + number));
}

std::string PrefabPool::Describe(const std::string& text) {
    // Works without an owner, a pool name or a live prefab: with none of them the line starts
    // "SpawnPool (no pool) ((none)): ".
    const std::string poolName = owner && owner->poolName ? owner->poolName->ToUtf8() : std::string("(no pool)");
    return "SpawnPool " + poolName + " (" + ORVEX_FILE_ID::NameOf(prefab) + "): " + text;
}

void PrefabPool::Inform(const std::string& text) {
    if (get_LogEnabled()) Debug::Log(ScriptString::FromUtf8(Describe(text)));
}

}  // namespace Plugins

// Serializable, so that a pool's prefab pools can be set on its scene object.
ORVEX_REGISTER(Plugins::PrefabPool, Plugins::kPluginsImage, "", "PrefabPool") {
    c.attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, prefabObject)).field(ORVEX_FIELD(Public, owner))
     .field(ORVEX_FIELD(Public, spawned)).field(ORVEX_FIELD(Public, despawned))
     .field(ORVEX_FIELD(Public, preloadCount)).field(ORVEX_FIELD(Public, preloadSpread))
     .field(ORVEX_FIELD(Public, preloadFrameCount)).field(ORVEX_FIELD(Public, preloadDelaySeconds))
     .field(ORVEX_FIELD(Public, limitEnabled)).field(ORVEX_FIELD(Public, limitCount)).field(ORVEX_FIELD(Public, recycleOldest))
     .field(ORVEX_FIELD(Public, cullEnabled)).field(ORVEX_FIELD(Public, cullThreshold))
     .field(ORVEX_FIELD(Public, cullIntervalSeconds)).field(ORVEX_FIELD(Public, cullPerPass))
     .field(ORVEX_FIELD(Public, logMessages)).field(ORVEX_FIELD(Public, silenceLogs)).field(ORVEX_FIELD(Public, cullRunning))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::Transform>&)), {"prefabTransform"})
     .method(ORVEX_METHOD(Public, InitFromScene))
     .method(ORVEX_METHOD(Public, get_TotalCount)).method(ORVEX_METHOD(Public, get_LogEnabled))
     .method(ORVEX_METHOD(Public, get_SpawnedInstances)).method(ORVEX_METHOD(Public, get_DespawnedInstances))
     .method(ORVEX_METHOD(Public, TakeInstance), {"position", "rotation"})
     .method(ORVEX_OVERLOAD(Public, CreateInstance, ScriptRef<OrvexEngine::Transform>(OrvexEngine::Vector3, OrvexEngine::Quaternion)),
             {"position", "rotation"})
     .method(ORVEX_OVERLOAD(Public, CreateInstance, ScriptRef<OrvexEngine::Transform>()))
     .method(ORVEX_METHOD(Public, ReturnInstance), {"instance"})
     .method(ORVEX_METHOD(Public, AdoptInstance), {"instance", "despawn"})
     .method(ORVEX_METHOD(Public, Preload)).method(ORVEX_METHOD(Public, DestroyAll))
     .method(ORVEX_METHOD(Private, CullDespawned)).method(ORVEX_METHOD(Private, PreloadOverFrames));
}
