// A spawn pool's prefabs by name, read-only for game code.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Transform; }

namespace Plugins {

class PrefabDictionary final : public ScriptObject,
                               public System::Collections::Generic::IDictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Transform>> {
    ORVEX_SCRIPT_CLASS(PrefabDictionary);
public:
    using Prefabs = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Transform>>;
    using Pair = System::KeyValuePair<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Transform>>;

    void ctor();
    ScriptRef<OrvexEngine::Transform> get_Item(const ScriptRef<ScriptString>& name) override;
    bool ContainsKey(const ScriptRef<ScriptString>& name) override;
    bool TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<OrvexEngine::Transform>& prefab) override;
    int32_t get_Count() override;
    bool get_IsReadOnly() override;
    ScriptRef<System::Collections::Generic::IEnumerator<Pair>> GetTypedEnumerator() override;
    // The names and the prefabs as they are now, in the map's order; neither can be changed.
    ScriptRef<System::Collections::Generic::ICollection<ScriptRef<ScriptString>>> get_Keys();
    ScriptRef<System::Collections::Generic::ICollection<ScriptRef<OrvexEngine::Transform>>> get_Values();
    // Unsupported: the map follows the pool's prefab pools.
    void set_Item(const ScriptRef<ScriptString>& name, const ScriptRef<OrvexEngine::Transform>& prefab) override;
    void Add(const ScriptRef<ScriptString>& name, const ScriptRef<OrvexEngine::Transform>& prefab) override;
    bool Remove(const ScriptRef<ScriptString>& name) override;
    void Add(const Pair& pair) override;
    bool Contains(const Pair& pair) override;
    bool Remove(const Pair& pair) override;
    void Clear() override;
    void CopyTo(const ScriptRef<ScriptArrayOf<Pair>>& array, int32_t arrayIndex);

    // The owning pool's own changes.
    void Enter(const ScriptRef<OrvexEngine::Transform>& prefab);
    void Forget();

private:
    ScriptRef<Prefabs> prefabs;
};

}  // namespace Plugins
