// The index and vertex routines that batches are built with: joining index runs, raising them by
// a base vertex, and moving vertices into the dynamic chunk layout.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"

class VertexData;

// Appends `count` indices at `position` (advanced by what was written); strips after the first
// are joined by two degenerate indices and padded to an even count.
void AppendBatchIndices(uint16_t* destination, size_t& position, const uint16_t* source, size_t count, bool strip);
// The same from `firstByte` of `source`, each index raised by `baseVertex`; returns how many
// indices it wrote.
size_t AppendBatchIndicesWithOffset(uint16_t* destination, const uint16_t* source, size_t firstByte, size_t count,
                                    int baseVertex, bool strip);
// Writes the vertices [firstVertex, firstVertex + vertexCount) of the channels in `channelMask`,
// moved by `matrix`, interleaved in channel order into `destination` (the dynamic chunk layout).
void PrepareBatchVertices(const VertexData& vertices, uint8_t* destination, const Matrix4x4f& matrix,
                          uint32_t firstVertex, uint32_t vertexCount, uint32_t channelMask);
// Moves a member's vertices, already interleaved in the chunk layout of `channelMask` (which
// holds positions), by `matrix` in place (normals and tangents when the mask has them), then
// copies its indices raised by `baseVertex`.
void CopyBatchIndices(uint16_t* destination, uint32_t channelMask, const Matrix4x4f& matrix, uint8_t* vertices,
                      uint32_t vertexCount, const uint16_t* indices, size_t indexCount, int baseVertex);
