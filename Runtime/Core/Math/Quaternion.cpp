/*
 * Converts rotations between quaternions, matrices, axis and angle, and Euler angles, and
 * interpolates between them. WriteRotation serves both matrix types, and MatrixToQuaternion is the
 * way back, so FromToRotation and LookRotation build a matrix first. Angles are in radians, and
 * the matrix formulas expect unit quaternions.
 */
#include "Runtime/Core/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kNormalizeEpsilon = 0.00001f;
// Compared with the cosine of the angle between two quaternions: 0.95 is about 18 degrees, which
// is a rotation of about 36.
constexpr float kSlerpLinearLimit = 0.95f;
constexpr double kTwoPi = 6.283185307179586;

// The 3x3 rotation of q written through `set(row, column, value)`; q is not normalised first.
template <class Setter>
void WriteRotation(const Quaternionf& q, Setter set) {
    // The diagonal terms rely on unit length. A quarter turn about z, (0, 0, 0.707, 0.707), gives
    // z2 = 1.414, so element (0, 0) is 0 and (1, 0) is 1: x turns into y.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    set(0, 0, 1.0f - (q.y * y2 + q.z * z2));
    set(1, 1, 1.0f - (q.x * x2 + q.z * z2));
    set(2, 2, 1.0f - (q.x * x2 + q.y * y2));
    set(1, 0, q.x * y2 + q.w * z2);
    set(0, 1, q.x * y2 - q.w * z2);
    set(2, 0, q.x * z2 - q.w * y2);
    set(0, 2, q.x * z2 + q.w * y2);
    set(2, 1, q.y * z2 + q.w * x2);
    set(1, 2, q.y * z2 - q.w * x2);
}

}}  // namespace ::ORVEX_FILE_ID

Quaternionf NormalizeSafe(const Quaternionf& q) {
    using namespace ORVEX_FILE_ID;
    const float length = Magnitude(q);
    return length < kNormalizeEpsilon ? Quaternionf() : q / length;
}

Quaternionf AxisAngleToQuaternion(const Vector3f& axis, float angle) {
    // The axis must have unit length for a unit result; a turn of pi about z gives (0, 0, 1, 0).
    const float half = angle * 0.5f;
    const float s = std::sin(half);
    return Quaternionf(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v) {
    Matrix3x3f m;
    QuaternionToMatrix(q, m);
    return m.MultiplyVector3(v);
}

void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& out) {
    using namespace ORVEX_FILE_ID;
    WriteRotation(q, [&out](int r, int c, float value) { out.Get(r, c) = value; });
}

void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& out) {
    using namespace ORVEX_FILE_ID;
    // WriteRotation fills only the upper 3x3, so this resets the translation and the last row.
    out.SetIdentity();
    WriteRotation(q, [&out](int r, int c, float value) { out.Get(r, c) = value; });
}

void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& out) {
    const float trace = m.Get(0, 0) + m.Get(1, 1) + m.Get(2, 2);
    Quaternionf q;
    // For a rotation, trace + 1 equals 4w², so r is 2|w|. A positive trace makes r greater than 1,
    // which keeps the division well conditioned; the identity has trace 3, r = 2 and w = 1.
    if (trace > 0.0f) {
        const float r = std::sqrt(trace + 1.0f);
        const float s = 0.5f / r;
        q = Quaternionf(s * (m.Get(2, 1) - m.Get(1, 2)), s * (m.Get(0, 2) - m.Get(2, 0)),
                        s * (m.Get(1, 0) - m.Get(0, 1)), r / 2.0f);
    } else {
        int i = 0;
        // With w small, the largest diagonal element picks the largest of x, y and z to divide by.
        // A half turn about y has diagonal (-1, 1, -1), so i = 1, r = 2 and y = 1.
        if (m.Get(1, 1) > m.Get(0, 0)) i = 1;
        if (m.Get(2, 2) > m.Get(i, i)) i = 2;
        // j and k follow i cyclically, which keeps the sign of the difference used for w right.
        const int j = (i + 1) % 3;
        const int k = (j + 1) % 3;
        const float r = std::sqrt(m.Get(i, i) - m.Get(j, j) - m.Get(k, k) + 1.0f);
        const float s = 0.5f / r;
        float xyz[3];
        xyz[i] = r / 2.0f;
        xyz[j] = s * (m.Get(j, i) + m.Get(i, j));
        xyz[k] = s * (m.Get(k, i) + m.Get(i, k));
        q = Quaternionf(xyz[0], xyz[1], xyz[2], s * (m.Get(k, j) - m.Get(j, k)));
    }
    out = Normalize(q);
}

