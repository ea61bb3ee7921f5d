/*
 * Intersects, clips and bounds rays, planes, polygons and view volumes. Clipping keeps the side of
 * a plane where the distance is zero or more. Volumes are eight corners, four of one end and then
 * four of the other in the same order, so corners i and 4 + i share an edge; GetFrustumCorners
 * produces this layout and the slice and extrusion code rely on it. Both hull functions are built
 * on ClipPolygonByPlane, one projecting its output and the other clipping it further.
 */
#include "Runtime/Graphics/GeometryHelpers.h"

#include <cmath>

#include "Runtime/Core/Math/Matrix4x4.h"

namespace { namespace ORVEX_FILE_ID {

// M · (p, 1) divided by w, or (0, 0, 0) when w is about 0.
Vector3f Project(const Matrix4x4f& m, const Vector3f& p) {
    const Vector3f q = m.MultiplyPoint3(p);
    const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3);
    return std::fabs(w) > 1e-7f ? q / w : Vector3f();
}

using Face = std::vector<Vector3f>;

}}  // namespace ::ORVEX_FILE_ID

// Solves normal · (origin + direction * t) + distance = 0. For normal (0, 1, 0), distance -2, an
// origin at y = 5 and direction (0, -1, 0), t is (-5 + 2) / -1 = 3. A near-parallel ray leaves t
// unset; a plane at or behind the origin returns false with t already written.
bool IntersectRayPlane(const Vector3f& origin, const Vector3f& direction, const Plane& plane, float& t) {
    const float denominator = Dot(plane.normal, direction);
    if (std::fabs(denominator) < 1e-6f) return false;
    t = (-Dot(plane.normal, origin) - plane.distance) / denominator;
    return t > 0.0f;
}

bool IntersectSegmentPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point) {
    const Vector3f ab = b - a;
    const float denominator = Dot(plane.normal, ab);
    // The product grows with the segment's length, so a very short segment is refused like a
    // parallel one, leaving point unchanged.
    if (std::fabs(denominator) < 1e-6f) return false;
    const float t = (-Dot(plane.normal, a) - plane.distance) / denominator;
    if (t < 0.0f || t > 1.0f) return false;
    point = a + ab * t;
    return true;
}

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c) {
    return 0.5f * Magnitude(Cross(b - a, c - a));
}

float SmallestBehindPlaneDistance(const Vector3f& point, const Plane* planes, int count) {
    float largest = 0.0f;
    bool behind = false;
    for (int i = 0; i < count; ++i) {
        const float e = planes[i].GetDistanceToPoint(point);
        // The largest negative distance is the nearest: -5, -2 and 3 give 2. The flag is needed
        // because no negative value exceeds the starting 0.
        if (e < 0.0f && (!behind || e > largest)) {
            largest = e;
            behind = true;
        }
    }
    return behind ? -largest : 0.0f;
}

void GetFrustumCorners(const Matrix4x4f& matrix, Vector3f out[8]) {
    for (int layer = 0; layer < 2; ++layer) {
        const float z = layer == 0 ? -1.0f : 1.0f;
        const Vector3f cube[4] = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
        for (int i = 0; i < 4; ++i) out[layer * 4 + i] = ORVEX_FILE_ID::Project(matrix, cube[i]);
    }
}

// corners[i] is read again after out[i] is written, so out must not be the same array. s and t are
// fractions along each edge: 0 and 1 give back the whole volume.
void GetFrustumSliceCorners(const Vector3f corners[8], float s, float t, Vector3f out[8]) {
    for (int i = 0; i < 4; ++i) {
        out[i] = corners[i] * (1.0f - s) + corners[4 + i] * s;
        out[4 + i] = corners[i] * (1.0f - t) + corners[4 + i] * t;
    }
}

void GetPyramidPoints(float distance, float divisor, const Matrix4x4f& matrix, Vector3f out[5]) {
    const Vector3f apex(matrix.Get(0, 3), matrix.Get(1, 3), matrix.Get(2, 3));
    const Vector3f x(matrix.Get(0, 0), matrix.Get(1, 0), matrix.Get(2, 0));
    const Vector3f y(matrix.Get(0, 1), matrix.Get(1, 1), matrix.Get(2, 1));
    const Vector3f z(matrix.Get(0, 2), matrix.Get(1, 2), matrix.Get(2, 2));
    const float side = distance / divisor;
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    out[0] = apex;
    for (int i = 0; i < 4; ++i) out[1 + i] = apex + z * distance + x * (signs[i][0] * side) + y * (signs[i][1] * side);
}

