/*
 * Gives a spline-based shape its defaults, its built-in circle, its per-frame point animation and
 * its script registration. The list of splines is the shared state: BuildShape, which derived
 * shapes override, fills spline 0, and the animation then moves points within the list. Start
 * builds only when the list is empty, while Rebuild always runs the generator again. Each frame
 * either Update or LateUpdate runs AnimatePoints, which builds the mesh, advances the clock, then
 * writes the tracks' values into the points, so a mesh shows the points one frame late.
 */
#include "Managed/MeshKit/MeshDeformShape.h"

#include <cmath>

#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformPointTrack.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::Color;
using SplineList = System::List<ScriptRef<MeshDeformSpline>>;

void MeshDeformShape::ctor() {
    // EnsureShape and BeginFirstSpline read this list's count without a null check, so it must
    // exist before either runs.
    splines = New<SplineList>();
    extrudeCurve = FlatCurve(1);
    vertexList = New<System::List<Vector3>>();
    uvList = New<System::List<Vector2>>();
    frontTriangles = New<System::List<int32_t>>();
    backTriangles = New<System::List<int32_t>>();
    sideTriangles = New<System::List<int32_t>>();
    widthCurve = FlatCurve(1);
    depthCurve = FlatCurve(1);
    boxSectionU = ScriptArrayOf<float>::Create(8);
    // Axis 1 makes GetAxisMatrix turn the generators' XY plane into the XZ plane, so the default
    // circle lies flat with Y as its normal.
    axis = 1;
    color1 = Color(1, 1, 1, 1);
    color2 = Color(0.1f, 0.1f, 0.1f, 1);
    color3 = Color(0, 1, 0, 1);
    color4 = Color(1, 0, 0, 1);
    color5 = Color(0.1f, 0.1f, 0.2f, 0.5f);
    paramFloat1 = 10;
    sampleSpacing = 1;
    byDistance = true;
    flag1 = flag2 = flag3 = flag4 = true;
    radius = 1;
    animationSpeed = 1;
    // Must not be 0, since the looping modes in AnimatePoints divide by it; with 1 and a speed of
    // 1, one loop takes one second.
    animationLength = 1;
    buildBackFace = true;
    generateUV = true;
    paramInt1 = 1;
    paramInt2 = 4;
    paramFloat2 = 0.1f;
    paramFloat3 = 100;
    frontUVScale = sideUVScale = backUVScale = Vector2(1, 1);
    tubeSides = 8;
    strandCount = 1;
    diameter = 0.1f;
    uvScaleAcross = 1;
    uvScaleAlong = 1;
    pathFraction = 1;
    paramFloat4 = 20;
    upAxis = 1;
    upVector = Vector3(0, 1, 0);
    boxWidth = 0.2f;
    boxHeight = 0.2f;
    stripSegments = 1;
}

// Derived shapes override this to name their own page; OpenHelp picks it up through the virtual
// call.
ScriptRef<ScriptString> MeshDeformShape::GetHelpPage() { return "shape.html"_s; }

// The default shape is one closed circle in spline 0. An override should keep this order:
// BeginFirstSpline empties the spline, the points go in, and only then is the length measured.
void MeshDeformShape::BuildShape() {
    AddFourPointCircle(BeginFirstSpline(), GetAxisMatrix(), radius, 1, 1);
    GetTotalLength();
}

// 0.5517861843 is the handle length per unit radius of a quarter circle.
void MeshDeformShape::AddFourPointCircle(const ScriptRef<MeshDeformSpline>& spline, const Matrix4x4& m, float r, float scaleX,
                                         float scaleY) {
    const float h = 0.5517861843f * r;
    const Vector3 scale(scaleX, scaleY, 1);
    for (int32_t i = 0; i < 4; ++i) {
        // The four points sit at 0, 90, 180 and 270 degrees, counter-clockwise in the XY plane
        // before m is applied.
        const float a = 6.2831855f * float(i) / 4;
        const Vector3 p(OrvexEngine::Mathf::Cos(a) * r, OrvexEngine::Mathf::Sin(a) * r, 0);
        // The tangent points clockwise, against the order of the points. With r = 1 and i = 0, p
        // is (1, 0, 0) and t is about (0, -0.55, 0), so p + t leans back towards the point at 270
        // degrees and p - t leans forward to the one at 90.
        const Vector3 t(OrvexEngine::Mathf::Sin(a) * h, -OrvexEngine::Mathf::Cos(a) * h, 0);
        // Handles are passed as positions, not as offsets from the point. Scaling the sums
        // therefore stretches point and handles together and gives an ellipse: scaleX = 2 moves
        // both the point and its handles to x = 2 for the first point when r = 1.
        spline->AddPointTransformed(Vector3::Scale(p, scale), Vector3::Scale(p + t, scale), Vector3::Scale(p - t, scale), m);
    }
    // BeginFirstSpline leaves the spline open, so this is what joins the point at 270 degrees back
    // to the first one.
    spline->closed = true;
}

