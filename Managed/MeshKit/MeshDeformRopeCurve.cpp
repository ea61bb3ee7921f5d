// The rope's smooth curve: a uniform Catmull-Rom spline through its control points (or its
// masses), the frames along it and the gizmos that show it.
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

// The segment of t among n equal ones and the parameter within it; past 1 the last continues.
int32_t Segment(float t, int32_t n, float& u) {
    // With n = 4, t = 0.6 gives 2.4, so segment 2 and u = 0.4. The Min keeps t = 1 in segment 3
    // with u = 1 instead of opening a segment 4. There is no lower clamp, so a t below 0 gives a
    // negative index.
    const int32_t i = Mathf::Min(Mathf::FloorToInt(t * static_cast<float>(n)), n - 1);
    u = t * static_cast<float>(n) - static_cast<float>(i);
    return i;
}

// Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments meet; p0 and p3 only shape the bend
// between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    return 0.5f * ((-p0 + 3 * p1 - 3 * p2 + p3) * (u * u * u) + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (u * u) + (-p0 + p2) * u + 2 * p1);
}

// The derivative of CatmullRom by u, not by the rope's t, and not of unit length; SeedFrame
// normalizes it where it needs a direction.
Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    return 1.5f * (-p0 + 3 * p1 - 3 * p2 + p3) * (u * u) + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u + 0.5f * p2 - 0.5f * p0;
}

