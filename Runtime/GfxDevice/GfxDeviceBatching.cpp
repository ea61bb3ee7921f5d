// The device's two kinds of draw batching. Shared-buffer batches draw ranges of one vertex buffer
// with indices staged here; chunk batches copy their meshes, moved into world space, into one chunk
// of the dynamic buffer. One batch of either kind is open at a time: the state is process-wide.
#include <algorithm>
#include <chrono>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/BatchGeometry.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/VertexData.h"

namespace { namespace ORVEX_FILE_ID {

// 98304 bytes hold 49152 two-byte indices, exactly what GetSharedBufferBatchIndexLimit returns.
// The two have to change together, since that limit is the only bound checked before indices are
// staged.
constexpr size_t kStagingBytes = 98304;
constexpr size_t kStagingAlignment = 32;
// Chunk vertices hold these source channels at most.
constexpr int kChunkSourceChannels = 6;

// Running totals of the open batch. indexCount is also the position where the next indices are
// written, and in a chunk batch vertexCount is the slot of the next vertex. minVertex starts at
// the largest value so that the first mesh replaces it; only shared-buffer batches update the
// vertex range, and its maxVertex is one past the last vertex.
struct BatchState {
    ChannelBindingSet channels;
    int primitive = kPrimitiveTriangles;
    uint32_t indexCount = 0;
    uint32_t vertexCount = 0;
    uint32_t meshCount = 0;
    uint32_t minVertex = UINT32_MAX;
    uint32_t maxVertex = 0;
    int64_t startTicks = 0;
};

enum OpenBatch { kNoBatch, kSharedBufferBatch, kChunkBatch };

// Guards both states below: the Add and End methods check it for their own kind before they touch
// a batch.
OpenBatch s_Open = kNoBatch;
BatchState s_Shared;
uint16_t* s_Staging = nullptr;

BatchState s_Chunk;
// The layout and limits are fixed by BeginChunkBatch for the whole batch. The two pointers further
// down are borrowed from the dynamic buffer and are not freed here.
uint32_t s_ChunkMask = 0;
uint32_t s_ChunkStride = 0;
uint32_t s_ChunkMaxVertices = 0;
uint32_t s_ChunkMaxIndices = 0;
uint8_t* s_ChunkVertices = nullptr;
uint16_t* s_ChunkIndices = nullptr;

// A steady clock in nanoseconds, so a change of the system time cannot distort the batch time.
int64_t NowTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsStrip(int primitive) { return primitive == kPrimitiveTriangleStripDeprecated; }

// Quads go out as triangles.
int DrawnPrimitive(int primitive) { return primitive == kPrimitiveQuads ? kPrimitiveTriangles : primitive; }

// Quads fall to the default because their indices have been expanded to triangles by the time the
// chunk is drawn.
int ChunkModeOf(int primitive) {
    switch (primitive) {
        case kPrimitiveTriangleStripDeprecated: return kChunkIndexedTriangleStrip;
        case kPrimitiveLines: return kChunkLines;
        case kPrimitivePoints: return kChunkPoints;
        default: return kChunkIndexedTriangles;
    }
}

// Returns true when the caller has to give up, after reporting the error under the caller's name.
bool RefuseNested(const char* kind) {
    if (s_Open == kNoBatch) return false;
    ErrorString(FormatString("%s: a batch is already open; batches do not nest", kind));
    return true;
}

// A member's trailing list indices that make no whole primitive are left out, as its own draw
// leaves them: in a batch they would pair with the next member's first indices.
uint32_t WholePrimitiveIndices(uint32_t indexCount, int primitive) {
    // Clearing the low bit turns 7 line indices into 6; the next line turns 8 triangle indices
    // into 6. Quads are cut to whole ones later by the division by 4, and strips may have any
    // length.
    if (primitive == kPrimitiveLines) return indexCount & ~1u;
    if (primitive == kPrimitiveTriangles) return indexCount - indexCount % 3;
    return indexCount;
}

// Appends a mesh's indices at `position`, raised by `base` (quads as two triangles each, strips
// joined); returns the new position.
uint32_t AppendMeshIndices(uint16_t* destination, uint32_t position, const uint16_t* indices, uint32_t firstByte,
                           uint32_t indexCount, int base, int primitive) {
    if (primitive == kPrimitiveQuads) {
        // Ten indices make 2 quads and 12 output indices; the 2 left over are dropped. Each quad
        // needs 6 indices of two bytes, hence the size of 12 bytes per quad. firstByte is a byte
        // offset, so it is halved to step over 16-bit indices.
        const uint32_t quads = indexCount / 4;
        uint16_t* out = destination + position;
        FillQuadIndices(out, size_t(quads) * 12, indices + firstByte / 2, quads);
        // base may be negative, when a mesh's first vertex in its source lies further on than its
        // place in the chunk. The cast brings the sum back to 16 bits.
        for (uint32_t i = 0; i < quads * 6; ++i) out[i] = static_cast<uint16_t>(out[i] + base);
        return position + quads * 6;
    }
    const bool strip = IsStrip(primitive);
    if (base == 0 || position == 0) {
        // The first piece of a batch needs no joint, so the plain append serves it raised too.
        size_t at = position;
        AppendBatchIndices(destination, at, indices + firstByte / 2, indexCount, strip);
        for (size_t i = position; base != 0 && i < at; ++i) destination[i] = static_cast<uint16_t>(destination[i] + base);
        return uint32_t(at);
    }
    // Unlike the append above, this call takes the byte offset as it is, and its result is a count
    // to add to position, not the new position.
    return position + uint32_t(AppendBatchIndicesWithOffset(destination + position, indices, firstByte, indexCount,
                                                             base, strip));
}

void RecordStats(GfxDevice& device, const BatchState& batch, uint32_t indexCount, bool timed) {
    GfxDeviceStats::DrawStats& draws = device.GetFrameStats().GetDrawStats();
    draws.batches++;
    draws.calledBatches += int(batch.meshCount);
    // indexCount is the expanded count, so it is paired with the primitive that is drawn: one quad
    // has 6 indices here and counts as 2 triangles.
    draws.batchedTris += GetPrimitiveTriangleCount(int(indexCount), DrawnPrimitive(batch.primitive));
    draws.batchedVerts += int(batch.vertexCount);
    if (timed) draws.batchTime += NowTicks() - batch.startTicks;
}

void StartBatch(BatchState& batch, const ChannelBindingSet& channels, int primitive) {
    // Resets the totals and the vertex range, so nothing from the previous batch carries over.
    batch = BatchState();
    batch.channels = channels;
    batch.primitive = primitive;
    batch.startTicks = NowTicks();
}

}}  // namespace ::ORVEX_FILE_ID

