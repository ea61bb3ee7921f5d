/*
 * Keeps a list of ready-made copies per prefab, keyed by the prefab's instance id, and hands them
 * out in turn. Start fills the lists from prefabs and counts; the static methods reach them
 * through s_Instance, which Awake sets. The two dictionaries hold the same keys: CreatePool adds
 * to both and DestroyPool removes from both, so Take can test one and read the other.
 */
#include "Managed/Plugins/ShowcasePrefabPool.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/LightFade.h"
#include "Managed/Plugins/ParticleAutoDestruct.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

ScriptRef<ScriptObject> NoPoolText(const char* lead, const Plugins::Showcase::PrefabPool::Prefab& prefab) {
    return ScriptString::FromUtf8(std::string(lead) + ToUtf8(prefab->get_name()) + " (instance " +
                                  std::to_string(prefab->GetInstanceID()) + ") has no pool.");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::Showcase {

using OrvexEngine::Debug;
using OrvexEngine::GameObject;

void PrefabPool::ctor() {
    copies = New<System::Dictionary<int32_t, ScriptRef<Copies>>>();
    nextCopy = New<System::Dictionary<int32_t, int32_t>>();
}

void PrefabPool::Awake() {
    // The later pool wins: the static calls go to it from here on, while the first keeps its own
    // copies.
    if (Object::op_Implicit(s_Instance)) Debug::LogWarning(ScriptString::FromUtf8("A second showcase prefab pool woke; it replaces the first."));
    s_Instance = ScriptRef<PrefabPool>(this);
}

void PrefabPool::Start() {
    ready = false;
    // prefabs and counts are parallel arrays, so counts needs an entry for each prefab. A missing
    // prefabs array simply gives no pools.
    for (int32_t i = 0; prefabs && i < prefabs->GetLength(); ++i) CreatePool(prefabs->Get(i), (*counts)[i]);
    ready = true;
}

// Calling this again for a pooled prefab adds to its list and leaves the rotation where it stands:
// 3 copies and then 2 more make 5.
void PrefabPool::CreatePool(const Prefab& prefab, int32_t count) {
    const int32_t key = prefab->GetInstanceID();
    if (!copies->ContainsKey(key)) {
        copies->set_Item(key, New<Copies>());
        nextCopy->set_Item(key, 0);
    }
    ScriptRef<Copies> list = copies->get_Item(key);
    for (int32_t i = 0; i < count; ++i) {
        Prefab copy = as_cast<GameObject>(Instantiate(prefab));
        copy->SetActive(false);
        // The copy is already switched off, so the search has to include inactive objects. A copy
        // that destroyed itself at the end of its effect would leave a dead entry in the list for
        // Take to hand out.
        ScriptRef<ScriptArrayOf<ScriptRef<ParticleAutoDestruct>>> destructs = copy->GetComponentsInChildren<ParticleAutoDestruct>(true);
        for (int32_t j = 0; j < destructs->GetLength(); ++j) destructs->Get(j)->OnlyDeactivate = true;
        ScriptRef<ScriptArrayOf<ScriptRef<LightFade>>> fades = copy->GetComponentsInChildren<LightFade>(true);
        for (int32_t j = 0; j < fades->GetLength(); ++j) fades->Get(j)->destroyWhenDone = false;
        list->Add(copy);
        if (hideInHierarchy) copy->set_hideFlags(OrvexEngine::HideFlags::HideInHierarchy);
    }
}

void PrefabPool::DestroyPool(const Prefab& prefab) {
    const int32_t key = prefab->GetInstanceID();
    ScriptRef<Copies> list;
    if (!copies->TryGetValue(key, list)) {
        Debug::LogWarning(ORVEX_FILE_ID::NoPoolText("Cannot destroy the pool: ", prefab));
        return;
    }
    // Runs from the end so that removing an entry does not shift those still to be visited. Copies
    // in use are destroyed as well.
    for (int32_t i = list->get_Count() - 1; i >= 0; --i) {
        Prefab copy = list->get_Item(i);
        list->RemoveAt(i);
        Destroy(copy);
    }
    copies->Remove(key);
    nextCopy->Remove(key);
}

// A copy is not checked for being in use: once all have been handed out, the oldest comes round
// again, even if it is still playing.
PrefabPool::Prefab PrefabPool::Take(const Prefab& prefab, bool activate) {
    const int32_t key = prefab->GetInstanceID();
    int32_t next = 0;
    if (!Object::op_Implicit(s_Instance) || !s_Instance->nextCopy->TryGetValue(key, next)) {
        Debug::LogError(ORVEX_FILE_ID::NoPoolText("Cannot take a copy: ", prefab));
        return nullptr;
    }
    ScriptRef<Copies> list = s_Instance->copies->get_Item(key);
    Prefab copy = list->get_Item(next);
    // Wraps after the last copy: with 3 copies the index runs 0, 1, 2, 0.
    s_Instance->nextCopy->set_Item(key, next + 1 >= list->get_Count() ? 0 : next + 1);
    if (activate) copy->SetActive(true);
    return copy;
}

// Needs a pool that has already woken, as does DestroyPoolFor; IsReady can be asked first.
void PrefabPool::CreatePoolFor(const Prefab& prefab, int32_t count) { s_Instance->CreatePool(prefab, count); }

void PrefabPool::DestroyPoolFor(const Prefab& prefab) { s_Instance->DestroyPool(prefab); }

bool PrefabPool::IsReady() { return Object::op_Implicit(s_Instance) && s_Instance->ready; }

}  // namespace Plugins::Showcase

ORVEX_REGISTER(Plugins::Showcase::PrefabPool, Plugins::kPluginsImage, "Showcase", "PrefabPool") {
    c.field(ORVEX_FIELD(Public, prefabs)).field(ORVEX_FIELD(Public, counts)).field(ORVEX_FIELD(Private, copies))
     .field(ORVEX_FIELD(Private, nextCopy)).field(ORVEX_FIELD(Public, hideInHierarchy)).field(ORVEX_FIELD(Private, ready))
     .field(ORVEX_FIELD(Private, s_Instance))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, CreatePool), {"prefab", "count"}).method(ORVEX_METHOD(Public, DestroyPool), {"prefab"})
     .method(ORVEX_STATIC_METHOD(Public, Take), {"prefab", "activate"})
     .method(ORVEX_STATIC_METHOD(Public, CreatePoolFor), {"prefab", "count"})
     .method(ORVEX_STATIC_METHOD(Public, DestroyPoolFor), {"prefab"}).method(ORVEX_STATIC_METHOD(Public, IsReady));
}
