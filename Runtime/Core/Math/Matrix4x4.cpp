/*
 * Builds, combines, inverts and applies 4x4 float matrices for column vectors, stored column by
 * column, so the translation sits in elements 12 to 14. The Set functions replace the contents,
 * while Translate and Scale multiply onto what is there, and these return the matrix itself so
 * calls can be chained. General products and the transpose go to the NEON kernels. Inversion has a
 * cheaper affine form and a full form by elimination; both return false and leave the output all
 * zero for a matrix they take as singular. The array functions at the end run one matrix over
 * packed or strided vectors.
 */
#include "Runtime/Core/Math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/MatrixKernels.h"
#include "Runtime/Core/Math/Quaternion.h"

namespace { namespace ORVEX_FILE_ID {

// The projection builders start from this and then write only the elements that matter, so
// whatever they leave out is 0.
void SetZero(Matrix4x4f& m) {
    for (float& e : m.m_Data) e = 0.0f;
}

// Elements shared by the perspective builders.
void SetPerspectiveDepth(Matrix4x4f& m, float zNear, float zFar) {
    // Maps view depth so that z = -zNear lands on -1 and z = -zFar on +1 after the divide by w,
    // which element 11 makes equal to -z. With zNear 1 and zFar 3, elements 10 and 14 are -2 and
    // -3: z = -1 gives (2 - 3) / 1 = -1 and z = -3 gives (6 - 3) / 3 = 1. The two distances must
    // differ.
    m.m_Data[10] = (zNear + zFar) / (zNear - zFar);
    m.m_Data[11] = -1.0f;
    m.m_Data[14] = (2.0f * zNear) * zFar / (zNear - zFar);
    m.m_Data[15] = 0.0f;
}

// For a matrix made of rotation times scale, this is the size of the scale on that axis, without
// its sign.
float ColumnLength(const Matrix4x4f& m, int column) {
    return Magnitude(Vector3f(m.Get(0, column), m.Get(1, column), m.Get(2, column)));
}

}}  // namespace ::ORVEX_FILE_ID

Matrix4x4f::Matrix4x4f(const float data[16]) { std::memcpy(m_Data, data, sizeof(m_Data)); }

Matrix4x4f::Matrix4x4f(const Matrix3x3f& m) { *this = m; }