void BoundingSphereOf4Points(const Vector3f corners[8], Vector3f& center, float& radius) {
    const Vector3f& p0 = corners[0];
    const Vector3f& p3 = corners[3];
    const Vector3f& p5 = corners[5];
    const Vector3f& p7 = corners[7];
    auto tryDiameter = [&](const Vector3f& a, const Vector3f& b, const Vector3f& c, const Vector3f& d) {
        const Vector3f mid = (a + b) * 0.5f;
        const float r2 = SqrMagnitude(mid - a);
        if (SqrMagnitude(c - mid) > r2 || SqrMagnitude(d - mid) > r2) return false;
        center = mid;
        radius = std::sqrt(r2);
        return true;
    };
    if (tryDiameter(p5, p7, p0, p3) || tryDiameter(p0, p3, p5, p7)) return;
    const Vector3f points[4] = {p0, p3, p5, p7};
    // Rows of (e0, e1, e2, e3) per point.
    auto determinant = [&](auto row) {
        Matrix4x4f m;
        for (int i = 0; i < 4; ++i) {
            const float r[4] = {row(points[i], 0), row(points[i], 1), row(points[i], 2), row(points[i], 3)};
            for (int k = 0; k < 4; ++k) m.Get(i, k) = r[k];
        }
        return float(m.Determinant());
    };
    auto s = [](const Vector3f& p) { return SqrMagnitude(p); };
    // The sphere through all four points has its centre at (dx, dy, dz) / (2a). For (-1, -1, -1),
    // (-1, 1, -1), (1, -1, 1) and (-1, 1, 1) each squared length is 3, so the centre is 0, c is
    // -3a and the radius is the root of 3. Points in one plane would make a 0.
    const float a = determinant([](const Vector3f& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : k == 2 ? p.z : 1.0f; });
    const float c = determinant([&](const Vector3f& p, int k) { return k == 0 ? s(p) : k == 1 ? p.x : k == 2 ? p.y : p.z; });
    const float dx = determinant([&](const Vector3f& p, int k) { return k == 0 ? s(p) : k == 1 ? p.y : k == 2 ? p.z : 1.0f; });
    const float dy = determinant([&](const Vector3f& p, int k) { return k == 0 ? p.x : k == 1 ? s(p) : k == 2 ? p.z : 1.0f; });
    const float dz = determinant([&](const Vector3f& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : k == 2 ? s(p) : 1.0f; });
    center = Vector3f(dx, dy, dz) * (0.5f / a);
    radius = std::sqrt(Dot(center, center) - c / a);
}

// Each edge adds its end point if that is inside, and its crossing if the edge changes sides; a
// triangle with one corner outside thus becomes four points. A corner exactly on the plane counts
// as inside and can appear twice. out is cleared first, so points must not lie in it.
bool ClipPolygonByPlane(const Vector3f* points, int count, const Plane& plane, std::vector<Vector3f>& out,
                        std::vector<Vector3f>& crossings) {
    out.clear();
    crossings.clear();
    if (count < 3) return false;
    for (int i = 0; i < count; ++i) {
        const Vector3f& here = points[i];
        const Vector3f& next = points[(i + 1) % count];
        const bool hereInside = plane.GetDistanceToPoint(here) >= 0.0f;
        const bool nextInside = plane.GetDistanceToPoint(next) >= 0.0f;
        Vector3f crossing;
        if (hereInside && nextInside) {
            out.push_back(next);
        } else if (hereInside != nextInside) {
            if (IntersectSegmentPlane(here, next, plane, crossing)) {
                out.push_back(crossing);
                crossings.push_back(crossing);
            }
            if (nextInside) out.push_back(next);
        }
    }
    return !out.empty();
}

// Narrows [tMin, tMax] to the t with q * t <= p. A negative q makes p / q a lower bound, a
// positive one an upper bound; with q near 0 only the sign of p decides. False means that no t is
// left.
bool ClipSlabInterval(float& tMin, float& tMax, float q, float p) {
    const float c = p / q;
    if (q < -1e-10f) {
        if (c > tMax) return false;
        if (c > tMin) tMin = c;
        return true;
    }
    if (q > 1e-10f) {
        if (c < tMin) return false;
        if (c < tMax) tMax = c;
        return true;
    }
    return p >= 0.0f;
}

