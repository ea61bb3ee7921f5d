/*
 * Lends client memory for dynamic geometry and draws it from there. BorrowChunk sizes the memory
 * and notes the layout, ReturnChunk checks the final counts and works out channel offsets, and
 * DrawReturnedChunk turns these into vertex arrays and one GL draw. A channel mask of 0 marks a
 * chunk with nothing to draw. Quads alone need a GL object, an index buffer made at the first quad
 * draw and forgotten after a context loss.
 */
#include "Runtime/GfxDevice/GLES20/DynamicGLES2VBO.h"

#include <algorithm>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kClientAlign = 32;
constexpr uint64_t kChunkGranularity = 1024;
// The shared quad index buffer holds the quads of the largest quad chunk.
constexpr uint32_t kQuadCount = DynamicGLES2VBO::kMaxQuadVertices / 4;
// Six 16-bit indices a quad, for its two triangles.
constexpr size_t kQuadIndexBytes = (size_t)kQuadCount * 6 * 2;
// A chunk larger than this is refused.
constexpr uint64_t kMaxChunkBytes = 0x40000000ull;
// Entry c of this table and of the next describes channel c. Together they must agree with the
// sizes from GetChunkChannelSize, which ReturnChunk uses to place the channels; otherwise GL would
// read into the neighbouring channel.
constexpr GLenum kChunkChannelTypes[kVertexChannelCount] = {GL_FLOAT, GL_FLOAT, GL_UNSIGNED_BYTE,
                                                            GL_FLOAT, GL_FLOAT, GL_FLOAT};
constexpr int kChunkChannelCounts[kVertexChannelCount] = {3, 3, 4, 2, 2, 4};

// Plain strips are drawn straight from the vertices and quads use the shared index buffer, so
// neither needs index memory from the caller.
bool TakesIndices(int mode) { return mode != kChunkTriangleStrip && mode != kChunkQuads; }

// 1 gives 1024, 1025 gives 2048 and 0 stays 0. The 64-bit type lets BorrowChunk compare large
// products with the limit before they are narrowed to size_t.
uint64_t RoundUpToChunk(uint64_t bytes) { return (bytes + kChunkGranularity - 1) / kChunkGranularity * kChunkGranularity; }

// Quads fall to the default because they are drawn as indexed triangles.
int PrimitiveTypeOfMode(int mode) {
    switch (mode) {
        case kChunkTriangleStrip:
        case kChunkIndexedTriangleStrip: return kPrimitiveTriangleStripDeprecated;
        case kChunkLines: return kPrimitiveLines;
        case kChunkPoints: return kPrimitivePoints;
        default: return kPrimitiveTriangles;
    }
}

}}  // namespace ::ORVEX_FILE_ID

DynamicGLES2VBO::DynamicGLES2VBO() {
    GrowClientVertexMemory(8096);
    GrowClientIndexMemory(4096);
}

DynamicGLES2VBO::~DynamicGLES2VBO() {
    if (m_VertexMemory != nullptr) ORVEX_FREE(kMemGfxDevice, m_VertexMemory);
    if (m_IndexMemory != nullptr) ORVEX_FREE(kMemGfxDevice, m_IndexMemory);
    // After RebuildGpuStorage the name is 0, so a buffer of a lost context is not deleted here.
    if (m_QuadIndexBuffer != 0) {
        UnregisterExternalAllocation(GLBufferAllocationId(m_QuadIndexBuffer));
        gGL.DeleteBuffers(1, &m_QuadIndexBuffer);
    }
    if (m_QuadIndices != nullptr) ORVEX_FREE(kMemGfxDevice, m_QuadIndices);
}

// The old block is freed before the new one is allocated, so its contents are not carried over and
// pointers handed out earlier become invalid whenever the memory grows. If the allocation fails,
// memory is null and capacity 0, and the next call tries again.
void* DynamicGLES2VBO::Grow(void*& memory, size_t& capacity, size_t bytes) {
    if (capacity >= bytes && memory != nullptr) return memory;
    if (memory != nullptr) ORVEX_FREE(kMemGfxDevice, memory);
    memory = ORVEX_MALLOC_ALIGNED(kMemGfxDevice, bytes, ORVEX_FILE_ID::kClientAlign);
    capacity = memory != nullptr ? bytes : 0;
    return memory;
}

void* DynamicGLES2VBO::GrowClientVertexMemory(size_t bytes) { return Grow(m_VertexMemory, m_VertexCapacity, bytes); }

