// The managed legacy particle animator: scripts arm or disarm its autodestruct.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class ParticleAnimator final : public Component {
    ORVEX_SCRIPT_CLASS(ParticleAnimator);
public:
    void set_autodestruct(bool value);
};

}  // namespace OrvexEngine
