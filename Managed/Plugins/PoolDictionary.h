// The registry of spawn pools by name: read-only for game code; pools enter and leave it only
// through their own registration.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace Plugins {

class SpawnPool;

class PoolDictionary final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PoolDictionary);
public:
    using Pools = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<SpawnPool>>;

    void ctor();
    // A name it does not hold raises the key-not-found error naming the name and the registry.
    ScriptRef<SpawnPool> get_Item(const ScriptRef<ScriptString>& name);
    bool ContainsKey(const ScriptRef<ScriptString>& name);
    bool TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<SpawnPool>& pool);
    int32_t get_Count();
    bool get_IsReadOnly();
    ScriptRef<SpawnPool> Create(const ScriptRef<ScriptString>& name);
    ScriptRef<SpawnPool> Create(const ScriptRef<ScriptString>& name, const ScriptRef<OrvexEngine::GameObject>& owner);
    bool Destroy(const ScriptRef<ScriptString>& name);
    void DestroyAll();
    ScriptRef<ScriptString> ToString();

    // The pool's own registration; false (logged) when the name is taken or absent.
    bool Register(const ScriptRef<SpawnPool>& pool);
    bool Unregister(const ScriptRef<ScriptString>& name);

private:
    std::string NamesText();

    ScriptRef<Pools> pools;
};

}  // namespace Plugins
