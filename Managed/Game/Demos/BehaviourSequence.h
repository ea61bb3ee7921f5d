// Switches on, in turn, the behaviours of its game object that start switched off: one more every
// set number of frames, in the order of the object's components, so that each adds to the ones
// before it (a chain of image effects, say).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class BehaviourSequence final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BehaviourSequence);
public:
    int32_t framesPerStep;

    // How many behaviours are due at the frame; none for a step of 0 or less.
    static int32_t StepsAt(int32_t frame, int32_t framesPerStep);
    void ctor();

private:
    int32_t switchedOn;

    void Update();
};

}  // namespace Game
