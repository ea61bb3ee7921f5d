/*
 * Cuts a flat outline into triangles by removing one convex, empty corner at a time. The outline's
 * signed area decides the walking order, which is kept as an index array so that the points
 * themselves are never moved. The area and inside tests rely on that counter-clockwise order.
 */
#include "Managed/MeshKit/EarClipping.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

Vector2 Flat(Vector3 v) { return Vector2(v.x, v.y); }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The smallest positive normal float: flatter corners are never clipped.
constexpr float kMinimumCorner = 1.1754944e-38f;

// Size (4, 3, 0) drops axis 2, so KeptAxes gives 0 and 1; size (0, 2, 5) drops axis 0 and gives 1
// and 2.
int32_t DroppedAxis(Vector3 size) {
    const float ax = std::fabs(size.x), ay = std::fabs(size.y), az = std::fabs(size.z);
    if (ax < ay) return ax < az ? 0 : 2;
    return ay < az ? 1 : 2;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit::EarClipping {

using namespace ORVEX_FILE_ID;

void KeptAxes(Vector3 size, int32_t& first, int32_t& second) {
    const int32_t dropped = DroppedAxis(size);
    first = dropped == 0 ? 1 : 0;
    second = dropped == 2 ? 1 : 2;
}

void Triangulate(Points& points, System::List<int32_t>& indices) {
    const int32_t n = points.get_Count();
    if (n < 3) return;
    const ScriptRef<ScriptArrayOf<int32_t>> orderArray = ScriptArrayOf<int32_t>::Create(n);
    ScriptArrayOf<int32_t>& order = *orderArray;
    const bool counterClockwise = SignedArea(points) > 0;
    for (int32_t i = 0; i < n; ++i) order[i] = counterClockwise ? i : n - 1 - i;
    // Each clip renews the budget of two full rounds over the remaining corners, so a polygon with
    // no ear left ends the loop instead of spinning.
    int32_t nv = n, attempts = 2 * nv, v = nv - 1;
    while (nv > 2) {
        if (attempts-- <= 0) return;
        int32_t u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int32_t w = v + 1;
        if (w >= nv) w = 0;
        if (!IsEar(points, u, v, w, nv, order)) continue;
        indices.Add(order[w]);
        indices.Add(order[v]);
        indices.Add(order[u]);
        // Closing the gap puts the old w at index v, where the next try takes it as u.
        for (int32_t s = v, t = v + 1; t < nv; ++s, ++t) order[s] = order[t];
        --nv;
        attempts = 2 * nv;
    }
}

float SignedArea(Points& points) {
    const int32_t n = points.get_Count();
    float sum = 0;
    // p trails q by one and starts at the last point, so the closing edge is counted too. A
    // counter-clockwise unit square gives +1.
    for (int32_t p = n - 1, q = 0; q < n; p = q++) {
        const Vector3 a = points.get_Item(p), b = points.get_Item(q);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

bool IsEar(Points& points, int32_t u, int32_t v, int32_t w, int32_t n, ScriptArrayOf<int32_t>& order) {
    const Vector2 a = Flat(points.get_Item(order[u])), b = Flat(points.get_Item(order[v])), c = Flat(points.get_Item(order[w]));
    // Twice the triangle's area, which is negative at a reflex corner.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < kMinimumCorner) return false;
    for (int32_t p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(a, b, c, Flat(points.get_Item(order[p])))) return false;
    }
    return true;
}

bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    // Points on an edge count as inside and block the ear.
    return Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0;
}

}  // namespace MeshKit::EarClipping
