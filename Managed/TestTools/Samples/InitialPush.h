// Gives its rigid body gravity, a push and a spin when it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace TestTools::Samples {

class InitialPush final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InitialPush);
public:
    OrvexEngine::Vector3 force;
    OrvexEngine::Vector3 torque;

    void Start();
    void OnDrawGizmos();
};

}  // namespace TestTools::Samples
