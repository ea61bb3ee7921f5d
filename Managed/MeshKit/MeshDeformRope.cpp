/*
 * Simulates a rope as a chain of point masses joined by springs and constraints, and hands it to
 * one of several visuals to show. A build, either between two anchors or along a shape's first
 * spline, refills the mass, spring and constraint lists and the padded point array. Each Update
 * then steps the chosen integrator, copies the masses' positions into the points, makes sure a
 * mesh exists, refreshes the active visual and pulls on the end anchor's body. Springs and
 * constraints name masses by index, so the masses go in first.
 */
#include "Managed/MeshKit/MeshDeformRope.h"

#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformRopeEulerIntegrator.h"
#include "Managed/MeshKit/MeshDeformRopeLinkVisual.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshDeformRopeMeshVisual.h"
#include "Managed/MeshKit/MeshDeformRopeNoVisual.h"
#include "Managed/MeshKit/MeshDeformRopeOffsetPin.h"
#include "Managed/MeshKit/MeshDeformRopeSpring.h"
#include "Managed/MeshKit/MeshDeformRopeStick.h"
#include "Managed/MeshKit/MeshDeformRopeTransformLink.h"
#include "Managed/MeshKit/MeshDeformRopeTransformPin.h"
#include "Managed/MeshKit/MeshDeformRopeTubeVisual.h"
#include "Managed/MeshKit/MeshDeformRopeVerletIntegrator.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformRope::ctor() {
    visualType = MeshDeformRopeVisualType::Tube;
    tubeVisual = New<MeshDeformRopeTubeVisual>();
    linkVisual = New<MeshDeformRopeLinkVisual>();
    noVisual = New<MeshDeformRopeNoVisual>();
    meshVisual = New<MeshDeformRopeMeshVisual>();
    masses = New<System::List<ScriptRef<MeshDeformRopeMass>>>();
    springs = New<System::List<ScriptRef<MeshDeformRopeSpring>>>();
    constraints = New<System::List<ScriptRef<MeshDeformRopeConstraint>>>();
    eulerIntegrator = New<MeshDeformRopeEulerIntegrator>();
    verletIntegrator = New<MeshDeformRopeVerletIntegrator>();
    integratorType = MeshDeformRopeIntegratorType::Euler;
    // Simulated time runs at twice the frame time by default; Simulate caps the product, not the
    // frame time.
    timeScale = 2;
    timeStep = kDefaultTimeStep;
    constraintIterations = 4;
    segments = 10;
    mass = 0.1f;
    density = 1;
    radius = 1;
    stiffness = 1;
    damping = 1;
    dampingRatio = 0.25f;
    bendStiffness = 1;
    bendDamping = 0.1f;
    bendCurve = FlatCurve(1);
    gravity = Vector3(0, -9.81f, 0);
    drag = 0.02f;
    velocityDamping = 0.99f;
    bounce = 1;
    holdStart = true;
    pullForce = 10;
    up = Vector3(0, 1, 0);
    axis = 1;
    baseMatrix = Matrix4x4::get_identity();
    showGizmos = true;
    gizmoSteps = 20;
    gizmoBoxScale = Vector3(2, 2, 2);
    gizmoBoxSize = 0.1f;
}

void MeshDeformRope::Start() { Rebuild(); }

void MeshDeformRope::Reset() { Rebuild(); }

// A live shape wins over the anchors. With no shape and an anchor missing, nothing is touched and
// an earlier chain stays as it was.
void MeshDeformRope::Rebuild() {
    if (IsLiveReference(shape)) {
        BuildFromShape(shape);
        return;
    }
    if (!IsLiveReference(startPoint) || !IsLiveReference(endPoint)) return;
    BuildBetweenAnchors();
}

// Empties only the masses; the springs and constraints still hold indices into the old chain until
// the caller clears them. The masses are in world space, so the rope's own object is put at the
// world origin.
void MeshDeformRope::BeginChain() {
    if (!masses) masses = New<System::List<ScriptRef<MeshDeformRopeMass>>>();
    get_transform()->set_position(Vector3(0, 0, 0));
    masses->Clear();
}

void MeshDeformRope::AddMass(float m, Vector3 position) { masses->Add(New<MeshDeformRopeMass>(m, position)); }

