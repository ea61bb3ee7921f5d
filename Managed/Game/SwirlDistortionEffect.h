// Turns the image about a centre inside an elliptic radius, fading with the square of the distance.
#pragma once
#include "Managed/Game/RotationalDistortionEffect.h"

namespace Game {

class SwirlDistortionEffect final : public RotationalDistortionEffect {
    ORVEX_SCRIPT_CLASS(SwirlDistortionEffect);
public:
    void ctor() { SetDefaults(0.3f); }
};

}  // namespace Game
