// Turns the image about a centre inside a wider elliptic radius, fading linearly to its edge.
#pragma once
#include "Managed/Game/RotationalDistortionEffect.h"

namespace Game {

class WideSwirlDistortionEffect final : public RotationalDistortionEffect {
    ORVEX_SCRIPT_CLASS(WideSwirlDistortionEffect);
public:
    void ctor() { SetDefaults(0.4f); }
};

}  // namespace Game
