// A behaviour that sweeps a closed cross-section into a tube mesh, straight along local Z or along
// a Bezier path between two anchor objects, rebuilding once a frame while the anchors move.
#pragma once
#include "Managed/MeshKit/MeshDeformTubeCornerMode.h"
#include "Managed/MeshKit/MeshDeformTubeShape.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class AnimationCurve;
class GameObject;
class Mesh;
class MeshCollider;
}

namespace MeshKit {

class MeshDeformSpline;

class MeshDeformTube final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformTube);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Vector4 = OrvexEngine::Vector4;
    using Matrix4x4 = OrvexEngine::Matrix4x4;

    ScriptRef<MeshDeformSpline> path;
    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<ScriptArrayOf<Vector3>> vertices;
    ScriptRef<ScriptArrayOf<Vector2>> uvs;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
    ScriptRef<ScriptArrayOf<Vector3>> normals;
    ScriptRef<OrvexEngine::GameObject> endAnchor;
    ScriptRef<OrvexEngine::GameObject> startAnchor;
    ScriptRef<OrvexEngine::AnimationCurve> radiusCurve;
    ScriptRef<ScriptArrayOf<Vector3>> profilePoints;
    ScriptRef<ScriptArrayOf<Vector2>> profileUVs;
    ScriptRef<ScriptArrayOf<Vector3>> profileNormals;
    ScriptRef<OrvexEngine::MeshCollider> meshCollider;
    bool dirty;
    Matrix4x4 lastLocalToWorld;
    bool optimizeMesh;
    bool calculateTangents;
    bool updateCollider;
    bool explicitNormals;
    bool caps;
    Vector3 startOffset, endOffset;
    Vector3 startRotation, endRotation;
    Vector3 startScale, endScale;
    float straightLength;
    int32_t lengthSegments;
    MeshDeformTubeCornerMode cornerMode;
    MeshDeformTubeShape shape;
    float circleDiameter;
    int32_t circleSides;
    float circleRotation;
    float rectangleWidth, rectangleHeight;
    float rectangleCornerRadius;
    int32_t rectangleCornerSegments;
    float rectangleRotation;
    float halfRoundWidth, halfRoundHeight;
    float halfRoundCornerRadius;
    int32_t halfRoundCornerSegments;
    int32_t halfRoundSegments;
    float halfRoundRotation;
    bool generateUVs;
    bool ripple;
    float rippleStart, rippleEnd;
    int32_t rippleCount;
    float rippleAmount;
    float endHandleLength, startHandleLength;
    bool useRadiusCurve;
    float radiusCurveAmount;
    float radiusCurveOffset;
    Vector2 uvTiling;
    bool animateCurveOffset;
    float curveOffsetSpeed;
    float curveOffsetMin, curveOffsetMax;
    bool autoUpdate;
    bool forceUpdate;
    bool updateLate;
    Vector3 startAnchorPosition, endAnchorPosition;
    Vector3 startAnchorAngles, endAnchorAngles;
    bool topologyDirty;
    int32_t profileVertexCount;
    int32_t vertexCount;
    Vector3 upReference;
    Vector3 twistStartUp, twistAxis;
    float twistAngle;
    Matrix4x4 pathMatrix;

    void ctor();
    void Rebuild();
    void RebuildAll();
    void RebuildNow();
    bool SetAnchor(bool end, const ScriptRef<OrvexEngine::GameObject>& anchor);
    void EnableAutoUpdate() { autoUpdate = true; }
    void DisableAutoUpdate() { autoUpdate = false; }
    Matrix4x4 GetPathMatrix() { return pathMatrix; }
    void OpenHelp();
    void UpdateTube();
    void LateUpdateTube();
    void BuildProfile(int32_t n, int32_t cornerSegments, int32_t roundSegments, MeshDeformTubeShape profileShape);
    void ClampCornerRadius();
    // Skipped, with the tube kept dirty, while no mesh is to be had.
    void Build();

    static float Clamp01(float value);
    static float RandomSigned();
    static Vector3 GetWorldPoint(const ScriptRef<MeshDeformTube>& tube, float t);
    static void AxisRotationAbout(Vector3 pivot, Vector3 axis, float angle, Matrix4x4& m);
    static void RotateAround(Vector3& v, Vector3 pivot, Vector3 axis, float angle);
    static void MultiplyRotation(Vector3 v, Matrix4x4 m, Vector3& r);
    static void MultiplyVector4(Vector4 v, Matrix4x4 m, Vector4& r);

private:
    // The ring intervals, caps and normals the last topology rebuild fixed; later builds keep them.
    int32_t builtIntervals;
    bool builtCaps;
    bool builtNormals;

    void Update() { UpdateTube(); }
    void LateUpdate() { LateUpdateTube(); }
    // The anchored path: pathMatrix, the twist and path points 0 and 1; L is the anchors' distance.
    float FitPathToAnchors();
    // Sizes the arrays for the settings; false, the arrays kept, past the vertex limit.
    bool RebuildTopology();
    void WriteMesh();
};

}  // namespace MeshKit
