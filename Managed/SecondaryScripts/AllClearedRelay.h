// Runs its actions on each check that finds none of its one-shot relays armed (none at all counts).
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace SecondaryGame {

class ActionList;
class OneShotRelay;

class AllClearedRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AllClearedRelay);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OneShotRelay>>> relays;
    ScriptRef<ActionList> actions;

    virtual void Main() {}
    virtual void check();
};

}  // namespace SecondaryGame
