/*
 * Turns a carving box into planes and cuts navigation polygons down to the part within them.
 * BuildCarveHull works relative to the tile centre, so the polygons given to ClipPolygonByHull
 * must be in that space too.
 */
#include "Runtime/Navigation/CarveHull.h"

#include <algorithm>
#include <cmath>

namespace { namespace ORVEX_FILE_ID {

constexpr float kShortestAxisSquared = 9.999999e-9f;
constexpr float kCapAlignment = 0.9848077f;  // cos 10°: a box turned further is also capped by its bounds

// Has no range check: six faces and at most two caps for each of three world axes fill the twelve
// entries exactly.
void AddPlane(CarveHull& hull, const Vector3f& normal, float offset) { hull.planes[hull.count++] = {normal, offset}; }

// Keeps the side of the plane where the distance is at most 0, with the crossing points.
void ClipByPlane(const std::vector<Vector3f>& points, const CarvePlane& plane, std::vector<Vector3f>& out) {
    out.clear();
    const size_t n = points.size();
    if (n == 0) return;
    // Starting from the last point includes the edge that closes the polygon.
    float previousDistance = Dot(plane.normal, points[n - 1]) + plane.offset;
    for (size_t i = 0; i < n; ++i) {
        const Vector3f& previous = points[i == 0 ? n - 1 : i - 1];
        const float distance = Dot(plane.normal, points[i]) + plane.offset;
        // Both tests are strict, so a point exactly on the plane adds no crossing and is kept just
        // once below.
        if (distance < 0.0f && previousDistance > 0.0f) {
            // Both branches measure from the inner end, so an edge gives the same crossing
            // whichever way it is walked. Distances -1 and 3 give 1 / 4 of the way out.
            out.push_back(points[i] + (previous - points[i]) * (distance / (distance - previousDistance)));
        } else if (distance > 0.0f && previousDistance < 0.0f) {
            out.push_back(previous + (points[i] - previous) * (previousDistance / (previousDistance - distance)));
        }
        if (distance <= 0.0f) out.push_back(points[i]);
        previousDistance = distance;
    }
}

}}  // namespace ::ORVEX_FILE_ID

bool BuildCarveHull(const Matrix4x4f& matrix, const Vector3f& halfExtents, const CarveBounds& bounds, const TileCarveFrame& frame,
    CarveHull& outHull) {
    using namespace ORVEX_FILE_ID;
    outHull.count = 0;
    const Vector3f centre = matrix.GetPosition() - frame.centre;
    const float r = frame.walkerRadius, h = frame.walkerHeight;
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    Vector3f axes[3];
    float lengths[3];
    for (int k = 0; k < 3; ++k) {
        axes[k] = Vector3f(matrix.Get(0, k), matrix.Get(1, k), matrix.Get(2, k));
        const float lengthSquared = SqrMagnitude(axes[k]);
        // The hull has no planes at this point, and clipping by it would return the whole polygon,
        // so callers must heed the false.
        if (!(lengthSquared >= kShortestAxisSquared)) return false;  // NaN carves nothing either
        lengths[k] = std::sqrt(lengthSquared);
        axes[k] = axes[k] / lengths[k];
    }
    // Each face pushed out by the support of the agent: r across x and z, h below the feet.
    for (int k = 0; k < 3; ++k)
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3f n = axes[k] * sign;
            // With the centre at 0, half size 1 and r 0.5, the +x face gets offset -1.5, so x up
            // to 1.5 is inside. The h term counts only for faces that look down: a box bottom at y
            // 3 with h 2 blocks feet from y 1 upward.
            const float offset = -Dot(n, centre) - lengths[k] * extents[k] - r * (std::fabs(n.x) + std::fabs(n.z)) - h * std::max(0.0f, -n.y);
            AddPlane(outHull, n, offset);
        }
    const float grownMin[3] = {bounds.min.x - r - frame.centre.x, bounds.min.y - h - frame.centre.y, bounds.min.z - r - frame.centre.z};
    const float grownMax[3] = {bounds.max.x + r - frame.centre.x, bounds.max.y - frame.centre.y, bounds.max.z + r - frame.centre.z};
    for (int w = 0; w < 3; ++w) {
        bool aligned = false;
        // The absolute value accepts an axis pointing either way. A box turned 45° about y is
        // aligned only on y, so x and z are capped and the hull has ten planes.
        for (const Vector3f& axis : axes) aligned |= std::fabs(w == 0 ? axis.x : w == 1 ? axis.y : axis.z) > kCapAlignment;
        if (aligned) continue;
        const Vector3f worldAxis(w == 0, w == 1, w == 2);
        AddPlane(outHull, -worldAxis, grownMin[w]);
        AddPlane(outHull, worldAxis, -grownMax[w]);
    }
    return true;
}

void ClipPolygonByHull(const std::vector<Vector3f>& points, const CarveHull& hull, std::vector<Vector3f>& outHole) {
    outHole = points;
    std::vector<Vector3f> clipped;
    for (int i = 0; i < hull.count && !outHole.empty(); ++i) {
        ORVEX_FILE_ID::ClipByPlane(outHole, hull.planes[i], clipped);
        // The swap makes this plane's result the next one's input and reuses both buffers.
        outHole.swap(clipped);
    }
}
