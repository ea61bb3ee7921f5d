// The tutorial step that puts a target on the planet and waits until the player reaches it.
#pragma once
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialTarget;

class TutorialStep_Target final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Target);
public:
    ScriptRef<TutorialTarget> targetPrefab;
    ScriptRef<TutorialTarget> spawnedTarget;
    float rollAngle;

    void ctor() { TutorialStep::ctor(); }
    void OnStop() override;
    void Begin() override;
    void Init() override;
    void OnTargetReached();
};

}  // namespace Game
