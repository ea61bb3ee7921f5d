// The tutorial step that waits until abilities were set off its goal of times, counting down on
// the head-up display as they are.
#pragma once
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialStep_Ability final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Ability);
public:
    int32_t goal;
    int32_t count;

    void ctor();
    void OnStop() override;
    void OnBegin() override;
    void Begin() override;
    void Init() override;
    void OnAbilityUsed(const Str& ability);

private:
    void ShowRemaining();
};

}  // namespace Game
