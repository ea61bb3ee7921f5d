#include "Runtime/Physics2D/Library/p2Math.h"

p2Vec3 p2Mat33::Solve33(const p2Vec3& b) const {
    float det = p2Dot(ex, p2Cross(ey, ez));
    if (det != 0.0f)
        det = 1.0f / det;
    return p2Vec3(det * p2Dot(b, p2Cross(ey, ez)), det * p2Dot(ex, p2Cross(b, ez)), det * p2Dot(ex, p2Cross(ey, b)));
}

p2Vec2 p2Mat33::Solve22(const p2Vec2& b) const {
    float a11 = ex.x, a12 = ey.x, a21 = ex.y, a22 = ey.y;
    float det = a11 * a22 - a12 * a21;
    if (det != 0.0f)
        det = 1.0f / det;
    return p2Vec2(det * (a22 * b.x - a12 * b.y), det * (a11 * b.y - a21 * b.x));
}

void p2Mat33::GetInverse22(p2Mat33* out) const {
    float a = ex.x, b = ey.x, c = ex.y, d = ey.y;
    float det = a * d - b * c;
    if (det != 0.0f)
        det = 1.0f / det;
    out->ex.x = det * d;
    out->ey.x = -det * b;
    out->ex.z = 0.0f;
    out->ex.y = -det * c;
    out->ey.y = det * a;
    out->ey.z = 0.0f;
    out->ez.x = 0.0f;
    out->ez.y = 0.0f;
    out->ez.z = 0.0f;
}

void p2Mat33::GetSymInverse33(p2Mat33* out) const {
    float det = p2Dot(ex, p2Cross(ey, ez));
    if (det != 0.0f)
        det = 1.0f / det;
    float a11 = ex.x, a12 = ey.x, a13 = ez.x;
    float a22 = ey.y, a23 = ez.y;
    float a33 = ez.z;
    out->ex.x = det * (a22 * a33 - a23 * a23);
    out->ex.y = det * (a13 * a23 - a12 * a33);
    out->ex.z = det * (a12 * a23 - a13 * a22);
    out->ey.x = out->ex.y;
    out->ey.y = det * (a11 * a33 - a13 * a13);
    out->ey.z = det * (a13 * a12 - a11 * a23);
    out->ez.x = out->ex.z;
    out->ez.y = out->ey.z;
    out->ez.z = det * (a11 * a22 - a12 * a12);
}

void p2Sweep::GetTransform(p2Transform* xf, float beta) const {
    xf->p = (1.0f - beta) * c0 + beta * c;
    float angle = (1.0f - beta) * a0 + beta * a;
    xf->q.Set(angle);
    xf->p -= p2Mul(xf->q, localCenter);
}

void p2Sweep::Advance(float alpha) {
    float beta = (alpha - alpha0) / (1.0f - alpha0);
    c0 += beta * (c - c0);
    a0 += beta * (a - a0);
    alpha0 = alpha;
}

void p2Sweep::Normalize() {
    const float twoPi = 6.2831855f;
    float d = twoPi * std::floor(a0 / twoPi);
    a0 -= d;
    a -= d;
}
