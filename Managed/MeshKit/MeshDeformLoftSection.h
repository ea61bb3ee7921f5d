// One cross-section of a loft: the shape whose spline it samples, its place along the path, its
// own transform and sampling range, and the points it was last sampled into.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformShape;

class MeshDeformLoftSection final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformLoftSection);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<MeshDeformShape> shape;
    ScriptRef<ScriptString> shapeName;
    ScriptRef<ScriptArrayOf<Vector3>> points;
    ScriptRef<ScriptArrayOf<Vector2>> uvs;
    int32_t splineIndex;
    float position;
    bool align;
    Vector3 size;
    Vector3 min;
    Vector3 max;
    Vector3 offset;
    Vector3 rotation;
    Vector3 scale;
    bool overrideRange;
    float start;
    float extent;

    void ctor();
};

}  // namespace MeshKit
