// A behaviour kept where scenes still carry it: it only says that it started.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class IdleBehaviourC final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(IdleBehaviourC);
private:
    void Start();
    void Update();
};

}  // namespace Game
