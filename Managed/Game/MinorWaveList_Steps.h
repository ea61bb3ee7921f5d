// A minor wave list for scripted stretches such as the tutorial: it runs its steps one after
// another and is finished when the last one completed, whatever its spawners do.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/MinorWaveList.h"

namespace Game {

class TutorialStep;

class MinorWaveList_Steps final : public MinorWaveList {
    ORVEX_SCRIPT_CLASS(MinorWaveList_Steps);
public:
    using Steps = System::List<ScriptRef<TutorialStep>>;

    ScriptRef<Steps> steps;
    ScriptRef<TutorialStep> currentStep;
    int32_t stepIndex;
    float finishDelay;
    bool startSpawners;
    // The current step's tick, kept for whoever drives it; nothing calls it yet.
    ScriptRef<System::Action<>> stepTick;

    void ctor();
    void Stop() override;
    void Poll() override;
    void Begin(int32_t index) override;
    virtual void StartCurrentStep();
    void OnStepCompleted();
    void FinishNow();
    void RearmIntroAll(EnemyBehavior::EnemyType kind);

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