// Has to agree with what AppendMeshIndices writes, because the room checks rely on it before
// anything is stored. For strips, 5 indices in an empty batch take 0 + 5 + 1 = 6, and 4 more then
// take 2 + 4 + 0 = 6. Each non-empty strip thus leaves the total even, so the next one starts at
// an even position and keeps its winding.
uint32_t GfxDevice::GetBatchedIndexCount(uint32_t staged, uint32_t indexCount, int primitive) {
    if (primitive == kPrimitiveQuads) return indexCount / 4 * 6;
    // Strips after the first are joined by two indices; an odd one is padded by one.
    if (primitive == kPrimitiveTriangleStripDeprecated && indexCount != 0)
        return (staged != 0 ? 2 : 0) + indexCount + (indexCount & 1);
    return indexCount;
}

bool GfxDevice::BeginSharedBufferBatch(const ChannelBindingSet& channels, int primitive) {
    using namespace ORVEX_FILE_ID;
    if (RefuseNested("BeginSharedBufferBatch")) return false;
    // Allocated by the first batch and reused by later ones until FreeSharedBufferBatchStaging
    // releases it.
    if (s_Staging == nullptr)
        s_Staging = static_cast<uint16_t*>(ORVEX_MALLOC_ALIGNED(kMemBatchedGeometry, kStagingBytes, kStagingAlignment));
    StartBatch(s_Shared, channels, primitive);
    s_Open = kSharedBufferBatch;
    return true;
}

int GfxDevice::AddSharedBufferBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indexData,
                                        uint32_t firstIndexByte, uint32_t indexCount) {
    using namespace ORVEX_FILE_ID;
    if (s_Open != kSharedBufferBatch) return 0;
    BatchState& batch = s_Shared;
    indexCount = WholePrimitiveIndices(indexCount, batch.primitive);
    // Tested before any total changes, so a refused mesh leaves the batch as it was. The caller
    // can tell by the returned count, which has not grown.
    if (batch.indexCount + GetBatchedIndexCount(batch.indexCount, indexCount, batch.primitive) >
        uint32_t(GetSharedBufferBatchIndexLimit())) {
        ErrorString(FormatString("AddSharedBufferBatchMesh: %u more indices pass the batch limit of %d", indexCount,
                                 GetSharedBufferBatchIndexLimit()));
        return int(batch.meshCount);
    }
    // The sum counts a vertex again for each mesh that uses it, while the range spans the gaps:
    // 100 vertices from 0 and 50 from 200 give a vertexCount of 150 and a range of 0 to 250.
    batch.vertexCount += vertexCount;
    batch.minVertex = std::min(batch.minVertex, firstVertex);
    batch.maxVertex = std::max(batch.maxVertex, firstVertex + vertexCount);
    // The base is 0 because all members index the same vertex buffer, so their indices are already
    // right.
    batch.indexCount = AppendMeshIndices(s_Staging, batch.indexCount, indexData, firstIndexByte, indexCount, 0,
                                         batch.primitive);
    return int(++batch.meshCount);
}

