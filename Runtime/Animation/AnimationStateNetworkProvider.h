// The animation module's side of legacy-animation state sync: the enabled flag, weight and time
// of every clip state, in the component's state order.
#pragma once
#include "Runtime/Core/Settings/IAnimationStateNetworkProvider.h"

class AnimationStateNetworkProvider final : public IAnimationStateNetworkProvider {
public:
    int GetStateCount(Component& animation) override;
    void WriteStates(Component& animation, AnimationStateNetworkRecord* records, int count) override;
    void ReadStates(Component& animation, const AnimationStateNetworkRecord* records, int count) override;
};

// Class start-up puts one in the slot; clean-up takes it out.
void InstallAnimationStateNetworkProvider();
void RemoveAnimationStateNetworkProvider();
