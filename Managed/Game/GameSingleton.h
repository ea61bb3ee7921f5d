// The find-or-create rule of the game's singleton behaviours, and the engine's liveness test.
#pragma once
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// The engine's liveness test, reading only the fields the tested object's class has.
template <class T> bool IsLive(const ScriptRef<T>& object) { return OrvexEngine::IsLiveReference(object); }

// The scene's first object whose exact class is T, else none.
template <class T> ScriptRef<T> FindExact() {
    ScriptRef<OrvexEngine::Object> found = OrvexEngine::Object::FindObjectOfType(OrvexEngine::TypeOfClass<T>());
    if (!found || found->GetClass() != Orvex::Script::ScriptClassOf<T>::Get()) return nullptr;
    return script_cast<T>(found);
}

// A new game object of that name carrying a new T.
template <class T> ScriptRef<T> CreateOnNewObject(ScriptString* name) {
    ScriptRef<OrvexEngine::GameObject> object = New<OrvexEngine::GameObject>(ScriptRef<ScriptString>(name));
    return object->AddComponent<T>();
}

// The scene's object of exactly class T, else one on a new game object of that name.
template <class T> ScriptRef<T> FindOrCreate(ScriptString* name) {
    ScriptRef<T> found = FindExact<T>();
    return IsLive(found) ? found : CreateOnNewObject<T>(name);
}

}  // namespace Game
