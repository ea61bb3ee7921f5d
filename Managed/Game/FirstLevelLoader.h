// Starts loading the scene of build index 1 in the background when it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class FirstLevelLoader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FirstLevelLoader);
private:
    void Start();
};

}  // namespace Game
