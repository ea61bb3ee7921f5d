// The look of one environment zone: grain, glow, fog and whether the zone's object groups show.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace SecondaryGame {

class EnvironmentProfile : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnvironmentProfile);
public:
    ScriptRef<ScriptString> label;
    float grainAmount;
    float glowIntensity;
    OrvexEngine::Color glowTint;
    float fogLevel;
    OrvexEngine::Color fogColour;
    bool showObjects;

    void ctor();
};

}  // namespace SecondaryGame
