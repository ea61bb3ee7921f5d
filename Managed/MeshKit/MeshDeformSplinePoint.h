// One control point of a kit path, with the arc-length table of the segment it starts.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformSplinePoint final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformSplinePoint);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<ScriptArrayOf<float>> distances;
    ScriptRef<ScriptArrayOf<Vector3>> samples;
    Vector3 position;
    Vector3 inHandle;
    Vector3 outHandle;
    float segmentLength;
    float endDistance;
    bool flag;

    Vector3 GetBezierPoint(float t, const ScriptRef<MeshDeformSplinePoint>& next);
    Vector3 GetBezierTangent(float t, const ScriptRef<MeshDeformSplinePoint>& next);
    // Even speed through the table; the plain Bezier parameter without one.
    Vector3 GetUniformPoint(float t, const ScriptRef<MeshDeformSplinePoint>& next);
};

}  // namespace MeshKit
