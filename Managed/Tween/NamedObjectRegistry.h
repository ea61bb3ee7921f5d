// A named path of points that registers itself so that tweens can name the path instead of
// carrying it. Names are matched without regard to letter case.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

template <class E> class ScriptArrayOf;

namespace Tween {

class NamedObjectRegistry final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NamedObjectRegistry);
public:
    using Registry = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<NamedObjectRegistry>>;
    using Nodes = System::List<OrvexEngine::Vector3>;

    ScriptRef<ScriptString> pathName;
    ScriptRef<Nodes> nodes;
    ScriptRef<ScriptString> initialName;
    OrvexEngine::Color pathColor;
    static inline ScriptRef<Registry> registry;

    void ctor();
    // A copy of the registered path's nodes; null, with a log line, for a name nobody registered.
    static ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> Find(const ScriptRef<ScriptString>& name);

    // A second path under the same name fails with the map's duplicate-key error.
    void Awake();
    // Leaves the registry, so that a reloaded scene can register the name again.
    void OnDestroy();
    void OnDrawGizmos();

private:
    static ScriptRef<Registry> GetRegistry();
};

}  // namespace Tween