Matrix4x4f& Matrix4x4f::operator=(const Matrix3x3f& m) {
    // Supplies the fourth row and column (0, 0, 0, 1), which the 3x3 source does not have.
    SetIdentity();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetIdentity() {
    using namespace ORVEX_FILE_ID;
    SetZero(*this);
    m_Data[0] = m_Data[5] = m_Data[10] = m_Data[15] = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTranslate(const Vector3f& t) {
    SetIdentity();
    m_Data[12] = t.x;
    m_Data[13] = t.y;
    m_Data[14] = t.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetScale(const Vector3f& s) {
    SetIdentity();
    m_Data[0] = s.x;
    m_Data[5] = s.y;
    m_Data[10] = s.z;
    return *this;
}

// Multiplies a translation on from the right, so t is measured along the matrix's own axes. With a
// scale of 2 in the matrix, t = (1, 0, 0) moves element 12 by 2. Only the last column changes, and
// the fourth row is included so that a projective matrix also comes out right.
Matrix4x4f& Matrix4x4f::Translate(const Vector3f& t) {
    for (int r = 0; r < 4; ++r)
        m_Data[12 + r] += m_Data[r] * t.x + m_Data[4 + r] * t.y + m_Data[8 + r] * t.z;
    return *this;
}

// Multiplies a scale on from the right: the first three columns grow and the translation column
// stays as it is.
Matrix4x4f& Matrix4x4f::Scale(const Vector3f& s) {
    for (int r = 0; r < 4; ++r) {
        m_Data[r] *= s.x;
        m_Data[4 + r] *= s.y;
        m_Data[8 + r] *= s.z;
    }
    return *this;
}

// Writes nothing but the position itself, so QuaternionToMatrix has to fill in the rest, the
// fourth row included.
Matrix4x4f& Matrix4x4f::SetTR(const Vector3f& position, const Quaternionf& rotation) {
    QuaternionToMatrix(rotation, *this);
    m_Data[12] = position.x;
    m_Data[13] = position.y;
    m_Data[14] = position.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale) {
    SetTR(position, rotation);
    // Scaling the columns after the rotation is in place gives translate * rotate * scale: a point
    // is scaled first, then turned, then moved.
    for (int r = 0; r < 3; ++r) {
        m_Data[r] *= scale.x;
        m_Data[4 + r] *= scale.y;
        m_Data[8 + r] *= scale.z;
    }
    return *this;
}

// The inverse of "rotate, then move by p" is "move by -p, then rotate back", so the new
// translation is -p turned by the inverse rotation. That rotation must be in the matrix before
// MultiplyVector3 is called. The conjugate is the inverse only for a unit quaternion.
Matrix4x4f& Matrix4x4f::SetInverseTR(const Vector3f& position, const Quaternionf& rotation) {
    QuaternionToMatrix(Conjugate(rotation), *this);
    const Vector3f t = MultiplyVector3(-position);
    m_Data[12] = t.x;
    m_Data[13] = t.y;
    m_Data[14] = t.z;
    return *this;
}

// With the axes as rows, multiplying a vector yields its dot product with each axis. For
// perpendicular unit axes this is the inverse of the matrix that holds them as columns.
Matrix4x4f& Matrix4x4f::SetBasisRows(const Vector3f& x, const Vector3f& y, const Vector3f& z) {
    SetIdentity();
    const Vector3f* rows[3] = {&x, &y, &z};
    for (int r = 0; r < 3; ++r) {
        Get(r, 0) = rows[r]->x;
        Get(r, 1) = rows[r]->y;
        Get(r, 2) = rows[r]->z;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::SetBasisAndPosition(const Vector3f& position, const Vector3f& x, const Vector3f& y,
                                            const Vector3f& z) {
    const Vector3f* columns[4] = {&x, &y, &z, &position};
    for (int c = 0; c < 4; ++c) {
        Get(0, c) = columns[c]->x;
        Get(1, c) = columns[c]->y;
        Get(2, c) = columns[c]->z;
        // All sixteen elements are assigned in this loop, which is why no identity is set first;
        // the last column gets the 1 of a position.
        Get(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspective(float fovy, float aspect, float zNear, float zFar) {
    using namespace ORVEX_FILE_ID;
    // Turns the full vertical angle in degrees into half of it in radians: 90 gives 45 / 360 * 2 *
    // pi = pi / 4, whose cotangent is 1. With aspect 2, the x factor is then 0.5 and the y factor
    // 1.
    const float angle = ((fovy * 0.5f) / 360.0f) * 2.0f * kPI;
    const float cotangent = std::cos(angle) / std::sin(angle);
    SetZero(*this);
    m_Data[0] = cotangent / aspect;
    m_Data[5] = cotangent;
    SetPerspectiveDepth(*this, zNear, zFar);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspectiveFromCotangent(float cotangent, float zNear, float zFar) {
    using namespace ORVEX_FILE_ID;
    SetZero(*this);
    m_Data[0] = cotangent;
    m_Data[5] = cotangent;
    SetPerspectiveDepth(*this, zNear, zFar);
    return *this;
}

// Maps each range linearly onto -1..1, with w staying 1. For left 0 and right 10, elements 0 and
// 12 are 0.2 and -1, so x = 0 gives -1 and x = 10 gives 1. Depth runs from -1 at z = -zNear to 1
// at z = -zFar. No range may have zero width.
Matrix4x4f& Matrix4x4f::SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar) {
    using namespace ORVEX_FILE_ID;
    SetZero(*this);
    m_Data[0] = 2.0f / (right - left);
    m_Data[12] = -(left + right) / (right - left);
    m_Data[5] = 2.0f / (top - bottom);
    m_Data[13] = -(bottom + top) / (top - bottom);
    m_Data[10] = -2.0f / (zFar - zNear);
    m_Data[14] = -(zNear + zFar) / (zFar - zNear);
    m_Data[15] = 1.0f;
    return *this;
}

// Takes top before bottom, the reverse of SetOrtho; exchanging them turns the image upside down.
// Elements 8 and 9 shift an off-centre window and are 0 for a symmetric one. The depth terms equal
// those of SetPerspectiveDepth, and element 15 stays 0 from SetZero.
Matrix4x4f& Matrix4x4f::SetFrustum(float left, float right, float top, float bottom, float zNear, float zFar) {
    using namespace ORVEX_FILE_ID;
    SetZero(*this);
    m_Data[0] = 2.0f * zNear / (right - left);
    m_Data[8] = (left + right) / (right - left);
    m_Data[5] = 2.0f * zNear / (top - bottom);
    m_Data[9] = (top + bottom) / (top - bottom);
    m_Data[10] = -(zNear + zFar) / (zFar - zNear);
    m_Data[11] = -1.0f;
    m_Data[14] = -(2.0f * zFar * zNear) / (zFar - zNear);
    return *this;
}

Matrix4x4f& Matrix4x4f::operator*=(const Matrix4x4f& other) {
    // The product goes to a local first, so both operands stay intact while they are read, even
    // for m *= m.
    Matrix4x4f product;
    MultiplyMatrices4x4NEON(this, &other, &product);
    CopyMatrix4x4NEON(&product, this);
    return *this;
}

Matrix4x4f& Matrix4x4f::Transpose() {
    // Source and destination are the same matrix, so the kernel has to support working in place.
    TransposeMatrix4x4NEON(this, this);
    return *this;
}

double Matrix4x4f::Determinant() const {
    double m[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = Get(r, c);
    // Laplace expansion along row 0, with the 2x2 minors of rows 2 and 3.
    const double s0 = m[2][0] * m[3][1] - m[3][0] * m[2][1];
    const double s1 = m[2][0] * m[3][2] - m[3][0] * m[2][2];
    const double s2 = m[2][0] * m[3][3] - m[3][0] * m[2][3];
    const double s3 = m[2][1] * m[3][2] - m[3][1] * m[2][2];
    const double s4 = m[2][1] * m[3][3] - m[3][1] * m[2][3];
    const double s5 = m[2][2] * m[3][3] - m[3][2] * m[2][3];
    // c0 to c3 are the 3x3 minors left when row 0 and column 0 to 3 are struck out; their signs
    // alternate in the final sum.
    const double c0 = m[1][1] * s5 - m[1][2] * s4 + m[1][3] * s3;
    const double c1 = m[1][0] * s5 - m[1][2] * s2 + m[1][3] * s1;
    const double c2 = m[1][0] * s4 - m[1][1] * s2 + m[1][3] * s0;
    const double c3 = m[1][0] * s3 - m[1][1] * s1 + m[1][2] * s0;
    return m[0][0] * c0 - m[0][1] * c1 + m[0][2] * c2 - m[0][3] * c3;
}

// Inverts an affine matrix: the fourth row of the input is not read and is taken as 0, 0, 0, 1.
// The 3x3 part and the position are copied before anything is written, so in and out may be the
// same matrix.
bool Matrix4x4f::Invert3x4(const Matrix4x4f& in, Matrix4x4f& out) {
    using namespace ORVEX_FILE_ID;
    float m[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = in.Get(r, c);
    const Vector3f t = in.GetPosition();

    // Positive and negative triple products are summed apart to lose less precision.
    const float products[6] = {
        m[0][0] * m[1][1] * m[2][2], m[1][0] * m[2][1] * m[0][2], m[2][0] * m[0][1] * m[1][2],
        -m[2][0] * m[1][1] * m[0][2], -m[1][0] * m[0][1] * m[2][2], -m[0][0] * m[2][1] * m[1][2]};
    float positive = 0.0f;
    float negative = 0.0f;
    for (float p : products) (p >= 0.0f ? positive : negative) += p;
    const float det = positive + negative;
    // The limit means a determinant of about 3.2e-13 in size. A uniform scale of 0.0001 has
    // determinant 1e-12, whose square 1e-24 passes; 0.00001 gives 1e-15, whose square 1e-30 is
    // rejected.
    if (static_cast<double>(det) * static_cast<double>(det) < 1e-25) {
        SetZero(out);
        return false;
    }

    const float invDet = 1.0f / det;
    float inv[3][3];
    // Each entry is a cofactor of the transposed position divided by the determinant.
    inv[0][0] = (m[1][1] * m[2][2] - m[2][1] * m[1][2]) * invDet;
    inv[0][1] = -(m[0][1] * m[2][2] - m[2][1] * m[0][2]) * invDet;
    inv[0][2] = (m[0][1] * m[1][2] - m[1][1] * m[0][2]) * invDet;
    inv[1][0] = -(m[1][0] * m[2][2] - m[2][0] * m[1][2]) * invDet;
    inv[1][1] = (m[0][0] * m[2][2] - m[2][0] * m[0][2]) * invDet;
    inv[1][2] = -(m[0][0] * m[1][2] - m[1][0] * m[0][2]) * invDet;
    inv[2][0] = (m[1][0] * m[2][1] - m[2][0] * m[1][1]) * invDet;
    inv[2][1] = -(m[0][0] * m[2][1] - m[2][0] * m[0][1]) * invDet;
    inv[2][2] = (m[0][0] * m[1][1] - m[1][0] * m[0][1]) * invDet;

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            out.Get(r, c) = inv[r][c];
        // Undoes the move in the inverted axes: a scale of 2 with translation 6 becomes a scale of
        // 0.5 with translation -3.
        out.Get(r, 3) = -(inv[r][0] * t.x + inv[r][1] * t.y + inv[r][2] * t.z);
        out.Get(3, r) = 0.0f;
    }
    out.Get(3, 3) = 1.0f;
    return true;
}

Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b) {
    Matrix4x4f product{Matrix4x4f::Unset{}};
    MultiplyMatrices4x4NEON(&a, &b, &product);
    return product;
}

// Treats both inputs as affine and does not read their fourth rows. The product's own fourth row
// is not assigned here, so it comes from the default constructor. Working in a local lets out be
// the same matrix as a or b.
void MultiplyAffine(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out) {
    Matrix4x4f product;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            float sum = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
            // The unread fourth row of b stands for 0, 0, 0, 1, so only its last column picks up
            // a's translation.
            if (c == 3) sum += a.Get(r, 3);
            product.Get(r, c) = sum;
        }
    }
    out = product;
}

// Gaussian elimination with row pivoting on the input beside an identity, which turns into the
// inverse. The input is copied in full first, so in and out may be the same matrix, as
// Matrix3x3f::Invert passes them. Only a pivot of exactly zero counts as singular, where Invert3x4
// applies a threshold.
bool InvertMatrix4x4_Full(const Matrix4x4f& in, Matrix4x4f& out) {
    using namespace ORVEX_FILE_ID;
    // Augmented rows [row r of in | row r of the identity].
    float rows[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            rows[r][c] = in.Get(r, c);
            rows[r][4 + c] = r == c ? 1.0f : 0.0f;
        }
    // Row exchanges swap these pointers, not the data, so the right half travels with its row.
    float* r0 = rows[0];
    float* r1 = rows[1];
    float* r2 = rows[2];
    float* r3 = rows[3];
    const auto fail = [&out] {
        SetZero(out);
        return false;
    };
    // Eliminates column `col` of `row` with the pivot row; identity entries that are 0 in the
    // pivot row leave the target unchanged and are skipped.
    const auto eliminate = [](float* row, const float* pivot, int col, float multiplier, bool skipZeros) {
        // Starts after the pivot column: the zero due there is not stored, and no later step reads
        // that element.
        for (int j = col + 1; j < 8; ++j) {
            const float s = pivot[j];
            if (j >= 4 && skipZeros && s == 0.0f) continue;
            row[j] -= multiplier * s;
        }
    };

    // Three exchanges from the bottom up bring the largest entry of the column to r0. The
    // multipliers are then at most 1 in size, which limits rounding growth, and a zero pivot means
    // the whole column is zero.
    if (std::fabs(r3[0]) > std::fabs(r2[0])) std::swap(r3, r2);
    if (std::fabs(r2[0]) > std::fabs(r1[0])) std::swap(r2, r1);
    if (std::fabs(r1[0]) > std::fabs(r0[0])) std::swap(r1, r0);
    if (r0[0] == 0.0f) return fail();
    {
        const float m1 = r1[0] / r0[0], m2 = r2[0] / r0[0], m3 = r3[0] / r0[0];
        eliminate(r1, r0, 0, m1, true);
        eliminate(r2, r0, 0, m2, true);
        eliminate(r3, r0, 0, m3, true);
    }

    if (std::fabs(r3[1]) > std::fabs(r2[1])) std::swap(r3, r2);
    if (std::fabs(r2[1]) > std::fabs(r1[1])) std::swap(r2, r1);
    if (r1[1] == 0.0f) return fail();
    {
        const float m2 = r2[1] / r1[1], m3 = r3[1] / r1[1];
        eliminate(r2, r1, 1, m2, true);
        eliminate(r3, r1, 1, m3, true);
    }

    if (std::fabs(r3[2]) > std::fabs(r2[2])) std::swap(r3, r2);
    if (r2[2] == 0.0f) return fail();
    eliminate(r3, r2, 2, r3[2] / r2[2], false);

    if (r3[3] == 0.0f) return fail();

    // Back substitution on the right halves.
    const float s3 = 1.0f / r3[3];
    for (int j = 4; j < 8; ++j) r3[j] *= s3;
    {
        // Works upwards: a row must be finished before its multiples are taken out of the rows
        // above, so r3 comes first, then r2, r1 and r0.
        const float m2 = r2[3], s2 = 1.0f / r2[2];
        for (int j = 4; j < 8; ++j) r2[j] = s2 * (r2[j] - r3[j] * m2);
        const float m1 = r1[3];
        for (int j = 4; j < 8; ++j) r1[j] -= r3[j] * m1;
        const float m0 = r0[3];
        for (int j = 4; j < 8; ++j) r0[j] -= r3[j] * m0;
    }
    {
        const float m1 = r1[2], s1 = 1.0f / r1[1];
        for (int j = 4; j < 8; ++j) r1[j] = s1 * (r1[j] - r2[j] * m1);
        const float m0 = r0[2];
        for (int j = 4; j < 8; ++j) r0[j] -= r2[j] * m0;
    }
    {
        const float m0 = r0[1], s0 = 1.0f / r0[0];
        for (int j = 4; j < 8; ++j) r0[j] = s0 * (r0[j] - r1[j] * m0);
    }

    // Read in pivot order, not storage order: the n-th pivot row holds row n of the inverse. If
    // the input merely exchanges axes 0 and 1, r0 points to rows[1], whose right half 0, 1, 0, 0
    // is the inverse's first row.
    const float* pivots[4] = {r0, r1, r2, r3};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.Get(r, c) = pivots[r][4 + c];
    return true;
}

bool MatricesNearlyEqual(const Matrix4x4f& a, const Matrix4x4f& b, float epsilon) {
    // The difference is absolute, per element, and must be strictly below epsilon, so an epsilon
    // of 0 rejects even identical matrices. The negated test makes a NaN count as unequal.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a.m_Data[i] - b.m_Data[i]) < epsilon)) return false;
    return true;
}

// Returns 0 for no scale, 1 for a uniform scale and 2 for anything else; scale is 1 except in the
// uniform case. With tolerance 0.01, column lengths 2, 2 and 2.01 have a ratio of 1.005 and give 1
// with scale 2, while 2, 2 and 3 give 2. Lengths carry no sign, so a mirrored axis is not noticed.
int ClassifyTransformScale(const Matrix4x4f& m, float& scale, float tolerance) {
    using namespace ORVEX_FILE_ID;
    const float lengths[3] = {ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)};
    const float minLength = std::min(lengths[0], std::min(lengths[1], lengths[2]));
    const float maxLength = std::max(lengths[0], std::max(lengths[1], lengths[2]));
    scale = 1.0f;
    const double tol = tolerance;
    if (minLength >= 1.0 - tol && maxLength <= 1.0 + tol) return 0;
    // The zero test guards the division; a matrix with a collapsed axis falls through to 2.
    if (minLength != 0.0f && maxLength / minLength < 1.0f + tolerance) {
        scale = minLength;
        return 1;
    }
    return 2;
}

void TransformPointArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count) {
    for (int i = 0; i < count; ++i) {
        // The input is copied before its output is written, so in and out may be the same array.
        // An out that starts partway into in would overwrite elements not yet read.
        const Vector3f v = in[i];
        out[i] = m.MultiplyPoint3(v);
    }
}

void TransformDirectionArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count) {
    for (int i = 0; i < count; ++i) {
        const Vector3f v = in[i];
        out[i] = m.MultiplyVector3(v);
    }
}

// Strided records need not be aligned for floats, so they are copied in and out bytewise.
void TransformPointArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count) {
    const char* src = static_cast<const char*>(in);
    char* dst = static_cast<char*>(out);
    // Strides are in bytes and may differ. Only the vector at the start of each output record is
    // written, so other fields of the record keep their contents, and a buffer can be transformed
    // in place when both strides match.
    for (int i = 0; i < count; ++i, src += inStride, dst += outStride) {
        Vector3f v;
        std::memcpy(&v, src, sizeof(v));
        v = m.MultiplyPoint3(v);
        std::memcpy(dst, &v, sizeof(v));
    }
}

void TransformDirectionArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride,
                                    int count) {
    const char* src = static_cast<const char*>(in);
    char* dst = static_cast<char*>(out);
    for (int i = 0; i < count; ++i, src += inStride, dst += outStride) {
        Vector3f v;
        std::memcpy(&v, src, sizeof(v));
        // The one step that differs from the point version; the product is stored as it comes,
        // without being normalised.
        v = m.MultiplyVector3(v);
        std::memcpy(dst, &v, sizeof(v));
    }
}
