// A second behaviour whose start and update are left empty, kept where scenes still carry it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class IdleBehaviourB final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(IdleBehaviourB);
private:
    void Start();
    void Update();
};

}  // namespace Game
