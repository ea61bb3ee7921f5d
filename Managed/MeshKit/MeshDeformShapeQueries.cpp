// The shape's path queries: points with wrap-around and straight continuation, rotations and
// frames along a spline, the nearest point and the arc handle factor.
#include <cmath>
#include <limits>

#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::Quaternion;

// Not a plain read: UpdateLengths remeasures each spline and rewrites its distance tables, so run
// this after points move and before by-distance queries.
float MeshDeformShape::GetTotalLength() {
    float total = 0;
    const int32_t count = splines->get_Count();
    for (int32_t i = 0; i < count; ++i) total += splines->get_Item(i)->UpdateLengths();
    return total;
}

OrvexEngine::Vector3 MeshDeformShape::GetPoint(int32_t spline, float t, bool distance) {
    int32_t segment = 0;
    // An index past the last spline reads the end of the first one, whatever t is.
    if (spline >= splines->get_Count()) return splines->get_Item(0)->GetPointInRange(1, distance, segment);
    return splines->get_Item(spline)->GetPoint(t, distance, segment);
}

OrvexEngine::Quaternion MeshDeformShape::GetRotation(int32_t spline, float t) {
    const Vector3 p = GetPoint(spline, t, byDistance);
    const Vector3 q = GetPoint(spline, t + 0.001f, byDistance);
    // p - q faces back along the path, while GetPathFrame uses q - p and faces ahead.
    return Quaternion::LookRotation(p - q);
}

OrvexEngine::Matrix4x4 MeshDeformShape::GetPathFrame(float t) {
    const Vector3 p = GetPoint(currentSpline, t, byDistance);
    // At t = 1 this asks for 1.001: GetPoint continues an open spline straight and wraps a closed
    // one.
    const Vector3 q = GetPoint(currentSpline, t + 0.001f, byDistance);
    // BeginSweep sets pathBaseMatrix and upVector, so it has to run before a sweep asks for
    // frames.
    pathFrame = pathBaseMatrix * MeshDeformMatrix::SetTR(p, Quaternion::LookRotation(q - p, upVector));
    return pathFrame;
}

OrvexEngine::Vector3 MeshDeformShape::FindNearestPoint(Vector3 point, int32_t refinements, int32_t& segment, Vector3& pointAhead,
                                                       float& t) {
    int32_t index = currentSpline;
    if (index >= splines->get_Count()) index = splines->get_Count() - 1;
    const ScriptRef<MeshDeformSpline> s = splines->get_Item(index);
    float best = std::numeric_limits<float>::infinity();
    float bestT = 0;
    segment = 0;
    const auto consider = [&](float u) {
        const float d = (s->GetPointInRange(u, true, segment) - point).get_sqrMagnitude();
        if (d < best) {
            best = d;
            bestT = u;
        }
    };
    // A coarse pass over the whole path in hundredths picks the region that the rounds below
    // refine.
    for (float u = 0; u <= 1; u += 0.01f) consider(u);
    refinements = OrvexEngine::Mathf::Clamp(refinements, 0, 5);
    for (int32_t r = 0; r < refinements; ++r) {
        // Each round searches one step either side of the best t, at a tenth of that step. With
        // bestT at 0.37, round 0 covers 0.36 to 0.38 by 0.001.
        const float step = 0.01f * OrvexEngine::Mathf::Pow(10, -float(r));
        const float fine = step * 0.1f;
        for (float u = OrvexEngine::Mathf::Clamp01(bestT - step); u <= OrvexEngine::Mathf::Clamp01(bestT + step); u += fine)
            consider(u);
    }
    int32_t unused = 0;
    // GetPoint accepts the values above 1 that bestT + 0.01 reaches near the end. The throwaway
    // index keeps these calls from writing to the caller's segment.
    pointAhead = s->GetPoint(bestT + 0.01f, true, unused);
    t = bestT;
    return s->GetPoint(bestT, true, unused);
}

OrvexEngine::Vector3 MeshDeformShape::FindNearestPointWorld(Vector3 point, int32_t refinements, int32_t& segment,
                                                            Vector3& pointAhead, float& t) {
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    // The search runs in local space, where the spline points are kept. Both resulting points go
    // back to world space; t and segment need no conversion.
    const Vector3 local = own->get_worldToLocalMatrix().MultiplyPoint(point);
    const Vector3 nearest = FindNearestPoint(local, refinements, segment, pointAhead, t);
    pointAhead = own->TransformPoint(pointAhead);
    return own->TransformPoint(nearest);
}

// Bisection on the handle length until the arc's samples lie on average on the unit circle.
float MeshDeformShape::GetArcHandleFactor(float angle) {
    // One result is kept, keyed on the exact angle in radians, because a miss can build and sample
    // up to 200 trial arcs.
    if (angle == lastArcAngle) return lastArcFactor;
    const ScriptRef<MeshDeformSpline> scratch = New<MeshDeformSpline>();
    float hi = 1.5f, lo = 0, mid = 0;
    const float s = OrvexEngine::Mathf::Sin(angle), c = OrvexEngine::Mathf::Cos(angle);
    for (int32_t left = 200; left > 0;) {
        scratch->points->Clear();
        mid = (hi + lo) / 2;
        scratch->AddPoint(Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, mid, 0));
        scratch->AddPoint(Vector3(c, s, 0), Vector3(c + s * mid, s - c * mid, 0), Vector3(c, s, 0));
        float sum = 0;
        int32_t segment = 0;
        for (int32_t i = 0; i < 10; ++i) {
            const Vector3 p = scratch->GetPointInRange(float(i) * 0.1f, false, segment);
            sum += OrvexEngine::Mathf::Sqrt(p.x * p.x + p.y * p.y);
        }
        const float m = sum / 10;
        --left;
        // The float mean may not reach exactly 1, so the pass count also ends the search.
        if (m == 1 || left == 0) break;
        // A mean radius above 1 means the handles are too long. The first try is 0.75, the next
        // 0.375 or 1.125.
        if (m > 1) hi = mid;
        else lo = mid;
    }
    lastArcAngle = angle;
    lastArcFactor = mid;
    return mid;
}

}  // namespace MeshKit
