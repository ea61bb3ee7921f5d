// A sample that switches two behaviours on and off (by the messages ToggleA and ToggleB).
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace OrvexEngine { class Behaviour; }

namespace Game {

class BehaviourToggleSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(BehaviourToggleSample);
public:
    ScriptRef<OrvexEngine::Behaviour> behaviourA;
    ScriptRef<OrvexEngine::Behaviour> behaviourB;

    ScriptRef<ScriptString> GetHelpText() override;
    void ToggleA();
    void ToggleB();
};

}  // namespace Game