// A generator has to ask this before it calls BeginFirstSpline, which would already have cleared
// the old points. True means the build must stop there. The count is a double, so a product beyond
// the int32 range can still be tested.
bool MeshDeformShape::RefusesPointCount(double points, const char* generator) {
    if (!MeshDeformBuilder::RefusesVertexCount(points, generator)) return false;
    // From here on EnsureShape finds a spline and no longer builds; after the settings are
    // corrected, it takes a Rebuild to get points.
    if (splines->get_Count() == 0) BeginFirstSpline();
    return true;
}

void MeshDeformShape::OpenHelp() { MeshDeformHelp::Open(GetHelpPage()); }

// Runs the generator even when splines exist, so hand edits to spline 0 are lost; with the base
// BuildShape, further splines stay as they are.
void MeshDeformShape::Rebuild() { BuildShape(); }

// The test is the number of splines, not of points, so edited or loaded splines are kept instead
// of being generated again.
void MeshDeformShape::EnsureShape() {
    if (splines->get_Count() == 0) BuildShape();
}

void MeshDeformShape::Start() { EnsureShape(); }

// Update and LateUpdate test the same flag in opposite senses; if both called AnimatePoints, the
// clock would advance twice a frame.
void MeshDeformShape::Update() {
    if (!animateInLateUpdate) AnimatePoints();
}

void MeshDeformShape::LateUpdate() {
    if (animateInLateUpdate) AnimatePoints();
}

// Generators draw in the XY plane and this matrix turns the result so that the chosen axis becomes
// the plane's normal: 0 gives the YZ plane, 1 the XZ plane. Any other value keeps the identity and
// so the XY plane.
OrvexEngine::Matrix4x4 MeshDeformShape::GetAxisMatrix() {
    Matrix4x4 m = Matrix4x4::get_identity();
    if (axis == 0) {
        // A quarter turn about Y puts the drawing in the YZ plane; the scale by -1 on each axis
        // then flips it through the origin, which leaves it in that plane.
        MeshDeformMatrix::RotateY(m, -1.5707964f);
        MeshDeformMatrix::Scale(m, -1, -1, -1, false);
    } else if (axis == 1) {
        MeshDeformMatrix::RotateX(m, 1.5707964f);
    }
    return m;
}

// Hands a generator spline 0, emptied and open, to fill in place. The spline object is reused, so
// references to it stay valid, and its tracks and the other splines are not touched.
ScriptRef<MeshDeformSpline> MeshDeformShape::BeginFirstSpline() {
    if (splines->get_Count() == 0) splines->Add(New<MeshDeformSpline>());
    const ScriptRef<MeshDeformSpline> first = splines->get_Item(0);
    first->points->Clear();
    first->closed = false;
    return first;
}

// Lets go of the held mesh first, so BuildMesh starts with none. Only the reference is dropped
// here; the old mesh object is not destroyed by this method.
void MeshDeformShape::RebuildMesh() {
    mesh = nullptr;
    BuildMesh();
}

// A track's target may be gone, its spline's points replaced by fewer (their tracks stay) or its
// index set out of range: such a track moves nothing, where reading the point raised every frame.
ScriptRef<MeshDeformSplinePoint> MeshDeformShape::TrackTarget(const ScriptRef<MeshDeformPointTrack>& track) {
    // The spline index has to pass before get_Item uses it.
    if (!HasSpline(track->splineIndex)) return nullptr;
    const ScriptRef<MeshDeformSpline> target = splines->get_Item(track->splineIndex);
    // Valid indices end one below the count: on a four-point circle, a track with point index 4
    // gets null and is skipped.
    if (track->pointIndex < 0 || track->pointIndex >= target->points->get_Count()) return nullptr;
    return target->points->get_Item(track->pointIndex);
}