// Adds a spring and a stick of the same rest length between two masses, so a link is there for
// both the spring list and the constraint list. Both masses must already be in the chain. The rest
// length is returned so that a caller can add up the rope's length.
float MeshDeformRope::AddSpring(int32_t a, int32_t b, float springStiffness, float springDamping) {
    const ScriptRef<MeshDeformRopeSpring> spring = New<MeshDeformRopeSpring>(a, b, springStiffness, springDamping, ScriptRef<MeshDeformRope>(this));
    springs->Add(spring);
    constraints->Add(New<MeshDeformRopeStick>(a, b, spring->restLength));
    return spring->restLength;
}

// Joins each mass to the next but one, which resists folding at the mass between; fewer than three
// masses get none. The curve is read at i / count: with 11 masses i runs from 0 to 8, so the last
// reading is at 0.73, not at 1.
void MeshDeformRope::AddBendSprings() {
    const int32_t count = masses->get_Count();
    for (int32_t i = 0; i < count - 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float factor = bendCurve->Evaluate(t);
        AddSpring(i, i + 2, bendStiffness * factor, bendDamping * factor);
    }
}

void MeshDeformRope::BuildBetweenAnchors() {
    // Read before BeginChain moves this object, which would carry along an anchor parented under
    // it.
    const Vector3 a = startPoint->get_position(), b = endPoint->get_position();
    // A chain of more masses than a mesh holds vertices is never drawn; the largest count ran the
    // mass loop past the integer limit.
    if (MeshDeformBuilder::RefusesVertexCount(double(segments) + 1, "MeshDeformRope")) return;
    ropeLength = (a - b).get_magnitude();
    BeginChain();
    // A chain holds at least its two ends.
    const int32_t pieces = Mathf::Max(1, segments);
    // The total is shared by the masses, one more than the pieces: 0.1 over 10 pieces gives 11
    // masses of about 0.0091.
    const float each = mass / static_cast<float>(pieces + 1);
    for (int32_t i = 0; i <= pieces; ++i) AddMass(each, Vector3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(pieces)));
    if (!springs) springs = New<System::List<ScriptRef<MeshDeformRopeSpring>>>();
    if (!constraints) constraints = New<System::List<ScriptRef<MeshDeformRopeConstraint>>>();
    springs->Clear();
    constraints->Clear();
    const int32_t count = masses->get_Count();
    // The links between neighbours go in first: item 0 is then the link from mass 0 to mass 1,
    // whose rest length the offset pin takes below.
    for (int32_t i = 0; i < count - 1; ++i) AddSpring(i, i + 1, stiffness, damping);
    // This build adds the bend springs without looking at bendSprings; only the build from a shape
    // asks for it.
    AddBendSprings();
    constraints->Add(New<MeshDeformRopeTransformPin>(0, startPoint));
    constraints->Add(New<MeshDeformRopeTransformPin>(count - 1, endPoint));
    // Ties mass 1 to the start point at one link's length along y, which sets the direction the
    // rope leaves in. It begins inactive, and each Update copies holdStart into it.
    startOffsetPin = New<MeshDeformRopeOffsetPin>();
    startOffsetPin->index = 1;
    startOffsetPin->offset = Vector3(0, springs->get_Item(0)->restLength, 0);
    startOffsetPin->transform = startPoint;
    startOffsetPin->active = false;
    constraints->Add(startOffsetPin);
    FillPoints(false);
}

