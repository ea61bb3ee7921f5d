/*
 * Lays out, stores, converts, serializes and transforms interleaved mesh vertices. UpdateStreams
 * computes the layout alone; Resize calls it, then reallocates the block or copies channels across
 * through CopyChannels. Reading goes through Transfer, where LayoutFromStored rebuilds the layout
 * by the same UpdateStreams before the block is allocated, so the layout has to be settled before
 * any bytes are placed. The free functions at the end work on raw strided pointers:
 * TransformVertices picks a vectorised kernel or the plain loop, and both write tightly packed
 * vertices in channel order.
 */
#include "Runtime/GfxDevice/VertexData.h"

#include <cmath>
#include <utility>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/VertexTransformKernels.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/TransferFunctions.h"

template <>
struct SerializeTraits<ChannelInfo> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "ChannelInfo"; }
    template <class TransferFunction>
    static void Transfer(ChannelInfo& data, TransferFunction& transfer) {
        // The order of these calls is the stored order of the fields. On reading, VertexData takes
        // only format and dimension from here; stream and offset are computed again by
        // UpdateStreams.
        transfer.Transfer(data.stream, "stream");
        transfer.Transfer(data.offset, "offset");
        transfer.Transfer(data.format, "format");
        transfer.Transfer(data.dimension, "dimension");
    }
};

template <>
struct SerializeTraits<StreamInfo> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 12;
    static const char* GetTypeString() { return "StreamInfo"; }
    template <class TransferFunction>
    static void Transfer(StreamInfo& data, TransferFunction& transfer) {
        // Of these fields only channelMask shapes the layout on reading. UpdateStreams resets each
        // StreamInfo and recomputes offset and stride, so stored values of the others are not
        // carried over.
        transfer.Transfer(data.channelMask, "channelMask");
        transfer.Transfer(data.offset, "offset");
        transfer.Transfer(data.stride, "stride");
        transfer.Transfer(data.dividerOp, "dividerOp");
        transfer.Transfer(data.frequency, "frequency");
    }
};

