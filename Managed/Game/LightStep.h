// One step of the scene's lighting: the ambient colour, the light's intensity and the lighting
// value of the lit materials that the step moves to.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class LightStep final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LightStep);
public:
    OrvexEngine::Color ambient;
    float intensity;
    float value;
};

}  // namespace Game
