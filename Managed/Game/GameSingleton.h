// The find-or-create rule of the game's singleton behaviours, and the engine's liveness test.
#pragma once
#include <type_traits>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/NativeStateHandle.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// An engine object is live while its native object exists, a handle to engine state while it
// names some, anything else while it is there: each test reads only fields its class has.
template <class T> bool IsLive(const ScriptRef<T>& object) {
    if constexpr (std::is_base_of_v<OrvexEngine::Object, T>)
        return OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>::FromObject(object.Object()));
    else if constexpr (std::is_base_of_v<OrvexEngine::NativeStateHandle, T>)
        return OrvexEngine::NativeStateHandle::op_Implicit(ScriptRef<OrvexEngine::NativeStateHandle>::FromObject(object.Object()));
    else
        return object.Object() != nullptr;
}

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