// The mesh is built from the points as the last frame left them, before the tracks move them.
void MeshDeformShape::AnimatePoints() {
    // With the flag off, the mesh build below is skipped too, so points edited meanwhile do not
    // reach the mesh through this path.
    if (!animatePoints) return;
    BuildMesh();
    // A step of no finite number (a speed of no number, or infinite) kept the clock no number for good.
    const float clock = animationTime + OrvexEngine::Time::get_deltaTime() * animationSpeed;
    // The clock itself is never wrapped; only the position derived from it is. At speed 2 and a
    // frame of 0.02 seconds it grows by 0.04, and a negative speed runs it backwards.
    if (std::isfinite(clock)) animationTime = clock;
    // Starting from the last position means a loop mode other than 0, 1 or 2 holds the points
    // still while the clock keeps running.
    float position = animationPosition;
    // With a length of 2 and a clock of 2.5, mode 0 starts over at 0.5, mode 1 stays at the end,
    // 2, and mode 2 is on its way back at 1.5.
    switch (animationLoop) {
        case 0: position = OrvexEngine::Mathf::Repeat(animationTime, animationLength); break;
        case 1: position = OrvexEngine::Mathf::Clamp(animationTime, 0.0f, animationLength); break;
        case 2: position = OrvexEngine::Mathf::PingPong(animationTime, animationLength); break;
        default: break;
    }
    // Repeat and ping-pong divide by the loop's length: over one of 0 or no number the tracks' points
    // went no number. They hold where they are until the length is set back.
    if (std::isfinite(position)) animationPosition = position;
    const int32_t count = splines->get_Count();
    for (int32_t i = 0; i < count; ++i) {
        const ScriptRef<MeshDeformSpline> holder = splines->get_Item(i);
        // The track list may be null or empty; such a spline is left alone, without refreshing its
        // lengths.
        if (!holder->tracks || holder->tracks->get_Count() == 0) continue;
        const int32_t tracks = holder->tracks->get_Count();
        for (int32_t k = 0; k < tracks; ++k) {
            const ScriptRef<MeshDeformPointTrack> track = holder->tracks->get_Item(k);
            // A track finds its point by spline and point index, looked up afresh each frame, so
            // it holds no reference to a point that a rebuild has replaced.
            const ScriptRef<MeshDeformSplinePoint> point = TrackTarget(track);
            if (!point) continue;
            // Every track is read at the same position, which keeps them in step. The curve's
            // value replaces the old one and is not added to it.
            const Vector3 v = track->curve->EvaluatePoint(animationPosition);
            // Each track writes just one of the three vectors. Moving a point's position leaves
            // its handles where they were, so moving a whole point takes three tracks; any other
            // handle number writes nothing.
            if (track->handle == 0) point->inHandle = v;
            else if (track->handle == 1) point->position = v;
            else if (track->handle == 2) point->outHandle = v;
        }
        // Comes after the track loop, so the lengths are worked out once from the final points and
        // not once per track.
        holder->UpdateLengths();
    }
}

}  // namespace MeshKit

