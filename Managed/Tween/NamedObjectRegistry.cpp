/*
 * Keeps a static map from lower-case path names to the components that hold the paths. Awake
 * enters a component, Find looks one up for a tween, and OnDestroy takes it out again. All of them
 * reach the map through GetRegistry first, which creates it on first use. A path can therefore be
 * found only between its Awake and its OnDestroy.
 */
#include "Managed/Tween/NamedObjectRegistry.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Guards the creation of the shared map, so that it happens once for the class and not once per
// component.
ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

void NamedObjectRegistry::ctor() {
    pathName = System::String::get_Empty();
    nodes = New<Nodes>();
    // A new path starts with two nodes, both at the origin.
    nodes->Add(OrvexEngine::Vector3::get_zero());
    nodes->Add(OrvexEngine::Vector3::get_zero());
    initialName = System::String::get_Empty();
    pathColor = OrvexEngine::Color::get_cyan();
}

ScriptRef<NamedObjectRegistry::Registry> NamedObjectRegistry::GetRegistry() {
    // Creating the map again would lose the paths already entered, so the assignment sits inside
    // the one-time initialiser.
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { registry = New<Registry>(); });
    return registry;
}

ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> NamedObjectRegistry::Find(const ScriptRef<ScriptString>& name) {
    ScriptRef<NamedObjectRegistry> found;
    // Needs the same lower-casing as Awake: a path entered as RoadA is stored as roada, and a
    // search for ROADA finds it.
    if (!GetRegistry()->TryGetValue(System::String::ToLower(name), found)) {
        OrvexEngine::Debug::Log("NamedObjectRegistry: no path registered under that name"_s);
        return nullptr;
    }
    return found->nodes->ToArray();
}

// The key is the name as it stands now; changing pathName later does not move the entry.
void NamedObjectRegistry::Awake() { GetRegistry()->Add(System::String::ToLower(pathName), ScriptRef<NamedObjectRegistry>(this)); }

// The entry goes by the component it holds, not by the name: a path renamed after it registered
// would otherwise stay registered under its first name, and a reloaded scene fail to register it.
void NamedObjectRegistry::OnDestroy() {
    ScriptRef<ScriptString> key;
    for (const auto& entry : *GetRegistry())
        if (entry.Value.Object() == this) key = entry.Key;
    // Removed after the loop, since changing the map while walking it would upset the iteration.
    // The key stays null when this component never got in, for instance after a duplicate name;
    // the entry of the other path is then left alone.
    if (key) registry->Remove(key);
}

void NamedObjectRegistry::OnDrawGizmos() {
    // Skips disabled components and empty paths; the preview gets an array copy of the nodes.
    if (get_enabled() && nodes->get_Count() > 0) TweenKit::PreviewPath(nodes->ToArray(), pathColor);
}

}  // namespace Tween

ORVEX_REGISTER(Tween::NamedObjectRegistry, Tween::kTweenImage, "", "NamedObjectRegistry") {
    c.field(ORVEX_FIELD(Public, pathName)).field(ORVEX_FIELD(Public, nodes)).field(ORVEX_FIELD(Public, initialName))
     .field(ORVEX_FIELD(Public, pathColor)).field(ORVEX_FIELD(Private, registry))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Find), {"name"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, OnDrawGizmos));
}
