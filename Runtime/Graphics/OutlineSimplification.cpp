/*
 * Reduces the number of points in a closed outline by one of two methods, starting from the path's
 * saved points each time. The conservative method removes the cheapest point again and again,
 * moving its neighbours where needed; the path's queue carries the indices whose normal, convexity
 * and cost must be computed again after each removal. The top-down method starts from two distant
 * points and adds saved points back until the target is met. An outer path simplified
 * conservatively is finally clipped to the path's bounds.
 */
#include "Runtime/Graphics/OutlineSimplification.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr int kConservativeMethod = 1;
// Removing a convex point involves two neighbours on either side, and five is the smallest count
// at which all of these are different points.
constexpr size_t kMinSimplifiedPoints = 5;
constexpr float kEpsilon = 1e-5f;
constexpr int32_t kUlpTolerance = 10;

// The remainder of a negative number is negative or zero in C++, so n is added before the second
// one: for n = 6, -1 becomes 5 and 7 becomes 1. n must not be 0.
size_t Wrap(long k, size_t n) {
    const long m = long(n);
    return size_t(((k % m) + m) % m);
}

// Twice the signed area of the triangle a, b, p, positive when p lies left of the direction from a
// to b. With a = (0,0), b = (4,0) and p = (1,2) it is 8.
float Cross(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

int32_t FloatBits(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

// Neighbouring floats of one sign differ by 1 as integers, so this allows ten representable steps:
// near 1 about a millionth, near 0 practically nothing. The caller rules out negative values
// first, whose bit patterns lie far from those of positive ones.
bool WithinUlps(float a, float b) { return std::abs(FloatBits(a) - FloatBits(b)) <= kUlpTolerance; }

Vector2f Position(const OutlinePoint& p) { return Vector2f(p.x, p.y); }

int CheapestRemovalCandidate(const dynamic_array<OutlinePoint>& points) {
    int best = -1;
    float bestCost = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const OutlinePoint& p = points[i];
        // A negative cost marks a point that cannot be removed at present.
        if (p.removalCost < 0) continue;
        // Adding the cost inherited from removed neighbours makes further removals in the same
        // place dearer, which spreads the loss around the outline.
        const float cost = p.removalCost + p.accumulatedCost;
        if (best < 0 || cost < bestCost) {
            best = int(i);
            bestCost = cost;
        }
    }
    return best;
}

bool RemoveCheapestOutlinePoint(OutlinePath& path) {
    dynamic_array<OutlinePoint>& p = path.points;
    const size_t n = p.size();
    if (n < kMinSimplifiedPoints) return false;
    // A candidate whose new edges would cross the path is marked with -1, so the next attempt
    // picks another one. The bound covers every point being refused once.
    for (size_t attempt = 0; attempt <= n; ++attempt) {
        const int candidate = CheapestRemovalCandidate(p);
        if (candidate < 0) return false;
        const long e = candidate;
        // These references point into the array, so everything written through them must come
        // before the erase.
        OutlinePoint& point = p[size_t(e)];
        OutlinePoint& a = p[Wrap(e - 1, n)];
        OutlinePoint& b = p[Wrap(e + 1, n)];
        const OutlinePoint& c = p[Wrap(e - 2, n)];
        const OutlinePoint& d = p[Wrap(e + 2, n)];
        // A convex point goes by shifting both neighbours along their normals by t, so that the
        // new edge between them passes through it. The three edges that change are tested before
        // anything is moved.
        if (point.convexity < 1) {
            const Vector2f a2(a.x + point.t * a.nx, a.y + point.t * a.ny);
            const Vector2f b2(b.x + point.t * b.nx, b.y + point.t * b.ny);
            if (SegmentCrossesPath(p, Position(c), a2) || SegmentCrossesPath(p, a2, b2) ||
                SegmentCrossesPath(p, b2, Position(d))) {
                point.removalCost = -1;
                continue;
            }
            a.x = a2.x;
            a.y = a2.y;
            b.x = b2.x;
            b.y = b2.y;
            a.accumulatedCost += point.removalCost;
            b.accumulatedCost += point.removalCost;
            // Moving the two neighbours also changes the corners at the points beyond them, so
            // four points need new values.
            for (long k : {e - 2, e - 1, e + 1, e + 2}) path.queue.push_back(int32_t(Wrap(k, n)));
        } else {
            if (SegmentCrossesPath(p, Position(a), Position(b))) {
                point.removalCost = -1;
                continue;
            }
            a.accumulatedCost += point.removalCost;
            b.accumulatedCost += point.removalCost;
            // Both name the point that followed the removed one.
            path.queue.push_back(int32_t(e));
            path.queue.push_back(int32_t(Wrap(e + 1, n)));
        }
        p.erase(p.begin() + e);
        // The queue was filled with indices from before the erase, so those behind the gap move
        // down: removing 2 turns 0, 1, 3, 4 into 0, 1, 2, 3.
        for (int32_t& q : path.queue) {
            if (q > e) --q;
        }
        return true;
    }
    return false;
}

void SimplifyConservatively(OutlinePath& path, size_t target) {
    target = std::max(target, kMinSimplifiedPoints);
    path.queue.clear();
    // Nothing has been computed yet, so the first round covers every point.
    for (size_t i = 0; i < path.points.size(); ++i) path.queue.push_back(int32_t(i));
    for (;;) {
        dynamic_array<OutlinePoint>& p = path.points;
        const size_t m = p.size();
        // Two passes are needed: ConvexRemovalCost reads the normals of both neighbours, so all
        // queued normals must be up to date before the first cost is computed.
        for (int32_t q : path.queue) {
            // A queued index can equal the new size. Removing the last of 8 points queues 7, which
            // wraps to 0 among the remaining 7.
            const size_t i = Wrap(q, m);
            const Vector2f normal = ComputeOutlineNormal(p, i);
            p[i].nx = normal.x;
            p[i].ny = normal.y;
            p[i].convexity = ComputeOutlineConvexity(p[Wrap(long(i) - 1, m)], p[i], p[Wrap(long(i) + 1, m)]);
        }
        for (int32_t q : path.queue) {
            const size_t i = Wrap(q, m);
            if (p[i].convexity < 1) {
                ConvexRemovalCost(p, i);
            } else {
                ReflexRemovalCost(p, i);
            }
        }
        path.queue.clear();
        const bool removed = RemoveCheapestOutlinePoint(path);
        if (!removed || m <= target) break;
    }
}

// The span from s forward to e (e excluded): its step count and the point farthest from the
// segment between its ends.
struct Span {
    size_t s, e;
    size_t count;
    size_t split;
};

Span FarthestFromSegment(const dynamic_array<OutlinePoint>& p, size_t s, size_t e) {
    const size_t n = p.size();
    // The step count wraps past the end of the array: from 6 to 2 among 8 points is 4 steps. With
    // fewer than 2 steps no point lies between, and `split` merely repeats s.
    Span span = {s, e, (e + n - s) % n, s};
    float farthest = -1;
    for (size_t k = (s + 1) % n; k != e && span.count >= 2; k = (k + 1) % n) {
        const float distance = OutlineDistanceToSegment(p[k], p[s], p[e]);
        // Starting from -1 lets points lying exactly on the segment be chosen as well; on a tie
        // the later one wins.
        if (distance >= farthest) {
            farthest = distance;
            span.split = k;
        }
    }
    return span;
}

bool HasSplit(const Span& span) { return span.count >= 2; }

size_t FarthestOutlinePoint(const dynamic_array<OutlinePoint>& p, size_t from) {
    size_t best = from;
    float farthest = -1;
    for (size_t k = 0; k < p.size(); ++k) {
        const float distance = std::hypot(p[k].x - p[from].x, p[k].y - p[from].y);
        if (distance >= farthest) {
            farthest = distance;
            best = k;
        }
    }
    return best;
}

// A max-heap of spans by step count.
class SpanHeap {
public:
    bool Empty() const { return m_Spans.empty(); }
    // The new span rises from the bottom until its parent is at least as long.
    void Push(const Span& span) {
        m_Spans.push_back(span);
        size_t k = m_Spans.size() - 1;
        while (k > 0) {
            const size_t parent = (k - 1) / 2;
            if (m_Spans[parent].count >= m_Spans[k].count) break;
            std::swap(m_Spans[parent], m_Spans[k]);
            k = parent;
        }
    }
    // The heap must not be empty. The last span takes the root's place and sinks below its longer
    // child, so the order holds again.
    Span Pop() {
        const Span top = m_Spans[0];
        m_Spans[0] = m_Spans.back();
        m_Spans.pop_back();
        size_t k = 0;
        for (;;) {
            const size_t left = 2 * k + 1, right = left + 1;
            if (left >= m_Spans.size()) break;
            size_t child = right;
            if (right >= m_Spans.size() || m_Spans[left].count > m_Spans[right].count) child = left;
            if (m_Spans[child].count <= m_Spans[k].count) break;
            std::swap(m_Spans[child], m_Spans[k]);
            k = child;
        }
        return top;
    }

private:
    dynamic_array<Span> m_Spans{kMemSprites};
};

void SimplifyTopDown(OutlinePath& path, size_t target) {
    const dynamic_array<OutlinePoint>& saved = path.savedPoints;
    // Two passes find a far-apart pair cheaply: the point farthest from point 0, then the one
    // farthest from that. Both are kept.
    const size_t i0 = FarthestOutlinePoint(saved, 0);
    const size_t i1 = FarthestOutlinePoint(saved, i0);
    dynamic_array<uint8_t> kept(kMemSprites);
    kept.resize(saved.size(), 0);
    kept[i0] = kept[i1] = 1;
    SpanHeap heap;
    // The two spans run forward from one end to the other and back, so together they cover the
    // closed outline.
    for (const Span& span : {FarthestFromSegment(saved, i0, i1), FarthestFromSegment(saved, i1, i0)}) {
        if (HasSplit(span)) heap.Push(span);
    }
    // Two points are already kept, so a target of 12 leaves 10 to add. Targets below 5 add 2, for
    // at most 4 points.
    long remaining = target < 5 ? 2 : long(target) - 2;
    while (!heap.Empty()) {
        // The span with the most steps is split first, not the one that deviates most, so detail
        // is spread along the outline. Its farthest point is kept and divides it into two shorter
        // spans.
        const Span span = heap.Pop();
        kept[span.split] = 1;
        if (--remaining <= 0) break;
        for (const Span& part : {FarthestFromSegment(saved, span.s, span.split), FarthestFromSegment(saved, span.split, span.e)}) {
            if (HasSplit(part)) heap.Push(part);
        }
    }
    path.points.clear();
    // Copying in saved order keeps the outline's order and direction, whatever order the points
    // were chosen in.
    for (size_t k = 0; k < saved.size(); ++k) {
        if (kept[k]) path.points.push_back(saved[k]);
    }
}

enum ClipSide { kClipLeft, kClipRight, kClipBottom, kClipTop };

// A point exactly on the side counts as inside, so an outline that touches its bounds is not cut.
bool InsideSide(const OutlinePoint& p, ClipSide side, const OutlinePath& path) {
    switch (side) {
        case kClipLeft: return p.x >= path.minX;
        case kClipRight: return p.x <= path.maxX;
        case kClipBottom: return p.y >= path.minY;
        default: return p.y <= path.maxY;
    }
}

OutlinePoint ClipEdgeIntersection(const OutlinePoint& inside, const OutlinePoint& outside, ClipSide side,
                                  const OutlinePath& path) {
    // Writes the edge as y = g + m * x. From (2,2) to (6,4), m = 0.5 and g = 1, so a right side at
    // x = 4 is met at y = 3. For the left and right sides the two x values always differ, as one
    // lies inside and one outside.
    const double m = (double(outside.y) - inside.y) / (double(outside.x) - inside.x);
    const double g = double(inside.y) - double(inside.x) * m;
    OutlinePoint result{};
    if (side == kClipLeft || side == kClipRight) {
        const double x = side == kClipLeft ? path.minX : path.maxX;
        result.x = float(x);
        result.y = float(g + m * x);
    } else {
        const double y = side == kClipBottom ? path.minY : path.maxY;
        result.y = float(y);
        // A vertical edge has no finite slope, and its x is the same everywhere.
        result.x = std::isfinite(m) ? float((y - g) / m) : inside.x;
    }
    return result;
}

// Walks the edges and emits points for each: entering gives the crossing and the end point,
// staying inside gives the end point, leaving gives the crossing, and staying outside gives
// nothing. A path wholly outside ends up empty.
void ClipPathToBoundsSide(OutlinePath& path, ClipSide side) {
    const dynamic_array<OutlinePoint>& p = path.points;
    const size_t n = p.size();
    dynamic_array<OutlinePoint> out(kMemSprites);
    for (size_t k = 0; k < n; ++k) {
        const OutlinePoint& s = p[k];
        const OutlinePoint& e = p[(k + 1) % n];
        const bool sInside = InsideSide(s, side, path);
        if (InsideSide(e, side, path)) {
            if (!sInside) out.push_back(ClipEdgeIntersection(e, s, side, path));
            // Only the position survives; normals and costs are zeroed, so clipping has to come
            // after simplification.
            OutlinePoint kept{};
            kept.x = e.x;
            kept.y = e.y;
            out.push_back(kept);
        } else if (sInside) {
            out.push_back(ClipEdgeIntersection(s, e, side, path));
        }
    }
    path.points.swap(out);
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

float OutlineDistanceToSegment(const OutlinePoint& q, const OutlinePoint& a, const OutlinePoint& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float px = a.x, py = a.y;
    // If a and b coincide there is no direction to project on, and the distance to a is used.
    if (length2 > 0) {
        // The projection's place along the segment, held to its ends. For a = (0,0), b = (4,0) and
        // q = (6,0), u = 1.5, so the distance is taken to b and is 2.
        const float u = ((q.x - a.x) * dx + (q.y - a.y) * dy) / length2;
        if (u >= 1) {
            px = b.x;
            py = b.y;
        } else if (u > 0) {
            px = a.x + u * dx;
            py = a.y + u * dy;
        }
    }
    return std::hypot(q.x - px, q.y - py);
}

// Answers 1 when p lies left of the line from a to b and -1 when it lies right, never 0.
int ComputeOutlineConvexity(const OutlinePoint& a, const OutlinePoint& p, const OutlinePoint& b) {
    const float c = Cross(a, b, p);
    if (c > 0) return 1;
    if (c < 0) return -1;
    const float dy = a.y - b.y;
    // A point on the line is decided by direction: 1 when b lies above a, or level with it and to
    // its left, otherwise -1.
    return (dy < 0 || (dy == 0 && b.x - a.x < 0)) ? 1 : -1;
}

void ReflexRemovalCost(dynamic_array<OutlinePoint>& points, size_t index) {
    const size_t n = points.size();
    if (n < 3) return;
    OutlinePoint& p = points[index];
    const float c = Cross(points[Wrap(long(index) - 1, n)], points[Wrap(long(index) + 1, n)], p);
    // The cost is twice the area of the triangle cut off, so a point on a straight edge costs 0
    // and goes early. The neighbours do not move, hence t = 0.
    p.removalCost = c >= 0 ? c : -1;
    p.t = 0;
}

// Expects the normals of both neighbours to be current. Sets the cost and the shift t that
// RemoveCheapestOutlinePoint applies later.
void ConvexRemovalCost(dynamic_array<OutlinePoint>& points, size_t index) {
    const size_t n = points.size();
    if (n < kMinSimplifiedPoints) return;
    const long i = long(index);
    OutlinePoint& p = points[index];
    const OutlinePoint& a = points[Wrap(i - 1, n)];
    const OutlinePoint& b = points[Wrap(i + 1, n)];
    const OutlinePoint& c = points[Wrap(i - 2, n)];
    const OutlinePoint& d = points[Wrap(i + 2, n)];
    auto reject = [&p] {
        p.removalCost = -1;
        p.t = 0;
    };
    const float dot = a.nx * b.nx + a.ny * b.ny;
    // Rejects normals at a right angle or wider, and those whose dot product is almost 1, which
    // for unit normals means the same direction.
    if (dot < 0 || dot == 0 || WithinUlps(dot, 0.0f) || WithinUlps(dot, 1.0f)) return reject();
    // Move A and B along their normals by t until the line through them passes through P.
    const float qa = a.ny * b.nx - a.nx * b.ny;
    // The coefficients belong to qa * t² - qb * t + qc = 0, hence the plus sign before qb in the
    // roots. For A = (-2,0), B = (2,0), P = (0,-1) and normals (-0.6,-0.8) and (0.6,-0.8) they are
    // -0.96, 2 and 4. The roots are about -3.33 and 1.25, and 1.25 lowers both points to y = -1,
    // level with P.
    const float qb = a.ny * (a.x - b.x) - a.nx * (a.y - b.y) + (b.nx - a.nx) * (p.y - a.y) - (b.ny - a.ny) * (p.x - a.x);
    const float qc = (a.x - b.x) * (p.y - a.y) - (a.y - b.y) * (p.x - a.x);
    float t;
    if (std::fabs(qa) >= kEpsilon) {
        const float discriminant = qb * qb - 4 * qa * qc;
        if (discriminant < 0) return reject();
        const float s = std::sqrt(discriminant);
        const float t1 = (qb + s) * (0.5f / qa);
        const float t2 = (qb - s) * (0.5f / qa);
        // The smaller of two positive shifts moves the neighbours least; otherwise the larger root
        // is the only one that can be usable.
        t = (t1 > 0 && t2 > 0) ? std::min(t1, t2) : std::max(t1, t2);
    } else {
        // With qa near 0 the equation is linear, and qb must be large enough to divide by.
        if (std::fabs(qb) <= kEpsilon) return reject();
        t = qc / qb;
        if (t < -1) t = -1;
    }
    if (t < 0) return reject();
    const float a2x = a.x + t * a.nx, a2y = a.y + t * a.ny;
    const float b2x = b.x + t * b.nx, b2y = b.y + t * b.ny;
    // Each term is twice the signed area of a triangle between the old outline and one of the new
    // edges. The reflex cost is doubled too, so the two kinds compare directly. A negative sum
    // blocks the point like any negative cost.
    const float t1 = (p.x - a2x) * (a.y - a2y) - (a2x - a.x) * (a2y - p.y);
    const float t2 = (a2x - c.x) * (a.y - c.y) - (c.x - a.x) * (c.y - a2y);
    const float t3 = (b.y - p.y) * (b2x - p.x) - (p.x - b.x) * (p.y - b2y);
    const float t4 = (b.y - b2y) * (d.x - b2x) - (b2x - b.x) * (b2y - d.y);
    p.removalCost = t1 + t2 + t3 + t4;
    p.t = t;
}

bool SegmentCrossesPath(const dynamic_array<OutlinePoint>& points, const Vector2f& s, const Vector2f& e) {
    const size_t n = points.size();
    for (size_t k = 0; k < n; ++k) {
        const Vector2f q = Position(points[k]);
        const Vector2f r = Position(points[(k + 1) % n]);
        // Edges that share an end with the segment would always meet it there, so they are left
        // out.
        if (s == q || s == r || e == q || e == r) continue;
        const Vector2f d = e - s, g = r - q;
        const float den = d.x * g.y - d.y * g.x;
        // Parallel segments, even overlapping ones, do not count as crossing.
        if (std::fabs(den) < kEpsilon) continue;
        // u1 is the place along s to e and u2 along the path's edge, ends included. For (0,0) to
        // (4,4) against (0,4) to (4,0) both are 0.5.
        const float u1 = ((s.y - q.y) * g.x - (s.x - q.x) * g.y) / den;
        const float u2 = (d.x * (s.y - q.y) - d.y * (s.x - q.x)) / den;
        if (u1 >= 0 && u1 <= 1 && u2 >= 0 && u2 <= 1) return true;
    }
    return false;
}

void ClipPathToBounds(OutlinePath& path) {
    // One side after another, each clipping what the previous one left.
    for (ClipSide side : {kClipLeft, kClipRight, kClipBottom, kClipTop}) ClipPathToBoundsSide(path, side);
}

void SimplifyOutlinePath(OutlinePath& path, float reduction, int method) {
    // Starting over from the saved points means repeated calls with different reductions do not
    // add up.
    path.points = path.savedPoints;
    const size_t n = path.points.size();
    const float r = reduction > 0 ? std::min(reduction, 1.0f) : 0.0f;  // NaN and below 0 count as 0
    // Rounds down: 10 points reduced by 0.33 give a target of 6. A reduction of 1 gives 0, and
    // each method applies its own lower limit.
    const size_t target = size_t(float(n) * (1 - r));
    if (n >= kMinSimplifiedPoints) {
        if (method == kConservativeMethod) {
            SimplifyConservatively(path, target);
        } else {
            SimplifyTopDown(path, target);
        }
    }
    // Only the conservative method moves points, possibly past the bounds; the top-down one keeps
    // a subset of the saved points where they were.
    if (path.sign == kOutlineOuter && method == kConservativeMethod) ClipPathToBounds(path);
}
