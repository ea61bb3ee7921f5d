// Kernels that transform vertex positions (and normals and tangents) by one matrix while copying
// up to five extra 32-bit words per vertex (colour 1 word, each texture coordinate set 2 words).
// Index the table by group × 6 + extra word count; group 0 transforms positions, group 1 positions
// and normals (the normal follows the position in the position source), group 2 also tangents
// (from the tangent source, w copied). All sources advance by the source stride per vertex; the
// destination is packed: position, [normal], extras, [tangent]. Normals and tangents are not
// normalised. positionEnd = positionBegin + vertex count × stride. Results equal
// Matrix4x4f::MultiplyPoint3 / MultiplyVector3 within 1e-6 relative to the largest magnitude
// involved (in practice bit-identical: no multiply-add is fused).
#pragma once

class Matrix4x4f;

// Groups 0 and 1 ignore tangentSource.
typedef void (*TransformVerticesFunc)(const void* positionBegin, const void* positionEnd, const void* extraSource,
                                      const Matrix4x4f* matrix, void* destination, int stride,
                                      const void* tangentSource);

inline constexpr int kTransformVerticesMaxExtraWords = 5;
extern const TransformVerticesFunc TransformVerticesNEONTable[3 * (kTransformVerticesMaxExtraWords + 1)];

// In place over strided records whose position (3 floats) starts each record: positions as points
// by the matrix; the 3 floats at normalOffset (and tangentOffset) by its 3x3 part, each component
// then multiplied by normalScale. A tangent's w is left alone. Same bits as the scalar maths.
void TransformStridedPoints(const Matrix4x4f* matrix, void* vertices, int stride, int count);
void TransformStridedPointsNormals(const Matrix4x4f* matrix, float normalScale, void* vertices, int stride, int count,
                                   int normalOffset);
void TransformStridedPointsNormalsTangents(const Matrix4x4f* matrix, float normalScale, void* vertices, int stride,
                                           int count, int normalOffset, int tangentOffset);
