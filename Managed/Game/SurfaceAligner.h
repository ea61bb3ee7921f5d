// Sets its object down on the planet's surface below it, standing on the surface and facing along it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SurfaceAligner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SurfaceAligner);
public:
    void Start();
    // Whether a surface lay below to stand on.
    bool Align();
};

}  // namespace Game
