// Runs one list when the primary mouse button goes down and another when it comes up.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class ActionList;

class MouseButtonRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MouseButtonRelay);
public:
    ScriptRef<ActionList> pressActions;
    ScriptRef<ActionList> releaseActions;

    virtual void Main() {}
    virtual void Update();
};

}  // namespace SecondaryGame
