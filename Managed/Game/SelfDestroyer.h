// Destroys its own game object on request, at once or after a delay (reached by messages and animation events).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SelfDestroyer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SelfDestroyer);
public:
    void DestroySelf();
    void DestroySelf(float delay);
};

}  // namespace Game
