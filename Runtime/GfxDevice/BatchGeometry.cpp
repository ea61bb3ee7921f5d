/*
 * Joins 16-bit index runs and moves vertices so that several meshes can share one batch. Both
 * append routines write the same strip layout, but one advances a position while the other returns
 * a count. Neither knows the destination's capacity, so the caller leaves room for up to three
 * extra indices per strip. The vertex routines work out pointers, strides and flags, and leave the
 * arithmetic to the transform functions.
 */
#include "Runtime/GfxDevice/BatchGeometry.h"

#include <cstring>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/VertexData.h"

void AppendBatchIndices(uint16_t* destination, size_t& position, const uint16_t* source, size_t count, bool strip) {
    if (count == 0) return;
    // Repeating the last and the next index yields only zero-area triangles between strips: 0 1 2
    // 3 followed by 4 5 6 7 becomes 0 1 2 3 3 4 4 5 6 7, and position goes from 4 to 10.
    if (strip && position != 0) {
        destination[position] = destination[position - 1];
        destination[position + 1] = source[0];
        position += 2;
    }
    std::memcpy(destination + position, source, count * sizeof(uint16_t));
    position += count;
    // An even length lets the next strip start on an even position, which keeps its winding: 0 1 2
    // is stored as 0 1 2 2.
    if (strip && (count & 1) != 0) {
        destination[position] = destination[position - 1];
        ++position;
    }
}

size_t AppendBatchIndicesWithOffset(uint16_t* destination, const uint16_t* source, size_t firstByte, size_t count,
                                    int baseVertex, bool strip) {
    if (count == 0) return 0;
    const uint16_t* from = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(source) + firstByte);
    const uint16_t base = static_cast<uint16_t>(baseVertex);
    uint16_t* out = destination;
    // A non-zero base, not a position, marks a later strip here, so destination[-1] must already
    // hold the previous strip's last index.
    if (strip && baseVertex != 0) {
        out[0] = destination[-1];
        out[1] = static_cast<uint16_t>(from[0] + base);
        out += 2;
    }
    // Pairs as one word with the base added to both halves.
    const uint32_t baseWord = base | (uint32_t(base) << 16);
    size_t i = 0;
    for (; i + 1 < count; i += 2) {
        uint32_t word;
        std::memcpy(&word, from + i, sizeof(word));
        // Each half is masked by itself, so a low half that wraps past 65535 carries nothing into
        // the high one.
        const uint32_t raised = ((word & 0xFFFFu) + (baseWord & 0xFFFFu)) & 0xFFFFu;
        const uint32_t high = ((word >> 16) + (baseWord >> 16)) & 0xFFFFu;
        word = raised | (high << 16);
        std::memcpy(out, &word, sizeof(word));
        out += 2;
    }
    if (i < count) *out++ = static_cast<uint16_t>(from[i] + base);
    if (strip && (count & 1) != 0) {
        *out = out[-1];
        ++out;
    }
    return size_t(out - destination);
}

void PrepareBatchVertices(const VertexData& vertices, uint8_t* destination, const Matrix4x4f& matrix,
                          uint32_t firstVertex, uint32_t vertexCount, uint32_t channelMask) {
    TransformVerticesSource source;
    bool multiStream = false;
    for (int channel = 0; channel < kVertexChannelCount; ++channel) {
        if ((channelMask & (1u << channel)) == 0) continue;
        const ChannelInfo& info = vertices.GetChannel(channel);
        const StreamInfo& stream = vertices.GetStream(info.stream);
        source.pointer[channel] = vertices.GetDataPtr() + stream.offset + size_t(firstVertex) * stream.stride + info.offset;
        source.stride[channel] = stream.stride;
        // One channel outside stream 0 is enough to select the multi-stream path.
        multiStream |= info.stream != 0;
    }
    TransformVertices(source, matrix, destination, vertexCount, multiStream);
}

void CopyBatchIndices(uint16_t* destination, uint32_t channelMask, const Matrix4x4f& matrix, uint8_t* vertices,
                      uint32_t vertexCount, const uint16_t* indices, size_t indexCount, int baseVertex) {
    TransformVerticesInPlace(matrix, vertices, GetChunkStride(channelMask), vertexCount,
                             (channelMask & kChannelMaskNormal) != 0, (channelMask & kChannelMaskTangent) != 0);
    if (baseVertex == 0) {
        std::memcpy(destination, indices, indexCount * sizeof(uint16_t));
        return;
    }
    for (size_t i = 0; i < indexCount; ++i) destination[i] = static_cast<uint16_t>(indices[i] + baseVertex);
}
