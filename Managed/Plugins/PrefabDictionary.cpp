#include "Managed/Plugins/PrefabDictionary.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::Transform;

void PrefabDictionary::ctor() { prefabs = New<Prefabs>(); }

ScriptRef<Transform> PrefabDictionary::get_Item(const ScriptRef<ScriptString>& name) { return prefabs->get_Item(name); }

bool PrefabDictionary::ContainsKey(const ScriptRef<ScriptString>& name) { return prefabs->ContainsKey(name); }

bool PrefabDictionary::TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<Transform>& prefab) { return prefabs->TryGetValue(name, prefab); }

int32_t PrefabDictionary::get_Count() { return prefabs->get_Count(); }

bool PrefabDictionary::get_IsReadOnly() { return true; }

void PrefabDictionary::Enter(const ScriptRef<Transform>& prefab) { prefabs->set_Item(prefab->get_name(), prefab); }

void PrefabDictionary::Clear() { prefabs->Clear(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PrefabDictionary, Plugins::kPluginsImage, "", "PrefabDictionary") {
    c.field(ORVEX_FIELD(Private, prefabs)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_Item), {"name"}).method(ORVEX_METHOD(Public, ContainsKey), {"name"})
     .method(ORVEX_METHOD(Public, TryGetValue), {"name", "prefab"})
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Internal, Enter), {"prefab"}).method(ORVEX_METHOD(Internal, Clear));
}
