/*
 * Merges index ranges of several meshes into one draw call. A static batch runs Begin, AddRange
 * per range, then Draw: indices gather in a process-wide list while the vertices stay in the
 * caller's buffer. A dynamic batch runs Begin, AddMesh per member, then End, writing vertices and
 * indices into memory borrowed from the device's dynamic buffer. Both share the helpers that join
 * strips, turn quads into triangles and count the draw. Since the static list is shared, one
 * static batch must be drawn before another starts adding ranges.
 */
#include "Runtime/Graphics/MeshBatchDrawing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"

namespace { namespace ORVEX_FILE_ID {

// The shared index list of static batches, allocated once (quads become two triangles, so a
// full batch of quads needs half as much again).
uint16_t* StaticBatchIndices() {
    // A full batch of 49152 quad indices is 12288 quads, which become 73728 triangle indices; the
    // list has 73732 places.
    static std::vector<uint16_t> indices(kStaticBatchIndexLimit * 3 / 2 + 4);
    return indices.data();
}

bool IsStrip(int topology) { return topology == kMeshTopologyTriangleStrip; }

// The topology a batch draws with: quads go out as triangles.
int DrawnTopology(int topology) { return topology == kMeshTopologyQuads ? kMeshTopologyTriangles : topology; }

int ChunkModeOf(int topology) {
    switch (topology) {
        case kMeshTopologyTriangleStrip: return kChunkIndexedTriangleStrip;
        case kMeshTopologyLines: return kChunkLines;
        case kMeshTopologyPoints: return kChunkPoints;
        // Quads belong here because AppendRange has rewritten them as a triangle list by the time
        // the chunk is drawn.
        default: return kChunkIndexedTriangles;
    }
}

// Appends one range's indices, raised by `base`, quads as two triangles each.
size_t AppendRange(uint16_t* destination, size_t position, const uint16_t* source, uint32_t firstByte,
                   uint32_t indexCount, int baseVertex, int topology) {
    // `position` counts the indices already in `destination`, and the result is the new count,
    // joints included. `firstByte` is halved wherever it offsets a 16-bit pointer.
    if (topology != kMeshTopologyQuads) {
        const bool strip = IsStrip(topology);
        if (baseVertex == 0) {
            AppendBatchIndices(destination, position, source + firstByte / 2, indexCount, strip);
            return position;
        }
        // Takes every rebased range except a strip that opens the batch; the helper returns how
        // many indices it added, so the old position is added back.
        if (position != 0 || !strip)
            return position + AppendBatchIndicesWithOffset(destination + position, source, firstByte, indexCount,
                                                           baseVertex, strip);
        // The first strip of a batch needs no joint.
        for (uint32_t i = 0; i < indexCount; ++i)
            destination[i] = static_cast<uint16_t>(source[firstByte / 2 + i] + baseVertex);
        position = indexCount;
        // An odd first strip repeats its last index, so 5 indices become 6. Triangles in a strip
        // alternate their winding, and an even length keeps that alternation in step for what
        // follows.
        if ((indexCount & 1) != 0 && indexCount > 0) destination[position++] = destination[indexCount - 1];
        return position;
    }
    // Indices beyond the last whole quad are dropped: 9 indices give 2 quads and 12 output
    // indices. The size passed on is in bytes, 6 indices of 2 bytes per quad, and the rebasing
    // runs afterwards on the output.
    const uint32_t quads = indexCount / 4;
    FillQuadIndices(destination + position, size_t(quads) * 12, source + firstByte / 2, quads);
    for (size_t i = position; i < position + size_t(quads) * 6; ++i)
        destination[i] = static_cast<uint16_t>(destination[i] + baseVertex);
    return position + size_t(quads) * 6;
}

// Index lists that join by plain concatenation.
bool IsPlainList(int topology) { return topology != kMeshTopologyTriangleStrip && topology != kMeshTopologyQuads; }

// Stream 0 holds exactly the batch's channels, positions among them, in their full formats: its
// bytes are the chunk's.
bool StreamZeroIsChunkLayout(const VertexData& vertices, uint32_t channelMask) {
    // The masks must be equal, not merely overlap: one extra channel in the stream would widen its
    // stride and break the block copy in AddMesh.
    if ((channelMask & kChannelMaskPosition) == 0 || vertices.GetStream(0).channelMask != channelMask) return false;
    const ChannelFormatDim* full = GetVertexFormatTable(kVertexFormatsFull);
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if ((channelMask & (1u << c)) == 0) continue;
        const ChannelInfo& info = vertices.GetChannel(c);
        if (info.format != full[c].format || info.dimension != full[c].dimension) return false;
    }
    // AddMesh copies from the start of the vertex data, so the stream has to begin there.
    return vertices.GetStream(0).offset == 0;
}

// Expects the count after quad conversion: two quads arrive as 12 indices and count as 4
// triangles.
void CountBatch(uint32_t vertices, uint32_t indices, int topology) {
    GfxDeviceStats::DrawStats& draws = GetGfxDevice().GetFrameStats().GetDrawStats();
    draws.batches++;
    draws.batchedVerts += int(vertices);
    draws.batchedTris += int(topology == kMeshTopologyTriangleStrip ? (indices > 2 ? indices - 2 : 0) : indices / 3);
}

}}  // namespace ::ORVEX_FILE_ID

