// A light of the scene: its colour, intensity (kept in 0 to 8) and range (kept at 0 or above).
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class Light final : public Behaviour {
    ORVEX_SCRIPT_CLASS(Light);
public:
    Color get_color();
    void set_color(Color value);
    float get_intensity();
    void set_intensity(float value);
    void set_range(float value);
};

}  // namespace OrvexEngine
