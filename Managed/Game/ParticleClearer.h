// Clears its object's particle system, with its children unless told otherwise.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ParticleClearer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ParticleClearer);
public:
    bool WithChildren;

    void ctor();
    void Clear();
};

}  // namespace Game
