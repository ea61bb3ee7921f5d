// A rope, cable or chain: point masses joined by springs and held by constraints, stepped by an
// integrator in fixed sub-steps every frame and drawn by one of four visuals along a smooth
// curve through the masses. It is laid out between two anchors or along a shape's first spline;
// an end anchor with a rigid body is pulled while the rope is stretched.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeVisualType.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class AnimationCurve;
class Mesh;
class Transform;
}

namespace MeshKit {

class MeshDeformRopeConstraint;
class MeshDeformRopeEulerIntegrator;
class MeshDeformRopeLinkVisual;
class MeshDeformRopeMass;
class MeshDeformRopeMeshVisual;
class MeshDeformRopeNoVisual;
class MeshDeformRopeOffsetPin;
class MeshDeformRopeSpring;
class MeshDeformRopeTubeVisual;
class MeshDeformRopeVerletIntegrator;
class MeshDeformRopeVisual;
class MeshDeformShape;

class MeshDeformRope final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformRope);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Quaternion = OrvexEngine::Quaternion;

    static constexpr float kDefaultTimeStep = 0.01f;

    ScriptRef<OrvexEngine::Transform> startPoint;
    ScriptRef<OrvexEngine::Transform> endPoint;
    ScriptRef<MeshDeformShape> shape;
    MeshDeformRopeVisualType visualType;
    ScriptRef<MeshDeformRopeTubeVisual> tubeVisual;
    ScriptRef<MeshDeformRopeLinkVisual> linkVisual;
    ScriptRef<MeshDeformRopeNoVisual> noVisual;
    ScriptRef<MeshDeformRopeMeshVisual> meshVisual;
    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<System::List<ScriptRef<MeshDeformRopeMass>>> masses;
    ScriptRef<System::List<ScriptRef<MeshDeformRopeSpring>>> springs;
    ScriptRef<System::List<ScriptRef<MeshDeformRopeConstraint>>> constraints;
    ScriptRef<MeshDeformRopeOffsetPin> startOffsetPin;
    ScriptRef<ScriptArrayOf<Vector3>> points;
    ScriptRef<MeshDeformRopeEulerIntegrator> eulerIntegrator;
    ScriptRef<MeshDeformRopeVerletIntegrator> verletIntegrator;
    float ropeLength;
    bool rebuild;
    MeshDeformRopeIntegratorType integratorType;
    float timeScale;
    float timeStep;
    int32_t constraintIterations;
    int32_t segments;
    float mass;
    float density;
    float radius;
    float stiffness;
    float damping;
    float dampingRatio;
    bool bendSprings;
    float bendStiffness;
    float bendDamping;
    ScriptRef<OrvexEngine::AnimationCurve> bendCurve;
    Vector3 gravity;
    float drag;
    float velocityDamping;
    bool collide;
    bool selfCollide;
    int32_t collisionLayers;
    float bounce;
    bool holdStart;
    float pullForce;
    Vector3 up;
    int32_t axis;
    Matrix4x4 baseMatrix;
    Matrix4x4 frameMatrix;
    bool showGizmos;
    int32_t gizmoSteps;
    Vector3 gizmoBoxScale;
    float gizmoBoxSize;

    void ctor();
    void Rebuild();
    void BuildFromShape(const ScriptRef<MeshDeformShape>& source);
    void Simulate();

    // The uniform Catmull-Rom curve through `points` (t from the first mass at 0 to the last at
    // 1), its tangent, and the same curve over the mass positions.
    Vector3 GetPoint(float t);
    Vector3 GetTangent(float t);
    Vector3 GetMassPoint(float t);
    Vector3 GetMassTangent(float t);
    Matrix4x4 GetFrame(float t);
    Matrix4x4 GetFrame(float t, Vector3 upVector);
    // A frame at tAt looking towards the curve point at tAhead.
    Matrix4x4 GetFrame(float tAhead, float tAt);
    Quaternion GetRotation(float tAhead, float tAt, Vector3& position);
    // One step of a frame carried along the curve without flips: normal and binormal are updated.
    Matrix4x4 BuildFrame(Vector3 tangent, Vector3& normal, Vector3& binormal);
    // The first carried frame of the visuals, from the frame at the start and a point of the
    // section in it (its direction from the centre is the first normal).
    void SeedFrame(Matrix4x4 start, Vector3 sectionPoint, Vector3& tangent, Vector3& normal, Vector3& binormal);
    void DrawCurveGizmo(int32_t steps, float t);
    void DrawGizmos();

private:
    void Start();
    void Reset();
    void Update();
    void OnDrawGizmos();
    void BuildBetweenAnchors();
    // Clears the chain, moves the rope's transform to the origin (masses are in world space) and
    // makes the lists that are missing.
    void BeginChain();
    void AddMass(float m, Vector3 position);
    // A spring and a stick of its rest length between masses a and b; the spring's rest length.
    float AddSpring(int32_t a, int32_t b, float springStiffness, float springDamping);
    void AddBendSprings();
    // The control points: the masses with one mirrored point before the first and after the last.
    void FillPoints(bool mirrorEnds);
    // Makes the rope's mesh when it is missing; whether it made one.
    bool EnsureMesh();
    // The visual of a visual type; none for a value outside the enumeration.
    ScriptRef<MeshDeformRopeVisual> VisualOf(MeshDeformRopeVisualType type);
    void PullEndAnchor();

    // The visual that was handed the mesh last.
    MeshDeformRopeVisualType drawnVisual;
};

}  // namespace MeshKit
