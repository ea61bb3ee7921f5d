// Sways its object's rotation about one axis in a slow sine.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class IdleSway final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(IdleSway);
public:
    int32_t swayAxis;
    float swayAngle;
    float swaySpeed;

    void ctor();

private:
    void Update();
};

}  // namespace Game
