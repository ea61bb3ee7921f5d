// A behaviour that gives another object carrying the player's tag a component of the kind it
// names, when that object has none yet.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Component; }

namespace Game {

class TaggedAttachBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TaggedAttachBase);
public:
    ScriptRef<ScriptString> componentName;

    virtual void AttachTo(const ScriptRef<OrvexEngine::Component>& other);
};

}  // namespace Game
