// The scene's holder of the light that the lighting steps dim and brighten.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Light; }

namespace Game {

class LightingRig final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightingRig);
public:
    ScriptRef<OrvexEngine::Light> light;
};

}  // namespace Game
