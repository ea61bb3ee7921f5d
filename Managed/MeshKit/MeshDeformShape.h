// A behaviour that owns spline paths describing a shape and turns them into geometry: the base
// of the kit's generated shapes, with path queries, parallel outlines, filled and extruded
// outlines and the tube, box and strip sweeps.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class AnimationCurve;
class Material;
class Mesh;
}

namespace MeshKit {

class MeshDeformPointTrack;
class MeshDeformSpline;
class MeshDeformSplinePoint;

class MeshDeformShape : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformShape);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Curve = ScriptRef<OrvexEngine::AnimationCurve>;

    ScriptRef<System::List<ScriptRef<MeshDeformSpline>>> splines;
    ScriptRef<OrvexEngine::Material> frontMaterial;
    ScriptRef<OrvexEngine::Material> backMaterial;
    ScriptRef<OrvexEngine::Material> sideMaterial;
    Curve extrudeCurve;
    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<System::List<Vector3>> vertexList;
    ScriptRef<System::List<Vector2>> uvList;
    ScriptRef<System::List<int32_t>> frontTriangles;
    ScriptRef<System::List<int32_t>> backTriangles;
    ScriptRef<System::List<int32_t>> sideTriangles;
    ScriptRef<ScriptArrayOf<Vector3>> sectionPoints;
    ScriptRef<ScriptArrayOf<Vector3>> sweepVertices;
    ScriptRef<ScriptArrayOf<Vector2>> sweepUVs;
    ScriptRef<ScriptArrayOf<int32_t>> sweepTriangles;
    Curve widthCurve;
    Curve depthCurve;
    ScriptRef<ScriptArrayOf<float>> boxSectionU;
    int32_t axis;
    OrvexEngine::Color color1, color2, color3, color4, color5;
    float paramFloat1;
    float sampleSpacing;
    bool byDistance;
    bool flag1, flag2, flag3, flag4;
    float radius;
    float animationTime;
    bool animatePoints;
    float animationSpeed;
    int32_t currentSpline;
    float animationPosition;
    float animationLength;
    int32_t animationLoop;
    bool animateInLateUpdate;
    bool generateMesh;
    int32_t meshType;
    bool buildBackFace;
    bool calculateTangents;
    bool generateUV;
    bool worldUV;
    float extrudeDepth;
    int32_t paramInt1;
    int32_t paramInt2;
    float paramFloat2;
    float paramFloat3;
    Vector3 pivotOffset;
    Vector2 frontUVOffset, frontUVRotation, frontUVScale;
    Vector2 sideUVOffset, sideUVRotation, sideUVScale;
    Vector2 backUVOffset, backUVRotation, backUVScale;
    bool useExtrudeCurve;
    float extrudeCurveOffset;
    int32_t tubeSides;
    float currentTwistTurns;
    int32_t strandCount;
    float diameter;
    float strandOffset;
    float uvScaleAcross;
    float uvScaleAlong;
    float uvShiftAlong;
    float pathFraction;
    float pathStart;
    float paramFloat4;
    float twistTurns;
    float tubeRadiusOffset;
    float strandAngle;
    float sectionAngle;
    int32_t sweepSteps;
    bool sweepCaps;
    Matrix4x4 sectionMatrix;
    Matrix4x4 pathBaseMatrix;
    Matrix4x4 pathFrame;
    int32_t upAxis;
    Vector3 upVector;
    bool separateDepthCurve;
    float boxWidth;
    float boxHeight;
    int32_t stripAxis;
    int32_t stripSegments;

    static inline float lastArcAngle = -9999;
    static inline float lastArcFactor = 0;
    static inline int32_t offsetSamples = 5;

    void ctor();

    virtual ScriptRef<ScriptString> GetHelpPage();
    virtual void BuildShape();

    void OpenHelp();
    void Rebuild();
    void EnsureShape();
    Matrix4x4 GetAxisMatrix();
    ScriptRef<MeshDeformSpline> BeginFirstSpline();
    void RebuildMesh();

    // Spline editing.
    Vector3 GetPointPosition(int32_t spline, int32_t point);
    Vector3 GetPointInHandle(int32_t spline, int32_t point);
    Vector3 GetPointOutHandle(int32_t spline, int32_t point);
    void SetPointPosition(int32_t spline, int32_t point, Vector3 position);
    void SetPoint(int32_t spline, int32_t point, Vector3 position, Vector3 inHandle, Vector3 outHandle);
    void MovePoint(int32_t spline, int32_t point, Vector3 position);
    void RefreshLengths();
    void ReverseSpline(int32_t spline);
    float GetSplineLength(int32_t spline);
    float SetStepsPerSegment(int32_t spline, int32_t steps);
    void SetSplinePoints(int32_t spline, const ScriptRef<ScriptArrayOf<Vector3>>& positions, bool closed);
    void AddSpline(const ScriptRef<ScriptArrayOf<Vector3>>& positions, bool closed);
    void AppendPoints(int32_t spline, const ScriptRef<ScriptArrayOf<Vector3>>& positions);
    void AppendPoint(int32_t spline, Vector3 position);
    void AutoHandles(const ScriptRef<MeshDeformSpline>& spline);
    void AutoHandlesRange(const ScriptRef<MeshDeformSpline>& spline, int32_t from, int32_t to);
    void AutoHandlesAll();
    void CenterAndScale(float factor, Vector3 scale);
    void CenterAndScaleFrom(float factor, Vector3 scale, int32_t firstSpline);
    void ScaleUniform(float factor);
    void ScaleUniformFrom(float factor, int32_t firstSpline);
    void ScalePerAxis(Vector3 scale);
    int32_t FindTrackTarget(int32_t flatIndex, ScriptRef<MeshDeformPointTrack>& track);

    // Path queries.
    float GetTotalLength();
    Vector3 GetPoint(int32_t spline, float t, bool byDistance);
    OrvexEngine::Quaternion GetRotation(int32_t spline, float t);
    Matrix4x4 GetPathFrame(float t);
    Vector3 FindNearestPoint(Vector3 point, int32_t refinements, int32_t& segment, Vector3& pointAhead, float& t);
    Vector3 FindNearestPointWorld(Vector3 point, int32_t refinements, int32_t& segment, Vector3& pointAhead, float& t);
    static float GetArcHandleFactor(float angle);

    // Parallel outlines.
    void AddOutlineSpline(int32_t spline, float width, bool useOffset);
    void BuildOutline(const ScriptRef<MeshDeformSpline>& source, const ScriptRef<MeshDeformSpline>& target, float width, bool useOffset);
    static float GetOffsetSegmentLength(const ScriptRef<MeshDeformSpline>& spline, int32_t segment, float from, float to, float offset);

    // Meshes.
    void BuildMesh();
    void AssignMaterials();
    void ClearMesh();
    void BuildTube();
    void BuildTubeMesh();
    void BuildBoxMesh();
    void BuildStripMesh();
    void BuildCircleSection(float radius);
    void BuildBoxSection(float width, float height);
    void BuildStripSection(float width);

