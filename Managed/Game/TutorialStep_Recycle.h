// The tutorial step that waits until its goal of enemies were recycled.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialStep_Recycle final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Recycle);
public:
    int32_t goal;
    int32_t count;

    void ctor();
    void OnStop() override;
    void OnBegin() override;
    void Begin() override;
    void Init() override;
    void OnRecycled(const ScriptRef<EnemyBehavior>& enemy);
};

}  // namespace Game
