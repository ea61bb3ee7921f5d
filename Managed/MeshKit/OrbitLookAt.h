// Keeps its object on a circle about a target's forward axis, looking at a point ahead of the
// target: a camera circling something that moves along a path.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {
class Transform;
}

namespace MeshKit {

class OrbitLookAt final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OrbitLookAt);
public:
    ScriptRef<OrvexEngine::Transform> target;
    float radius;
    float turns;
    float lookAhead;
    OrvexEngine::Vector3 lookPoint;

    void ctor();

private:
    void Update();
    void OnDrawGizmos();
};

}  // namespace MeshKit
