#pragma once
// Vectors, small matrices, rotations, transforms and sweeps of the 2-D rigid-body library.
#include <cmath>

#include "Runtime/Physics2D/Library/p2Settings.h"

struct p2Vec2 {
    float x, y;

    p2Vec2() = default;
    constexpr p2Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    void SetZero() { x = 0.0f; y = 0.0f; }
    void Set(float xIn, float yIn) { x = xIn; y = yIn; }
    p2Vec2 operator-() const { return p2Vec2(-x, -y); }
    void operator+=(const p2Vec2& v) { x += v.x; y += v.y; }
    void operator-=(const p2Vec2& v) { x -= v.x; y -= v.y; }
    void operator*=(float a) { x *= a; y *= a; }
    float Length() const { return std::sqrt(x * x + y * y); }
    float LengthSquared() const { return x * x + y * y; }
    // Normalises unless shorter than epsilon; returns the old length.
    float Normalize() {
        float length = Length();
        if (length < p2Epsilon)
            return 0.0f;
        float inv = 1.0f / length;
        x *= inv;
        y *= inv;
        return length;
    }
};

struct p2Vec3 {
    float x, y, z;

    p2Vec3() = default;
    constexpr p2Vec3(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}

    void SetZero() { x = 0.0f; y = 0.0f; z = 0.0f; }
    void Set(float xIn, float yIn, float zIn) { x = xIn; y = yIn; z = zIn; }
    p2Vec3 operator-() const { return p2Vec3(-x, -y, -z); }
    void operator+=(const p2Vec3& v) { x += v.x; y += v.y; z += v.z; }
    void operator-=(const p2Vec3& v) { x -= v.x; y -= v.y; z -= v.z; }
    void operator*=(float s) { x *= s; y *= s; z *= s; }
};

// 2 x 2 matrix stored as columns ex, ey.
struct p2Mat22 {
    p2Vec2 ex, ey;

    p2Mat22() = default;
    constexpr p2Mat22(const p2Vec2& c1, const p2Vec2& c2) : ex(c1), ey(c2) {}

    void SetZero() { ex.SetZero(); ey.SetZero(); }
    p2Mat22 GetInverse() const;
    p2Vec2 Solve(const p2Vec2& b) const;
};

// The 2 x 2 solve and inverse in the precision R: float for every step, double for a block whose
// determinant overflows the float range (a long lever on a light body), where float gave no number.
template <class R> p2Vec2 p2SolveBlock22(R a11, R a12, R a21, R a22, R bx, R by) {
    R det = a11 * a22 - a12 * a21;
    if (det != R(0))
        det = R(1) / det;
    return p2Vec2(float(det * (a22 * bx - a12 * by)), float(det * (a11 * by - a21 * bx)));
}
template <class R> p2Mat22 p2InvertBlock22(R a, R b, R c, R d) {
    R det = a * d - b * c;
    if (det != R(0))
        det = R(1) / det;
    return p2Mat22(p2Vec2(float(det * d), float(-det * c)), p2Vec2(float(-det * b), float(det * a)));
}
inline bool p2OverflowsFloat22(float a, float b, float c, float d) { return !std::isfinite(a * d - b * c); }

inline p2Mat22 p2Mat22::GetInverse() const {
    float a = ex.x, b = ey.x, c = ex.y, d = ey.y;
    return p2OverflowsFloat22(a, b, c, d) ? p2InvertBlock22<double>(a, b, c, d) : p2InvertBlock22<float>(a, b, c, d);
}
inline p2Vec2 p2Mat22::Solve(const p2Vec2& b) const {
    float a11 = ex.x, a12 = ey.x, a21 = ex.y, a22 = ey.y;
    return p2OverflowsFloat22(a11, a12, a21, a22) ? p2SolveBlock22<double>(a11, a12, a21, a22, b.x, b.y)
                                                  : p2SolveBlock22<float>(a11, a12, a21, a22, b.x, b.y);
}

// 3 x 3 matrix stored as columns ex, ey, ez; the linear solves of the joints.
struct p2Mat33 {
    p2Vec3 ex, ey, ez;

    p2Mat33() = default;
    constexpr p2Mat33(const p2Vec3& c1, const p2Vec3& c2, const p2Vec3& c3) : ex(c1), ey(c2), ez(c3) {}

    void SetZero() { ex.SetZero(); ey.SetZero(); ez.SetZero(); }
    p2Vec3 Solve33(const p2Vec3& b) const;
    p2Vec2 Solve22(const p2Vec2& b) const;
    void GetInverse22(p2Mat33* out) const;
    void GetSymInverse33(p2Mat33* out) const;
};

// Whether a float determinant keeps too few digits for Cramer's rule: its terms cancel to less than a
// thousandth of their size (a long lever on a light body), or they leave the float range.
bool p2LosesFloatDigits22(float a11, float a12, float a21, float a22);
bool p2LosesFloatDigits33(const p2Mat33& m);

// A joint's symmetric constraint matrix built again in double from its terms, for a block whose float
// entries keep nothing of the bodies' masses beside a long lever's inertia terms (k11 = m + i r^2).
struct p2WideVec3 {
    double x, y, z;
};

struct p2WideSym33 {
    double k11, k12, k13, k22, k23, k33;
    p2Vec2 Solve22(const p2Vec2& b) const;
    p2Vec3 Solve33(const p2Vec3& b) const;
    // Unrounded, for callers whose sums of the solution's parts cancel (z is 0 from the 2 x 2 block).
    p2WideVec3 WideSolve22(const p2Vec2& b) const;
    p2WideVec3 WideSolve33(const p2Vec3& b) const;
};

struct p2Rotation {
    float s, c;

