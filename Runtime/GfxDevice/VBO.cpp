/*
 * Holds what vertex buffer classes share: the layout figures of chunk vertices, index generation
 * for quads, and a bounds-checked copy of one submitted stream. Both quad fillers split four
 * vertices into two triangles with 16-bit indices, which is why QuadChunkFits limits quad chunks.
 */
#include "Runtime/GfxDevice/VBO.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kChunkChannelSizes[kVertexChannelCount] = {12, 12, 4, 8, 8, 16};
// Each size above is 4 times the count here; colour counts as one packed 4-byte component.
constexpr int kChunkChannelDimensions[kVertexChannelCount] = {3, 3, 1, 2, 2, 4};

bool IsChannel(int channel) { return channel >= 0 && channel < kVertexChannelCount; }

}}  // namespace ::ORVEX_FILE_ID

VBO::~VBO() { RemoveFromList(); }

bool VBO::HasStreamWithMode(StreamMode mode) const {
    // Unused streams must be skipped: their mode defaults to 0, which would pass for
    // kStreamModeStatic.
    for (int s = 0; s < kMaxVertexStreams; ++s)
        if (m_Streams[s].channelMask != 0 && m_StreamModes[s] == mode) return true;
    return false;
}

int GetChunkChannelSize(int channel) {
    using namespace ORVEX_FILE_ID;
    return IsChannel(channel) ? kChunkChannelSizes[channel] : 0;
}

int GetChunkChannelDimension(int channel) {
    using namespace ORVEX_FILE_ID;
    return IsChannel(channel) ? kChunkChannelDimensions[channel] : 0;
}

int GetChunkChannelFormat(int channel) { return channel == 2 ? kChannelFormatColor : kChannelFormatFloat; }

// Mask 5 (channels 0 and 2) gives 12 + 4 = 16. Bits above the last channel add nothing.
uint32_t GetChunkStride(uint32_t channelMask) {
    uint32_t stride = 0;
    for (int c = 0; c < kVertexChannelCount; ++c)
        if (channelMask & (1u << c)) stride += static_cast<uint32_t>(GetChunkChannelSize(c));
    return stride;
}

void FillQuadIndices(uint16_t* destination, size_t destinationBytes, const uint16_t* quads, size_t quadCount) {
    if (destination == nullptr || quads == nullptr) return;
    // A quad takes six 2-byte indices. A 30-byte destination gets 2 quads, and its last 6 bytes
    // stay untouched.
    const size_t count = std::min(destinationBytes / 12, quadCount);
    for (size_t q = 0; q < count; ++q) {
        const uint16_t* in = quads + 4 * q;
        uint16_t* out = destination + 6 * q;
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        out[3] = in[0];
        out[4] = in[2];
        out[5] = in[3];
    }
}

void FillConsecutiveQuadIndices(uint16_t* destination, uint32_t quadCount) {
    for (uint32_t k = 0; k < quadCount; ++k) {
        // Quad 1 becomes 5 6 4, 6 7 4. A full chunk of 65520 vertices is 16380 quads with top
        // index 65519; from quad 16384 on the cast would wrap to 0.
        const uint16_t v = static_cast<uint16_t>(4 * k);
        uint16_t* out = destination + 6 * k;
        out[0] = static_cast<uint16_t>(v + 1);
        out[1] = static_cast<uint16_t>(v + 2);
        out[2] = v;
        out[3] = static_cast<uint16_t>(v + 2);
        out[4] = static_cast<uint16_t>(v + 3);
        out[5] = v;
    }
}

void CopySubmissionStream(const VertexSubmission& data, void* destination, int stream) {
    if (data.buffer == nullptr || destination == nullptr || stream < 0 || stream >= kMaxVertexStreams) return;
    const StreamInfo& info = data.streams[stream];
    // Widened to 64 bits so that a large vertex count cannot wrap and slip past the check. 100
    // vertices of stride 24 at offset 16 need a bufferSize of at least 2416.
    const uint64_t bytes = (uint64_t)data.vertexCount * info.stride;
    // The submission's own byte size bounds what may be read.
    if ((uint64_t)info.offset + bytes > (uint64_t)data.bufferSize) {
        ErrorString(FormatString("Vertex stream %d does not fit its vertex data (%llu bytes at offset %u, %zu bytes)",
                                 stream, (unsigned long long)bytes, (unsigned)info.offset, (size_t)data.bufferSize));
        return;
    }
    // The destination's size is not known here; the caller must provide vertexCount x stride
    // bytes.
    std::memcpy(destination, data.buffer + info.offset, (size_t)bytes);
}

bool DynamicVBO::QuadChunkFits(int mode, uint32_t maxVertices) {
    // Exactly kMaxQuadVertices still passes, and other modes pass with any count.
    if (mode != kChunkQuads || maxVertices <= kMaxQuadVertices) return true;
    ErrorString(FormatString("A quad chunk holds at most %u vertices (%u asked)", (unsigned)kMaxQuadVertices,
                             (unsigned)maxVertices));
    return false;
}
