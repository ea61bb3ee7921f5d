// A behaviour that makes sure its object carries a component of the kind it names, fetching the
// one there or adding it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine {
class Component;
class GameObject;
}  // namespace OrvexEngine

namespace Game {

class ComponentAttachBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ComponentAttachBase);
public:
    ScriptRef<ScriptString> componentName;

    virtual ScriptRef<OrvexEngine::Component> Attach();
    // The object's component of that class name, added when it has none.
    static ScriptRef<OrvexEngine::Component> FetchOrAdd(const ScriptRef<OrvexEngine::GameObject>& target,
                                                        const ScriptRef<ScriptString>& className);
};

}  // namespace Game
