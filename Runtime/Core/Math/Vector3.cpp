/*
 * Implements the vector functions that must handle degenerate input: very short vectors and
 * parallel or opposite directions. The two turning functions measure lengths and a cosine, fall
 * back to straight-line motion where there is no usable angle, and otherwise rotate a unit
 * direction and scale it to a length worked out separately. PerpendicularUnitVector supplies the
 * axis for opposite vectors and the tangent when OrthoNormalize has none left.
 */
#include "Runtime/Core/Math/Vector3.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Matrix3x3.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kEpsilon = 0.00001f;
// Cosine limit, about 0.0045 radians from parallel or opposite, past which the cross product is
// too short for a dependable axis.
constexpr float kParallelLimit = 0.99999f;
constexpr float kInvSqrt2 = 0.70710677f;

Vector3f RotateAbout(const Vector3f& v, const Vector3f& axis, float angle) {
    Matrix3x3f m;
    m.SetAxisAngle(axis, angle);
    return m.MultiplyVector3(v);
}

Vector3f Lerp(const Vector3f& a, const Vector3f& b, float t) { return a * (1.0f - t) + b * t; }

}}  // namespace ::ORVEX_FILE_ID

Vector3f PerpendicularUnitVector(const Vector3f& n) {
    using namespace ORVEX_FILE_ID;
    // The branch keeps the divisor large: for a unit n, the two components used have squares
    // adding up to about 0.5 or more. For example, (0, 0, 1) gives (0, -1, 0).
    if (std::fabs(n.z) > kInvSqrt2)
        return Vector3f(0.0f, -n.z, n.y) / std::sqrt(n.y * n.y + n.z * n.z);
    return Vector3f(-n.y, n.x, 0.0f) / std::sqrt(n.x * n.x + n.y * n.y);
}

void OrthoNormalize(Vector3f& normal, Vector3f& tangent) {
    using namespace ORVEX_FILE_ID;
    const float normalLength = Magnitude(normal);
    normal = normalLength > kEpsilon ? normal / normalLength : Vector3f(1.0f, 0.0f, 0.0f);
    // A subtraction that cancels most of the tangent leaves its rounding along the normal: take that out too.
    float tangentLength = Magnitude(tangent);
    for (bool cancelled = true; cancelled;) {
        tangent -= normal * Dot(normal, tangent);
        const float left = Magnitude(tangent);
        // Repeats only while a pass more than halves the tangent, so the loop ends: from length 1
        // to 0.1 it runs again, and if 0.1 then remains it stops.
        cancelled = left < tangentLength * 0.5f && left >= kEpsilon;
        tangentLength = left;
    }
    tangent = tangentLength < kEpsilon ? PerpendicularUnitVector(normal) : tangent / tangentLength;
}

Vector3f MoveTowards(const Vector3f& current, const Vector3f& target, float maxDistanceDelta) {
    using namespace ORVEX_FILE_ID;
    const Vector3f delta = target - current;
    const float sqrDistance = SqrMagnitude(delta);
    if (sqrDistance > maxDistanceDelta * maxDistanceDelta) {
        const float distance = std::sqrt(sqrDistance);
        // The division is skipped for a tiny distance, reached here when the allowed step is
        // smaller still, such as 0.
        return distance > kEpsilon ? current + delta / distance * maxDistanceDelta : current;
    }
    return target;
}

Vector3f RotateTowards(const Vector3f& current, const Vector3f& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    using namespace ORVEX_FILE_ID;
    const float la = Magnitude(current);
    const float lb = Magnitude(target);
    if (la <= kEpsilon || lb <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3f a = current / la;
    const Vector3f b = target / lb;
    const float d = Dot(a, b);
    // Returning here, and branching on the opposite case below, also keeps acos from a cosine that
    // rounding has pushed past 1 or -1.
    if (d > kParallelLimit) return MoveTowards(current, target, maxMagnitudeDelta);
    // Opposite vectors have no plane of rotation: pick one, and turn by the whole delta.
    const Vector3f direction = d < -kParallelLimit
                                   ? RotateAbout(a, PerpendicularUnitVector(a), maxRadiansDelta)
                                   : RotateAbout(a, Normalize(Cross(a, b)), std::min(std::acos(d), maxRadiansDelta));
    // The length approaches lb without passing it: from 2 towards 5 with a delta of 1 gives 3, and
    // from 5 towards 2 gives 4.
    const float length = lb > la ? la + std::min(lb - la, maxMagnitudeDelta) : la - std::min(la - lb, maxMagnitudeDelta);
    return direction * length;
}

Vector3f Slerp(const Vector3f& a, const Vector3f& b, float t) {
    using namespace ORVEX_FILE_ID;
    const float la = Magnitude(a);
    const float lb = Magnitude(b);
    if (la < kEpsilon || lb < kEpsilon) return Lerp(a, b, t);
    const float cosine = Dot(a, b) / (la * lb);
    if (cosine > kParallelLimit) return Lerp(a, b, t);
    const Vector3f unitA = a / la;
    // Opposite vectors turn through half a circle in a chosen plane, so t = 0.5 ends perpendicular
    // to both.
    const Vector3f direction = cosine < -kParallelLimit
                                   ? RotateAbout(unitA, PerpendicularUnitVector(unitA), t * kPI)
                                   : RotateAbout(unitA, Normalize(Cross(a, b)), t * std::acos(cosine));
    return direction * (la + (lb - la) * t);
}

Vector3f NormalizeScaled(const Vector3f& v, float& k, float& largest) {
    float c[3] = {v.x, v.y, v.z};
    for (float& e : c)
        if (std::fabs(e) < ORVEX_FILE_ID::kEpsilon) e = 0.0f;
    int dominant = 0;
    if (std::fabs(c[1]) > std::fabs(c[dominant])) dominant = 1;
    if (std::fabs(c[2]) > std::fabs(c[dominant])) dominant = 2;
    const float l = std::fabs(c[dominant]);
    // With k = 0 and largest = 1, the overload below gets 0 / 1 = 0 instead of dividing by zero.
    if (l == 0.0f) {
        k = 0.0f;
        largest = 1.0f;
        return Vector3f(0.0f, 1.0f, 0.0f);
    }
    // Dividing by the largest component first keeps the squares from overflowing.
    const int i1 = dominant == 0 ? 1 : 0;
    const int i2 = dominant == 2 ? 1 : 2;
    const float o1 = c[i1] / l;
    const float o2 = c[i2] / l;
    // For (3, 0, 4) the ratios are 0.75 and 0, so k = 1 / 1.25 = 0.8 and the result is (0.6, 0,
    // 0.8); k / largest = 0.2 is then 1 / 5.
    k = 1.0f / std::sqrt(o1 * o1 + o2 * o2 + 1.0f);
    largest = l;
    float result[3];
    result[dominant] = std::copysign(k, c[dominant]);
    result[i1] = o1 * k;
    result[i2] = o2 * k;
    return Vector3f(result[0], result[1], result[2]);
}

Vector3f NormalizeScaled(const Vector3f& v, float& inverseLength) {
    float k, largest;
    const Vector3f result = NormalizeScaled(v, k, largest);
    inverseLength = k / largest;
    return result;
}