// Each segment reads four points in a row, so 7 points make 4 segments. With fewer than 4 points
// the index falls outside the list.
template <class Curve, class At> Vector3 Evaluate(float t, int32_t count, At at, Curve curve) {
    float u = 0;
    const int32_t i = Segment(t, count - 3, u);
    return curve(at(i), at(i + 1), at(i + 2), at(i + 3), u);
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Color;
using OrvexEngine::Gizmos;

// Reads the stored control points, so moved masses show here only once the points have been filled
// again.
OrvexEngine::Vector3 MeshDeformRope::GetPoint(float t) {
    return ORVEX_FILE_ID::Evaluate(t, points->GetLength(), [&](int32_t k) { return (*points)[k]; }, ORVEX_FILE_ID::CatmullRom);
}

OrvexEngine::Vector3 MeshDeformRope::GetTangent(float t) {
    return ORVEX_FILE_ID::Evaluate(t, points->GetLength(), [&](int32_t k) { return (*points)[k]; }, ORVEX_FILE_ID::CatmullRomTangent);
}

// Reads the masses directly, without mirrored ends: the curve runs from the second mass to the
// last but one and needs at least four masses.
OrvexEngine::Vector3 MeshDeformRope::GetMassPoint(float t) {
    return ORVEX_FILE_ID::Evaluate(t, masses->get_Count(), [&](int32_t k) { return masses->get_Item(k)->position; }, ORVEX_FILE_ID::CatmullRom);
}

OrvexEngine::Vector3 MeshDeformRope::GetMassTangent(float t) {
    return ORVEX_FILE_ID::Evaluate(t, masses->get_Count(), [&](int32_t k) { return masses->get_Item(k)->position; }, ORVEX_FILE_ID::CatmullRomTangent);
}

OrvexEngine::Matrix4x4 MeshDeformRope::GetFrame(float t) { return GetFrame(t, up); }

// baseMatrix stands on the left, so it acts on the finished curve frame. The result also stays in
// frameMatrix, which the next GetFrame call overwrites.
OrvexEngine::Matrix4x4 MeshDeformRope::GetFrame(float t, Vector3 upVector) {
    frameMatrix = Matrix4x4::TRS(GetPoint(t), Quaternion::LookRotation(GetTangent(t), upVector), Vector3(1, 1, 1));
    frameMatrix = baseMatrix * frameMatrix;
    return frameMatrix;
}

// Looks along the chord between two curve points instead of the tangent, so the two parameters
// must give different points.
OrvexEngine::Matrix4x4 MeshDeformRope::GetFrame(float tAhead, float tAt) {
    const Vector3 p = GetPoint(tAt);
    frameMatrix = Matrix4x4::TRS(p, Quaternion::LookRotation(GetPoint(tAhead) - p, up), Vector3(1, 1, 1));
    frameMatrix = baseMatrix * frameMatrix;
    return frameMatrix;
}

// Unlike the GetFrame overloads, this leaves baseMatrix out and does not touch frameMatrix.
OrvexEngine::Quaternion MeshDeformRope::GetRotation(float tAhead, float tAt, Vector3& position) {
    position = GetPoint(tAt);
    return Quaternion::LookRotation(GetPoint(tAhead) - position, up);
}

// The order matters: the new normal comes from the previous binormal, then the new binormal from
// the new normal. A binormal (0,1,0) and tangent (0,0,1) give the normal (1,0,0) and the same
// binormal again. The axes fill columns 0 to 2 and the translation stays zero; the tangent is used
// at the length it is passed in.
OrvexEngine::Matrix4x4 MeshDeformRope::BuildFrame(Vector3 tangent, Vector3& normal, Vector3& binormal) {
    normal = Vector3::Cross(binormal, tangent).get_normalized();
    binormal = Vector3::Cross(tangent, normal).get_normalized();
    Matrix4x4 m = Matrix4x4::get_identity();
    m.m00 = normal.x;
    m.m10 = normal.y;
    m.m20 = normal.z;
    m.m01 = binormal.x;
    m.m11 = binormal.y;
    m.m21 = binormal.z;
    m.m02 = tangent.x;
    m.m12 = tangent.y;
    m.m22 = tangent.z;
    return m;
}

// The check crosses the seeded binormal with the rope's direction because that is the product
// BuildFrame starts from; near zero, it would have no normal to carry on.
void MeshDeformRope::SeedFrame(Matrix4x4 start, Vector3 sectionPoint, Vector3& tangent, Vector3& normal, Vector3& binormal) {
    const Vector3 along = GetTangent(0).get_normalized();
    tangent = start.MultiplyPoint3x4(along);
    normal = (start.MultiplyPoint3x4(sectionPoint) - start.MultiplyPoint3x4(GetPoint(0))).get_normalized();
    binormal = Vector3::Cross(tangent, normal);
    // The seed transforms directions as points; where that leaves the binormal along the rope (a
    // rope leaving the origin along x), every carried frame would collapse to a point: seed from
    // the directions themselves.
    if (Vector3::Cross(binormal, along).get_sqrMagnitude() > 1e-12f) return;
    tangent = along;
    normal = start.MultiplyVector(sectionPoint).get_normalized();
    binormal = Vector3::Cross(tangent, normal);
}

void MeshDeformRope::DrawCurveGizmo(int32_t steps, float t) {
    if (!masses || masses->get_Count() == 0 || !points || points->GetLength() == 0) return;
    Vector3 previous = GetPoint(0);
    // Running to steps inclusive ends the line at t = 1: 4 steps draw to 0.25, 0.5, 0.75 and 1.
    // With steps at 0 only the tangent below is drawn.
    for (int32_t i = 1; i <= steps; ++i) {
        Gizmos::set_color(i % 2 == 1 ? Color::get_white() : Color::get_black());
        const Vector3 p = GetPoint(static_cast<float>(i) / static_cast<float>(steps));
        Gizmos::DrawLine(p, previous);
        previous = p;
    }
    Gizmos::set_color(Color::get_blue());
    Gizmos::DrawLine(GetPoint(t), GetPoint(t) + GetTangent(t));
}

void MeshDeformRope::DrawGizmos() {
    if (!masses || masses->get_Count() == 0 || !points || points->GetLength() == 0 || !showGizmos) return;
    DrawCurveGizmo(gizmoSteps, 0);
    Gizmos::set_color(Color(0, 1, 0, 0.5f));
    // The spheres have the radius that the integrators collide with, so they show the rope's real
    // extent in the physics.
    for (int32_t i = 0; i < masses->get_Count(); ++i) Gizmos::DrawSphere(masses->get_Item(i)->position, radius);
    if (visualType != MeshDeformRopeVisualType::Tube || !IsLiveReference(mesh)) return;
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    Vector3 previous(0, 0, 0);
    // Every ninth vertex from the eighteenth on: a point of each ring of the default tube.
    for (int32_t k = 18; k < vertices->GetLength(); k += 9) {
        Gizmos::set_color(Color::get_red());
        const Vector3 v = (*vertices)[k];
        if (k > 18) Gizmos::DrawLine(v, previous);
        Gizmos::DrawCube(v, gizmoBoxScale * gizmoBoxSize * 0.1f);
        previous = v;
    }
}

}  // namespace MeshKit
