// One entry of a follower's blended path: a shape's spline with a weight, a speed factor and an
// offset on the follower's parameter.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class MeshDeformShape;

class MeshDeformFollowPath final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformFollowPath);
public:
    ScriptRef<MeshDeformShape> shape;
    float weight;
    int32_t curveIndex;
    float speed;
    float offset;

    void ctor();
};

}  // namespace MeshKit
