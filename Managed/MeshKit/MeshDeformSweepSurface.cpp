// The sweep's surface queries: points, step points, normals and tangents at (u across the
// section, v along the path) on its grid of rows, extrapolated in a straight line past the ends
// of an open path. Each query differs only in how it limits u and v and where the end begins.
#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::Mathf;

// Stops short of 1 so that u = 1 stays beside the last column instead of wrapping to the first, as
// Repeat(u, 1) would make it.
float MeshDeformSweepLayer::ClampAcross(float u) { return Mathf::Clamp(u, 0.0f, 0.9999f); }

// Scales v beyond the ends by the swept part of the path. Without a path the factor is 1, so the
// overshoot is used as it is.
float MeshDeformSweepLayer::GetPathLength(const Builder&) {
    const ScriptRef<MeshDeformSpline> pathSpline = GetPathSpline();
    return pathSpline ? pathSpline->length * pathExtent : 1;
}

// Finds the grid cell under (u, v) and blends its corners; every Evaluate query ends up here.
// Vertices lie row by row, so row r, column c is at r * columns + c. A grid that can't be read
// gives an all-zero sample, not an error.
MeshDeformSweepLayer::SurfaceSample MeshDeformSweepLayer::LookupSurface(const Builder& builder, float u, float v, float step, float threshold,
                                                                        int32_t columns, int32_t gridRows) {
    SurfaceSample s{};
    // Before the first build, or on a grid too small to span, there is nothing to read.
    if (columns < 2 || gridRows < 2 || ArrayLength(vertices) < columns * gridRows) return s;
    // With 9 columns, u = 0.9999 gives x = 7.9992, so c0 = 7 and fc = 0.9992. Capping c0 at
    // columns - 2 keeps c1 a valid column.
    const float x = float(columns - 1) * u;
    const int32_t c0 = Mathf::Clamp(ScriptFloatToInt32(x), 0, columns - 2), c1 = c0 + 1;
    const float fc = x - float(c0);
    const ScriptRef<MeshDeformSpline> pathSpline = GetPathSpline();
    // Only a closed path swept over its full extent joins up with itself; a partial sweep of a
    // closed path still has two ends.
    const bool wrap = pathExtent >= 0.9999f && pathSpline && pathSpline->closed;
    int32_t r0 = 0;
    float fr = 0;
    bool past = false;
    const auto within = [&](float along) {
        const float y = float(gridRows - 1) * along;
        r0 = Mathf::Clamp(ScriptFloatToInt32(y), 0, gridRows - 2);
        fr = y - float(r0);
    };
    if (wrap) {
        // On a joined sweep v = 1.25 reads at 0.2501 and v = -0.25 at 0.7499, so the end branches
        // below are not used.
        within(Mathf::Repeat(v, 0.9999f));
    } else if (v < 0) {
        // r0 stays 0 and fr is negative, so the result lies on the line through the first two
        // rows, before row 0.
        fr = v * GetPathLength(builder);
    } else if (v < threshold) {
        within(v);
    } else {
        // Uses the last pair of rows but measures from the second of them: at v = 1, fr is 0 and
        // the point is exactly on the last row.
        r0 = gridRows - 2;
        fr = (v - 1) * GetPathLength(builder);
        past = true;
    }
    const int32_t r1 = r0 + 1;
    ScriptArrayOf<Vector3>& grid = *vertices;
    const auto at = [&](int32_t r, int32_t c) { return grid[r * columns + c]; };
    const Vector3 a = Vector3::Lerp(at(r0, c0), at(r0, c1), fc);
    const Vector3 b = Vector3::Lerp(at(r1, c0), at(r1, c1), fc);
    const Vector3 d = b - a;
    const Vector3 base = past ? b : a;
    s.point = base + d * fr;
    // The step is added to fr, so it counts in gaps between rows: 0.5 moves half a gap further
    // along the same line.
    s.stepPoint = base + d * (fr + step);
    // Both edges leave the cell's first corner and are not blended, so tangents and normal are
    // constant within a cell and jump at its borders.
    const Vector3 across = at(r0, c1) - at(r0, c0), along = at(r1, c0) - at(r0, c0);
    s.across = Vector3::Normalize(across);
    s.along = Vector3::Normalize(along);
    s.normal = Vector3::Normalize(Vector3::Cross(across, along));
    // Stays zero when there are too few section normals for this column.
    if (ArrayLength(sectionNormals) > c1) s.sectionNormal = Vector3::Lerp((*sectionNormals)[c0], (*sectionNormals)[c1], fc);
    return s;
}

// A null pointer means the caller does not want that value.
OrvexEngine::Vector3 MeshDeformSweepLayer::Answer(const SurfaceSample& s, Vector3* stepPoint, Vector3* normal, Vector3* across, Vector3* along) {
    if (stepPoint) *stepPoint = s.stepPoint;
    if (normal) *normal = s.normal;
    if (across) *across = s.across;
    if (along) *along = s.along;
    return s.point;
}

// Both coordinates wrap, so v = 1 reads the first row, not the last, and no point lies beyond the
// ends.
OrvexEngine::Vector3 MeshDeformSweepLayer::EvaluateSurface(const Builder& builder, float u, float v) {
    return LookupSurface(builder, Mathf::Repeat(u, 1), Mathf::Repeat(v, 1), 0, kEndThreshold, ArrayLength(sectionPoints), rows).point;
}

// v is passed on unlimited, so values below 0 or above 1 reach the straight extensions of an open
// path.
OrvexEngine::Vector3 MeshDeformSweepLayer::EvaluateSurfaceFrame(const Builder& builder, float u, float v, float step, Vector3& stepPoint,
                                                                Vector3& normal, Vector3& acrossTangent, Vector3& alongTangent) {
    return Answer(LookupSurface(builder, ClampAcross(u), v, step, kNearEndThreshold, ArrayLength(sectionPoints), rows), &stepPoint, &normal,
                  &acrossTangent, &alongTangent);
}

// v wraps here even on an open path, so this query never extends past the ends, unlike the frame
// and step queries.
OrvexEngine::Vector3 MeshDeformSweepLayer::EvaluateSurfaceNormal(const Builder& builder, float u, float v, float step, Vector3& stepPoint,
                                                                 Vector3& normal) {
    const float wrapped = Mathf::Repeat(v, 0.9999f);
    return Answer(LookupSurface(builder, ClampAcross(u), wrapped, step, kNearEndThreshold, ArrayLength(sectionPoints), rows), &stepPoint,
                  &normal);
}

OrvexEngine::Vector3 MeshDeformSweepLayer::EvaluateSurfaceStep(const Builder& builder, float u, float v, float step, Vector3& stepPoint) {
    return Answer(LookupSurface(builder, ClampAcross(u), v, step, kEndThreshold, ArrayLength(sectionPoints), rows), &stepPoint);
}

// The section normal is the stored one blended across the columns, not the normal of the surface
// cell; it is zero if none was found.
OrvexEngine::Vector3 MeshDeformSweepLayer::EvaluateSurfaceWithSectionNormal(const Builder& builder, float u, float v, float step,
                                                                            Vector3& stepPoint, Vector3& sectionNormal) {
    const SurfaceSample s =
        LookupSurface(builder, Mathf::Repeat(u, 1), Mathf::Repeat(v, 1), step, kNearEndThreshold, ArrayLength(sectionPoints), rows);
    sectionNormal = s.sectionNormal;
    return Answer(s, &stepPoint);
}

}  // namespace MeshKit
