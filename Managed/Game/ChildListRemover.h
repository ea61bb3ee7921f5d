// Takes a component out of the scene's child ring.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Component; }

namespace Game {

class ChildListRemover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChildListRemover);
public:
    void Remove(const ScriptRef<OrvexEngine::Component>& child);
};

}  // namespace Game
