// Builds a surface of revolution: one spline of a shape as the profile, turned about an axis
// through a sweep in angular steps, shaped by radius, scale and twist curves.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {
class AnimationCurve;
class Mesh;
}

namespace MeshKit {

class MeshDeformProfileSamples;
class MeshDeformShape;

class MeshDeformLathe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformLathe);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;

    ScriptRef<MeshDeformShape> shape;
    Curve twistCurve;
    Curve radiusCurve;
    Curve scaleXCurve, scaleYCurve, scaleZCurve;
    Curve scaleAmountCurve;
    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<MeshDeformProfileSamples> samples;
    ScriptRef<System::List<Vector3>> vertexList;
    ScriptRef<System::List<Vector2>> uvList;
    ScriptRef<System::List<int32_t>> triangleList;
    ScriptRef<System::List<int32_t>> backTriangleList;
    ScriptRef<System::List<Vector3>> normalList;
    int32_t curveIndex;
    float sweep;
    float startAngle;
    int32_t segments;
    int32_t axis;
    Vector3 offset;
    int32_t profileSteps;
    bool autoBuild;
    bool flipFaces;
    bool doubleSided;
    bool calculateTangents;
    float twist;
    bool useRadiusCurve;
    float radiusCurveAmount;
    float scaleCurveAmount;
    Vector3 scale;
    bool useScaleCurves;
    Vector2 uvOffset;
    Vector2 uvScale;
    float uvRotation;
    bool pivotAtTop;
    Vector3 size, min, max;
    Vector3 pivotShift;

    void ctor();
    ScriptRef<MeshDeformProfileSamples> Sample(const ScriptRef<MeshDeformShape>& profile, int32_t steps);
    void Build(const ScriptRef<OrvexEngine::Mesh>& target);

private:
    // The mesh event: the mesh made once and shown by the filter, then built when asked to.
    void Start();
    // The height fraction, 0 at the top; a profile without height reads 0.
    float HeightFraction(float z, float base);
};

}  // namespace MeshKit