protected:
    // The closed four-point circle of the generators, each vector scaled by (scaleX, scaleY, 1).
    static void AddFourPointCircle(const ScriptRef<MeshDeformSpline>& spline, const Matrix4x4& m, float radius, float scaleX, float scaleY);
    // A generator's point count past a mesh's vertices, reported; the refused build keeps the points
    // spline 0 had, and a first one still leaves spline 0, empty, for the mesh and queries to read.
    bool RefusesPointCount(double points, const char* generator);
    void Start();
    void Update();
    void LateUpdate();
    void AnimatePoints();

private:
    bool HasSpline(int32_t spline) { return spline >= 0 && spline < splines->get_Count(); }
    // The point a track writes, or null when its indices name none.
    ScriptRef<MeshDeformSplinePoint> TrackTarget(const ScriptRef<MeshDeformPointTrack>& track);
    // Every point of the splines from `first` on, its handles and the tracks' curves scaled.
    void ScaleFrom(Vector3 scale, int32_t first, bool perAxis);
    void BuildFilledMesh();
    struct SweepLayout;
    // The sweeps' shared set-up: the clamped fraction, the steps and the frames' matrices; false,
    // with the mesh cleared, when there is nothing to sweep or more than a mesh holds.
    bool BeginSweep(const SweepLayout& layout);
    // Caps, rings and their triangles for one section kind, then the mesh.
    void Sweep(const SweepLayout& layout);
    // `count` section points (every `stride`-th) placed at path parameter t, from vertex `first` on.
    void WriteRing(int32_t first, float t, const SweepLayout& layout, int32_t count, int32_t stride, float strandPhase, float ringRadius);
};

}  // namespace MeshKit
