// The tutorial step that waits for the first minor wave list to finish; ticking it completes it
// as well.
#pragma once
#include "Managed/Game/TutorialStep.h"

namespace Game {

class TutorialStep_ListDone final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_ListDone);
public:
    void ctor() { TutorialStep::ctor(); }
    void TickStep() override;
    void OnStop() override;
    void OnBegin() override;
    void Init() override;
    void OnListFinished();
};

}  // namespace Game