// Lays the chain along the shape's first spline, with a mass count that follows from length and
// radius. The checks come before BeginChain, so a refused shape leaves the old chain whole. The
// negated radius test refuses NaN as well.
void MeshDeformRope::BuildFromShape(const ScriptRef<MeshDeformShape>& source) {
    if (!(radius > 0)) {
        OrvexEngine::Debug::LogError("MeshDeformRope: a radius of 0 or less gives a shape's rope no mass count; the chain is kept"_s);
        return;
    }
    if (!MeshDeformLayer::HasFirstSplineKnot(source)) {
        OrvexEngine::Debug::LogError("MeshDeformRope: the shape has no spline with a knot to lay the rope along; the chain is kept"_s);
        return;
    }
    const float length = source->splines->get_Item(0)->length;
    if (MeshDeformBuilder::RefusesVertexCount(0.75 * length / radius + 1, "MeshDeformRope")) return;
    // n counts the links, and the loop below lays n + 1 masses. Length 20 at radius 1 gives 15 + 1
    // = 16 links and 17 masses; n is at least 1, so the divisions by it hold. The count is checked
    // above, before the conversion to an integer.
    const int32_t n = ScriptFloatToInt32(0.75f * length / radius) + 1;
    const float m = density * length * 2 * 3.1415927f * radius / static_cast<float>(n);
    if (dampingRatio > 1) dampingRatio = 1;
    // Overwrites the damping field, so on this path dampingRatio is the setting that counts. With
    // a mass of 7.85, stiffness 1 and ratio 0.25 it comes to 0.25 × 0.45 × 2 × 2.80 = 0.63.
    damping = dampingRatio * 0.45f * 2 * Mathf::Sqrt(m * stiffness);
    ropeLength = 0;
    BeginChain();
    const ScriptRef<OrvexEngine::Transform> placement = source->get_transform();
    for (int32_t i = 0; i <= n; ++i)
        AddMass(m, placement->TransformPoint(source->GetPoint(0, static_cast<float>(i) / static_cast<float>(n), true)));
    if (!springs) springs = New<System::List<ScriptRef<MeshDeformRopeSpring>>>();
    if (!constraints) constraints = New<System::List<ScriptRef<MeshDeformRopeConstraint>>>();
    springs->Clear();
    constraints->Clear();
    const int32_t count = masses->get_Count();
    // The length here is the sum of the links' rest lengths, so it follows the bends of the chain;
    // bend springs are left out of it.
    for (int32_t i = 0; i < count - 1; ++i) ropeLength += AddSpring(i, i + 1, stiffness, damping);
    if (bendSprings) AddBendSprings();
    const auto distance = [&](int32_t i, int32_t j) { return Vector3::Distance(masses->get_Item(i)->position, masses->get_Item(j)->position); };
    if (IsLiveReference(startPoint)) {
        // The anchor moves to the rope here, whereas BuildBetweenAnchors lays the rope to the
        // anchors. The link then names the end mass, its neighbour and the distance between them.
        startPoint->set_position(masses->get_Item(0)->position);
        constraints->Add(New<MeshDeformRopeTransformLink>(0, 1, distance(0, 1), startPoint));
    }
    if (IsLiveReference(endPoint)) {
        endPoint->set_position(masses->get_Item(count - 1)->position);
        constraints->Add(New<MeshDeformRopeTransformLink>(count - 1, count - 2, distance(count - 1, count - 2), endPoint));
    }
    FillPoints(false);
}

// Copies the masses into points 1 to count and pads one point at either end, so the first and last
// masses have a neighbour on both sides. The array is made again only when the mass count changes.
void MeshDeformRope::FillPoints(bool mirrorEnds) {
    const int32_t count = masses->get_Count();
    if (!points || points->GetLength() != count + 2) points = ScriptArrayOf<Vector3>::Create(count + 2);
    for (int32_t i = 0; i < count; ++i) (*points)[i + 1] = masses->get_Item(i)->position;
    // Mirroring carries the end link on in a straight line: masses at x = 0 and x = 1 put the
    // first pad at -1. It reads two masses' points. Otherwise the pads repeat the end masses.
    if (mirrorEnds) {
        (*points)[0] = 2 * (*points)[1] - (*points)[2];
        (*points)[count + 1] = 2 * (*points)[count] - (*points)[count - 1];
    } else {
        (*points)[0] = (*points)[1];
        (*points)[count + 1] = (*points)[count];
    }
}

// Advances the chain by the scaled frame time in whole steps of timeStep.
void MeshDeformRope::Simulate() {
    float dt = OrvexEngine::Time::get_deltaTime() * timeScale;
    // Bounds the steps a slow frame can ask for; time beyond the cap is dropped, so the rope then
    // runs slower than the clock.
    if (dt > 0.05f) dt = 0.05f;
    // A step too small to shorten the frame's time never ends the frame either.
    if (!(timeStep > 0) || (dt > 0 && dt - timeStep == dt)) {
        OrvexEngine::Debug::LogError(
            "MeshDeformRope: a time step of 0 or less, or too small to shorten a frame, never ends a frame; the default of 0.01 s is used"_s);
        // Written to the field, so the error is not logged again on the next frame unless the step
        // is changed back.
        timeStep = kDefaultTimeStep;
    }
    ScriptRef<MeshDeformRopeIntegrator> integrator;
    if (integratorType == MeshDeformRopeIntegratorType::Euler) integrator = eulerIntegrator;
    else if (integratorType == MeshDeformRopeIntegratorType::Verlet) integrator = verletIntegrator;
    // An integrator type that matches neither case leaves the masses where they are.
    if (!integrator) return;
    const ScriptRef<MeshDeformRope> self(this);
    // The last step is taken whole even when less time is left: 0.033 s at a step of 0.01 takes 4
    // steps and simulates 0.04 s. The remainder is not carried to the next frame.
    while (dt > 0) {
        dt -= timeStep;
        integrator->Step(self, timeStep);
    }
}