    p2Rotation() = default;
    explicit p2Rotation(float angle) : s(std::sin(angle)), c(std::cos(angle)) {}

    void Set(float angle) { s = std::sin(angle); c = std::cos(angle); }
    void SetIdentity() { s = 0.0f; c = 1.0f; }
};

struct p2Transform {
    p2Vec2 p;
    p2Rotation q;

    p2Transform() = default;
    p2Transform(const p2Vec2& position, const p2Rotation& rotation) : p(position), q(rotation) {}

    void SetIdentity() { p.SetZero(); q.SetIdentity(); }
    void Set(const p2Vec2& position, float angle) { p = position; q.Set(angle); }
};

// Motion of a body over a step: centre of mass and angle at alpha0 and now.
struct p2Sweep {
    p2Vec2 localCenter;
    p2Vec2 c0, c;
    float a0, a;
    float alpha0;

    void GetTransform(p2Transform* xf, float beta) const;
    void Advance(float alpha);
    void Normalize();
};

inline float p2Dot(const p2Vec2& a, const p2Vec2& b) { return a.x * b.x + a.y * b.y; }
inline float p2Cross(const p2Vec2& a, const p2Vec2& b) { return a.x * b.y - a.y * b.x; }
inline p2Vec2 p2Cross(const p2Vec2& a, float s) { return p2Vec2(s * a.y, -s * a.x); }
inline p2Vec2 p2Cross(float s, const p2Vec2& a) { return p2Vec2(-s * a.y, s * a.x); }
inline p2Vec2 operator+(const p2Vec2& a, const p2Vec2& b) { return p2Vec2(a.x + b.x, a.y + b.y); }
inline p2Vec2 operator-(const p2Vec2& a, const p2Vec2& b) { return p2Vec2(a.x - b.x, a.y - b.y); }
inline p2Vec2 operator*(float s, const p2Vec2& a) { return p2Vec2(s * a.x, s * a.y); }
inline bool operator==(const p2Vec2& a, const p2Vec2& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const p2Vec2& a, const p2Vec2& b) { return !(a == b); }
inline float p2Distance(const p2Vec2& a, const p2Vec2& b) { return (a - b).Length(); }
inline float p2DistanceSquared(const p2Vec2& a, const p2Vec2& b) { return (a - b).LengthSquared(); }

inline p2Vec2 p2Mul(const p2Mat22& A, const p2Vec2& v) {
    return p2Vec2(A.ex.x * v.x + A.ey.x * v.y, A.ex.y * v.x + A.ey.y * v.y);
}

inline p2Vec3 operator*(float s, const p2Vec3& a) { return p2Vec3(s * a.x, s * a.y, s * a.z); }
inline p2Vec3 operator+(const p2Vec3& a, const p2Vec3& b) { return p2Vec3(a.x + b.x, a.y + b.y, a.z + b.z); }
inline p2Vec3 operator-(const p2Vec3& a, const p2Vec3& b) { return p2Vec3(a.x - b.x, a.y - b.y, a.z - b.z); }
inline float p2Dot(const p2Vec3& a, const p2Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline p2Vec3 p2Cross(const p2Vec3& a, const p2Vec3& b) {
    return p2Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline p2Vec3 p2Mul(const p2Mat33& A, const p2Vec3& v) { return v.x * A.ex + v.y * A.ey + v.z * A.ez; }
inline p2Vec2 p2Mul22(const p2Mat33& A, const p2Vec2& v) {
    return p2Vec2(A.ex.x * v.x + A.ey.x * v.y, A.ex.y * v.x + A.ey.y * v.y);
}

inline p2Vec2 p2Mul(const p2Rotation& q, const p2Vec2& v) {
    return p2Vec2(q.c * v.x - q.s * v.y, q.s * v.x + q.c * v.y);
}
inline p2Vec2 p2MulT(const p2Rotation& q, const p2Vec2& v) {
    return p2Vec2(q.c * v.x + q.s * v.y, -q.s * v.x + q.c * v.y);
}
// qT * r
inline p2Rotation p2MulT(const p2Rotation& q, const p2Rotation& r) {
    p2Rotation qr;
    qr.s = q.c * r.s - q.s * r.c;
    qr.c = q.c * r.c + q.s * r.s;
    return qr;
}
inline p2Vec2 p2Mul(const p2Transform& T, const p2Vec2& v) {
    return p2Vec2((T.q.c * v.x - T.q.s * v.y) + T.p.x, (T.q.s * v.x + T.q.c * v.y) + T.p.y);
}
inline p2Vec2 p2MulT(const p2Transform& T, const p2Vec2& v) {
    float px = v.x - T.p.x;
    float py = v.y - T.p.y;
    return p2Vec2(T.q.c * px + T.q.s * py, -T.q.s * px + T.q.c * py);
}
// AT * B: B's frame into A's frame.
inline p2Transform p2MulT(const p2Transform& A, const p2Transform& B) {
    p2Transform C;
    C.q = p2MulT(A.q, B.q);
    C.p = p2MulT(A.q, B.p - A.p);
    return C;
}

inline p2Vec2 p2Abs(const p2Vec2& a) { return p2Vec2(std::fabs(a.x), std::fabs(a.y)); }
inline p2Vec2 p2Min(const p2Vec2& a, const p2Vec2& b) { return p2Vec2(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y); }
inline p2Vec2 p2Max(const p2Vec2& a, const p2Vec2& b) { return p2Vec2(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y); }
template <typename T> inline T p2MinT(T a, T b) { return a < b ? a : b; }
template <typename T> inline T p2MaxT(T a, T b) { return a > b ? a : b; }
// Upper bound first, then the lower one.
inline float p2Clamp(float a, float low, float high) { return p2MaxT(low, p2MinT(a, high)); }
