// Holds a list of transforms that the scene fills, and can walk it for the one nearest a local x.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class NearestChildFinder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NearestChildFinder);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> children;

    void ctor();
    // The child whose local x is closest to `x`; none for an empty list.
    ScriptRef<OrvexEngine::Transform> FindNearest(float x);
};

}  // namespace Game