// Start, Update and LateUpdate are not virtual, so the names registered here are what the runtime
// has to find them by. The names in braces follow the order of each method's parameters and must
// change along with them.
ORVEX_REGISTER(MeshKit::MeshDeformShape, MeshKit::kMeshKitImage, "", "MeshDeformShape") {
    // All fields go through field and none through nonSerialized, so working state such as
    // animationTime and the sweep arrays is registered the same way as the settings.
    c.field(ORVEX_FIELD(Public, splines)).field(ORVEX_FIELD(Public, frontMaterial)).field(ORVEX_FIELD(Public, backMaterial))
     .field(ORVEX_FIELD(Public, sideMaterial)).field(ORVEX_FIELD(Public, extrudeCurve)).field(ORVEX_FIELD(Public, mesh))
     .field(ORVEX_FIELD(Public, vertexList)).field(ORVEX_FIELD(Public, uvList)).field(ORVEX_FIELD(Public, frontTriangles))
     .field(ORVEX_FIELD(Public, backTriangles)).field(ORVEX_FIELD(Public, sideTriangles)).field(ORVEX_FIELD(Public, sectionPoints))
     .field(ORVEX_FIELD(Public, sweepVertices)).field(ORVEX_FIELD(Public, sweepUVs)).field(ORVEX_FIELD(Public, sweepTriangles))
     .field(ORVEX_FIELD(Public, widthCurve)).field(ORVEX_FIELD(Public, depthCurve)).field(ORVEX_FIELD(Public, boxSectionU))
     .field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, color1)).field(ORVEX_FIELD(Public, color2))
     .field(ORVEX_FIELD(Public, color3)).field(ORVEX_FIELD(Public, color4)).field(ORVEX_FIELD(Public, color5))
     .field(ORVEX_FIELD(Public, paramFloat1)).field(ORVEX_FIELD(Public, sampleSpacing)).field(ORVEX_FIELD(Public, byDistance))
     .field(ORVEX_FIELD(Public, flag1)).field(ORVEX_FIELD(Public, flag2)).field(ORVEX_FIELD(Public, flag3))
     .field(ORVEX_FIELD(Public, flag4)).field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, animationTime))
     .field(ORVEX_FIELD(Public, animatePoints)).field(ORVEX_FIELD(Public, animationSpeed)).field(ORVEX_FIELD(Public, currentSpline))
     .field(ORVEX_FIELD(Public, animationPosition)).field(ORVEX_FIELD(Public, animationLength))
     .field(ORVEX_FIELD(Public, animationLoop)).field(ORVEX_FIELD(Public, animateInLateUpdate))
     .field(ORVEX_FIELD(Public, generateMesh)).field(ORVEX_FIELD(Public, meshType)).field(ORVEX_FIELD(Public, buildBackFace))
     .field(ORVEX_FIELD(Public, calculateTangents)).field(ORVEX_FIELD(Public, generateUV)).field(ORVEX_FIELD(Public, worldUV))
     .field(ORVEX_FIELD(Public, extrudeDepth)).field(ORVEX_FIELD(Public, paramInt1)).field(ORVEX_FIELD(Public, paramInt2))
     .field(ORVEX_FIELD(Public, paramFloat2)).field(ORVEX_FIELD(Public, paramFloat3)).field(ORVEX_FIELD(Public, pivotOffset))
     .field(ORVEX_FIELD(Public, frontUVOffset)).field(ORVEX_FIELD(Public, frontUVRotation)).field(ORVEX_FIELD(Public, frontUVScale))
     .field(ORVEX_FIELD(Public, sideUVOffset)).field(ORVEX_FIELD(Public, sideUVRotation)).field(ORVEX_FIELD(Public, sideUVScale))
     .field(ORVEX_FIELD(Public, backUVOffset)).field(ORVEX_FIELD(Public, backUVRotation)).field(ORVEX_FIELD(Public, backUVScale))
     .field(ORVEX_FIELD(Public, useExtrudeCurve)).field(ORVEX_FIELD(Public, extrudeCurveOffset))
     .field(ORVEX_FIELD(Public, tubeSides)).field(ORVEX_FIELD(Public, currentTwistTurns)).field(ORVEX_FIELD(Public, strandCount))
     .field(ORVEX_FIELD(Public, diameter)).field(ORVEX_FIELD(Public, strandOffset)).field(ORVEX_FIELD(Public, uvScaleAcross))
     .field(ORVEX_FIELD(Public, uvScaleAlong)).field(ORVEX_FIELD(Public, uvShiftAlong)).field(ORVEX_FIELD(Public, pathFraction))
     .field(ORVEX_FIELD(Public, pathStart)).field(ORVEX_FIELD(Public, paramFloat4)).field(ORVEX_FIELD(Public, twistTurns))
     .field(ORVEX_FIELD(Public, tubeRadiusOffset)).field(ORVEX_FIELD(Public, strandAngle)).field(ORVEX_FIELD(Public, sectionAngle))
     .field(ORVEX_FIELD(Public, sweepSteps)).field(ORVEX_FIELD(Public, sweepCaps)).field(ORVEX_FIELD(Public, sectionMatrix))
     .field(ORVEX_FIELD(Public, pathBaseMatrix)).field(ORVEX_FIELD(Public, pathFrame)).field(ORVEX_FIELD(Public, upAxis))
     .field(ORVEX_FIELD(Public, upVector)).field(ORVEX_FIELD(Public, separateDepthCurve)).field(ORVEX_FIELD(Public, boxWidth))
     .field(ORVEX_FIELD(Public, boxHeight)).field(ORVEX_FIELD(Public, stripAxis)).field(ORVEX_FIELD(Public, stripSegments))
     .field(ORVEX_FIELD(Public, lastArcAngle)).field(ORVEX_FIELD(Public, lastArcFactor)).field(ORVEX_FIELD(Public, offsetSamples))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, GetHelpPage)).method(ORVEX_METHOD(Public, BuildShape)).method(ORVEX_METHOD(Public, OpenHelp))
     .method(ORVEX_METHOD(Public, Rebuild)).method(ORVEX_METHOD(Public, EnsureShape)).method(ORVEX_METHOD(Public, GetAxisMatrix))
     .method(ORVEX_METHOD(Public, BeginFirstSpline)).method(ORVEX_METHOD(Public, RebuildMesh))
     .method(ORVEX_METHOD(Public, GetPointPosition), {"spline", "point"})
     .method(ORVEX_METHOD(Public, GetPointInHandle), {"spline", "point"})
     .method(ORVEX_METHOD(Public, GetPointOutHandle), {"spline", "point"})
     .method(ORVEX_METHOD(Public, SetPointPosition), {"spline", "point", "position"})
     .method(ORVEX_METHOD(Public, SetPoint), {"spline", "point", "position", "inHandle", "outHandle"})
     .method(ORVEX_METHOD(Public, MovePoint), {"spline", "point", "position"}).method(ORVEX_METHOD(Public, RefreshLengths))
     .method(ORVEX_METHOD(Public, ReverseSpline), {"spline"}).method(ORVEX_METHOD(Public, GetSplineLength), {"spline"})
     .method(ORVEX_OVERLOAD(Public, SetStepsPerSegment, float(int32_t, int32_t)), {"spline", "steps"})
     .method(ORVEX_METHOD(Public, SetSplinePoints), {"spline", "positions", "closed"})
     .method(ORVEX_METHOD(Public, AddSpline), {"positions", "closed"})
     .method(ORVEX_METHOD(Public, AppendPoints), {"spline", "positions"})
     .method(ORVEX_METHOD(Public, AppendPoint), {"spline", "position"})
     .method(ORVEX_METHOD(Public, AutoHandles), {"spline"}).method(ORVEX_METHOD(Public, AutoHandlesRange), {"spline", "from", "to"})
     .method(ORVEX_METHOD(Public, AutoHandlesAll)).method(ORVEX_METHOD(Public, CenterAndScale), {"factor", "scale"})
     .method(ORVEX_METHOD(Public, CenterAndScaleFrom), {"factor", "scale", "firstSpline"})
     .method(ORVEX_METHOD(Public, ScaleUniform), {"factor"}).method(ORVEX_METHOD(Public, ScaleUniformFrom), {"factor", "firstSpline"})
     .method(ORVEX_METHOD(Public, ScalePerAxis), {"scale"}).method(ORVEX_METHOD(Public, FindTrackTarget), {"flatIndex", "track"})
     .method(ORVEX_METHOD(Public, GetTotalLength)).method(ORVEX_METHOD(Public, GetPoint), {"spline", "t", "byDistance"})
     .method(ORVEX_METHOD(Public, GetRotation), {"spline", "t"}).method(ORVEX_METHOD(Public, GetPathFrame), {"t"})
     .method(ORVEX_METHOD(Public, FindNearestPoint), {"point", "refinements", "segment", "pointAhead", "t"})
     .method(ORVEX_METHOD(Public, FindNearestPointWorld), {"point", "refinements", "segment", "pointAhead", "t"})
     .method(ORVEX_STATIC_METHOD(Public, GetArcHandleFactor), {"angle"})
     .method(ORVEX_METHOD(Public, AddOutlineSpline), {"spline", "width", "useOffset"})
     .method(ORVEX_METHOD(Public, BuildOutline), {"source", "target", "width", "useOffset"})
     .method(ORVEX_STATIC_METHOD(Public, GetOffsetSegmentLength), {"spline", "segment", "from", "to", "offset"})
     .method(ORVEX_METHOD(Public, BuildMesh)).method(ORVEX_METHOD(Public, AssignMaterials)).method(ORVEX_METHOD(Public, ClearMesh))
     .method(ORVEX_METHOD(Public, BuildTube)).method(ORVEX_METHOD(Public, BuildTubeMesh)).method(ORVEX_METHOD(Public, BuildBoxMesh))
     .method(ORVEX_METHOD(Public, BuildStripMesh)).method(ORVEX_METHOD(Public, BuildCircleSection), {"radius"})
     .method(ORVEX_METHOD(Public, BuildBoxSection), {"width", "height"}).method(ORVEX_METHOD(Public, BuildStripSection), {"width"})
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Protected, Update)).method(ORVEX_METHOD(Protected, LateUpdate))
     .method(ORVEX_METHOD(Protected, AnimatePoints));
}