void MeshDeformRope::Update() {
    // The flag is lowered first, so one request gives one build even when that build is refused.
    if (rebuild) {
        rebuild = false;
        Rebuild();
    }
    if (!masses || masses->get_Count() == 0 || !points || points->GetLength() == 0) return;
    if (startOffsetPin) startOffsetPin->active = holdStart;
    Simulate();
    // Comes after the simulation and before the visual, so that the points match this frame's
    // masses.
    FillPoints(true);
    const bool madeMesh = EnsureMesh();
    const ScriptRef<MeshDeformRope> self(this);
    const ScriptRef<MeshDeformRopeVisual> visual = VisualOf(visualType);
    // The visual switched away from takes away what it showed. A mesh made again, or last drawn by
    // another visual, holds none of this visual's faces, which it writes only when its counts
    // change: it starts the mesh over. One that draws no mesh, or none at all, leaves it empty.
    if (madeMesh || visualType != drawnVisual) {
        const ScriptRef<MeshDeformRopeVisual> last = VisualOf(drawnVisual);
        if (last && visualType != drawnVisual) last->Withdraw(self);
        if (visual) visual->Empty(self);
        else mesh->Clear();
        // Recorded only after the change is handled, so the switch runs once and later frames go
        // straight to Refresh.
        drawnVisual = visualType;
    }
    if (visual) visual->Refresh(self);
    PullEndAnchor();
}

// Null for a value outside the four cases, and also when the matching visual is unset; Update
// tests for both.
ScriptRef<MeshDeformRopeVisual> MeshDeformRope::VisualOf(MeshDeformRopeVisualType type) {
    switch (type) {
    case MeshDeformRopeVisualType::Tube: return tubeVisual;
    case MeshDeformRopeVisualType::Links: return linkVisual;
    case MeshDeformRopeVisualType::None: return noVisual;
    case MeshDeformRopeVisualType::Mesh: return meshVisual;
    default: return nullptr;
    }
}

// Returns true only when it made a mesh, which tells Update to start the visual over. An existing
// filter or renderer is reused, but its shared mesh and its material list are replaced, the latter
// by one empty slot.
bool MeshDeformRope::EnsureMesh() {
    if (IsLiveReference(mesh)) return false;
    OrvexEngine::Debug::Log("MeshDeformRope: creating the rope's mesh"_s);
    const ScriptRef<OrvexEngine::GameObject> owner = get_gameObject();
    ScriptRef<OrvexEngine::MeshFilter> filter = owner->GetComponent<OrvexEngine::MeshFilter>();
    if (!filter) filter = owner->AddComponent<OrvexEngine::MeshFilter>();
    filter->set_sharedMesh(New<OrvexEngine::Mesh>());
    ScriptRef<OrvexEngine::MeshRenderer> renderer = owner->GetComponent<OrvexEngine::MeshRenderer>();
    if (!renderer) renderer = owner->AddComponent<OrvexEngine::MeshRenderer>();
    renderer->set_sharedMaterials(ScriptArrayOf<ScriptRef<OrvexEngine::Material>>::Create(1));
    mesh = filter->get_sharedMesh();
    mesh->set_name("Rope Mesh"_s);
    return true;
}

// Lets a stretched rope drag the end anchor's body; without a live anchor, a spring or a body
// nothing happens.
void MeshDeformRope::PullEndAnchor() {
    if (!IsLiveReference(endPoint) || springs->get_Count() == 0) return;
    const ScriptRef<OrvexEngine::Rigidbody> body = endPoint->get_gameObject()->GetComponent<OrvexEngine::Rigidbody>();
    if (!IsLiveReference(body)) return;
    // The last spring ends at the last mass in either build: it is the last bend spring, from mass
    // count - 3, when there are any, and the last link otherwise.
    const ScriptRef<MeshDeformRopeSpring> s = springs->get_Item(springs->get_Count() - 1);
    const float f = (s->length - s->restLength) * pullForce;
    // A slack spring never pushes the body away, and a NaN force is dropped too. A stretch of 0.2
    // with pullForce 10 gives a force of 2 towards massA.
    if (!(f > 0)) return;
    const Vector3 towardsRope = masses->get_Item(s->massA)->position - masses->get_Item(s->massB)->position;
    body->AddForce(towardsRope.get_normalized() * f, OrvexEngine::ForceMode::Force);
}

void MeshDeformRope::OnDrawGizmos() { DrawGizmos(); }

}  // namespace MeshKit

