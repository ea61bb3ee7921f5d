// The tutorial step that waits until its goal of coins arrived at the vehicle, or its delay ran
// out, whichever comes first.
#pragma once
#include "Managed/Game/TutorialStep.h"

#include <cstdint>

namespace Game {

class TutorialStep_Arrival final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Arrival);
public:
    int32_t goal;
    int32_t count;
    float delay;

    void ctor();
    // Cancels the timed completion first.
    void Complete() override;
    void OnStop() override;
    void OnBegin() override;
    void Begin() override;
    void Init() override;
    void OnArrived(uint32_t amount, bool first, bool second);
};

}  // namespace Game
