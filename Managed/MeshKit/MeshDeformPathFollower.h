// Keeps its object on a tube's path at a parameter, optionally facing along it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace MeshKit {

class MeshDeformTube;

class MeshDeformPathFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformPathFollower);
public:
    ScriptRef<MeshDeformTube> tube;
    float pathPosition;
    OrvexEngine::Vector3 positionOffset;
    OrvexEngine::Vector3 rotationOffset;
    bool followLate;
    bool alignRotation;

    void ctor();
    void Follow();

private:
    void Update();
    void LateUpdate();
};

}  // namespace MeshKit
