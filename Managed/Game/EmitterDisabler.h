// Switches its object's legacy particle emitter off when it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EmitterDisabler final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmitterDisabler);

private:
    void Start();
};

}  // namespace Game
