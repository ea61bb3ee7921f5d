// A trigger zone that runs its lists for the colliders of objects with one tag (any, when empty).
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; }

namespace SecondaryGame {

class ActionList;

class TagZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TagZone);
public:
    ScriptRef<ScriptString> tagFilter;
    ScriptRef<ActionList> enterActions;
    ScriptRef<ActionList> exitActions;

    void ctor();
    virtual void Main() {}
    virtual void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);

private:
    bool Passes(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace SecondaryGame
