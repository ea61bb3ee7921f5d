// String pulling: the funnel over the portals of a polygon path, in the horizontal plane.
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

namespace { namespace ORVEX_FILE_ID {

// Turns a polygon path into the corner points of the tightest line through it. findStraightPath
// feeds the portals between successive polygons to a funnel whose apex is the last fixed corner.
// Its two sides narrow until one crosses the other; the crossed point then becomes a corner and
// the scan goes back to the portal that point came from. Corners go through StraightPathWriter,
// which merges repeats and tells the loop when to stop. The threshold is a squared distance
// because samePoint compares squared lengths.
constexpr float kEqualityThreshold = (1.0f / 16384.0f) * (1.0f / 16384.0f);

bool samePoint(const Vector3f& a, const Vector3f& b) { return SqrMagnitude(a - b) < kEqualityThreshold; }

struct FunnelSide {
    Vector3f point;
    NavPolyRef ref;
    uint8_t type;
    int index;
};

enum FunnelStep { kFunnelKept, kFunnelRestart, kFunnelDone };

struct StraightPathWriter {
    Vector3f* points;
    uint8_t* flags;
    NavPolyRef* refs;
    int maxPoints;
    int count = 0;

    // Does not check the capacity: the caller must know that count < maxPoints. Flags and refs may
    // be null, points may not.
    void write(const Vector3f& p, uint8_t f, NavPolyRef r) {
        points[count] = p;
        if (flags != nullptr) flags[count] = f;
        if (refs != nullptr) refs[count] = r;
        ++count;
    }
    // True when the walk must end: the end point was written or the output is full.
    bool append(const Vector3f& p, uint8_t f, NavPolyRef r) {
        // A corner on the same spot as the last one takes no new slot; the later flags and
        // reference replace the earlier ones.
        if (count > 0 && samePoint(points[count - 1], p)) {
            if (flags != nullptr) flags[count - 1] = f;
            if (refs != nullptr) refs[count - 1] = r;
            return false;
        }
        write(p, f, r);
        return f == 2 || count >= maxPoints;
    }
    NavStatus finished() const { return kNavSucceeded | (count >= maxPoints ? NavStatus(kNavResultTruncated) : NavStatus(0)); }
};

}}  // namespace ::ORVEX_FILE_ID

NavStatus NavTileQuery::findStraightPath(const Vector3f& startPoint, const Vector3f& endPoint, const NavPolyRef* path, int pathCount,
    Vector3f* outPoints, uint8_t* outFlags, NavPolyRef* outRefs, int* outCount, int maxPoints) const {
    using namespace ORVEX_FILE_ID;
    *outCount = 0;
    // NaN makes every comparison false, so the side tests could not steer the funnel.
    if (pathCount <= 0 || path[0] == 0 || maxPoints < 1 || !IsFinite(startPoint) || !IsFinite(endPoint)) return kNavFailed | kNavBadParameter;
    StraightPathWriter out{outPoints, outFlags, outRefs, maxPoints};
    out.write(startPoint, 1, path[0]);
    if (out.count >= maxPoints) {
        *outCount = out.count;
        return out.finished();
    }

    if (pathCount >= 2) {
        Vector3f apex = startPoint;
        int apexIndex = 0;
        FunnelSide left{startPoint, path[0], 0, 0}, right{startPoint, path[0], 0, 0};
        // Moves one side of the funnel toward the new portal point (sign 1 the right side, -1
        // the left): it narrows, or it crosses the other side, whose point becomes the apex.
        auto advance = [&](FunnelSide& side, FunnelSide& other, const Vector3f& point, float sign, const FunnelSide& narrowed) {
            // The new point would widen the funnel on this side, so the tighter old point stays.
            if (sign * triangleArea2D(apex, side.point, point) > 0.0f) return kFunnelKept;
            // A side still lying on the apex has no direction yet and accepts any point that gets
            // here.
            if (samePoint(apex, side.point) || sign * triangleArea2D(apex, other.point, point) > 0.0f) {
                side = narrowed;
                return kFunnelKept;
            }
            apex = other.point;
            apexIndex = other.index;
            // Reference 0 belongs to the closing portal made from the end point, hence the end
            // flag.
            const uint8_t flags = other.ref == 0 ? 2 : (other.type == kNavPolyOffMesh ? 4 : 0);
            if (out.append(apex, flags, other.ref)) return kFunnelDone;
            // With both sides on the apex, the samePoint test above lets the next portal open the
            // funnel afresh.
            side.point = other.point = apex;
            side.index = other.index = apexIndex;
            return kFunnelRestart;
        };
        for (int i = 0; i < pathCount; ++i) {
            Vector3f newLeft, newRight;
            uint8_t fromType = 0, toType = 0;
            if (i + 1 < pathCount) {
                // The path breaks after polygon i, so the result ends at the point of its boundary
                // closest to the goal and is marked partial.
                if (NavStatusFailed(portalPoints(path[i], path[i + 1], &newLeft, &newRight, &fromType, &toType))) {
                    Vector3f closest;
                    if (NavStatusFailed(closestPointOnPolyBoundary(path[i], endPoint, &closest))) return kNavFailed | kNavBadParameter;
                    const int n = out.count;
                    if (n < maxPoints) out.write(closest, 0, path[i]);
                    *outCount = n + 1 <= maxPoints ? n + 1 : maxPoints;
                    return kNavSucceeded | kNavPartialPath | (n + 1 >= maxPoints ? NavStatus(kNavResultTruncated) : NavStatus(0));
                }
                // A start within 0.001 of the first portal sees it edge-on, which gives no usable
                // funnel sides.
                if (i == 0) {
                    float t;
                    if (distancePointSegmentSquared2D(apex, newLeft, newRight, t) < 0.001f * 0.001f) continue;
                }
            } else {
                // The end point acts as a last portal of zero width, which forces any corner still
                // pending to be written.
                newLeft = newRight = endPoint;
                fromType = toType = 0;
            }
            const NavPolyRef nextRef = i + 1 < pathCount ? path[i + 1] : 0;
            for (int pass = 0; pass < 2; ++pass) {
                const int result = pass == 0 ? advance(right, left, newRight, 1.0f, FunnelSide{newRight, nextRef, toType, i})
                                             : advance(left, right, newLeft, -1.0f, FunnelSide{newLeft, nextRef, toType, i});
                if (result == kFunnelDone) {
                    *outCount = out.count;
                    return out.finished();
                }
                if (result == kFunnelRestart) {
                    // The loop's ++i resumes one portal after the new apex: a corner from portal 2
                    // found at i = 5 continues at 3. The break keeps the left side from using the
                    // old portal.
                    i = apexIndex;
                    break;
                }
            }
        }
    }

    // The end point replaces a last corner on the same spot, so a start equal to the end yields
    // one point with flag 2.
    if (samePoint(outPoints[out.count - 1], endPoint)) --out.count;
    if (out.count < maxPoints) out.write(endPoint, 2, 0);
    *outCount = out.count;
    return out.finished();
}
