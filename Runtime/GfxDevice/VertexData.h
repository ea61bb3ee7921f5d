// The vertices of one mesh: up to six channels interleaved into at most four streams inside one
// block, with the layout that says where every channel lives. Channels are read and written
// through strided iterators; the block is 32-byte aligned with 16 spare bytes at its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Runtime/GfxDevice/VBO.h"

class Matrix4x4f;

enum VertexChannel {
    kChannelPosition = 0,
    kChannelNormal = 1,
    kChannelColor = 2,
    kChannelTexCoord0 = 3,
    kChannelTexCoord1 = 4,
    kChannelTangent = 5
};

enum : uint32_t {
    kChannelMaskPosition = 1u << kChannelPosition,
    kChannelMaskNormal = 1u << kChannelNormal,
    kChannelMaskColor = 1u << kChannelColor,
    kChannelMaskTexCoord0 = 1u << kChannelTexCoord0,
    kChannelMaskTexCoord1 = 1u << kChannelTexCoord1,
    kChannelMaskTangent = 1u << kChannelTangent,
    kChannelMaskAll = 0x3F
};

using ChannelFormat = VertexChannelFormat;

// The format and component count of one channel.
struct ChannelFormatDim {
    uint8_t format = 0;
    uint8_t dimension = 0;
};

// Four channel masks, one per stream.
struct StreamAssignment {
    uint32_t masks[kMaxVertexStreams] = {};
};

// Which standard format table a layout uses.
enum VertexFormatTableKind { kVertexFormatsFull = 0, kVertexFormatsCompact = 1, kVertexFormatsCompactBytes = 2 };

const StreamAssignment& GetSingleStreamAssignment();
const StreamAssignment& GetSplitStreamAssignment();
// Six (format, dimension) pairs in channel order.
const ChannelFormatDim* GetVertexFormatTable(VertexFormatTableKind kind);

// Bytes per component of a format; 0 for a value that names no format.
int GetChannelFormatSize(int format);

// Walks one channel: element i lies at pointer + i × stride. Elements may be unaligned, so they
// are read and written by copy.
template <class T>
struct StrideIterator {
    uint8_t* pointer = nullptr;
    size_t stride = 0;

    T Get(size_t i) const {
        T value;
        std::memcpy(&value, pointer + i * stride, sizeof(T));
        return value;
    }
    void Set(size_t i, const T& value) const { std::memcpy(pointer + i * stride, &value, sizeof(T)); }
    uint8_t* At(size_t i) const { return pointer + i * stride; }
};

class VertexData {
public:
    VertexData() = default;
    ~VertexData() { Deallocate(); }
    VertexData(const VertexData&) = delete;
    VertexData& operator=(const VertexData&) = delete;

    static const char* GetTypeString() { return "VertexData"; }

    // Computes the layout for the channels of `channels` that the streams take; the block is not
    // touched. False, with an empty layout, when a stride would pass 255 bytes or the data would
    // pass 4 GB.
    bool UpdateStreams(uint32_t channels, uint32_t vertexCount, const StreamAssignment& streams,
                       const ChannelFormatDim formats[kVertexChannelCount]);
    // Lays out anew and moves the data: channels present before and after keep their values for
    // the smaller vertex count; everything else starts zero.
    bool Resize(uint32_t vertexCount, uint32_t channels, const StreamAssignment& streams,
                const ChannelFormatDim formats[kVertexChannelCount]);
    // Copies (and widens) the channels of the mask from one layout to another.
    static void CopyChannels(uint32_t vertexCount, uint32_t channels, const ChannelInfo* sourceChannels,
                             const StreamInfo* sourceStreams, const uint8_t* source, const ChannelInfo* destChannels,
                             const StreamInfo* destStreams, uint8_t* dest);

    template <class T>
    StrideIterator<T> GetChannelStrideIterator(int channel) const {
        const ChannelInfo& info = m_Channels[channel];
        if (info.dimension == 0 || m_Data == nullptr) return {};
        const StreamInfo& stream = m_Streams[info.stream];
        return {m_Data + stream.offset + info.offset, stream.stride};
    }
    // The first byte past the channel's last element; null when absent.
    uint8_t* GetChannelEnd(int channel) const;

    void GetStreamMasks(StreamAssignment& out) const;
    void GetChannelFormats(ChannelFormatDim out[kVertexChannelCount]) const;
    bool StreamsFit(const StreamAssignment& streams) const;
    bool FormatsMatch(const ChannelFormatDim formats[kVertexChannelCount]) const;
    void Swap(VertexData& other);
    // Frees the block; the layout stays.
    void Deallocate();

    const ChannelInfo& GetChannel(int channel) const { return m_Channels[channel]; }
    const StreamInfo& GetStream(int stream) const { return m_Streams[stream]; }
    const ChannelInfo* GetChannels() const { return m_Channels; }
    const StreamInfo* GetStreams() const { return m_Streams; }
    uint32_t GetChannelMask() const { return m_CurrentChannels; }
    bool HasChannel(int channel) const { return (m_CurrentChannels >> channel) & 1u; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    uint32_t GetVertexSize() const { return m_VertexSize; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint8_t* GetDataPtr() const { return m_Data; }

    // Why the last read refused the stored layout (null when it was accepted); a refused read
    // leaves no channels.
    const char* GetReadError() const { return m_ReadError; }

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void ClearLayout();
    // Reading: checks the stored layout and lays out from it; null, or why it is refused.
    const char* LayoutFromStored(uint32_t storedChannels, const ChannelInfo* channels, size_t channelCount,
                                 const StreamInfo* streams, size_t streamCount);

    ChannelInfo m_Channels[kVertexChannelCount];
    StreamInfo m_Streams[kMaxVertexStreams];
    uint32_t m_VertexSize = 0;
    uint8_t* m_Data = nullptr;
    uint32_t m_CurrentChannels = 0;
    uint32_t m_VertexCount = 0;
    uint32_t m_DataSize = 0;
    const char* m_ReadError = nullptr;
};

// Per-channel source of the vertex transform: null pointer = absent.
struct TransformVerticesSource {
    const uint8_t* pointer[kVertexChannelCount] = {};
    size_t stride[kVertexChannelCount] = {};
};

// Writes the vertices interleaved in channel order (the chunk layout), positions as points,
// normals and tangent xyz by the matrix's 3×3 part over its first column's length. Common
// channel sets lying in one stream go through the vectorised kernels; `generic` asks for the
// plain routine. Both give the same bytes.
void TransformVertices(const TransformVerticesSource& source, const Matrix4x4f& matrix, uint8_t* destination,
                       uint32_t vertexCount, bool generic = false);
// The same transform in place over vertices already in the chunk layout, which starts with the
// position and ends with the tangent.
void TransformVerticesInPlace(const Matrix4x4f& matrix, uint8_t* vertices, uint32_t stride, uint32_t vertexCount,
                              bool normals, bool tangents);
// Stream 0 holds exactly the channels of the mask, positions among them, in their full formats
// from its first byte: its bytes are a chunk's.
bool IsStreamZeroInChunkLayout(const VertexData& vertices, uint32_t channelMask);
