// Vertex buffers: the only way geometry reaches the GPU. A `VBO` is one mesh's vertex buffer with
// an optional index buffer; the `DynamicVBO` lends chunks of memory for geometry that is made anew
// for a single draw. The device creates both (`CreateVBO`, `GetDynamicVBO`).
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Platform/ListElement.h"

struct ChannelBindingSet;

enum { kMaxVertexStreams = 4, kVertexChannelCount = 6 };

// Vertex channel formats.
enum VertexChannelFormat : uint8_t {
    kChannelFormatFloat = 0, kChannelFormatFloat16 = 1, kChannelFormatColor = 2, kChannelFormatByte = 3
};

// One shader channel of the owner's vertex data; dimension 0 means the channel is absent.
struct ChannelInfo {
    uint8_t stream = 0;
    uint8_t offset = 0;
    uint8_t format = 0;
    uint8_t dimension = 0;
    bool IsValid() const { return dimension != 0; }
};

// One vertex stream: the channels it holds, where its first vertex starts and its stride.
struct StreamInfo {
    uint32_t channelMask = 0;
    uint32_t offset = 0;
    uint16_t frequency = 0;
    uint8_t stride = 0;
    uint8_t dividerOp = 0;
};

// What an owner submits: channels, streams and the vertex bytes (null gives storage of the right
// size without contents).
struct VertexSubmission {
    ChannelInfo channels[kVertexChannelCount];
    StreamInfo streams[kMaxVertexStreams];
    const uint8_t* buffer = nullptr;
    size_t bufferSize = 0;
    uint32_t vertexCount = 0;
};

struct IndexSubmission {
    const uint16_t* indices = nullptr;
    uint32_t count = 0;
    uint32_t topologyMask = 0;
};

struct LockedStream {
    void* data = nullptr;
    uint32_t channelMask = 0;
    uint32_t stride = 0;
    uint32_t vertexCount = 0;
};

enum StreamMode : uint8_t { kStreamModeStatic = 0, kStreamModeKept = 1, kStreamModeDynamic = 2 };

// The chunk's primitive mode; 1 and 2 take no indices, 6 draws exactly as 0.
enum ChunkPrimitiveMode {
    kChunkTriangles = 0, kChunkTriangleStrip = 1, kChunkQuads = 2, kChunkIndexedTriangleStrip = 3,
    kChunkLines = 4, kChunkPoints = 5, kChunkIndexedTriangles = 6
};

class VBO : public ListElement {
public:
    VBO() = default;
    virtual ~VBO();

    virtual void SubmitVertices(const VertexSubmission& data) = 0;
    virtual void SubmitIndices(const IndexSubmission& data) = 0;
    // Draws `indexCount` of the buffer's own indices from byte `firstIndexByte`; the vertex count only
    // feeds the statistics.
    virtual void DrawIndexed(const ChannelBindingSet& channels, size_t firstIndexByte, uint32_t indexCount,
                             int topology, uint32_t firstVertex, uint32_t vertexCount) = 0;
    // Draws the buffer's vertices with the caller's indices.
    virtual void DrawWithIndices(const ChannelBindingSet& channels, const uint16_t* indices, uint32_t indexCount,
                                 int topology, uint32_t vertexRangeBegin, uint32_t vertexRangeEnd,
                                 uint32_t drawVertexCount) = 0;
    virtual void RebuildGpuStorage() {}
    virtual bool LockStream(LockedStream& out, int stream) = 0;
    virtual void UnlockStream(int stream) = 0;
    virtual bool IsStreamLocked(int stream) const { return m_Locked[stream]; }
    virtual bool IsVertexStorageLost() const = 0;
    virtual bool IsIndexStorageLost() const { return false; }
    // True: drawing reads the owner's vertex data from system memory, so the owner keeps it.
    virtual bool ReadsOwnerVertices() const { return false; }
    // True: drawing reads the owner's index array, so the owner must not free it.
    virtual bool ReadsOwnerIndices() const { return false; }
    virtual void ReleaseSystemCopy() {}
    // The bytes of one stream as last submitted, when the buffer keeps them in system memory;
    // null otherwise.
    virtual const uint8_t* GetStreamCopy(int /*stream*/, size_t& bytes) const {
        bytes = 0;
        return nullptr;
    }
    // False: storage lost with the GL context comes back only from what the owner submits again,
    // so an owner that would free its data after uploading keeps it.
    virtual bool RestoresStorageAfterContextLoss() const { return true; }
    virtual void ReservedFlagHook(bool) {}
    virtual void SetStreamMode(int stream, StreamMode mode) { m_StreamModes[stream] = mode; }
    virtual void SetIndexDataDynamic(bool dynamic) { m_IndicesDynamic = dynamic; }
    virtual int GetHeldMemorySize() const = 0;
    // After a context loss: forget GL object names without deleting them.
    virtual void ForgetGpuNames() {}
    virtual void PrepareForStreamOutput() {}