void* DynamicGLES2VBO::GrowClientIndexMemory(size_t bytes) { return Grow(m_IndexMemory, m_IndexCapacity, bytes); }

void* DynamicGLES2VBO::GetStreamingSpace(uint32_t target, size_t bytes, bool /*forceBuffer*/) {
    if (target == GL_ARRAY_BUFFER) return GrowClientVertexMemory(bytes);
    if (target == GL_ELEMENT_ARRAY_BUFFER) return GrowClientIndexMemory(bytes);
    return nullptr;
}

uint32_t DynamicGLES2VBO::FinishStreamingSpace(size_t /*bytesUsed*/, bool /*forceBuffer*/) { return 0; }

bool DynamicGLES2VBO::BorrowChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int mode,
                                  void** outVertices, void** outIndices) {
    using namespace ORVEX_FILE_ID;
    if (outVertices != nullptr) *outVertices = nullptr;
    if (outIndices != nullptr) *outIndices = nullptr;
    // Relies on kChunkTriangles being the lowest mode value and kChunkIndexedTriangles the
    // highest. A new mode must lie between them or this test must change with it.
    if (mode < kChunkTriangles || mode > kChunkIndexedTriangles) {
        ErrorString(FormatString("Unknown dynamic chunk mode %d", mode));
        return false;
    }
    if (!QuadChunkFits(mode, maxVertices)) return false;
    const uint32_t stride = ::GetChunkStride(channelMask);
    // A request for 0 vertices still gets room for at least 8.
    const uint64_t vertexBytes = RoundUpToChunk((uint64_t)stride * (maxVertices != 0 ? maxVertices : 8));
    const bool indexed = maxIndices != 0 && TakesIndices(mode);
    const uint64_t indexBytes = indexed ? RoundUpToChunk((uint64_t)maxIndices * 2) : 0;
    if (vertexBytes > kMaxChunkBytes || indexBytes > kMaxChunkBytes) {
        ErrorString("Dynamic chunk too large");
        return false;
    }
    void* vertices = GrowClientVertexMemory(static_cast<size_t>(vertexBytes));
    void* indices = indexed ? GrowClientIndexMemory(static_cast<size_t>(indexBytes)) : nullptr;
    if (vertices == nullptr || (indexed && indices == nullptr)) return false;

    m_LendedChunk = true;
    m_Mode = mode;
    m_LastChunkShaderChannelMask = channelMask;
    m_LastChunkStride = stride;
    // What the lent memory holds bounds what may be returned.
    const uint64_t vertexRoom = stride != 0 ? vertexBytes / stride : maxVertices;
    // Rounding can leave more room than was asked for: 100 vertices of 24 bytes take 2400 bytes,
    // rounded to 3072, so up to 128 may be returned. Quads are also capped at what the shared
    // index buffer covers.
    m_MaxVertices = static_cast<uint32_t>(mode == kChunkQuads ? std::min<uint64_t>(vertexRoom, kMaxQuadVertices) : vertexRoom);
    // Two bytes an index. It is 0 for modes without indices, where ReturnChunk does not check the
    // index count.
    m_MaxIndices = static_cast<uint32_t>(indexBytes / 2);
    if (outVertices != nullptr) *outVertices = vertices;
    if (outIndices != nullptr) *outIndices = indices;
    return true;
}

void DynamicGLES2VBO::ReturnChunk(uint32_t actualVertices, uint32_t actualIndices) {
    using namespace ORVEX_FILE_ID;
    m_LendedChunk = false;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    // More than was lent would be read past the chunk.
    if (actualVertices > m_MaxVertices || (TakesIndices(m_Mode) && actualIndices > m_MaxIndices)) {
        ErrorString(FormatString("Dynamic chunk returned with %u vertices and %u indices, more than borrowed",
                                 (unsigned)actualVertices, (unsigned)actualIndices));
        // The zero mask makes DrawReturnedChunk leave early, so a refused chunk is dropped whole
        // and not drawn in part.
        m_LastChunkShaderChannelMask = 0;
        return;
    }
    if (actualVertices == 0 || (TakesIndices(m_Mode) && actualIndices == 0)) {
        m_LastChunkShaderChannelMask = 0;
        return;
    }
    // Channels are interleaved in index order and absent ones take no space. With channels 0 and 2
    // present and channel 0 taking 12 bytes, channel 2 starts at byte 12. Whoever fills the chunk
    // must write this same order.
    uint32_t offset = 0;
    for (int c = 0; c < kVertexChannelCount; ++c) {
        const bool present = (m_LastChunkShaderChannelMask & (1u << c)) != 0;
        m_ChannelOffsets[c] = present ? offset : 0;
        if (present) offset += static_cast<uint32_t>(GetChunkChannelSize(c));
    }
}

