// The tutorial step that waits for the first enemy hurt. While it runs it also listens to the
// delivery steps' cancelled and arrived events, without acting on them.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/TutorialStep.h"

namespace OrvexEngine { class Animation; }

namespace Game {

class TutorialStep_Hurt final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Hurt);
public:
    // Taken from its own object when the step is made; nothing reads it yet.
    ScriptRef<OrvexEngine::Animation> ownAnimation;

    void ctor() { TutorialStep::ctor(); }
    void OnStop() override;
    void OnBegin() override;
    void Init() override;
    void OnEnemyHurt(const ScriptRef<EnemyBehavior>& enemy);
    void OnBuildingStepStopped(const Str& step);
    void OnBuildingStepDone(const Str& step);

private:
    void Listen(bool on);
};

}  // namespace Game
