/*
 * Works out where a piece belongs on a path and how it is turned, for code that bends pieces along
 * a spline. PathProblem is the check to run first: Place divides by the spline's length and tests
 * nothing itself. No state is kept between calls.
 */
#include "Managed/MeshKit/MeshDeformPathBend.h"

#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"

namespace MeshKit::MeshDeformPathBend {

using OrvexEngine::Mathf;

Matrix4x4 Place(const Path& path, const Turn& turn, float z, Quaternion& twistRotation) {
    const ScriptRef<MeshDeformShape>& shape = *path.shape;
    const ScriptRef<MeshDeformSpline> spline = shape->splines->get_Item(path.splineIndex);
    const float t = z / spline->length + path.startAlpha;
    const auto curvePoint = [&](float at) {
        const Vector3 p = shape->GetPoint(path.splineIndex, at, shape->byDistance) + path.rel;
        return path.pathMatrix ? path.pathMatrix->MultiplyPoint(p) : p;
    };
    const Vector3 a = curvePoint(t);
    // The direction comes from a second point slightly ahead, so tangentStep must not be zero; a
    // value of 10 looks 0.01 of the spline ahead.
    const Vector3 b = curvePoint(t + path.tangentStep * 0.001f);
    // Only the twist lookup is wrapped or clamped: 1.25 reads the curve at 0.25 on a closed spline
    // and at 1 on an open one.
    const float tc = spline->closed ? Mathf::Repeat(t, 1) : Mathf::Clamp01(t);
    twistRotation = turn.twisted ? Quaternion::AngleAxis(turn.twist * (*turn.twistCurve)->Evaluate(tc), Vector3(0, 0, 1))
                                 : Quaternion::get_identity();
    Vector3 dir = b - a;
    // A factor of 0 keeps pieces level on a slope, and 1 follows the slope fully.
    dir.y *= path.slopeFactor;
    // Read from the right: after is applied first, then the twist, then before, and last the turn
    // onto the path.
    const Quaternion r = Quaternion::LookRotation(dir) * turn.before * twistRotation * turn.after;
    return *path.spaceMatrix * MeshDeformMatrix::SetTR(a, r);
}

Matrix4x4 SpaceMatrix(const ScriptRef<OrvexEngine::Transform>& layer, const ScriptRef<MeshDeformShape>& shape) {
    return layer->get_localToWorldMatrix() * shape->get_transform()->get_worldToLocalMatrix();
}

// Gives the move that brings the followed spline's first knot onto that of spline 0: starts at (2,
// 0, 0) and the origin give (-2, 0, 0). Both knots must exist.
Vector3 AlignShift(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex, bool align) {
    if (!align) return Vector3(0, 0, 0);
    return shape->GetPointPosition(0, 0) - shape->GetPointPosition(splineIndex, 0);
}

ScriptRef<MeshDeformSpline> FollowedSpline(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex) {
    if (!OrvexEngine::IsLiveReference(shape) || !shape->splines) return nullptr;
    if (splineIndex < 0 || splineIndex >= shape->splines->get_Count()) return nullptr;
    return shape->splines->get_Item(splineIndex);
}

// Returns the first problem found as literal text the caller must not free, or null when the path
// is usable. A valid index also proves the list is not empty, so reading spline 0 below is in
// range.
const char* PathProblem(const ScriptRef<MeshDeformShape>& shape, int32_t splineIndex, int32_t axis, bool align) {
    const ScriptRef<MeshDeformSpline> spline = FollowedSpline(shape, splineIndex);
    if (!spline) return "the path shape has no spline of the layer's index";
    if (!MeshDeformLayer::HasLength(spline)) return "the followed spline has no length";
    // The shift is read from both splines' first knots at every build.
    if (align && (!MeshDeformLayer::HasFirstKnot(shape->splines->get_Item(0)) || !MeshDeformLayer::HasFirstKnot(spline)))
        return "the path shape's first spline has no knot to align to";
    if (axis < 0 || axis > 2) return "the piece axis is not 0, 1 or 2";
    return nullptr;
}

}  // namespace MeshKit::MeshDeformPathBend
