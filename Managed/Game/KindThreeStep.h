// The step that plays as the sequence's intro: a plain step whose kind is 3.
#pragma once
#include "Managed/Game/AnimationStep.h"

namespace Game {

class KindThreeStep final : public AnimationStep {
    ORVEX_SCRIPT_CLASS(KindThreeStep);
public:
    void Awake() override;
};

}  // namespace Game
