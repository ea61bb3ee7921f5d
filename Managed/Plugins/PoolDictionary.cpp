/*
 * Keeps the spawn pools by name and shows them to scripts as a read-only dictionary. Lookups and
 * enumeration go straight to the inner map, while the interface's own ways of changing it raise.
 * Entries come and go only through Register and Unregister; the Create methods add a pool
 * component to a game object, and the Destroy methods ask the engine to remove pools, without
 * touching the map themselves.
 */
#include "Managed/Plugins/PoolDictionary.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReadOnlyViews.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

using OrvexEngine::Debug;
using OrvexEngine::GameObject;

void PoolDictionary::ctor() { pools = New<Pools>(); }

// Unlike TryGetValue, a missing name raises, and the message lists the registered names to help
// find a misspelling.
ScriptRef<SpawnPool> PoolDictionary::get_Item(const ScriptRef<ScriptString>& name) {
    ScriptRef<SpawnPool> pool;
    if (!pools->TryGetValue(name, pool))
        RaiseScriptException(kCoreLibraryImage, "System.Collections.Generic", "KeyNotFoundException",
                             "A pool named " + ToUtf8(name) + " is not registered. " + ToString()->ToUtf8());
    return pool;
}

bool PoolDictionary::ContainsKey(const ScriptRef<ScriptString>& name) { return pools->ContainsKey(name); }

bool PoolDictionary::TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<SpawnPool>& pool) { return pools->TryGetValue(name, pool); }

int32_t PoolDictionary::get_Count() { return pools->get_Count(); }

bool PoolDictionary::get_IsReadOnly() { return true; }

// This is the inner map's own enumerator, so pools should not be registered or unregistered during
// a walk.
ScriptRef<System::Collections::Generic::IEnumerator<PoolDictionary::Pair>> PoolDictionary::GetTypedEnumerator() {
    return pools->GetTypedEnumerator();
}

// The setter and the Add and Remove overloads exist because the dictionary interface requires
// them; each raises whatever its arguments are.
void PoolDictionary::set_Item(const ScriptRef<ScriptString>&, const ScriptRef<SpawnPool>&) { ReadOnlyViews::RaiseSet(); }
void PoolDictionary::Add(const ScriptRef<ScriptString>&, const ScriptRef<SpawnPool>&) { ReadOnlyViews::RaiseAdd(); }
bool PoolDictionary::Remove(const ScriptRef<ScriptString>&) { ReadOnlyViews::RaiseRemove(); }
void PoolDictionary::Add(const Pair&) { ReadOnlyViews::RaiseAdd(); }
// Testing for a pair raises even though it would change nothing; ContainsKey is the test that
// works.
bool PoolDictionary::Contains(const Pair&) { ReadOnlyViews::RaiseContains(); }
bool PoolDictionary::Remove(const Pair&) { ReadOnlyViews::RaiseRemove(); }
void PoolDictionary::Clear() { ReadOnlyViews::RaiseClear(); }
// Keys and values are not handed out as collections; enumerating the pairs gives both.
ScriptRef<System::Collections::Generic::ICollection<ScriptRef<ScriptString>>> PoolDictionary::get_Keys() { ReadOnlyViews::RaiseCollections(); }
ScriptRef<System::Collections::Generic::ICollection<ScriptRef<SpawnPool>>> PoolDictionary::get_Values() { ReadOnlyViews::RaiseCollections(); }
void PoolDictionary::CopyTo(const ScriptRef<ScriptArrayOf<Pair>>&, int32_t) { ReadOnlyViews::RaiseAdd(); }

// Makes a new game object named after the pool plus the suffix and puts the pool on it. It does
// not look for a duplicate name, unlike the overload that takes an owner.
ScriptRef<SpawnPool> PoolDictionary::Create(const ScriptRef<ScriptString>& name) {
    ScriptRef<GameObject> owner = New<GameObject>(ScriptString::FromUtf8(ToUtf8(name) + std::string(SpawnPool::kPoolNameSuffix)));
    return as_cast<SpawnPool>(owner->AddComponent(OrvexEngine::TypeOfClass<SpawnPool>()));
}

// Puts a pool on an existing object. The owner carries the pool's name only while the component is
// added, so that a pool initialising at that moment can take its name from it.
ScriptRef<SpawnPool> PoolDictionary::Create(const ScriptRef<ScriptString>& name, const ScriptRef<GameObject>& owner) {
    const std::string cleaned = SpawnPool::WithoutEvery(ToUtf8(name), SpawnPool::kPoolNameSuffix);
    if (cleaned != ToUtf8(name))
        Debug::LogWarning(ScriptString::FromUtf8("The pool name " + ToUtf8(name) + " must not contain the pool suffix; using " + cleaned));
    ScriptRef<ScriptString> poolName = ScriptString::FromUtf8(cleaned);
    // The cleaned name is the one tested, since that is the name the pool will get. A duplicate
    // returns null before the owner is changed, so callers must check the result.
    if (pools->ContainsKey(poolName)) {
        Debug::Log(ScriptString::FromUtf8("A pool named " + cleaned + " already exists"));
        return nullptr;
    }
    ScriptRef<ScriptString> previousName = owner->get_name();
    owner->set_name(poolName);
    ScriptRef<SpawnPool> pool;
    // The owner must get its own name back even when adding the component raises; the exception
    // then goes on to the caller.
    try {
        pool = as_cast<SpawnPool>(owner->AddComponent(OrvexEngine::TypeOfClass<SpawnPool>()));
    } catch (...) {
        owner->set_name(previousName);
        throw;
    }
    owner->set_name(previousName);
    // A switched-off owner initialises its pool only when it wakes, by then under its own name again.
    if (OrvexEngine::Object::op_Implicit(pool) && !owner->get_activeInHierarchy()) pool->poolName = poolName;
    return pool;
}

