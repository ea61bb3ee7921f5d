// A component with no state of its own, kept where scenes still carry it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class BareComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BareComponent);
};

}  // namespace Game
