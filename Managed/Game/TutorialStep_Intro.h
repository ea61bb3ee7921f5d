// The tutorial step that introduces one enemy kind: beginning it asks the running list's
// spawners to introduce the kind again and keeps its popup hidden; once a spawner introduced the
// kind, the kind's details are announced after the step's delay, and closing the details screen
// completes the step.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialStep_Intro final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Intro);
public:
    ORVEX_STATIC_EVENT(IntroRepeatRequested, System::Action<EnemyBehavior::EnemyType>);
    EnemyBehavior::EnemyType kind;
    float delay;

    void ctor();
    // Announces the kind; false when no encounter record is there to announce it.
    bool ShowPopup() override;
    void OnStop() override;
    void OnBegin() override;
    void Begin() override;
    void Init() override;
    void OnKindIntroduced(EnemyBehavior::EnemyType introduced);
};

}  // namespace Game