// An unknown name is logged and answered with false, not raised. Otherwise the pool's whole game
// object is destroyed, and the entry stays in the map until Unregister is called.
bool PoolDictionary::Destroy(const ScriptRef<ScriptString>& name) {
    ScriptRef<SpawnPool> pool;
    if (!pools->TryGetValue(name, pool)) {
        Debug::LogError(ScriptString::FromUtf8("No pool named " + ToUtf8(name) + " to destroy"));
        return false;
    }
    OrvexEngine::Object::Destroy(pool->get_gameObject());
    return true;
}

// Passes the pool component to the engine, where Destroy above passes the game object, so the
// owners themselves are not what is destroyed here. The map is not cleared.
void PoolDictionary::DestroyAll() {
    for (const auto& entry : *pools) OrvexEngine::Object::Destroy(entry.Value);
}

ScriptRef<ScriptString> PoolDictionary::ToString() { return ScriptString::FromUtf8("Registered pools: " + NamesText()); }

// The key is the pool's name at this moment, so poolName must be set before the call and must not
// change while the pool is registered, or Unregister with the new name will miss it. The first
// pool under a name wins; a later one is logged and refused.
bool PoolDictionary::Register(const ScriptRef<SpawnPool>& pool) {
    if (pools->ContainsKey(pool->poolName)) {
        Debug::LogError(ScriptString::FromUtf8("A pool named " + ToUtf8(pool->poolName) + " is already registered; this one is not"));
        return false;
    }
    pools->Add(pool->poolName, pool);
    return true;
}

// Removes by name alone, without comparing pools. A pool that Register refused must therefore not
// call this with its name, since that would drop the pool that holds it.
bool PoolDictionary::Unregister(const ScriptRef<ScriptString>& name) {
    if (pools->Remove(name)) return true;
    Debug::LogError(ScriptString::FromUtf8("No pool named " + ToUtf8(name) + " is registered"));
    return false;
}

// The separator goes in front of each name but the first: pools Enemies and Shots give "Enemies,
// Shots", and an empty map gives an empty text.
std::string PoolDictionary::NamesText() {
    std::string names;
    for (const auto& entry : *pools) names += (names.empty() ? "" : ", ") + ToUtf8(entry.Key);
    return names;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PoolDictionary, Plugins::kPluginsImage, "", "PoolDictionary") {
    using OrvexEngine::GameObject;
    using Name = const ScriptRef<ScriptString>&;
    using Plugins::PoolDictionary;
    using Pair = PoolDictionary::Pair;
    // Overloaded names are registered with their full signature, because the name alone would not
    // say which Add, Remove or Create is meant. GetTypedEnumerator appears to scripts as
    // GetEnumerator, and Register and Unregister are marked internal.
    c.implements<System::Collections::Generic::IDictionary<ScriptRef<ScriptString>, ScriptRef<Plugins::SpawnPool>>>()
     .field(ORVEX_FIELD(Private, pools)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_Item), {"name"}).method(ORVEX_METHOD(Public, ContainsKey), {"name"})
     .method(ORVEX_METHOD(Public, TryGetValue), {"name", "pool"})
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_METHOD(Public, set_Item), {"name", "pool"})
     .method(ORVEX_OVERLOAD(Public, Add, void(Name, const ScriptRef<Plugins::SpawnPool>&)), {"name", "pool"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(Name)), {"name"})
     .method(ORVEX_OVERLOAD(Public, Add, void(const Pair&)), {"pair"}).method(ORVEX_METHOD(Public, Contains), {"pair"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const Pair&)), {"pair"}).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, get_Keys)).method(ORVEX_METHOD(Public, get_Values))
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_OVERLOAD(Public, Create, ScriptRef<Plugins::SpawnPool>(Name)), {"name"})
     .method(ORVEX_OVERLOAD(Public, Create, ScriptRef<Plugins::SpawnPool>(Name, const ScriptRef<GameObject>&)), {"name", "owner"})
     .method(ORVEX_METHOD(Public, Destroy), {"name"}).method(ORVEX_METHOD(Public, DestroyAll))
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Internal, Register), {"pool"}).method(ORVEX_METHOD(Internal, Unregister), {"name"});
}
