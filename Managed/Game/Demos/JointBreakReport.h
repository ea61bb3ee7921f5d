// Logs the force under which a joint of its object broke.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class JointBreakReport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(JointBreakReport);

private:
    void OnJointBreak(float breakForce);
};

}  // namespace Game
