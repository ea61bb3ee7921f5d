// Sets an absolute heading that advances at a fixed rate; other yaw changes are overwritten each frame.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class YawAngleAnimator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(YawAngleAnimator);
public:
    float degreesPerSecond;
    float angle;

private:
    void Update();
};

}  // namespace Game