void GfxDevice::EndSharedBufferBatch(VBO& vbo, const float matrix[16], int transformType, uint32_t /*sourceChannels*/) {
    using namespace ORVEX_FILE_ID;
    if (s_Open != kSharedBufferBatch) return;
    // Closed before the empty check, so a batch without indices also ends here and a new one can
    // begin. Such a batch sets no matrix and is not counted in the statistics.
    s_Open = kNoBatch;
    const BatchState& batch = s_Shared;
    if (batch.indexCount == 0) return;
    SetWorldMatrixAndTransformType(matrix, transformType);
    vbo.DrawWithIndices(batch.channels, s_Staging, batch.indexCount, DrawnPrimitive(batch.primitive), batch.minVertex,
                        batch.maxVertex, batch.vertexCount);
    RecordStats(*this, batch, batch.indexCount, true);
}

bool GfxDevice::BeginChunkBatch(const ChannelBindingSet& channels, uint32_t availableChannels, uint32_t maxVertices,
                                uint32_t maxIndices, int primitive) {
    using namespace ORVEX_FILE_ID;
    if (RefuseNested("BeginChunkBatch")) return false;
    StartBatch(s_Chunk, channels, primitive);
    // The mask keeps the low six bits: 0xFF becomes 0x3F. The stride is worked out from the
    // reduced mask, and each vertex offset in the chunk depends on it.
    s_ChunkMask = availableChannels & ((1u << kChunkSourceChannels) - 1);
    s_ChunkStride = GetChunkStride(s_ChunkMask);
    s_ChunkMaxVertices = maxVertices;
    // maxIndices counts source indices, so for quads the limit grows from 4 to 6 per quad: 100
    // becomes 150. For strips it is used as given and has to include the joints and pads.
    s_ChunkMaxIndices = primitive == kPrimitiveQuads ? maxIndices / 4 * 6 : maxIndices;
    void* vertices = nullptr;
    void* indices = nullptr;
    // s_Open is set only after the chunk is borrowed. On failure no batch is open, the Add and End
    // methods do nothing, and no chunk has to be returned.
    if (!GetDynamicVBO().BorrowChunk(s_ChunkMask, maxVertices, s_ChunkMaxIndices, ChunkModeOf(primitive), &vertices,
                                     &indices))
        return false;
    s_ChunkVertices = static_cast<uint8_t*>(vertices);
    s_ChunkIndices = static_cast<uint16_t*>(indices);
    s_Open = kChunkBatch;
    return true;
}

namespace { namespace ORVEX_FILE_ID {

// Room for the member, reported when there is none.
bool ChunkHasRoom(uint32_t vertexCount, uint32_t indexCount) {
    const BatchState& batch = s_Chunk;
    // Both limits have to hold. The index side uses the expanded count, including the joint that a
    // strip needs after earlier members.
    if (batch.vertexCount + vertexCount <= s_ChunkMaxVertices &&
        batch.indexCount + GfxDevice::GetBatchedIndexCount(batch.indexCount, indexCount, batch.primitive) <=
            s_ChunkMaxIndices)
        return true;
    ErrorString(FormatString("chunk batch: a mesh of %u vertices and %u indices passes the chunk's %u and %u",
                             vertexCount, indexCount, s_ChunkMaxVertices, s_ChunkMaxIndices));
    return false;
}

// For these primitives the number of indices written equals the number read, which lets
// AddChunkBatchMesh advance its count by indexCount directly.
bool IsPlainList(int primitive) { return primitive != kPrimitiveTriangleStripDeprecated && primitive != kPrimitiveQuads; }

}}  // namespace ::ORVEX_FILE_ID

