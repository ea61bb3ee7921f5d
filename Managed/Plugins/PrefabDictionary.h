// A spawn pool's prefabs by name, read-only for game code.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Transform; }

namespace Plugins {

class PrefabDictionary final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PrefabDictionary);
public:
    using Prefabs = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Transform>>;

    void ctor();
    ScriptRef<OrvexEngine::Transform> get_Item(const ScriptRef<ScriptString>& name);
    bool ContainsKey(const ScriptRef<ScriptString>& name);
    bool TryGetValue(const ScriptRef<ScriptString>& name, ScriptRef<OrvexEngine::Transform>& prefab);
    int32_t get_Count();
    bool get_IsReadOnly();

    // The owning pool's own changes.
    void Enter(const ScriptRef<OrvexEngine::Transform>& prefab);
    void Clear();

private:
    ScriptRef<Prefabs> prefabs;
};

}  // namespace Plugins
