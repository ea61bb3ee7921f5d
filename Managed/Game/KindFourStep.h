// The step that plays as the sequence's outro: a plain step whose kind is 4.
#pragma once
#include "Managed/Game/AnimationStep.h"

namespace Game {

class KindFourStep final : public AnimationStep {
    ORVEX_SCRIPT_CLASS(KindFourStep);
public:
    void Awake() override;
};

}  // namespace Game
