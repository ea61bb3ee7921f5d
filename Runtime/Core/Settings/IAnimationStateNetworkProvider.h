// How the network reads and writes the clip states of a legacy animation component without
// depending on the animation classes: the animation module fills the slot in ModuleInterfaces.h.
#pragma once
#include <cstdint>

class Component;

// One state's synchronised values, 12 bytes.
struct AnimationStateNetworkRecord {
    uint8_t enabled = 0;
    uint8_t unused[3] = {};
    float weight = 0.f;
    float time = 0.f;
};
static_assert(sizeof(AnimationStateNetworkRecord) == 12);

class IAnimationStateNetworkProvider {
public:
    virtual ~IAnimationStateNetworkProvider() = default;

    // Builds the component's states when needed; `count` never exceeds the answer.
    virtual int GetStateCount(Component& animation) = 0;
    virtual void WriteStates(Component& animation, AnimationStateNetworkRecord* records, int count) = 0;
    virtual void ReadStates(Component& animation, const AnimationStateNetworkRecord* records, int count) = 0;
};