int GfxDevice::AddChunkBatchMesh(const Matrix4x4f& matrix, const VertexData& vertexData, uint32_t firstVertex,
                                 uint32_t vertexCount, const uint16_t* indexData, uint32_t firstIndexByte,
                                 uint32_t indexCount) {
    using namespace ORVEX_FILE_ID;
    if (s_Open != kChunkBatch) return 0;
    BatchState& batch = s_Chunk;
    indexCount = WholePrimitiveIndices(indexCount, batch.primitive);
    if (!ChunkHasRoom(vertexCount, indexCount)) return int(batch.meshCount);
    uint8_t* destination = s_ChunkVertices + size_t(batch.vertexCount) * s_ChunkStride;
    // Rebased onto this member's first vertex in the chunk.
    const int base = int(batch.vertexCount) - int(firstVertex);
    if (IsPlainList(batch.primitive) && IsStreamZeroInChunkLayout(vertexData, s_ChunkMask)) {
        // Already laid out as the chunk: copy the run and move it in place.
        std::memcpy(destination, vertexData.GetDataPtr() + size_t(firstVertex) * s_ChunkStride,
                    size_t(vertexCount) * s_ChunkStride);
        CopyBatchIndices(s_ChunkIndices + batch.indexCount, s_ChunkMask, matrix, destination, vertexCount,
                         indexData + firstIndexByte / 2, indexCount, base);
        batch.indexCount += indexCount;
    } else {
        // Handles other source layouts as well as strips and quads: the vertices are built in the
        // chunk's layout, and the indices go through the append that joins or expands them.
        PrepareBatchVertices(vertexData, destination, matrix, firstVertex, vertexCount, s_ChunkMask);
        batch.indexCount = AppendMeshIndices(s_ChunkIndices, batch.indexCount, indexData, firstIndexByte, indexCount,
                                             base, batch.primitive);
    }
    // Raised only after the vertices and indices are written, since both destination and base come
    // from the old count.
    batch.vertexCount += vertexCount;
    return int(++batch.meshCount);
}

int GfxDevice::AddChunkBatchPrepared(const void* vertices, uint32_t vertexCount, const uint16_t* indices,
                                     uint32_t indexCount) {
    using namespace ORVEX_FILE_ID;
    if (s_Open != kChunkBatch) return 0;
    BatchState& batch = s_Chunk;
    indexCount = WholePrimitiveIndices(indexCount, batch.primitive);
    if (!ChunkHasRoom(vertexCount, indexCount)) return int(batch.meshCount);
    // The source has to use the layout of the mask chosen in BeginChunkBatch, as the bytes are
    // copied without conversion.
    std::memcpy(s_ChunkVertices + size_t(batch.vertexCount) * s_ChunkStride, vertices, size_t(vertexCount) * s_ChunkStride);
    // The indices count from 0, so the base is simply the number of vertices already in the chunk.
    // With 40 there, index 0 becomes 40.
    batch.indexCount = AppendMeshIndices(s_ChunkIndices, batch.indexCount, indices, 0, indexCount,
                                         int(batch.vertexCount), batch.primitive);
    batch.vertexCount += vertexCount;
    return int(++batch.meshCount);
}

void GfxDevice::EndChunkBatch(int transformType) {
    using namespace ORVEX_FILE_ID;
    if (s_Open != kChunkBatch) return;
    s_Open = kNoBatch;
    const BatchState& batch = s_Chunk;
    DynamicVBO& chunk = GetDynamicVBO();
    // An empty batch is not skipped here, unlike in EndSharedBufferBatch, so the borrowed chunk is
    // given back in that case too. The return tells the buffer how much was really filled and has
    // to come before the draw.
    chunk.ReturnChunk(batch.vertexCount, batch.indexCount);
    // The vertices are in world space already; another world matrix would move them a second time.
    const Matrix4x4f identity;
    SetWorldMatrixAndTransformType(identity.m_Data, transformType);
    chunk.DrawReturnedChunk(batch.channels);
    RecordStats(*this, batch, batch.indexCount, true);
}

// Adds to the same counters as a batch drawn here, with draws in place of the mesh count, but
// leaves batchTime alone.
void GfxDevice::RecordBatchStats(int triangles, int vertices, int draws) {
    GfxDeviceStats::DrawStats& stats = m_Stats.GetDrawStats();
    stats.batches++;
    stats.calledBatches += draws;
    stats.batchedTris += triangles;
    stats.batchedVerts += vertices;
}

bool GfxDevice::IsBatchOpen() { return ORVEX_FILE_ID::s_Open != ORVEX_FILE_ID::kNoBatch; }

void GfxDevice::FreeSharedBufferBatchStaging() {
    using namespace ORVEX_FILE_ID;
    // Called by the device's destructor. Clearing the pointer lets a later BeginSharedBufferBatch
    // allocate again, and resetting s_Open drops a batch of either kind that was still open.
    if (s_Staging != nullptr) ORVEX_FREE(kMemBatchedGeometry, s_Staging);
    s_Staging = nullptr;
    s_Open = kNoBatch;
}
