// The showcase's pool of effect copies: made at start per prefab, inactive and kept from
// destroying themselves, then handed out in rotation. Its own namespace keeps it apart from the
// spawn pools' prefab pool.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace Plugins::Showcase {

class PrefabPool final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PrefabPool);
public:
    using Prefab = ScriptRef<OrvexEngine::GameObject>;
    using Copies = System::List<Prefab>;

    ScriptRef<ScriptArrayOf<Prefab>> prefabs;
    ScriptRef<ScriptArrayOf<int32_t>> counts;
    ScriptRef<System::Dictionary<int32_t, ScriptRef<Copies>>> copies;
    ScriptRef<System::Dictionary<int32_t, int32_t>> nextCopy;
    bool hideInHierarchy;
    bool ready;

    static inline ScriptRef<PrefabPool> s_Instance;

    void ctor();
    void Awake();
    void Start();
    void CreatePool(const Prefab& prefab, int32_t count);
    void DestroyPool(const Prefab& prefab);

    // The next copy in rotation, activated when asked; none (logged) for a prefab without a pool.
    static Prefab Take(const Prefab& prefab, bool activate);
    static void CreatePoolFor(const Prefab& prefab, int32_t count);
    static void DestroyPoolFor(const Prefab& prefab);
    static bool IsReady();
};

}  // namespace Plugins::Showcase
