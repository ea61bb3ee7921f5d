// The registry of spawn pools by name: read-only for game code; pools enter and leave it only
// through their own registration.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace Plugins {

class SpawnPool;

class PoolDictionary final : public ScriptObject,
                             public System::Collections::Generic::IDictionary<ScriptRef<ScriptString>, ScriptRef<SpawnPool>> {
    ORVEX_SCRIPT_CLASS(PoolDictionary);
public:
    using Pools = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<SpawnPool>>;
    using Pair = System::KeyValuePair<ScriptRef<ScriptString>, ScriptRef<SpawnPool>>;

    void ctor();
    // A name it does not hold raises the key-not-found error naming the name and the registry.
    ScriptRef<SpawnPool> get_Item(const ScriptRef<ScriptString>& name) override;
    bool ContainsKey(const ScriptRef<ScriptString>& name) override;
    bool TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<SpawnPool>& pool) override;
    int32_t get_Count() override;
    bool get_IsReadOnly() override;
    // Name and pool pairs in registration order.
    ScriptRef<System::Collections::Generic::IEnumerator<Pair>> GetTypedEnumerator() override;
    // Unsupported: pools enter and leave only by registering themselves.
    void set_Item(const ScriptRef<ScriptString>& name, const ScriptRef<SpawnPool>& pool) override;
    void Add(const ScriptRef<ScriptString>& name, const ScriptRef<SpawnPool>& pool) override;
    bool Remove(const ScriptRef<ScriptString>& name) override;
    void Add(const Pair& pair) override;
    bool Contains(const Pair& pair) override;
    bool Remove(const Pair& pair) override;
    void Clear() override;
    ScriptRef<System::Collections::Generic::ICollection<ScriptRef<ScriptString>>> get_Keys();
    ScriptRef<System::Collections::Generic::ICollection<ScriptRef<SpawnPool>>> get_Values();
    void CopyTo(const ScriptRef<ScriptArrayOf<Pair>>& array, int32_t arrayIndex);

    ScriptRef<SpawnPool> Create(const ScriptRef<ScriptString>& name);
    ScriptRef<SpawnPool> Create(const ScriptRef<ScriptString>& name, const ScriptRef<OrvexEngine::GameObject>& owner);
    bool Destroy(const ScriptRef<ScriptString>& name);
    void DestroyAll();
    ScriptRef<ScriptString> ToString() override;

    // The pool's own registration; false (logged) when the name is taken or absent.
    bool Register(const ScriptRef<SpawnPool>& pool);
    bool Unregister(const ScriptRef<ScriptString>& name);

private:
    std::string NamesText();

    ScriptRef<Pools> pools;
};

}  // namespace Plugins
