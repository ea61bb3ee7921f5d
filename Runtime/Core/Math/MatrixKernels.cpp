#include "Runtime/Core/Math/MatrixKernels.h"

#include "Runtime/Core/Math/SimdMatrix.h"

namespace { namespace ORVEX_FILE_ID {

// Column j of lhs · rhs is the sum of the lhs columns weighted by the elements of rhs column j.
SimdMatrix Multiply(const SimdMatrix& lhs, const SimdMatrix& rhs) {
    SimdMatrix out;
    // Unrolled, the columns stay in registers instead of going through the stack.
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) {
        const SimdFloat4 r = rhs.c[j];
        out.c[j] = lhs.c[0] * r[0] + lhs.c[1] * r[1] + lhs.c[2] * r[2] + lhs.c[3] * r[3];
    }
    return out;
}

}}  // namespace ::ORVEX_FILE_ID

void CopyMatrix4x4NEON(const Matrix4x4f* source, Matrix4x4f* destination) {
    SimdMatrix::Load(*source).Store(*destination);
}

void TransposeMatrix4x4NEON(const Matrix4x4f* source, Matrix4x4f* destination) {
    const SimdMatrix in = SimdMatrix::Load(*source);
    SimdMatrix out;
    for (int r = 0; r < 4; ++r)
        out.c[r] = SimdFloat4{in.c[0][r], in.c[1][r], in.c[2][r], in.c[3][r]};
    out.Store(*destination);
}

void MultiplyMatrices4x4NEON(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out) {
    using namespace ORVEX_FILE_ID;
    Multiply(SimdMatrix::Load(*lhs), SimdMatrix::Load(*rhs)).Store(*out);
}

void MultiplyMatrixArrayWithBase4x4NEON(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b,
                                        Matrix4x4f* out, int count) {
    using namespace ORVEX_FILE_ID;
    const SimdMatrix baseColumns = SimdMatrix::Load(*base);
    for (int i = 0; i < count; ++i) {
        // Both inputs are loaded whole before the store, so out may overwrite a in place.
        const SimdMatrix t = Multiply(SimdMatrix::Load(a[i]), SimdMatrix::Load(b[i]));
        Multiply(baseColumns, t).Store(out[i]);
    }
}