// GetFrame has three overloads, so each is registered with its full signature to tell them apart.
// The names in braces are the parameters' names and follow the order of the arguments.
ORVEX_REGISTER(MeshKit::MeshDeformRope, MeshKit::kMeshKitImage, "", "MeshDeformRope") {
    c.field(ORVEX_FIELD(Public, startPoint)).field(ORVEX_FIELD(Public, endPoint)).field(ORVEX_FIELD(Public, shape))
     .field(ORVEX_FIELD(Public, visualType)).field(ORVEX_FIELD(Public, tubeVisual)).field(ORVEX_FIELD(Public, linkVisual))
     .field(ORVEX_FIELD(Public, noVisual)).field(ORVEX_FIELD(Public, meshVisual)).field(ORVEX_FIELD(Public, mesh))
     .field(ORVEX_FIELD(Public, masses)).field(ORVEX_FIELD(Public, springs)).field(ORVEX_FIELD(Public, constraints))
     .field(ORVEX_FIELD(Public, startOffsetPin)).field(ORVEX_FIELD(Public, points)).field(ORVEX_FIELD(Public, eulerIntegrator))
     .field(ORVEX_FIELD(Public, verletIntegrator)).field(ORVEX_FIELD(Public, ropeLength)).field(ORVEX_FIELD(Public, rebuild))
     .field(ORVEX_FIELD(Public, integratorType)).field(ORVEX_FIELD(Public, timeScale)).field(ORVEX_FIELD(Public, timeStep))
     .field(ORVEX_FIELD(Public, constraintIterations)).field(ORVEX_FIELD(Public, segments)).field(ORVEX_FIELD(Public, mass))
     .field(ORVEX_FIELD(Public, density)).field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, stiffness))
     .field(ORVEX_FIELD(Public, damping)).field(ORVEX_FIELD(Public, dampingRatio)).field(ORVEX_FIELD(Public, bendSprings))
     .field(ORVEX_FIELD(Public, bendStiffness)).field(ORVEX_FIELD(Public, bendDamping)).field(ORVEX_FIELD(Public, bendCurve))
     .field(ORVEX_FIELD(Public, gravity)).field(ORVEX_FIELD(Public, drag)).field(ORVEX_FIELD(Public, velocityDamping))
     .field(ORVEX_FIELD(Public, collide)).field(ORVEX_FIELD(Public, selfCollide)).field(ORVEX_FIELD(Public, collisionLayers))
     .field(ORVEX_FIELD(Public, bounce)).field(ORVEX_FIELD(Public, holdStart)).field(ORVEX_FIELD(Public, pullForce))
     .field(ORVEX_FIELD(Public, up)).field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, baseMatrix))
     .field(ORVEX_FIELD(Public, frameMatrix)).field(ORVEX_FIELD(Public, showGizmos)).field(ORVEX_FIELD(Public, gizmoSteps))
     .field(ORVEX_FIELD(Public, gizmoBoxScale)).field(ORVEX_FIELD(Public, gizmoBoxSize))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Rebuild))
     .method(ORVEX_METHOD(Public, BuildFromShape), {"shape"}).method(ORVEX_METHOD(Public, Simulate))
     .method(ORVEX_METHOD(Public, GetPoint), {"t"}).method(ORVEX_METHOD(Public, GetTangent), {"t"})
     .method(ORVEX_METHOD(Public, GetMassPoint), {"t"}).method(ORVEX_METHOD(Public, GetMassTangent), {"t"})
     .method(ORVEX_OVERLOAD(Public, GetFrame, OrvexEngine::Matrix4x4(float)), {"t"})
     .method(ORVEX_OVERLOAD(Public, GetFrame, OrvexEngine::Matrix4x4(float, OrvexEngine::Vector3)), {"t", "up"})
     .method(ORVEX_OVERLOAD(Public, GetFrame, OrvexEngine::Matrix4x4(float, float)), {"tAhead", "tAt"})
     .method(ORVEX_METHOD(Public, GetRotation), {"tAhead", "tAt", "position"})
     .method(ORVEX_METHOD(Public, BuildFrame), {"tangent", "normal", "binormal"})
     .method(ORVEX_METHOD(Public, SeedFrame), {"start", "sectionPoint", "tangent", "normal", "binormal"})
     .method(ORVEX_METHOD(Public, DrawCurveGizmo), {"steps", "t"}).method(ORVEX_METHOD(Public, DrawGizmos))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Reset)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnDrawGizmos));
}