namespace { namespace ORVEX_FILE_ID {

// Spare bytes behind the vertex data. They are not counted in m_DataSize, so each allocation has
// to add them, and they are kept zeroed.
constexpr size_t kBlockPadding = 16;
constexpr int kBlockAlignment = 32;

constexpr StreamAssignment kSingleStream = {{kChannelMaskAll, 0, 0, 0}};
// The two masks are disjoint and together cover all six channels, so no channel is dropped or
// placed twice. The values touched by the transform go to stream 0, colour and texture coordinates
// to stream 1.
constexpr StreamAssignment kSplitStreams = {
    {kChannelMaskPosition | kChannelMaskNormal | kChannelMaskTangent,
     kChannelMaskColor | kChannelMaskTexCoord0 | kChannelMaskTexCoord1, 0, 0}};

// Rows follow VertexFormatTableKind and columns follow VertexChannel, so reordering either enum
// breaks the lookup. With all channels present a vertex takes 60, 40 and 32 bytes in the three
// rows; the full row is 12 + 12 + 4 + 8 + 8 + 16.
constexpr ChannelFormatDim kFormatTables[3][kVertexChannelCount] = {
    {{kChannelFormatFloat, 3}, {kChannelFormatFloat, 3}, {kChannelFormatColor, 1}, {kChannelFormatFloat, 2},
     {kChannelFormatFloat, 2}, {kChannelFormatFloat, 4}},
    {{kChannelFormatFloat, 3}, {kChannelFormatFloat16, 4}, {kChannelFormatColor, 1}, {kChannelFormatFloat16, 2},
     {kChannelFormatFloat16, 2}, {kChannelFormatFloat16, 4}},
    {{kChannelFormatFloat, 3}, {kChannelFormatByte, 4}, {kChannelFormatColor, 1}, {kChannelFormatFloat16, 2},
     {kChannelFormatFloat16, 2}, {kChannelFormatByte, 4}},
};

// A data size of 0 still requests the 16 padding bytes, so a layout without vertices gets a block
// too. The caller owns the result and frees it under kMemVertexData.
uint8_t* AllocateBlock(size_t dataSize) {
    uint8_t* block = static_cast<uint8_t*>(
        LabelledAlloc(dataSize + kBlockPadding, kMemVertexData, kBlockAlignment, __FILE__, __LINE__));
    std::memset(block, 0, dataSize + kBlockPadding);
    return block;
}

// Widens a 16-bit half to a 32-bit float by moving its bits: the sign goes up 16 places, the
// mantissa 13, and the exponent changes bias from 15 to 127. Each half value has an exact float
// counterpart.
float HalfToFloat(uint16_t half) {
    const uint32_t sign = uint32_t(half & 0x8000u) << 16;
    const uint32_t exponent = (half >> 10) & 0x1Fu;
    const uint32_t mantissa = half & 0x3FFu;
    uint32_t bits;
    if (exponent == 0 && mantissa == 0) {
        bits = sign;
    } else if (exponent == 31) {
        // Infinity and NaN keep an all-ones exponent; the mantissa is carried along so that a NaN
        // does not turn into infinity.
        bits = sign | 0x7F800000u | (mantissa << 13);
    } else if (exponent == 0) {
        // Subnormal: the mantissa under the exponent of 2^-14, minus 2^-14.
        float value;
        const uint32_t scaled = (uint32_t(127 - 14) << 23) | (mantissa << 13);
        std::memcpy(&value, &scaled, 4);
        // For half 0x0001 the scaled value is 2^-14 × (1 + 2^-10), and the subtraction leaves
        // 2^-24, its exact value. The sign is added afterwards because the subtraction works on
        // the magnitude.
        value -= 0.000061035156f;
        std::memcpy(&bits, &value, 4);
        bits |= sign;
    } else {
        // For half 0x3C00 the exponent 15 becomes 15 + 127 - 15 = 127 with a zero mantissa, which
        // is 1.0.
        bits = sign | ((exponent + 127 - 15) << 23) | (mantissa << 13);
    }
    float result;
    std::memcpy(&result, &bits, 4);
    return result;
}

// Writes 32-bit floats whatever the destination format says, so CopyChannels calls it only for
// float destinations and for half or byte sources. Components the source lacks are written as 0;
// surplus source components are dropped.
void ConvertChannel(uint32_t vertexCount, const ChannelInfo& from, const uint8_t* source, size_t sourceStride,
                    const ChannelInfo& to, uint8_t* dest, size_t destStride) {
    const int common = std::min<int>(from.dimension, to.dimension);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const uint8_t* in = source + v * sourceStride;
        uint8_t* out = dest + v * destStride;
        for (int c = 0; c < to.dimension; ++c) {
            float value = 0.0f;
            if (c < common) {
                if (from.format == kChannelFormatFloat16) {
                    uint16_t half;
                    std::memcpy(&half, in + c * 2, 2);
                    value = HalfToFloat(half);
                } else {
                    // Maps an unsigned byte onto -1 to 1: 0 gives -1, 255 gives 1, and 128 gives
                    // about 0.004, so no byte gives exactly 0.
                    value = float(in[c]) / 255.0f * 2.0f - 1.0f;
                }
            }
            std::memcpy(out + c * 4, &value, 4);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

const StreamAssignment& GetSingleStreamAssignment() { return ORVEX_FILE_ID::kSingleStream; }
const StreamAssignment& GetSplitStreamAssignment() { return ORVEX_FILE_ID::kSplitStreams; }

// The kind indexes the table without a range check, so it has to be one of the three enumerators.
const ChannelFormatDim* GetVertexFormatTable(VertexFormatTableKind kind) {
    return ORVEX_FILE_ID::kFormatTables[kind];
}

int GetChannelFormatSize(int format) {
    switch (format) {
        case kChannelFormatFloat: return 4;
        case kChannelFormatFloat16: return 2;
        // A colour counts as one component of four bytes, which is why the format tables give it
        // dimension 1.
        case kChannelFormatColor: return 4;
        case kChannelFormatByte: return 1;
        // LayoutFromStored relies on this 0 to refuse unknown formats in stored data.
        default: return 0;
    }
}

// Leaves m_Data alone, so the caller has to deal with the block: Resize frees it right after the
// failed layout, while Transfer has freed it before reading one.
void VertexData::ClearLayout() {
    for (ChannelInfo& channel : m_Channels) channel = ChannelInfo();
    for (StreamInfo& stream : m_Streams) stream = StreamInfo();
    m_CurrentChannels = 0;
    m_VertexCount = 0;
    m_VertexSize = 0;
    m_DataSize = 0;
}

// Packs each stream's channels in ascending channel order and starts each used stream on a 16-byte
// boundary. With 11 vertices, all channels in full formats and the split assignment, stream 0 has
// stride 40 and 440 bytes; stream 1 starts at 448 with stride 20, so m_DataSize is 668 and
// m_VertexSize 60.
bool VertexData::UpdateStreams(uint32_t channels, uint32_t vertexCount, const StreamAssignment& streams,
                               const ChannelFormatDim formats[kVertexChannelCount]) {
    m_CurrentChannels = 0;
    m_VertexCount = vertexCount;
    m_VertexSize = 0;
    uint64_t offset = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        StreamInfo& stream = m_Streams[s];
        stream = StreamInfo();
        stream.channelMask = channels & streams.masks[s];
        if (stream.channelMask == 0) continue;
        // Built up from the streams rather than copied from the argument, so a requested channel
        // that no stream takes is not marked as present.
        m_CurrentChannels |= stream.channelMask;
        uint32_t stride = 0;
        for (int c = 0; c < kVertexChannelCount; ++c) {
            if ((stream.channelMask & (1u << c)) == 0) continue;
            // Stops before an offset above 255 is cut down to 8 bits in ChannelInfo. The check
            // after the loop then rejects the layout.
            if (stride > 255) break;
            m_Channels[c] = {uint8_t(s), uint8_t(stride), formats[c].format, formats[c].dimension};
            stride += uint32_t(GetChannelFormatSize(formats[c].format)) * formats[c].dimension;
        }
        offset = (offset + 15) & ~uint64_t(15);
        // The offset is tested while still 64 bits wide; after the cast below, an overflow would
        // look like a valid small offset.
        if (stride > 255 || offset > 0xFFFFFFFFull) {
            ClearLayout();
            return false;
        }
        stream.stride = uint8_t(stride);
        stream.offset = uint32_t(offset);
        m_VertexSize += stride;
        offset += uint64_t(vertexCount) * stride;
    }
    for (int c = 0; c < kVertexChannelCount; ++c) {
        // Clears entries left from the previous layout, since a dimension of 0 is how the
        // accessors recognise an absent channel.
        if ((m_CurrentChannels & (1u << c)) == 0) m_Channels[c] = ChannelInfo();
    }
    // Leaves room for the padding, so that the size of the whole allocation also fits 32 bits.
    if (offset > 0xFFFFFFFFull - ORVEX_FILE_ID::kBlockPadding) {
        ClearLayout();
        return false;
    }
    m_DataSize = uint32_t(offset);
    return true;
}

// On failure the old block is freed and the layout is empty, so the earlier vertices are lost. On
// success the block may have moved, and pointers and iterators taken before the call must not be
// used again.
bool VertexData::Resize(uint32_t vertexCount, uint32_t channels, const StreamAssignment& streams,
                        const ChannelFormatDim formats[kVertexChannelCount]) {
    using namespace ORVEX_FILE_ID;
    ChannelInfo oldChannels[kVertexChannelCount];
    StreamInfo oldStreams[kMaxVertexStreams];
    // UpdateStreams overwrites the members in place, so the old layout has to be saved first for
    // the comparison and for the copy.
    std::memcpy(oldChannels, m_Channels, sizeof(m_Channels));
    std::memcpy(oldStreams, m_Streams, sizeof(m_Streams));
    const uint32_t oldMask = m_CurrentChannels;
    const uint32_t oldCount = m_VertexCount;
    const uint32_t oldSize = m_DataSize;
    uint8_t* oldData = m_Data;

    if (!UpdateStreams(channels, vertexCount, streams, formats)) {
        ErrorString(FormatString("Vertex layout of %u vertices does not fit its 8-bit strides or 32-bit size",
                                 vertexCount));
        Deallocate();
        return false;
    }
    // Equal offsets and strides mean the old bytes can stay where they are. This is the usual case
    // for one stream, whose offset is 0 for any vertex count; with two streams, going from 10 to
    // 11 vertices of stride 40 moves the second from 400 to 448 and leads to the copy.
    const bool sameLayout = std::memcmp(oldChannels, m_Channels, sizeof(m_Channels)) == 0 &&
                            std::memcmp(oldStreams, m_Streams, sizeof(m_Streams)) == 0;
    if (oldData != nullptr && sameLayout) {
        m_Data = static_cast<uint8_t*>(LabelledRealloc(oldData, size_t(m_DataSize) + kBlockPadding, kBlockAlignment,
                                                       kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
        if (m_DataSize > oldSize) std::memset(m_Data + oldSize, 0, m_DataSize - oldSize);
        // After shrinking, these bytes still hold old vertices; after growing, they are fresh
        // memory. Both cases need the zeroing.
        std::memset(m_Data + m_DataSize, 0, kBlockPadding);
        return true;
    }
    m_Data = AllocateBlock(m_DataSize);
    if (oldData != nullptr) {
        // Copies only channels present on both sides and only as many vertices as both layouts
        // hold. What is left out keeps the zeros from AllocateBlock.
        CopyChannels(std::min(oldCount, vertexCount), oldMask & m_CurrentChannels, oldChannels, oldStreams, oldData,
                     m_Channels, m_Streams, m_Data);
        LabelledFree(oldData, kMemVertexData);
    }
    return true;
}

// Handles one channel at a time, so source and destination may differ in streams, offsets and
// strides. The two blocks must not overlap, because elements are moved with memcpy.
void VertexData::CopyChannels(uint32_t vertexCount, uint32_t channels, const ChannelInfo* sourceChannels,
                              const StreamInfo* sourceStreams, const uint8_t* source, const ChannelInfo* destChannels,
                              const StreamInfo* destStreams, uint8_t* dest) {
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if ((channels & (1u << c)) == 0) continue;
        const ChannelInfo& from = sourceChannels[c];
        const ChannelInfo& to = destChannels[c];
        if (from.dimension == 0 || to.dimension == 0) continue;
        const StreamInfo& fromStream = sourceStreams[from.stream];
        const StreamInfo& toStream = destStreams[to.stream];
        const uint8_t* in = source + fromStream.offset + from.offset;
        uint8_t* out = dest + toStream.offset + to.offset;
        if (from.format == to.format) {
            // Never past the destination element, should the dimensions differ.
            const size_t bytes = size_t(GetChannelFormatSize(from.format)) * std::min(from.dimension, to.dimension);
            for (uint32_t v = 0; v < vertexCount; ++v)
                std::memcpy(out + size_t(v) * toStream.stride, in + size_t(v) * fromStream.stride, bytes);
        } else if (to.format == kChannelFormatFloat &&
                   (from.format == kChannelFormatFloat16 || from.format == kChannelFormatByte)) {
            ORVEX_FILE_ID::ConvertChannel(vertexCount, from, in, fromStream.stride, to, out, toStream.stride);
        } else {
            // Reached by any other format pair, such as float to half. The destination channel is
            // not written, so after Resize it holds zeros.
            ErrorString("Unsupported conversion of vertex formats");
        }
    }
}

uint8_t* VertexData::GetChannelEnd(int channel) const {
    const ChannelInfo& info = m_Channels[channel];
    if (info.dimension == 0 || m_Data == nullptr) return nullptr;
    const StreamInfo& stream = m_Streams[info.stream];
    // This is where element m_VertexCount would start, so a loop stepping by the stride from the
    // channel's first element meets it exactly. In an interleaved stream it lies beyond the last
    // element's own bytes.
    return m_Data + stream.offset + info.offset + size_t(m_VertexCount) * stream.stride;
}

void VertexData::GetStreamMasks(StreamAssignment& out) const {
    for (int s = 0; s < kMaxVertexStreams; ++s) out.masks[s] = m_Streams[s].channelMask;
}

void VertexData::GetChannelFormats(ChannelFormatDim out[kVertexChannelCount]) const {
    for (int c = 0; c < kVertexChannelCount; ++c) out[c] = {m_Channels[c].format, m_Channels[c].dimension};
}

// Tests for a subset, not equality: a stream may hold fewer channels than its mask allows, and an
// empty layout fits any assignment.
bool VertexData::StreamsFit(const StreamAssignment& streams) const {
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        if ((m_Streams[s].channelMask & ~streams.masks[s]) != 0) return false;
    }
    return true;
}

bool VertexData::FormatsMatch(const ChannelFormatDim formats[kVertexChannelCount]) const {
    for (int c = 0; c < kVertexChannelCount; ++c) {
        // Absent channels are skipped, so their table entries do not have to match the zeroed
        // format and dimension.
        if (!HasChannel(c)) continue;
        if (m_Channels[c].format != formats[c].format || m_Channels[c].dimension != formats[c].dimension) return false;
    }
    return true;
}

// Exchanges ownership of the blocks without copying vertices. A member added to the class has to
// be added here too, or the two objects would end up with mixed state.
void VertexData::Swap(VertexData& other) {
    for (int c = 0; c < kVertexChannelCount; ++c) std::swap(m_Channels[c], other.m_Channels[c]);
    for (int s = 0; s < kMaxVertexStreams; ++s) std::swap(m_Streams[s], other.m_Streams[s]);
    std::swap(m_VertexSize, other.m_VertexSize);
    std::swap(m_Data, other.m_Data);
    std::swap(m_CurrentChannels, other.m_CurrentChannels);
    std::swap(m_VertexCount, other.m_VertexCount);
    std::swap(m_DataSize, other.m_DataSize);
    std::swap(m_ReadError, other.m_ReadError);
}

void VertexData::Deallocate() {
    if (m_Data != nullptr) LabelledFree(m_Data, kMemVertexData);
    // Lets Deallocate run again, as the destructor does, without a double free. m_DataSize keeps
    // its value, so code that needs the bytes has to test the pointer.
    m_Data = nullptr;
}

// Expects m_VertexCount to be read already. On refusal the members may be partly old or partly
// read, and Transfer clears them.
const char* VertexData::LayoutFromStored(uint32_t storedChannels, const ChannelInfo* channels, size_t channelCount,
                                         const StreamInfo* streams, size_t streamCount) {
    ChannelFormatDim formats[kVertexChannelCount];
    // An array of unexpected length is not read at all, so the formats stay at dimension 0 and any
    // used channel is refused below.
    for (int c = 0; c < kVertexChannelCount && channelCount == kVertexChannelCount; ++c)
        formats[c] = {channels[c].format, channels[c].dimension};
    StreamAssignment assignment;
    uint32_t used = 0;
    // With an unexpected stream count no mask is taken, used stays 0, and the layout falls back to
    // the channel mask alone.
    for (size_t s = 0; s < kMaxVertexStreams && streamCount == kMaxVertexStreams; ++s) {
        const uint32_t mask = streams[s].channelMask;
        if ((mask & ~kChannelMaskAll) != 0) return "a vertex stream names channels that do not exist";
        // UpdateStreams would otherwise count the channel in both strides while its ChannelInfo
        // kept only the later place.
        if ((mask & used) != 0) return "a vertex channel lies in two streams";
        used |= mask;
        assignment.masks[s] = mask;
    }
    if (used != 0) {
        for (int c = 0; c < kVertexChannelCount; ++c) {
            if ((used & (1u << c)) == 0) continue;
            if (formats[c].dimension == 0 || GetChannelFormatSize(formats[c].format) == 0)
                return "a vertex channel of a stream has no valid format or dimension";
        }
        if (!UpdateStreams(used, m_VertexCount, assignment, formats))
            return "a vertex stream's stride passes 255 bytes or the vertex data pass 4 GB";
        return nullptr;
    }
    // Written before streams existed: one stream of full formats.
    if ((storedChannels & ~kChannelMaskAll) != 0) return "the vertex channel mask names channels that do not exist";
    if (!UpdateStreams(storedChannels, m_VertexCount, ORVEX_FILE_ID::kSingleStream,
                       ORVEX_FILE_ID::kFormatTables[kVertexFormatsFull]))
        return "the vertex data pass 4 GB";
    return nullptr;
}

template <class TransferFunction>
void VertexData::Transfer(TransferFunction& transfer) {
    TRANSFER(m_CurrentChannels);
    TRANSFER(m_VertexCount);
    // Passing the fixed arrays through dynamic ones lets a read deliver any stored length, which
    // LayoutFromStored then checks.
    dynamic_array<ChannelInfo> channels(kMemTempAlloc);
    dynamic_array<StreamInfo> streams(kMemTempAlloc);
    if (!transfer.IsReading()) {
        channels.assign(m_Channels, m_Channels + kVertexChannelCount);
        streams.assign(m_Streams, m_Streams + kMaxVertexStreams);
    }
    transfer.Transfer(channels, "m_Channels");
    transfer.Transfer(streams, "m_Streams");

    if constexpr (TransferFunction::IsReading()) {
        const uint32_t storedChannels = m_CurrentChannels;
        // The old block goes first because the new layout overwrites m_DataSize, after which the
        // members would no longer describe it.
        Deallocate();
        m_ReadError = LayoutFromStored(storedChannels, channels.data(), channels.size(), streams.data(), streams.size());
        uint32_t stored = 0;
        transfer.TransferByteBlockCount(stored, "m_DataSize");
        // The byte count is compared with the computed size before anything is allocated, so the
        // stored count cannot run past the new block.
        if (m_ReadError == nullptr && stored != m_DataSize) m_ReadError = "the stored vertex bytes do not match the layout";
        if (m_ReadError != nullptr) {
            // The count and values calls stay paired on the refused path too, here with no
            // destination.
            transfer.TransferByteBlockValues(stored, nullptr);
            ClearLayout();
            return;
        }
        m_Data = ORVEX_FILE_ID::AllocateBlock(m_DataSize);
        transfer.TransferByteBlockValues(stored, m_Data);
    } else {
        // A layout whose block was freed is written with a byte count of 0, since there are no
        // bytes to take.
        uint32_t size = m_Data != nullptr ? m_DataSize : 0;
        transfer.TransferByteBlockCount(size, "m_DataSize");
        transfer.TransferByteBlockValues(size, m_Data);
    }
}

// The template's body is visible only in this source file, so a further transfer type needs its
// own line here to link.
template void VertexData::Transfer(BinaryWriteTransfer&);
template void VertexData::Transfer(BinaryReadTransfer&);
template void VertexData::Transfer(ReferenceRemapTransfer&);
template void VertexData::Transfer(TypeTreeTransfer&);

namespace { namespace ORVEX_FILE_ID {

// Normals and tangents go through the 3x3 part over its first column's length (uniform scale
// assumed), applied as a factor after the 3x3 product.
float NormalScaleOf(const Matrix4x4f& matrix) {
    const float length = Magnitude(Vector3f(matrix.Get(0, 0), matrix.Get(1, 0), matrix.Get(2, 0)));
    // A uniform scale of 2 gives 0.5, so a direction stretched by the 3x3 part returns to its
    // input length. A column of nearly zero length gives 1 instead of a division by zero.
    return length > 1e-6f ? 1.0f / length : 1.0f;
}

Vector3f Read3(const uint8_t* p) {
    Vector3f v;
    std::memcpy(&v, p, 12);
    return v;
}

// Reads each present channel in its full format, so pointers to half or byte data would be
// misread. The output advances only for present channels: position and colour alone give 16 bytes
// per vertex.
void TransformVerticesGeneric(const TransformVerticesSource& source, const Matrix4x4f& matrix, float normalScale,
                              uint8_t* destination, uint32_t vertexCount) {
    uint8_t* out = destination;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        for (int c = 0; c < kVertexChannelCount; ++c) {
            const uint8_t* in = source.pointer[c];
            if (in == nullptr) continue;
            in += size_t(v) * source.stride[c];
            switch (c) {
                case kChannelPosition: {
                    const Vector3f p = matrix.MultiplyPoint3(Read3(in));
                    std::memcpy(out, &p, 12);
                    out += 12;
                    break;
                }
                case kChannelNormal: {
                    const Vector3f n = matrix.MultiplyVector3(Read3(in)) * normalScale;
                    std::memcpy(out, &n, 12);
                    out += 12;
                    break;
                }
                case kChannelColor:
                    std::memcpy(out, in, 4);
                    out += 4;
                    break;
                case kChannelTexCoord0:
                case kChannelTexCoord1:
                    std::memcpy(out, in, 8);
                    out += 8;
                    break;
                default: {
                    const Vector3f t = matrix.MultiplyVector3(Read3(in)) * normalScale;
                    std::memcpy(out, &t, 12);
                    // The fourth tangent component is not part of the direction and is copied
                    // unchanged.
                    std::memcpy(out + 12, in + 12, 4);
                    out += 16;
                    break;
                }
            }
        }
    }
}

// The vectorised kernel's layout: one stride for every channel, the normal right after the
// position, colour and texture coordinates back to back, tangents only with normals.
struct VectorisedPlan {
    int group = 0;
    int extraWords = 0;
    const uint8_t* extraSource = nullptr;
};

bool PlanVectorised(const TransformVerticesSource& source, VectorisedPlan& plan) {
    const uint8_t* position = source.pointer[kChannelPosition];
    if (position == nullptr) return false;
    const size_t stride = source.stride[kChannelPosition];
    for (int c = 0; c < kVertexChannelCount; ++c)
        if (source.pointer[c] != nullptr && source.stride[c] != stride) return false;
    const uint8_t* normal = source.pointer[kChannelNormal];
    const uint8_t* tangent = source.pointer[kChannelTangent];
    if (normal != nullptr && normal != position + 12) return false;
    if (tangent != nullptr && normal == nullptr) return false;
    plan.group = tangent != nullptr ? 2 : normal != nullptr ? 1 : 0;
    const uint8_t* next = nullptr;
    for (int c = kChannelColor; c <= kChannelTexCoord1; ++c) {
        const uint8_t* extra = source.pointer[c];
        if (extra == nullptr) continue;
        if (plan.extraSource == nullptr) plan.extraSource = extra;
        else if (extra != next) return false;
        const int words = c == kChannelColor ? 1 : 2;
        plan.extraWords += words;
        next = extra + 4 * words;
    }
    return true;
}

// The stride here is that of the packed output, not of the source, and only the three floats at
// the offset are changed.
void ScaleDirections(uint8_t* vertices, size_t stride, size_t offset, uint32_t vertexCount, float scale) {
    for (uint32_t v = 0; v < vertexCount; ++v) {
        uint8_t* at = vertices + v * stride + offset;
        const Vector3f d = Read3(at) * scale;
        std::memcpy(at, &d, 12);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void TransformVertices(const TransformVerticesSource& source, const Matrix4x4f& matrix, uint8_t* destination,
                       uint32_t vertexCount, bool generic) {
    using namespace ORVEX_FILE_ID;
    const float normalScale = NormalScaleOf(matrix);
    VectorisedPlan plan;
    if (generic || !PlanVectorised(source, plan)) {
        TransformVerticesGeneric(source, matrix, normalScale, destination, vertexCount);
        return;
    }
    const uint8_t* position = source.pointer[kChannelPosition];
    const int stride = int(source.stride[kChannelPosition]);
    // The table is laid out in rows by group, one column for each number of extra words from 0 up.
    // Position, normal, colour and one texture coordinate select group 1 and column 3.
    TransformVerticesNEONTable[plan.group * (kTransformVerticesMaxExtraWords + 1) + plan.extraWords](
        position, position + size_t(vertexCount) * size_t(stride), plan.extraSource, &matrix, destination, stride,
        source.pointer[kChannelTangent]);
    // Without normals there is no direction to correct, and a factor of exactly 1 would change
    // nothing.
    if (plan.group == 0 || normalScale == 1.0f) return;
    // The kernels move directions by the plain 3x3 part; the factor follows as in the generic routine.
    const size_t written = 12 + 12 + 4 * size_t(plan.extraWords) + (plan.group == 2 ? 16 : 0);
    ScaleDirections(destination, written, 12, vertexCount, normalScale);
    if (plan.group == 2) ScaleDirections(destination, written, 24 + 4 * size_t(plan.extraWords), vertexCount, normalScale);
}

void TransformVerticesInPlace(const Matrix4x4f& matrix, uint8_t* vertices, uint32_t stride, uint32_t vertexCount,
                              bool normals, bool tangents) {
    const float normalScale = ORVEX_FILE_ID::NormalScaleOf(matrix);
    // The tangent is the last channel and takes 16 bytes, so its place follows from the stride: 44
    // in a full vertex of 60, or 12 with only a position before it. The value is meaningful only
    // when tangents is set.
    const int tangentOffset = int(stride) - 16;
    if (normals && tangents)
        TransformStridedPointsNormalsTangents(&matrix, normalScale, vertices, int(stride), int(vertexCount), 12,
                                              tangentOffset);
    else if (normals || tangents)
        TransformStridedPointsNormals(&matrix, normalScale, vertices, int(stride), int(vertexCount),
                                      normals ? 12 : tangentOffset);
    else
        TransformStridedPoints(&matrix, vertices, int(stride), int(vertexCount));
}

// Offsets inside the stream need no test, because UpdateStreams packs channels in ascending order
// and equal masks with equal formats therefore give equal offsets.
bool IsStreamZeroInChunkLayout(const VertexData& vertices, uint32_t channelMask) {
    if ((channelMask & kChannelMaskPosition) == 0 || vertices.GetStream(0).channelMask != channelMask) return false;
    const ChannelFormatDim* full = GetVertexFormatTable(kVertexFormatsFull);
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if ((channelMask & (1u << c)) == 0) continue;
        const ChannelInfo& info = vertices.GetChannel(c);
        if (info.format != full[c].format || info.dimension != full[c].dimension) return false;
    }
    return vertices.GetStream(0).offset == 0;
}
