// Vectorised 4x4 matrix kernels. The results equal the scalar column-major maths of
// Matrix4x4f within 1e-6 relative to the largest magnitude involved (in practice they are
// bit-identical: each lane runs the scalar sum in the same order, without fused multiply-add).
#pragma once

class Matrix4x4f;

void CopyMatrix4x4NEON(const Matrix4x4f* source, Matrix4x4f* destination);
// destination may be source.
void TransposeMatrix4x4NEON(const Matrix4x4f* source, Matrix4x4f* destination);
// out = lhs · rhs; out may be lhs or rhs.
void MultiplyMatrices4x4NEON(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out);
// out[i] = base · a[i] · b[i] (a[i] · b[i] first); out may be a or b.
void MultiplyMatrixArrayWithBase4x4NEON(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b,
                                        Matrix4x4f* out, int count);