void EulerToQuaternion(const Vector3f& euler, Quaternionf& out) {
    const float hx = euler.x * 0.5f, hy = euler.y * 0.5f, hz = euler.z * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    // This is the product qy · qx · qz written out: the z turn applies first, then x, then y.
    out.x = sx * cy * cz + cx * sy * sz;
    out.y = cx * sy * cz - sx * cy * sz;
    out.z = cx * cy * sz - sx * sy * cz;
    out.w = cx * cy * cz + sx * sy * sz;
}

bool QuaternionToEuler(const Quaternionf& q, Vector3f& out) {
    Matrix3x3f m;
    QuaternionToMatrix(q, m);
    return MatrixToEuler(m, out);
}

void FromToRotation(const Vector3f& from, const Vector3f& to, Quaternionf& out) {
    using namespace ORVEX_FILE_ID;
    const float fromLength = Magnitude(from);
    const float toLength = Magnitude(to);
    // A vector this short has no usable direction, so the default quaternion is returned instead
    // of dividing by its length.
    if (fromLength < kNormalizeEpsilon || toLength < kNormalizeEpsilon) {
        out = Quaternionf();
        return;
    }
    Matrix3x3f m;
    FromToRotation(from / fromLength, to / toLength, m);
    MatrixToQuaternion(m, out);
}

bool LookRotation(const Vector3f& view, const Vector3f& up, Quaternionf& out) {
    Matrix3x3f m;
    // On failure out is left untouched.
    if (!LookRotationToMatrix(view, up, m)) return false;
    MatrixToQuaternion(m, out);
    return true;
}

Quaternionf Slerp(const Quaternionf& a, const Quaternionf& b, float t) {
    using namespace ORVEX_FILE_ID;
    float d = Dot(a, b);
    Quaternionf target = b;
    // q and -q are the same rotation; flipping the sign makes the path take the shorter way round.
    if (d < 0.0f) {
        target = -b;
        d = -d;
    }
    if (d < kSlerpLinearLimit) {
        // sin((1 - t)θ) = sin θ cos tθ - cos θ sin tθ: written so, a t of many whole turns keeps the
        // result's length, where the sines of the two far-out angles round apart.
        // The turn is taken in double: a t near the float range's end times the angle was infinite,
        // and its cosine and sine no number. Past that range only its place in a whole turn counts.
        const float angle = std::acos(d);
        const double product = double(t) * angle;
        const float turn = float(std::fabs(product) <= std::numeric_limits<float>::max() ? product : std::fmod(product, kTwoPi));
        // A unit quaternion perpendicular to a, for unit inputs. As d is below 0.95, the sine is
        // above 0.31. At t = 1 the sum below comes back to target.
        const Quaternionf across = (target - a * d) / std::sin(angle);
        return a * std::cos(turn) + across * std::sin(turn);
    }
    // Nearly parallel: interpolate linearly and renormalise.
    return Normalize(a + (target - a) * t);
}

float Angle(const Quaternionf& a, const Quaternionf& b) {
    // The dot product is the cosine of half the rotation angle, hence the doubling. Its absolute
    // value treats q and -q alike, and the cap at 1 stops rounding from making acos return NaN.
    return 2.0f * std::acos(std::min(std::fabs(Dot(a, b)), 1.0f));
}
