// A value line that lights a row of pips one by one while it counts up: each lit pip shows its
// good child while good ones are left, and the line shows the value of the good pips lit so far.
#pragma once
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class UI_Gameplay_TallyLabel final : public UI_Gameplay_CountUpLabel {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_TallyLabel);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> pips;
    ScriptRef<OrvexEngine::AnimationClip> pipClip;
    int32_t goodCount;
    uint32_t pipTotal;
    uint32_t unitValue;
    uint32_t unitValue2;
    int32_t litCount;
    int32_t lastPip;

    void ctor();
    void SetupTally(uint32_t good, uint32_t total, uint32_t unit, uint32_t unit2, bool highlighted);
    void RenderTallyStep(float t);
    void ShowTallyStep(int32_t n);
    void CountPip();

private:
    // The pip's look as the one lit after `litBefore` others.
    void LightPip(const ScriptRef<OrvexEngine::GameObject>& pip, int32_t litBefore);
};

}  // namespace Game
