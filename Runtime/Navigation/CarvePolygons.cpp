#include "Runtime/Navigation/CarvePolygons.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

constexpr float kSliverLimit = 9.999999e-9f;

// Twice the signed x-z area of the corner (a, b, c), in the winding of the baked polygons.
float CornerArea(const Vector3f& a, const Vector3f& b, const Vector3f& c) {
    return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
}

// A triangle kept when it is valid before and after its hole points (the mask's bits) move
// onto the grid.
void EmitTriangle(const Vector3f& a, const Vector3f& b, const Vector3f& c, unsigned holeMask, std::vector<CarvePiece>& out) {
    CarvePiece piece;
    piece.count = 3;
    piece.points[0] = a;
    piece.points[1] = b;
    piece.points[2] = c;
    if (!IsValidPolygon(piece.points, 3)) return;
    for (int k = 0; k < 3; ++k)
        if ((holeMask >> k) & 1u) piece.points[k] = SnapToGrid(piece.points[k]);
    if (IsValidPolygon(piece.points, 3)) out.push_back(piece);
}

constexpr unsigned kLastIsHole = 4, kFirstTwoAreHole = 3;

bool SamePoint(const Vector3f& a, const Vector3f& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A followed from its point after the shared edge round to the one before it, then B likewise:
// the union, if every corner is strictly convex.
bool MergeTwo(const CarvePiece& a, const CarvePiece& b, CarvePiece& merged) {
    if (a.count + b.count - 2 > kNavMaxPolyVertices) return false;
    int ai = -1, bc = -1;
    for (int i = 0; i < a.count && ai < 0; ++i)
        for (int c = 0; c < b.count; ++c)
            if (SamePoint(a.points[i], b.points[c]) && SamePoint(a.points[(i + 1) % a.count], b.points[(c + b.count - 1) % b.count])) {
                ai = i;
                bc = c;
                break;
            }
    if (ai < 0) return false;
    merged.count = 0;
    for (int k = 1; k < a.count; ++k) merged.points[merged.count++] = a.points[(ai + k) % a.count];
    for (int k = 0; k < b.count - 1; ++k) merged.points[merged.count++] = b.points[(bc + k) % b.count];
    for (int k = 0; k < merged.count; ++k) {
        const Vector3f& previous = merged.points[(k + merged.count - 1) % merged.count];
        const Vector3f& next = merged.points[(k + 1) % merged.count];
        if (!(CornerArea(previous, merged.points[k], next) > 0.0f)) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

float SnapToGrid(float c) { return std::floor(100.0f * c + 0.5f) * 0.01f; }

Vector3f SnapToGrid(const Vector3f& v) { return Vector3f(SnapToGrid(v.x), SnapToGrid(v.y), SnapToGrid(v.z)); }

bool IsValidPolygon(const Vector3f* points, int count) {
    if (count < 3) return false;
    const Vector3f& v0 = points[0];
    float twiceArea = 0.0f;
    for (int i = 1; i + 1 < count; ++i) twiceArea += ORVEX_FILE_ID::CornerArea(v0, points[i], points[i + 1]);
    float spread = 0.0f;
    for (int i = 1; i < count; ++i) spread = std::fmax(spread, SqrMagnitude(points[i] - v0));
    return twiceArea > 0.0f && twiceArea * twiceArea > ORVEX_FILE_ID::kSliverLimit * spread;
}

void SubtractHole(const std::vector<Vector3f>& polygon, const std::vector<Vector3f>& hole, std::vector<CarvePiece>& outPieces) {
    using namespace ORVEX_FILE_ID;
    outPieces.clear();
    const int n = int(polygon.size()), m = int(hole.size());
    if (n == 0 || m == 0) return;
    if (m == 1) {
        for (int i = 0; i < n; ++i) EmitTriangle(polygon[size_t(i)], polygon[size_t((i + 1) % n)], hole[0], kLastIsHole, outPieces);
        return;
    }
    // For each hole edge, run backward, the polygon vertex farthest out on its outer side.
    std::vector<int> starts(size_t(m), -1), ends(size_t(m), -1);
    for (int k = 0; k < m; ++k) {
        const int previousK = (k + m - 1) % m;
        const Vector3f& hk = hole[size_t(k)];
        const Vector3f& hp = hole[size_t(previousK)];
        int best = -1;
        float bestScore = 0.0f;
        for (int q = 0; q < n; ++q) {
            const float score = (hp.z - hk.z) * (polygon[size_t(q)].x - hk.x) - (hp.x - hk.x) * (polygon[size_t(q)].z - hk.z);
            if (score > bestScore) {
                bestScore = score;
                best = q;
            }
        }
        if (best < 0) continue;
        starts[size_t(k)] = best;
        ends[size_t(previousK)] = best;
        EmitTriangle(hk, hp, polygon[size_t(best)], kFirstTwoAreHole, outPieces);
    }
    // The polygon edges between a hole vertex's start and end fan to that vertex, each edge once.
    // A vertex missing one of them sits where a hole edge runs along the polygon's border: its fan
    // ends at the first edge it does not lie strictly inside of, or it would cover the hole.
    std::vector<bool> used(size_t(n), false);
    const auto fan = [&](int k, int edge, bool open) {
        const Vector3f& a = polygon[size_t(edge)];
        const Vector3f& b = polygon[size_t((edge + 1) % n)];
        if (open) {
            // Measured as the triangle test measures it: a vertex within rounding of the edge lies on it.
            const Vector3f corner[3] = {a, b, hole[size_t(k)]};
            if (!IsValidPolygon(corner, 3)) return false;
        }
        if (!used[size_t(edge)]) EmitTriangle(a, b, hole[size_t(k)], kLastIsHole, outPieces);
        used[size_t(edge)] = true;
        return true;
    };
    for (int k = 0; k < m; ++k) {
        if (starts[size_t(k)] < 0) continue;
        const bool open = ends[size_t(k)] < 0;
        for (int w = starts[size_t(k)], steps = 0; w != ends[size_t(k)] && steps < n; w = (w + 1) % n, ++steps)
            if (!fan(k, w, open)) break;
    }
    for (int k = 0; k < m; ++k) {
        if (ends[size_t(k)] < 0) continue;
        const bool open = starts[size_t(k)] < 0;
        for (int w = ends[size_t(k)], steps = 0; w != starts[size_t(k)] && steps < n; w = (w + n - 1) % n, ++steps)
            if (!fan(k, (w + n - 1) % n, open)) break;
    }
}

void MergePieces(std::vector<CarvePiece>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = pieces.size() - 1; j > i; --j) {
            CarvePiece merged;
            if (!ORVEX_FILE_ID::MergeTwo(pieces[i], pieces[j], merged)) continue;
            pieces[i] = merged;
            pieces.erase(pieces.begin() + std::ptrdiff_t(j));
        }
}
