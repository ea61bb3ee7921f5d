/*
 * Lends out memory for one chunk of short-lived geometry, takes it back filled, and draws it.
 * BorrowChunk lends either a mapped pool buffer or a staging array, ReturnChunk finishes the
 * mapping or copies large staging data into a pool buffer, and DrawReturnedChunk draws from
 * whichever holds the data. The calls belong in that order, and a returned chunk can be drawn
 * once, because drawing ends in ResetChunk. Vertices and indices choose their storage separately,
 * so one may sit in a buffer while the other stays in client memory.
 */
#include "Runtime/GfxDevice/GLES30/DynamicGLES3VBO.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// The old contents are discarded, so the caller must write everything it wants drawn. With
// explicit flushing, only the range ReturnChunk flushes is certain to reach the buffer.
constexpr uint32_t kMapAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT | GL_MAP_FLUSH_EXPLICIT_BIT;

// 100 indices take 200 bytes and round up to 256; 0 stays 0. Borrowing and returning both round
// this way, so a chunk returned with no more than was borrowed never exceeds its storage.
uint32_t RoundUp64(uint64_t bytes) { return (uint32_t)((bytes + 63) / 64 * 64); }

// Plain strips draw their vertices in order and quads get generated indices; the other modes need
// indices from the caller.
bool TakesIndices(int mode) { return mode != kChunkTriangleStrip && mode != kChunkQuads; }

int PrimitiveTypeOfMode(int mode) {
    switch (mode) {
        case kChunkTriangleStrip:
        case kChunkIndexedTriangleStrip: return kPrimitiveTriangleStripDeprecated;
        case kChunkLines: return kPrimitiveLines;
        case kChunkPoints: return kPrimitivePoints;
        default: return kPrimitiveTriangles;
    }
}

// Takes the pointer by reference and clears it, because after Release the pool may hand the buffer
// to someone else or delete it.
void ReleaseStorage(DataBufferGLES30*& buffer) {
    if (buffer) buffer->Release();
    buffer = nullptr;
}

bool WantsMapping() { return gGraphicsCaps.mappedBufferWrites && !gGraphicsCaps.adrenoBufferQuirk; }

}}  // namespace ::ORVEX_FILE_ID

DynamicGLES3VBO::~DynamicGLES3VBO() { ResetChunk(); }

bool DynamicGLES3VBO::BorrowChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int mode,
                                  void** outVertices, void** outIndices) {
    using namespace ORVEX_FILE_ID;
    // Drops a chunk that was borrowed or returned but never drawn, unmapping it if it is still
    // lent, so its buffers go back to the pool.
    ResetChunk();
    // Cleared up front, so the caller sees null pointers whenever the borrow is refused.
    if (outVertices) *outVertices = nullptr;
    if (outIndices) *outIndices = nullptr;
    if (!QuadChunkFits(mode, maxVertices)) return false;
    m_Stride = ::GetChunkStride(channelMask);
    m_Mask = channelMask;
    m_Mode = mode;
    const uint32_t vertexBytes = RoundUp64((uint64_t)maxVertices * m_Stride);
    const uint32_t indexBytes = RoundUp64(2ull * maxIndices);
    BufferManagerGLES30& pool = GetBufferManagerGLES30();
    void* vertices = nullptr;
    // Small chunks stay in staging memory even where mapping is available.
    if (WantsMapping() && vertexBytes >= kBufferThreshold) {
        m_VertexStorage = pool.AcquireBuffer((int)vertexBytes, kBufferDynamicVertices);
        vertices = m_VertexStorage->Map(0, (int)vertexBytes, kMapAccess);
        m_VerticesMapped = vertices != nullptr;
    } else {
        // Staging only grows and survives ResetChunk, so later chunks of similar size need no
        // allocation.
        if (m_VertexStaging.size() < vertexBytes) m_VertexStaging.resize(vertexBytes, 0);
        if (vertexBytes != 0) vertices = m_VertexStaging.data();
    }
    void* indices = nullptr;
    if (WantsMapping() && indexBytes >= kBufferThreshold) {
        m_IndexStorage = pool.AcquireBuffer((int)indexBytes, kBufferDynamicIndices);
        indices = m_IndexStorage->Map(0, (int)indexBytes, kMapAccess);
        m_IndicesMapped = indices != nullptr;
    } else {
        // The index staging holds 16-bit elements while indexBytes counts bytes, hence the factor
        // of two on both sides.
        if (m_IndexStaging.size() * 2 < indexBytes) m_IndexStaging.resize(indexBytes / 2, 0);
        if (indexBytes != 0) indices = m_IndexStaging.data();
    }
    if ((m_VertexStorage && !m_VerticesMapped) || (m_IndexStorage && !m_IndicesMapped)) {
        ResetChunk();
        return false;
    }
    if (outVertices) *outVertices = vertices;
    if (outIndices) *outIndices = indices;
    m_LendedChunk = true;
    return true;
}

