// Marks an object whose renderer's shared material takes the scene's lighting value.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class LitSurface final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LitSurface);
};

}  // namespace Game
