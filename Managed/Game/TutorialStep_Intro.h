// The kind-introduction tutorial step in its least form: beginning it asks the running list's
// spawners to introduce its kind again. The tutorial's issue gives it its popup and completion.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialStep_Intro final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Intro);
public:
    ORVEX_STATIC_EVENT(IntroRepeatRequested, System::Action<EnemyBehavior::EnemyType>);
    EnemyBehavior::EnemyType kind;

    void Begin() override;
};

}  // namespace Game