// The counts may be lower than those borrowed but must not be higher, as the flush and the copy
// read that many bytes from storage sized by BorrowChunk.
void DynamicGLES3VBO::ReturnChunk(uint32_t actualVertices, uint32_t actualIndices) {
    using namespace ORVEX_FILE_ID;
    const uint32_t vertexBytes = RoundUp64((uint64_t)actualVertices * m_Stride);
    const uint32_t indexBytes = RoundUp64(2ull * actualIndices);
    BufferManagerGLES30& pool = GetBufferManagerGLES30();
    // The flush has to come before the unmap, because a range can only be flushed while it is
    // mapped.
    if (m_VerticesMapped) {
        m_VertexStorage->FlushMappedRange(0, (int)vertexBytes);
        m_VertexStorage->Unmap();
    } else if ((uint64_t)actualVertices * m_Stride >= kBufferThreshold) {
        m_VertexStorage = pool.AcquireBuffer((int)vertexBytes, kBufferDynamicVertices);
        m_VertexStorage->Update(0, (int)vertexBytes, m_VertexStaging.data());
    }
    if (m_IndicesMapped) {
        m_IndexStorage->FlushMappedRange(0, (int)indexBytes);
        m_IndexStorage->Unmap();
    } else if (2ull * actualIndices >= kBufferThreshold) {
        m_IndexStorage = pool.AcquireBuffer((int)indexBytes, kBufferDynamicIndices);
        m_IndexStorage->Update(0, (int)indexBytes, m_IndexStaging.data());
    }
    m_Vertices = actualVertices;
    m_Indices = actualIndices;
    // An empty chunk is returned without channels: the next draw draws nothing.
    const bool empty = actualVertices == 0 || (TakesIndices(m_Mode) && actualIndices == 0);
    // These last-chunk fields are not cleared by ResetChunk, so they still describe the chunk
    // after it has been drawn.
    m_LastChunkShaderChannelMask = empty ? 0 : m_Mask;
    m_LastChunkStride = m_Stride;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    m_LendedChunk = false;
}

