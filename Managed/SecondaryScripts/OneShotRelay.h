// Runs its actions the first time it is fired by name; it stays disarmed for the rest of the scene.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class ActionList;

class OneShotRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OneShotRelay);
public:
    ScriptRef<ActionList> actions;
    bool armed;

    void ctor();
    virtual void Main() {}
    virtual void fire();
};

}  // namespace SecondaryGame
