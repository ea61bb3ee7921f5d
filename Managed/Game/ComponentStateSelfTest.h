// A start-up self test of the part-state view beside it: its state starts at 0 and holds each
// of 1, 2 and 3 when set.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ComponentStateSelfTest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ComponentStateSelfTest);

private:
    void Start();
};

}  // namespace Game
