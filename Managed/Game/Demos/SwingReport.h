// Watches how far its object turns from its resting rotation between `watchFrom` and `reportAt`
// seconds of the level and then logs the widest turn, in degrees.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SwingReport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SwingReport);
public:
    float watchFrom;
    float reportAt;
    float widest;
    bool reported;

    void ctor();

private:
    // After the animators have posed the frame.
    void LateUpdate();
};

}  // namespace Game
