// Turns its object about one local axis like a wheel rolling the distance a path array's shift
// has moved along its spline.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace MeshKit {

class MeshDeformPathArray;

class MeshDeformPathWheel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformPathWheel);
public:
    ScriptRef<MeshDeformPathArray> pathArray;
    float radius;
    OrvexEngine::Vector3 startEuler;
    float angleOffset;
    int32_t axis;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace MeshKit
