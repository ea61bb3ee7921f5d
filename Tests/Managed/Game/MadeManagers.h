// The game makes its managers on first use, and in a test program whose environment did not make
// their scripts up front it makes those too: a test lets go of both, and of the objects kept over
// level loads, so the next test starts without them. Not for the behaviour program, whose
// environment owns the scripts it made.
#pragma once
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingManager.h"

namespace OrvexTest {

// The manager's object only, where the environment owns the script.
template <class T> void ReleaseMadeObject(ScriptRef<T>& instance) {
    if (Game::IsLive(instance)) OrvexEngine::Object::DestroyImmediate(instance->get_gameObject());
    instance = nullptr;
}

template <class T> void ReleaseMadeManager(ScriptRef<T>& instance) {
    ReleaseMadeObject(instance);
    if (MonoScript* script = GetScriptingManagerPtr()->FindScriptByClass(T::StaticClass())) Object::DestroySingleObject(script);
}

// Reporting an analytics event wakes the maker SDK on an object of its own, once a program; its
// operation queue goes with it. No environment makes its script up front, so this serves every
// program, the behaviour program too.
inline void ReleaseMakerSdk() {
    ReleaseMadeManager(Plugins::BrindlecapSDK::s_Instance);
    Plugins::BrindlecapSDK::PendingOperations = nullptr;
}

inline void ForgetKeptObjects() {
    dynamic_array<int> kept(kMemManager);
    kept.swap(GetPlayerState().dontDestroyOnLoad);
}

}  // namespace OrvexTest