void CalculateProjectedHullRect(const Vector3f* points, const int* faceCounts, int faceCount, const Plane& plane,
                                const Matrix4x4f& matrix, MinMaxAABB& box) {
    std::vector<Vector3f> clipped, crossings;
    for (int f = 0; f < faceCount; ++f) {
        // The result can be ignored because an empty clipped adds nothing. Clipping precedes
        // Project so that points behind the plane do not reach the division by w.
        ClipPolygonByPlane(points, faceCounts[f], plane, clipped, crossings);
        points += faceCounts[f];
        for (const Vector3f& p : clipped) box.Encapsulate(ORVEX_FILE_ID::Project(matrix, p));
    }
    box.m_Min.x = std::max(box.m_Min.x, -1.0f);
    box.m_Min.y = std::max(box.m_Min.y, -1.0f);
    box.m_Max.x = std::min(box.m_Max.x, 1.0f);
    box.m_Max.y = std::min(box.m_Max.y, 1.0f);
}

void CalculateLightExtrudedHull(const Vector3f corners[8], const Vector3f& direction, const MinMaxAABB& bounds,
                                std::vector<Vector3f>& out) {
    using ORVEX_FILE_ID::Face;
    static const int kQuads[6][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {0, 3, 7, 4}, {1, 5, 6, 2}, {4, 5, 1, 0}, {6, 7, 3, 2}};
    std::vector<Face> faces;
    for (const auto& quad : kQuads) faces.push_back({corners[quad[0]], corners[quad[1]], corners[quad[2]], corners[quad[3]]});
    const Vector3f& lo = bounds.m_Min;
    const Vector3f& hi = bounds.m_Max;
    // The normals point into the box, so clipping keeps its inside: the first plane's distance is
    // y - lo.y.
    const Plane planes[6] = {Plane(Vector3f(0, 1, 0), -lo.y), Plane(Vector3f(0, -1, 0), hi.y),
                             Plane(Vector3f(1, 0, 0), -lo.x), Plane(Vector3f(-1, 0, 0), hi.x),
                             Plane(Vector3f(0, 0, 1), -lo.z), Plane(Vector3f(0, 0, -1), hi.z)};
    for (int p = 0; p < 6; ++p) {
        std::vector<Face> kept;
        Face cap, clipped, crossings;
        for (const Face& face : faces) {
            if (ClipPolygonByPlane(face.data(), int(face.size()), planes[p], clipped, crossings)) kept.push_back(clipped);
            cap.insert(cap.end(), crossings.begin(), crossings.end());
        }
        // The crossings close the hole this plane cut, and later planes must clip that face too.
        // After the last plane it would only repeat points already in the kept faces.
        if (p < 5 && !cap.empty()) kept.push_back(cap);
        faces.swap(kept);
    }
    out.clear();
    if (faces.empty()) return;
    size_t pointCount = 0;
    for (const Face& face : faces) pointCount += face.size();
    out.reserve(pointCount * 2);
    for (const Face& face : faces) {
        for (const Vector3f& p : face) {
            out.push_back(p);
            // The walk from p goes against direction: p.z - t * direction.z >= lo.z is q * t <= p
            // with q = direction.z. For p.z = 4, lo.z = 0 and direction.z = 1, tMax becomes 4 and,
            // if no other side is nearer, the added point has z = 0.
            float tMin = 0.0f, tMax = 1e30f;
            const bool inside = ClipSlabInterval(tMin, tMax, direction.z, p.z - lo.z) &&
                                ClipSlabInterval(tMin, tMax, -direction.z, hi.z - p.z) &&
                                ClipSlabInterval(tMin, tMax, direction.y, p.y - lo.y) &&
                                ClipSlabInterval(tMin, tMax, -direction.y, hi.y - p.y) &&
                                ClipSlabInterval(tMin, tMax, direction.x, p.x - lo.x) &&
                                ClipSlabInterval(tMin, tMax, -direction.x, hi.x - p.x);
            if (!inside) continue;
            if (tMax >= 0.0f) {
                out.push_back(p - direction * tMax);
            } else if (tMin >= 0.0f) {
                out.push_back(p - direction * tMin);
            }
        }
    }
}
