// A behaviour whose start and update are left empty, kept where scenes still carry it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class IdleBehaviourA final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(IdleBehaviourA);
private:
    void Start();
    void Update();
};

}  // namespace Game