void DynamicGLES3VBO::DrawReturnedChunk(const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    // Also catches a draw without a returned chunk, since ResetChunk leaves both counts at zero.
    if (m_Vertices == 0 || (TakesIndices(m_Mode) && m_Indices == 0)) {
        ResetChunk();
        return;
    }
    GfxDeviceGLES20& device = GetGLES20Device();
    ChannelSourcesGLES30 sources;
    // With a buffer, attribute addresses are offsets from 0; without one they are real addresses
    // in staging. Either way the channels of a vertex lie packed in channel order: if the first
    // takes 12 bytes, the next starts 12 further on.
    uintptr_t offset = m_VertexStorage ? 0 : reinterpret_cast<uintptr_t>(m_VertexStaging.data());
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if (!(m_Mask & (1u << c))) continue;
        sources.buffers[c] = m_VertexStorage ? m_VertexStorage->GetName() : 0;
        sources.offsets[c] = offset;
        sources.formats[c] = (uint8_t)GetChunkChannelFormat(c);
        // A colour is read as four separate components, whatever dimension the chunk layout
        // reports for it.
        sources.counts[c] = (uint8_t)(sources.formats[c] == kChannelFormatColor ? 4 : GetChunkChannelDimension(c));
        sources.strides[c] = (uint16_t)m_Stride;
        offset += GetChunkChannelSize(c);
    }
    const bool colorPresent = channels.inputSources[2] == kShaderChannelColor && (m_Mask & (1u << kShaderChannelColor));
    PrepareDrawGLES20(device, PrimitiveTypeOfMode(m_Mode), colorPresent);
    SetVertexAttributesGLES30(BuildVertexArrayRecord(device, channels, sources));

    const void* indices = nullptr;
    // While an index buffer is bound, the null pointer passed to DrawElements means offset 0
    // within it. Otherwise the staging address is passed and GL reads client memory.
    if (m_IndexStorage) gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexStorage->GetName());
    else if (!m_IndexStaging.empty()) indices = m_IndexStaging.data();
    const GLsizei indexCount = (GLsizei)m_Indices;
    int primitives = 0;
    switch (m_Mode) {
        case kChunkTriangleStrip:
            gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, (GLsizei)m_Vertices);
            primitives = (int)m_Vertices - 2;
            break;
        case kChunkQuads: {
            // Each quad becomes two triangles: 8 vertices make 2 quads, 12 indices and 24 bytes of
            // index data, and count as 4 primitives.
            const uint32_t quads = m_Vertices / 4;
            dynamic_array<uint16_t> table(kMemTempAlloc);
            table.resize(quads * 6, 0);
            FillConsecutiveQuadIndices(table.data(), quads);
            // Index storage: a buffer given its data through the vertex target drew only its first
            // quad over client-memory vertices on Mesa.
            m_QuadIndexStorage = GetBufferManagerGLES30().AcquireBuffer((int)(quads * 12), kBufferStaticIndices);
            m_QuadIndexStorage->Upload((int)(quads * 12), table.data());
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexStorage->GetName());
            gGL.DrawElements(GL_TRIANGLES, (GLsizei)(quads * 6), GL_UNSIGNED_SHORT, nullptr);
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            m_QuadIndexStorage->RecordRender();
            primitives = (int)m_Vertices / 2;
            break;
        }
        case kChunkIndexedTriangleStrip:
            gGL.DrawElements(GL_TRIANGLE_STRIP, indexCount, GL_UNSIGNED_SHORT, indices);
            // The first three indices form one triangle and each further index adds another, so 5
            // indices give 3; fewer than three give none.
            primitives = indexCount < 3 ? 0 : indexCount - 2;
            break;
        case kChunkLines:
            gGL.DrawElements(GL_LINES, indexCount, GL_UNSIGNED_SHORT, indices);
            primitives = indexCount / 2;
            break;
        case kChunkPoints:
            gGL.DrawElements(GL_POINTS, indexCount, GL_UNSIGNED_SHORT, indices);
            primitives = indexCount;
            break;
        default:
            gGL.DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
            primitives = indexCount / 3;
            break;
    }
    // The frame stamp must be set before ResetChunk releases the buffer. Without it the pool could
    // take the buffer for idle and lend it out while the GPU still reads it.
    if (m_VertexStorage) m_VertexStorage->RecordRender();
    if (m_IndexStorage) {
        gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        m_IndexStorage->RecordRender();
    }
    RecordDrawStatsGLES20(device, primitives, m_Vertices, 0);
    ResetChunk();
}

void DynamicGLES3VBO::ResetChunk() {
    using namespace ORVEX_FILE_ID;
    // After ReturnChunk the mapped flag is still set although the buffer is already unmapped;
    // m_LendedChunk is false by then and prevents a second Unmap.
    if (m_VerticesMapped && m_VertexStorage && m_LendedChunk) m_VertexStorage->Unmap();
    if (m_IndicesMapped && m_IndexStorage && m_LendedChunk) m_IndexStorage->Unmap();
    ReleaseStorage(m_VertexStorage);
    ReleaseStorage(m_IndexStorage);
    ReleaseStorage(m_QuadIndexStorage);
    m_VerticesMapped = m_IndicesMapped = false;
    m_Mode = 0;
    m_Mask = m_Stride = m_Vertices = m_Indices = 0;
    m_LendedChunk = false;
}
