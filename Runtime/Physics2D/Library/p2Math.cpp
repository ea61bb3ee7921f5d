/*
 * Solves small linear systems in float or double, and moves sweeps through a step.
 * p2Mat33::Solve33 first measures how far the float determinant cancels, then runs Cramer's rule
 * in the precision that needs. p2WideSym33 starts from double entries instead and uses elimination
 * for its 3 x 3 block, rounding to float only at the end. A determinant or pivot of exactly zero
 * gives a zero solution rather than a division by zero, so a solver applies no impulse for it.
 */
#include "Runtime/Physics2D/Library/p2Math.h"

#include <utility>

namespace { namespace ORVEX_FILE_ID {

// The 3 x 3 solves in the precision R: float for every step, double for a block whose determinant
// overflows the float range (a long lever on a light body), where float gave no number.
template <class R> struct Vec3 {
    R x, y, z;
};
template <class R> Vec3<R> Widen(const p2Vec3& v) { return {R(v.x), R(v.y), R(v.z)}; }
template <class R> R Dot(const Vec3<R>& a, const Vec3<R>& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
template <class R> Vec3<R> Cross(const Vec3<R>& a, const Vec3<R>& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Returns 0 for a singular matrix, which turns each product it scales into zero.
template <class R> R InverseDeterminant33(const Vec3<R>& ex, const Vec3<R>& ey, const Vec3<R>& ez) {
    R det = Dot(ex, Cross(ey, ez));
    if (det != R(0))
        det = R(1) / det;
    return det;
}

// Cramer's rule: each unknown is the determinant with its column replaced by the right-hand side,
// times the inverse determinant. Rounding to float comes last, so the double version keeps its
// precision through the products.
template <class R> p2Vec3 Solve33(const p2Mat33& m, const p2Vec3& rhs) {
    const Vec3<R> ex = Widen<R>(m.ex), ey = Widen<R>(m.ey), ez = Widen<R>(m.ez), b = Widen<R>(rhs);
    const R det = InverseDeterminant33(ex, ey, ez);
    return p2Vec3(float(det * Dot(b, Cross(ey, ez))), float(det * Dot(ex, Cross(b, ez))),
                  float(det * Dot(ex, Cross(ey, b))));
}

// Computes six cofactors and mirrors the other three, so m must be symmetric. The entries are
// copied before the first write, which lets out be m itself.
template <class R> void SymInverse33(const p2Mat33& m, p2Mat33* out) {
    const Vec3<R> ex = Widen<R>(m.ex), ey = Widen<R>(m.ey), ez = Widen<R>(m.ez);
    const R det = InverseDeterminant33(ex, ey, ez);
    R a11 = ex.x, a12 = ey.x, a13 = ez.x;
    R a22 = ey.y, a23 = ez.y;
    R a33 = ez.z;
    out->ex.x = float(det * (a22 * a33 - a23 * a23));
    out->ex.y = float(det * (a13 * a23 - a12 * a33));
    out->ex.z = float(det * (a12 * a23 - a13 * a22));
    out->ey.x = out->ex.y;
    out->ey.y = float(det * (a11 * a33 - a13 * a13));
    out->ey.z = float(det * (a13 * a12 - a11 * a23));
    out->ez.x = out->ex.z;
    out->ez.y = out->ey.z;
    out->ez.z = float(det * (a11 * a22 - a12 * a12));
}

bool OverflowsFloat(const p2Mat33& m) {
    return !std::isfinite(InverseDeterminant33(Widen<float>(m.ex), Widen<float>(m.ey), Widen<float>(m.ez)));
}

}}  // namespace ::ORVEX_FILE_ID

// Compares the determinant with the size of its two terms. For a product of 1 and a cross term of
// 0.999 the difference is about 0.001, below the limit of about 0.002, so the result is true. The
// negated comparison also gives true for NaN, for infinite terms and for an all-zero block.
bool p2LosesFloatDigits22(float a11, float a12, float a21, float a22) {
    const float product = a11 * a22, cross = a12 * a21;
    return !(std::fabs(product - cross) > 1e-3f * (std::fabs(product) + std::fabs(cross)));
}

bool p2LosesFloatDigits33(const p2Mat33& m) {
    using namespace ORVEX_FILE_ID;
    const Vec3<float> ex = Widen<float>(m.ex), ey = Widen<float>(m.ey), ez = Widen<float>(m.ez);
    const Vec3<float> ax{std::fabs(ex.x), std::fabs(ex.y), std::fabs(ex.z)};
    const Vec3<float> ay{std::fabs(ey.x), std::fabs(ey.y), std::fabs(ey.z)};
    const Vec3<float> az{std::fabs(ez.x), std::fabs(ez.y), std::fabs(ez.z)};
    // The cofactor sums with every minus made a plus on absolute values; their dot product with ax
    // is the total size of the determinant's six terms.
    const Vec3<float> size{ay.y * az.z + ay.z * az.y, ay.z * az.x + ay.x * az.z, ay.x * az.y + ay.y * az.x};
    return !(std::fabs(Dot(ex, Cross(ey, ez))) > 1e-3f * Dot(ax, size));
}

p2Vec2 p2WideSym33::Solve22(const p2Vec2& b) const {
    const p2WideVec3 x = WideSolve22(b);
    return p2Vec2(float(x.x), float(x.y));
}

p2Vec3 p2WideSym33::Solve33(const p2Vec3& b) const {
    const p2WideVec3 x = WideSolve33(b);
    return p2Vec3(float(x.x), float(x.y), float(x.z));
}

// Scales by the inverse determinant in double; z is filled with 0 because the block has two
// unknowns.
p2WideVec3 p2WideSym33::WideSolve22(const p2Vec2& b) const {
    double det = k11 * k22 - k12 * k12;
    if (det != 0.0)
        det = 1.0 / det;
    return p2WideVec3{det * (k22 * b.x - k12 * b.y), det * (k11 * b.y - k12 * b.x), 0.0};
}

p2WideVec3 p2WideSym33::WideSolve33(const p2Vec3& b) const {
    // Elimination with partial pivoting: its error grows with the block's condition, where Cramer's
    // rule loses the square of it to cancellation.
    double a[3][4] = {{k11, k12, k13, b.x}, {k12, k22, k23, b.y}, {k13, k23, k33, b.z}};
    // Picks the largest remaining entry of the column as pivot, which keeps each factor at 1 or
    // below in size and so limits the growth of rounding errors.
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        // Written as a negation so that a NaN pivot is caught together with a zero one.
        if (!(std::fabs(a[pivot][col]) > 0.0))
            return p2WideVec3{0.0, 0.0, 0.0};
        // The fourth column is the right-hand side and has to move with its row.
        for (int k = 0; k < 4; ++k)
            std::swap(a[col][k], a[pivot][k]);
        for (int row = col + 1; row < 3; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (int k = col; k < 4; ++k)
                a[row][k] -= factor * a[col][k];
        }
    }
    double x[3];
    // Back substitution from the last row up: each row needs the unknowns to its right, already in
    // x.
    for (int row = 2; row >= 0; --row) {
        double sum = a[row][3];
        for (int k = row + 1; k < 3; ++k)
            sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return p2WideVec3{x[0], x[1], x[2]};
}

p2Vec3 p2Mat33::Solve33(const p2Vec3& b) const {
    using namespace ORVEX_FILE_ID;
    return p2LosesFloatDigits33(*this) ? ORVEX_FILE_ID::Solve33<double>(*this, b) : ORVEX_FILE_ID::Solve33<float>(*this, b);
}

// Uses only the upper left 2 x 2 block; the third row and column are ignored.
p2Vec2 p2Mat33::Solve22(const p2Vec2& b) const {
    const p2Mat22 block(p2Vec2(ex.x, ex.y), p2Vec2(ey.x, ey.y));
    return block.Solve(b);
}

// The third row and column of out are cleared, so multiplying by it gives no third component.
void p2Mat33::GetInverse22(p2Mat33* out) const {
    const p2Mat22 inverse = p2Mat22(p2Vec2(ex.x, ex.y), p2Vec2(ey.x, ey.y)).GetInverse();
    out->ex = p2Vec3(inverse.ex.x, inverse.ex.y, 0.0f);
    out->ey = p2Vec3(inverse.ey.x, inverse.ey.y, 0.0f);
    out->ez = p2Vec3(0.0f, 0.0f, 0.0f);
}

void p2Mat33::GetSymInverse33(p2Mat33* out) const {
    using namespace ORVEX_FILE_ID;
    if (OverflowsFloat(*this)) SymInverse33<double>(*this, out);
    else SymInverse33<float>(*this, out);
}

// Beta 0 gives the pose at alpha0 and 1 the current one. The blend is of the centre of mass, so
// the rotated local centre is subtracted last, once the rotation is set, to get the body's origin.
void p2Sweep::GetTransform(p2Transform* xf, float beta) const {
    xf->p = (1.0f - beta) * c0 + beta * c;
    float angle = (1.0f - beta) * a0 + beta * a;
    xf->q.Set(angle);
    xf->p -= p2Mul(xf->q, localCenter);
}

// Moves the start of the sweep to alpha and leaves its end alone. From alpha0 0.5 to alpha 0.75,
// beta is 0.5, half of what remains. alpha0 must be below 1, or the division has a zero divisor.
void p2Sweep::Advance(float alpha) {
    float beta = (alpha - alpha0) / (1.0f - alpha0);
    c0 += beta * (c - c0);
    a0 += beta * (a - a0);
    alpha0 = alpha;
}

// Takes the same whole turns off both angles, so their difference, the rotation of the step,
// survives. With a0 7 and a 7.5 they become about 0.717 and 1.217.
void p2Sweep::Normalize() {
    const float twoPi = 6.2831855f;
    float d = twoPi * std::floor(a0 / twoPi);
    a0 -= d;
    a -= d;
}