    // True when one stream with channels has the mode.
    bool HasStreamWithMode(StreamMode mode) const;
    StreamMode GetStreamMode(int stream) const { return static_cast<StreamMode>(m_StreamModes[stream]); }
    const StreamInfo& GetStream(int stream) const { return m_Streams[stream]; }
    uint8_t& MeshFlags() { return m_MeshFlags; }

protected:
    StreamInfo m_Streams[kMaxVertexStreams];
    uint8_t m_StreamModes[kMaxVertexStreams] = {};
    bool m_Locked[kMaxVertexStreams] = {};
    uint8_t m_MeshFlags = 0;
    bool m_IndicesDynamic = false;
};

// The device's buffer for geometry made for one draw. Per use: BorrowChunk, write, ReturnChunk,
// DrawReturnedChunk; one chunk is lent at a time.
class DynamicVBO {
public:
    DynamicVBO() = default;
    virtual ~DynamicVBO() = default;
    DynamicVBO(const DynamicVBO&) = delete;
    DynamicVBO& operator=(const DynamicVBO&) = delete;

    // Quads are drawn through 16-bit indices: a quad chunk holds at most this many vertices.
    static constexpr uint32_t kMaxQuadVertices = 65520;

    // True: `outVertices` has room for maxVertices of the chunk layout and, for indexed modes with
    // maxIndices above 0, `outIndices` for maxIndices 16-bit indices. False: draw nothing.
    virtual bool BorrowChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int mode,
                             void** outVertices, void** outIndices) = 0;
    virtual void ReturnChunk(uint32_t actualVertices, uint32_t actualIndices) = 0;
    virtual void DrawReturnedChunk(const ChannelBindingSet& channels) = 0;
    virtual void RebuildGpuStorage() {}

    uint32_t GetChunkChannelMask() const { return m_LastChunkShaderChannelMask; }
    uint32_t GetChunkStride() const { return m_LastChunkStride; }
    uint32_t GetChunkVertexCount() const { return m_LastChunkVertices; }
    uint32_t GetChunkIndexCount() const { return m_LastChunkIndices; }
    bool IsChunkLent() const { return m_LendedChunk; }

protected:
    // False (logged) for a quad chunk of more than kMaxQuadVertices vertices.
    static bool QuadChunkFits(int mode, uint32_t maxVertices);

    uint32_t m_LastChunkShaderChannelMask = 0;
    uint32_t m_LastChunkStride = 0;
    uint32_t m_LastChunkVertices = 0;
    uint32_t m_LastChunkIndices = 0;
    uint32_t m_Reserved = 0;
    bool m_LendedChunk = false;
};

// Channel sizes in a chunk vertex (Vertex 12, Normal 12, Color 4, TexCoord0 8, TexCoord1 8, Tangent 16),
// their component counts and formats; channel 0 to 5.
int GetChunkChannelSize(int channel);
int GetChunkChannelDimension(int channel);
int GetChunkChannelFormat(int channel);
// Bytes of one chunk vertex holding the channels of the mask.
uint32_t GetChunkStride(uint32_t channelMask);
// Triangles (a b c, a c d) of min(destinationBytes / 12, quadCount) quads a b c d.
void FillQuadIndices(uint16_t* destination, size_t destinationBytes, const uint16_t* quads, size_t quadCount);
// The index table of quadCount consecutive quads: quad k's vertices 4k..4k+3 as (1 2 0, 2 3 0).
void FillConsecutiveQuadIndices(uint16_t* destination, uint32_t quadCount);
// Copies the stream's vertex count x stride bytes from the submission; nothing without vertex bytes.
void CopySubmissionStream(const VertexSubmission& data, void* destination, int stream);
