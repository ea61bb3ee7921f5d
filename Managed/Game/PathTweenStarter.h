// Sends its object along the registered intro path once it starts, facing along the path.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PathTweenStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PathTweenStarter);
public:
    float tweenDelay;

private:
    void Start();
};

}  // namespace Game
