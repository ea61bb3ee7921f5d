/*
 * Wraps a map from prefab name to prefab Transform so that game code can read it but not change
 * it. Lookups, the count and enumeration go straight to the map, while the dictionary interface's
 * changing calls raise through ReadOnlyViews. The map is written only by Enter and Forget, which
 * are registered as internal for the owning pool. Keys and values are handed out as separate lists
 * built by Snapshot.
 */
#include "Managed/Plugins/PrefabDictionary.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReadOnlyViews.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayView.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// One side of every entry, in the map's order, as a fixed-size list of its own.
template <class T, class Side> ScriptRef<System::Collections::Generic::ICollection<T>> Snapshot(Plugins::PrefabDictionary::Prefabs& prefabs, Side side) {
    // The array is sized from the count and filled by one walk, so the map must not change in
    // between. Later changes to the map do not reach a list already handed out.
    auto items = ScriptArrayOf<T>::Create(prefabs.get_Count());
    int32_t i = 0;
    for (const auto& entry : prefabs) items->Set(i++, side(entry));
    return System::AsList(items);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Transform;

void PrefabDictionary::ctor() { prefabs = New<Prefabs>(); }

ScriptRef<Transform> PrefabDictionary::get_Item(const ScriptRef<ScriptString>& name) { return prefabs->get_Item(name); }

bool PrefabDictionary::ContainsKey(const ScriptRef<ScriptString>& name) { return prefabs->ContainsKey(name); }

bool PrefabDictionary::TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<Transform>& prefab) { return prefabs->TryGetValue(name, prefab); }

int32_t PrefabDictionary::get_Count() { return prefabs->get_Count(); }

bool PrefabDictionary::get_IsReadOnly() { return true; }

// Walks the live map, unlike get_Keys and get_Values, so Enter or Forget during a walk changes the
// very map being walked.
ScriptRef<System::Collections::Generic::IEnumerator<PrefabDictionary::Pair>> PrefabDictionary::GetTypedEnumerator() {
    return prefabs->GetTypedEnumerator();
}

ScriptRef<System::Collections::Generic::ICollection<ScriptRef<ScriptString>>> PrefabDictionary::get_Keys() {
    return ORVEX_FILE_ID::Snapshot<ScriptRef<ScriptString>>(*prefabs, [](const auto& entry) { return entry.Key; });
}

ScriptRef<System::Collections::Generic::ICollection<ScriptRef<Transform>>> PrefabDictionary::get_Values() {
    return ORVEX_FILE_ID::Snapshot<ScriptRef<Transform>>(*prefabs, [](const auto& entry) { return entry.Value; });
}

// These satisfy the dictionary interface only by raising. The bool versions have no return
// statement, so the ReadOnlyViews helpers they call must never return normally. Contains raises
// too; ContainsKey and TryGetValue are the ways to ask.
void PrefabDictionary::set_Item(const ScriptRef<ScriptString>&, const ScriptRef<Transform>&) { ReadOnlyViews::RaiseSet(); }
void PrefabDictionary::Add(const ScriptRef<ScriptString>&, const ScriptRef<Transform>&) { ReadOnlyViews::RaiseAdd(); }
bool PrefabDictionary::Remove(const ScriptRef<ScriptString>&) { ReadOnlyViews::RaiseRemove(); }
void PrefabDictionary::Add(const Pair&) { ReadOnlyViews::RaiseAdd(); }
bool PrefabDictionary::Contains(const Pair&) { ReadOnlyViews::RaiseContains(); }
bool PrefabDictionary::Remove(const Pair&) { ReadOnlyViews::RaiseRemove(); }
void PrefabDictionary::Clear() { ReadOnlyViews::RaiseClear(); }
void PrefabDictionary::CopyTo(const ScriptRef<ScriptArrayOf<Pair>>&, int32_t) { ReadOnlyViews::RaiseAdd(); }

// The key is the prefab's name at this moment; a later rename does not move the entry. Because
// set_Item is used and not Add, a second prefab named "Orc" replaces the first and the count stays
// 1.
void PrefabDictionary::Enter(const ScriptRef<Transform>& prefab) { prefabs->set_Item(prefab->get_name(), prefab); }

// Empties the map only; the prefabs themselves are not destroyed.
void PrefabDictionary::Forget() { prefabs->Clear(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PrefabDictionary, Plugins::kPluginsImage, "", "PrefabDictionary") {
    using Plugins::PrefabDictionary;
    using Name = const ScriptRef<ScriptString>&;
    using Prefab = const ScriptRef<OrvexEngine::Transform>&;
    using Pair = PrefabDictionary::Pair;
    // GetTypedEnumerator is published to scripts as GetEnumerator, the name the script side looks
    // for.
    c.implements<System::Collections::Generic::IDictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Transform>>>()
     .field(ORVEX_FIELD(Private, prefabs)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_Item), {"name"}).method(ORVEX_METHOD(Public, ContainsKey), {"name"})
     .method(ORVEX_METHOD(Public, TryGetValue), {"name", "prefab"})
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_METHOD(Public, get_Keys)).method(ORVEX_METHOD(Public, get_Values))
     .method(ORVEX_METHOD(Public, set_Item), {"name", "prefab"})
     .method(ORVEX_OVERLOAD(Public, Add, void(Name, Prefab)), {"name", "prefab"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(Name)), {"name"})
     .method(ORVEX_OVERLOAD(Public, Add, void(const Pair&)), {"pair"}).method(ORVEX_METHOD(Public, Contains), {"pair"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const Pair&)), {"pair"}).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_METHOD(Internal, Enter), {"prefab"}).method(ORVEX_METHOD(Internal, Forget));
}