// Nothing is created here. The index values stay in client memory, and the next quad draw uploads
// them into a new buffer.
void DynamicGLES2VBO::RebuildGpuStorage() { ForgetLostGLBuffer(m_QuadIndexBuffer); }

bool DynamicGLES2VBO::MakeQuadIndexBuffer() {
    using namespace ORVEX_FILE_ID;
    // The name doubles as the made flag, so the upload happens once for each context.
    if (m_QuadIndexBuffer != 0) return true;
    if (m_QuadIndices == nullptr) {
        m_QuadIndices = static_cast<uint16_t*>(ORVEX_MALLOC_ALIGNED(kMemGfxDevice, kQuadIndexBytes, 16));
        if (m_QuadIndices == nullptr) return false;
        FillConsecutiveQuadIndices(m_QuadIndices, kQuadCount);
    }
    gGL.GenBuffers(1, &m_QuadIndexBuffer);
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer);
    gGL.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuadIndexBytes), m_QuadIndices, GL_STATIC_DRAW);
    RegisterExternalAllocation(GLBufferAllocationId(m_QuadIndexBuffer), kQuadIndexBytes, this, __FILE__, __LINE__);
    return true;
}

void DynamicGLES2VBO::DrawReturnedChunk(const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    // A chunk still on loan may be half written. The mask is not cleared after drawing, so one
    // returned chunk can be drawn several times.
    if (m_LastChunkShaderChannelMask == 0 || m_LendedChunk) return;
    GfxDeviceGLES20& device = GetGLES20Device();
    // With a buffer bound, GL takes attribute pointers as offsets into it. Binding 0 makes it read
    // the client addresses set below; the same holds for the index buffer in the modes other than
    // quads.
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    if (m_Mode == kChunkQuads) {
        if (!MakeQuadIndexBuffer()) return;
        gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer);
    } else {
        gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }

    VertexChannelArrays arrays;
    const uint8_t* base = static_cast<const uint8_t*>(m_VertexMemory);
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if (!(m_LastChunkShaderChannelMask & (1u << c))) continue;
        // These are raw client addresses, which GL reads during the draw call, so the memory must
        // not grow between here and the draw.
        arrays.addresses[c] = base + m_ChannelOffsets[c];
        arrays.strides[c] = static_cast<int>(m_LastChunkStride);
        arrays.counts[c] = kChunkChannelCounts[c];
        arrays.types[c] = kChunkChannelTypes[c];
    }
    const bool colorPresent = (m_LastChunkShaderChannelMask & (1u << kShaderChannelColor)) != 0;
    // The last argument holds the sources that the bindings use but this chunk does not supply.
    SetupVertexInputs(device, channels, arrays, channels.usedSources & ~m_LastChunkShaderChannelMask);
    PrepareDrawGLES20(device, PrimitiveTypeOfMode(m_Mode), colorPresent);

    const uint32_t vertices = m_LastChunkVertices;
    const uint32_t indexCount = m_LastChunkIndices;
    BeginTimedDrawGLES20();
    int primitives = 0;
    switch (m_Mode) {
        case kChunkTriangleStrip:
            gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices));
            primitives = static_cast<int>(vertices) - 2;
            break;
        case kChunkQuads:
            // The null pointer is offset 0 in the bound index buffer. Eight vertices make two
            // quads: 8 / 2 * 3 = 12 indices and 8 / 2 = 4 triangles.
            gGL.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices / 2 * 3), GL_UNSIGNED_SHORT, nullptr);
            primitives = static_cast<int>(vertices / 2);
            break;
        case kChunkIndexedTriangleStrip:
            gGL.DrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_IndexMemory);
            primitives = static_cast<int>(indexCount) - 2;
            break;
        case kChunkLines:
            gGL.DrawElements(GL_LINES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_IndexMemory);
            primitives = static_cast<int>(indexCount / 2);
            break;
        case kChunkPoints:
            gGL.DrawElements(GL_POINTS, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_IndexMemory);
            primitives = static_cast<int>(indexCount);
            break;
        default:
            gGL.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, m_IndexMemory);
            primitives = static_cast<int>(indexCount / 3);
            break;
    }
    // Unbound again so that a later draw passing a client index pointer does not have it read as
    // an offset into the quad buffer.
    if (m_Mode == kChunkQuads) gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    RecordTimedDrawGLES20(device, primitives, vertices);
}
