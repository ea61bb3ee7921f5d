// Kernels that transform sprite vertices (packed position and texture coordinate, stride 20) by one
// matrix and write a constant colour. The normal variants also write the negated third matrix
// column as the normal, and the tangent variant the first column with w = -1 as the tangent; neither
// is normalised. Destination records are packed: position, [normal], colour, texture coordinate,
// [tangent]. sourceEnd = sourceBegin + vertex count × 20. Positions equal
// Matrix4x4f::MultiplyPoint3 within 1e-6 relative to the largest magnitude involved (in practice
// bit-identical).
#pragma once
#include <cstdint>

class Matrix4x4f;

void TransformSpriteVerticesNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color);
void TransformSpriteVerticesNormalNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color);
void TransformSpriteVerticesNormalTangentNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color);