// Keeps only the address of `channels`, so the set must live until Draw. The begin starts at the
// maximum so that the first range's minimum replaces it.
void StaticBatch::Begin(const ChannelBindingSet& channels, int topology) {
    m_Channels = &channels;
    m_Topology = topology;
    m_IndexCount = 0;
    m_VertexBegin = UINT32_MAX;
    m_VertexEnd = 0;
    m_VertexCount = 0;
}

// Indices go in without rebasing because all ranges refer to the same vertex buffer. The caller
// keeps the total within kStaticBatchIndexLimit.
void StaticBatch::AddRange(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indices, uint32_t firstByte,
                           uint32_t indexCount) {
    uint16_t* destination = ORVEX_FILE_ID::StaticBatchIndices();
    size_t position = m_IndexCount;
    if (m_Topology == kMeshTopologyQuads) {
        position = ORVEX_FILE_ID::AppendRange(destination, position, indices, firstByte, indexCount, 0, m_Topology);
    } else {
        AppendBatchIndices(destination, position, indices + firstByte / 2, indexCount, ORVEX_FILE_ID::IsStrip(m_Topology));
    }
    m_IndexCount = position;
    // The span covers gaps, the count does not: ranges 10-20 and 50-60 give begin 10, end 60 and
    // count 20.
    m_VertexBegin = std::min(m_VertexBegin, firstVertex);
    m_VertexEnd = std::max(m_VertexEnd, firstVertex + vertexCount);
    m_VertexCount += vertexCount;
}

void StaticBatch::Draw(VBO& vbo, const Matrix4x4f& worldMatrix, int transformType) {
    if (m_IndexCount == 0) return;
    GfxDevice& device = GetGfxDevice();
    device.SetWorldMatrixAndTransformType(worldMatrix.m_Data, transformType);
    vbo.DrawWithIndices(*m_Channels, ORVEX_FILE_ID::StaticBatchIndices(), uint32_t(m_IndexCount),
                        ORVEX_FILE_ID::DrawnTopology(m_Topology), m_VertexBegin, m_VertexEnd, m_VertexCount);
    ORVEX_FILE_ID::CountBatch(m_VertexCount, uint32_t(m_IndexCount), m_Topology);
}

bool DynamicBatch::Begin(const ChannelBindingSet& channels, uint32_t channelMask, uint32_t vertexCount,
                         uint32_t indexCount, int topology) {
    m_Channels = &channels;
    m_ChannelMask = channelMask;
    m_Topology = topology;
    m_VertexCount = m_IndexCount = 0;
    // Each 4 quad indices need room for 6, so 8 become 12.
    const uint32_t maxIndices = topology == kMeshTopologyQuads ? indexCount / 4 * 6 : indexCount;
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!GetGfxDevice().GetDynamicVBO().BorrowChunk(channelMask, vertexCount, maxIndices, ORVEX_FILE_ID::ChunkModeOf(topology),
                                                    &vertices, &indices))
        return false;
    // Set only on success; after a false result neither AddMesh nor End may be called.
    m_Vertices = static_cast<uint8_t*>(vertices);
    m_Indices = static_cast<uint16_t*>(indices);
    return true;
}

void DynamicBatch::AddMesh(const Matrix4x4f& worldMatrix, const Mesh& mesh, uint32_t firstVertex, uint32_t vertexCount,
                           uint32_t firstByte, uint32_t indexCount) {
    const uint32_t stride = GetChunkStride(m_ChannelMask);
    uint8_t* destination = m_Vertices + size_t(m_VertexCount) * stride;
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data());
    // Rebased onto this member's first vertex in the chunk.
    const int base = int(m_VertexCount) - int(firstVertex);
    const VertexData& vertices = mesh.GetVertexData();
    if (ORVEX_FILE_ID::IsPlainList(m_Topology) && ORVEX_FILE_ID::StreamZeroIsChunkLayout(vertices, m_ChannelMask)) {
        // Already laid out as the chunk: copy the run and move it in place.
        std::memcpy(destination, vertices.GetDataPtr() + size_t(firstVertex) * stride, size_t(vertexCount) * stride);
        // Gets the matrix and the copied vertices as well as the indices, since this path still
        // has to bring the positions into world space.
        CopyBatchIndices(m_Indices + m_IndexCount, m_ChannelMask, worldMatrix, destination, vertexCount,
                         indices + firstByte / 2, indexCount, base);
        m_IndexCount += indexCount;
    } else {
        PrepareBatchVertices(vertices, destination, worldMatrix, firstVertex, vertexCount, m_ChannelMask);
        m_IndexCount = uint32_t(ORVEX_FILE_ID::AppendRange(m_Indices, m_IndexCount, indices, firstByte, indexCount, base, m_Topology));
    }
    // Raised last, because the destination and the index base above are both taken from the count
    // before this member. With 20 vertices present and a first vertex of 100, the base is -80 and
    // index 105 becomes 25.
    m_VertexCount += vertexCount;
}

void DynamicBatch::End(int transformType) {
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& chunk = device.GetDynamicVBO();
    // The chunk is handed back with the counts really written, which may be below those borrowed,
    // and must be returned before it can be drawn.
    chunk.ReturnChunk(m_VertexCount, m_IndexCount);
    const Matrix4x4f identity;
    device.SetWorldMatrixAndTransformType(identity.m_Data, transformType);
    chunk.DrawReturnedChunk(*m_Channels);
    ORVEX_FILE_ID::CountBatch(m_VertexCount, m_IndexCount, m_Topology);
}
