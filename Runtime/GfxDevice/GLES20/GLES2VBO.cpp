/*
 * Packs submitted vertex streams into GL buffers, keeps the 16-bit indices in a GL buffer or in
 * the owner's array, and issues the indexed draws from them. A submission lays out the channel
 * arrays once and picks the storage; a draw then checks its index range, binds buffers and
 * attributes, and ends in DrawElementsTimed. Name 0 stands for client memory throughout, so a
 * pointer given to GL is a byte offset when a buffer is bound and a real address when none is.
 * m_CurrentBuffer selects the slot that draws read; LockStream advances it for dynamic data and an
 * upload resets it to 0. After a context loss the names are forgotten rather than deleted, and
 * storage comes back only from copies still held.
 */
#include "Runtime/GfxDevice/GLES20/GLES2VBO.h"

#include <algorithm>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Dynamic data up to this size draws from client memory.
constexpr size_t kClientDataLimit = 1024;
// Tested against IndexSubmission::topologyMask, which holds one bit per primitive type.
constexpr uint32_t kQuadsTopologyBit = 1u << kPrimitiveQuads;

// Quads share the default with triangle lists because DrawIndexed has already turned them into
// triangles.
GLenum TopologyToGL(int topology) {
    switch (topology) {
        case kPrimitiveTriangleStripDeprecated: return GL_TRIANGLE_STRIP;
        case kPrimitiveLines: return GL_LINES;
        case kPrimitiveLineStrip: return GL_LINE_STRIP;
        case kPrimitivePoints: return GL_POINTS;
        default: return GL_TRIANGLES;
    }
}

// Accepts 0 as nothing to delete. The memory record and the attribute cache are both keyed by the
// name, so they are updated before it is cleared.
void DeleteBuffer(uint32_t& name) {
    if (name == 0) return;
    UnregisterExternalAllocation(GLBufferAllocationId(name));
    ForgetVertexAttributeBuffer(name);
    gGL.DeleteBuffers(1, &name);
    name = 0;
}

}}  // namespace ::ORVEX_FILE_ID

GLES2VBO::GLES2VBO() : m_VertexUsage(GL_STATIC_DRAW), m_IndexUsage(GL_STATIC_DRAW) {}

// The virtual call resolves to this class's DestroyGpuStorage here, since any derived part is
// already destroyed.
GLES2VBO::~GLES2VBO() {
    DestroyGpuStorage();
    FreeQuadSource();
}

void GLES2VBO::DestroyGpuStorage() {
    using namespace ORVEX_FILE_ID;
    for (uint32_t& name : m_VertexBuffers) DeleteBuffer(name);
    DeleteBuffer(m_IndexBuffer);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// The old size is read before the copy replaces m_DataSize. Only growth over the previous
// submission forces new storage: 3000 bytes after 4000 overwrite the start of the existing buffer,
// while 3500 after those 3000 reallocate it.
void GLES2VBO::SubmitVertices(const VertexSubmission& data) {
    const size_t oldSize = m_DataSize;
    CopyAllStreamsToSystemMemory(data);
    for (int s = 0; s < kMaxVertexStreams; ++s) m_Streams[s] = data.streams[s];
    LayOutChannelArrays();
    UploadVertexBuffers(m_DataSize > oldSize);
}

// Addresses are offsets into the packed copy cast to pointers, which GL reads as such while a
// buffer is bound. Resetting the arrays first leaves absent and unreadable channels at their
// default count and type instead of those of the previous submission.
void GLES2VBO::LayOutChannelArrays() {
    m_PresentChannels = 0;
    for (const StreamInfo& stream : m_Streams) m_PresentChannels |= stream.channelMask;
    VertexChannelArrays& arrays = m_ChannelArrays;
    arrays = VertexChannelArrays();
    size_t offsets[kVertexChannelCount];
    GetCopyChannelOffsets(offsets, arrays.strides);
    m_UnreadableChannelCount = 0;
    for (int c = 0; c < kVertexChannelCount; ++c) {
        arrays.addresses[c] = reinterpret_cast<const void*>(offsets[c]);
        const ChannelInfo& info = m_Channels[c];
        if (info.dimension == 0) continue;
        if (info.format > kChannelFormatByte) {
            ++m_UnreadableChannelCount;
            continue;
        }
        // A color is always read as four components, whatever dimension its channel declares.
        arrays.counts[c] = info.format == kChannelFormatColor ? 4 : info.dimension;
        arrays.types[c] = GetVertexChannelGLType(info.format);
    }
}

// Static data uses slot 0 only, dynamic data all three. A change of mode between submissions is
// settled first, by generating slots 1 and 2 or deleting them. `full` allocates storage with
// glBufferData; otherwise the data overwrites storage that is already large enough.
void GLES2VBO::UploadVertexBuffers(bool full) {
    using namespace ORVEX_FILE_ID;
    const bool dynamic = IsDynamic();
    const int count = dynamic ? 3 : 1;
    int firstToGenerate = -1;
    if (m_VertexBuffers[0] != 0) {
        if (dynamic && m_VertexBuffers[1] == 0) {
            firstToGenerate = 1;
            // The new names have no storage yet, so glBufferSubData could not fill them.
            full = true;
        } else if (!dynamic && m_VertexBuffers[1] != 0) {
            DeleteBuffer(m_VertexBuffers[1]);
            DeleteBuffer(m_VertexBuffers[2]);
        }
    } else {
        firstToGenerate = 0;
        full = true;
    }
    m_VertexUsage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Static data always goes to a buffer. Dynamic data of 1024 bytes stays in client memory and
    // 1025 bytes do not. Names from an earlier upload are kept in the client case, but
    // CurrentVertexBuffer returns 0 and draws ignore them.
    m_UsesVertexBuffers = !dynamic || m_DataSize > kClientDataLimit;

    if (m_UsesVertexBuffers && m_Data != nullptr) {
        // Names only the missing slots: 3 - 0 = 3 for new dynamic data, 3 - 1 = 2 when static data
        // turns dynamic, 1 for new static data.
        if (firstToGenerate >= 0) gGL.GenBuffers(count - firstToGenerate, &m_VertexBuffers[firstToGenerate]);
        GfxDeviceStats::StateStats& stats = GetGLES20Device().GetFrameStats().GetStateChanges();
        // Every slot receives the same data, so the draw after an upload finds it complete
        // whichever slot is current.
        for (int slot = 0; slot < count; ++slot) {
            gGL.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[slot]);
            if (full) {
                gGL.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_DataSize), m_Data, m_VertexUsage);
                // glBufferData replaced the storage, so the record of the old size goes before the
                // new one is added.
                UnregisterExternalAllocation(GLBufferAllocationId(m_VertexBuffers[slot]));
                RegisterExternalAllocation(GLBufferAllocationId(m_VertexBuffers[slot]), m_DataSize, this, __FILE__,
                                           __LINE__);
            } else {
                gGL.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_DataSize), m_Data);
            }
            stats.vboUploads++;
            stats.vboUploadBytes += static_cast<int>(m_DataSize);
        }
        // Freed only inside this branch, because data drawn from client memory has no other home.
        // Kept and dynamic streams hold on to the copy even when buffers exist.
        if (!HasStreamWithMode(kStreamModeKept) && !HasStreamWithMode(kStreamModeDynamic)) FreeSystemCopy();
    }
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_CurrentBuffer = 0;
}

// The largest index is found once here so that draws need no scan: 0,1,2,2,1,3 gives 3 and needs
// at least 4 vertices. Null indices count as zero indices. KeepQuadSource has to run after the
// upload, whose result it tests, and before the owner's pointer is dropped, since it copies from
// it.
void GLES2VBO::SubmitIndices(const IndexSubmission& data) {
    m_OwnerIndices = data.indices;
    m_IndexCount = data.indices != nullptr ? data.count : 0;
    m_MaxIndex = 0;
    for (uint32_t i = 0; i < m_IndexCount; ++i) m_MaxIndex = std::max<uint32_t>(m_MaxIndex, m_OwnerIndices[i]);
    UploadIndexBuffer(m_OwnerIndices);
    KeepQuadSource(data);
    // Once a GL index buffer holds them the owner may free its indices: nothing reads them again.
    if (m_IndexBuffer != 0) m_OwnerIndices = nullptr;
}

// Indices take two bytes each, so 512 dynamic indices (1024 bytes) stay with the owner and 513 go
// to a buffer.
void GLES2VBO::UploadIndexBuffer(const uint16_t* indices) {
    using namespace ORVEX_FILE_ID;
    m_IndexUsage = m_IndicesDynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const size_t bytes = (size_t)m_IndexCount * 2;
    m_UsesIndexBuffer = !m_IndicesDynamic || bytes > kClientDataLimit;
    if (!m_UsesIndexBuffer) {
        // Unlike the vertex buffers, the old index buffer must go: FindIndices and KeepQuadSource
        // take a nonzero name to mean that GL holds the current indices.
        DeleteBuffer(m_IndexBuffer);
        return;
    }
    if (m_IndexBuffer == 0) gGL.GenBuffers(1, &m_IndexBuffer);
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    gGL.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), indices, m_IndexUsage);
    UnregisterExternalAllocation(GLBufferAllocationId(m_IndexBuffer));
    RegisterExternalAllocation(GLBufferAllocationId(m_IndexBuffer), bytes, this, __FILE__, __LINE__);
    GfxDeviceStats::StateStats& stats = GetGLES20Device().GetFrameStats().GetStateChanges();
    stats.ibUploads++;
    stats.ibUploadBytes += static_cast<int>(bytes);
    m_LastIndexUploadSize = bytes;
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Quads are converted on the CPU at draw time, so their indices must stay readable after the GL
// upload. A copy is made only if the submission announced quads; without one, or if the allocation
// fails, m_QuadSource stays null and DrawIndexed refuses quads.
void GLES2VBO::KeepQuadSource(const IndexSubmission& data) {
    using namespace ORVEX_FILE_ID;
    FreeQuadSource();
    if (m_IndexBuffer == 0 || m_OwnerIndices == nullptr) {
        // Drawing reads the owner's array, so the owner keeps it.
        m_QuadSource = m_OwnerIndices;
        return;
    }
    if (!(data.topologyMask & kQuadsTopologyBit) || m_IndexCount == 0) return;
    const size_t bytes = (size_t)m_IndexCount * 2;
    m_QuadCopy = static_cast<uint16_t*>(ORVEX_MALLOC_ALIGNED(kMemVertexData, bytes, 16));
    if (m_QuadCopy == nullptr) return;
    std::memcpy(m_QuadCopy, m_OwnerIndices, bytes);
    m_QuadSource = m_QuadCopy;
}

// Frees only the own copy, since m_QuadSource may point at the owner's array.
void GLES2VBO::FreeQuadSource() {
    if (m_QuadCopy != nullptr) ORVEX_FREE(kMemVertexData, m_QuadCopy);
    m_QuadCopy = nullptr;
    m_QuadSource = nullptr;
}

// The start is tested before the subtraction, which therefore cannot wrap. With 12 submitted
// indices, byte 12 is index 6, so 6 indices pass and 7 fail; an odd byte would split an index and
// is refused. The vertex test uses the largest index of the whole submission, so one index too
// high rejects draws of other parts too.
bool GLES2VBO::CheckIndexRange(size_t firstIndexByte, uint32_t indexCount) const {
    // Every index read must lie in the submitted array.
    if ((firstIndexByte & 1) != 0 || firstIndexByte / 2 > m_IndexCount || indexCount > m_IndexCount - firstIndexByte / 2) {
        ErrorString(FormatString("DrawIndexed: %u indices from byte %zu exceed the %u submitted indices",
                                 (unsigned)indexCount, (size_t)firstIndexByte, (unsigned)m_IndexCount));
        return false;
    }
    // Indices past the vertices would make GL read past the vertex data.
    if (indexCount > 0 && m_MaxIndex >= m_VertexCount) {
        ErrorString(FormatString("DrawIndexed: index %u refers past the %u vertices", (unsigned)m_MaxIndex,
                                 (unsigned)m_VertexCount));
        return false;
    }
    return true;
}

// Tests the GL buffer first because the owner's pointer is cleared once a buffer exists. Byte 12
// becomes offset 12 in that buffer, or the address 12 bytes into the owner's array.
bool GLES2VBO::FindIndices(size_t firstIndexByte, const void*& indices) const {
    if (m_IndexBuffer == 0 && m_OwnerIndices == nullptr) {
        ErrorString("DrawIndexed: the index buffer was lost; submit the indices again");
        return false;
    }
    indices = m_IndexBuffer != 0 ? reinterpret_cast<const void*>(firstIndexByte)
                                 : reinterpret_cast<const uint8_t*>(m_OwnerIndices) + firstIndexByte;
    return true;
}

// Other topologies draw straight from the submitted indices; quads are expanded into a temporary
// triangle list for each draw.
void GLES2VBO::DrawIndexed(const ChannelBindingSet& channels, size_t firstIndexByte, uint32_t indexCount, int topology,
                           uint32_t /*firstVertex*/, uint32_t vertexCount) {
    if (!CheckIndexRange(firstIndexByte, indexCount)) return;
    const uint32_t vertexBuffer = CurrentVertexBuffer();
    if (topology != kPrimitiveQuads) {
        const void* indices = nullptr;
        if (FindIndices(firstIndexByte, indices))
            Draw(vertexBuffer, m_IndexBuffer, channels, indices, indexCount, topology, vertexCount);
        return;
    }
    if (m_QuadSource == nullptr) {
        ErrorString("Quads drawn from indices that were submitted without the quad topology");
        return;
    }
    // Four indices become two triangles, six indices of two bytes. 10 indices give 2 quads, 24
    // bytes and 12 indices; the last 2 are dropped.
    const uint32_t quads = indexCount / 4;
    const size_t bytes = (size_t)quads * 12;
    if (quads == 0) return;
    uint16_t* triangles = static_cast<uint16_t*>(ORVEX_MALLOC_ALIGNED(kMemGfxDevice, bytes, 16));
    if (triangles == nullptr) return;
    FillQuadIndices(triangles, bytes, m_QuadSource + firstIndexByte / 2, quads);
    // Index buffer 0 makes GL read the temporary array from client memory. glDrawElements has
    // consumed client indices by the time it returns, so the array can be freed right after.
    Draw(vertexBuffer, 0, channels, triangles, quads * 6, kPrimitiveTriangles, vertexCount);
    ORVEX_FREE(kMemGfxDevice, triangles);
}

// Skips PrepareDrawGLES20 and passes on only what changes between draws of a run: the color flag
// and the primitive type. The topology goes to GL as given, without the quad conversion of
// DrawIndexed.
void GLES2VBO::DrawInRun(const ChannelBindingSet& channels, const RunDraw& draw) {
    const void* indices = nullptr;
    if (!CheckIndexRange(draw.firstByte, draw.indexCount) || !FindIndices(draw.firstByte, indices)) return;
    GfxDeviceGLES20& device = GetGLES20Device();
    bool colorPresent = false;
    if (!BindVertexInputs(device, CurrentVertexBuffer(), m_IndexBuffer, channels, colorPresent)) return;
    device.SetVertexColorPresent(colorPresent);
    device.SetCurrentPrimitiveType(draw.topology);
    DrawElementsTimed(device, indices, draw.indexCount, draw.topology, draw.vertexCount);
}

// The caller's indices are in client memory, hence index buffer 0. CheckIndexRange does not apply,
// as it knows only the submitted array.
void GLES2VBO::DrawWithIndices(const ChannelBindingSet& channels, const uint16_t* indices, uint32_t indexCount,
                               int topology, uint32_t /*vertexRangeBegin*/, uint32_t /*vertexRangeEnd*/,
                               uint32_t drawVertexCount) {
    Draw(CurrentVertexBuffer(), 0, channels, indices, indexCount, topology, drawVertexCount);
}

bool GLES2VBO::BindVertexInputs(GfxDeviceGLES20& device, uint32_t vertexBuffer, uint32_t indexBuffer,
                                 const ChannelBindingSet& channels, bool& colorPresent) {
    // Sources the shader reads but the data lacks: used 1011 and present 0011 leave 1000.
    const uint32_t missing = channels.usedSources & ~m_PresentChannels;
    // Both targets are bound even for name 0, since a buffer left bound would turn client
    // addresses into offsets.
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gGL.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (vertexBuffer == 0 && m_Data == nullptr) {
        ErrorString("Vertex buffer has no vertex data to draw");
        return false;
    }
    for (int c = 0; c < m_UnreadableChannelCount; ++c) ErrorString("Vertex channel has invalid type for GLES");

    // Set on each draw because LockStream may have moved to another slot since the layout was
    // made.
    m_ChannelArrays.buffer = vertexBuffer;
    colorPresent = channels.inputSources[2] == kShaderChannelColor && !(missing & (1u << kShaderChannelColor));
    if (vertexBuffer != 0) {
        SetupVertexInputs(device, channels, m_ChannelArrays, missing);
        return true;
    }
    // Drawn from the system copy: the arrays point into it, and only then is a copy of them made.
    VertexChannelArrays fromMemory = m_ChannelArrays;
    void* pointers[kVertexChannelCount];
    // Fills the strides along with the pointers, so the local copy is complete once the addresses
    // are replaced.
    GetCopyChannelPointers(pointers, fromMemory.strides);
    for (int c = 0; c < kVertexChannelCount; ++c) fromMemory.addresses[c] = pointers[c];
    SetupVertexInputs(device, channels, fromMemory, missing);
    return true;
}

// The timed span covers the GL call alone; buffers and attributes must be set before. All index
// arrays here are 16-bit, which fixes the GL index type.
void GLES2VBO::DrawElementsTimed(GfxDeviceGLES20& device, const void* indices, uint32_t indexCount, int topology,
                                 uint32_t statsVertexCount) {
    using namespace ORVEX_FILE_ID;
    BeginTimedDrawGLES20();
    gGL.DrawElements(TopologyToGL(topology), static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
    RecordTimedDrawGLES20(device, GetPrimitiveTriangleCount(static_cast<int>(indexCount), topology), statsVertexCount);
}

// Binding comes first because it finds colorPresent, which PrepareDrawGLES20 needs, and because a
// failure must end the draw.
void GLES2VBO::Draw(uint32_t vertexBuffer, uint32_t indexBuffer, const ChannelBindingSet& channels, const void* indices,
                    uint32_t indexCount, int topology, uint32_t statsVertexCount) {
    GfxDeviceGLES20& device = GetGLES20Device();
    bool colorPresent = false;
    if (!BindVertexInputs(device, vertexBuffer, indexBuffer, channels, colorPresent)) return;
    PrepareDrawGLES20(device, topology, colorPresent);
    DrawElementsTimed(device, indices, indexCount, topology, statsVertexCount);
}

void GLES2VBO::RebuildGpuStorage() {
    // A nonzero name would pass for a live buffer in the uploads below.
    ForgetGpuNames();
    if (m_DataSize > 0) UploadVertexBuffers(true);
    // The owner's indices may be gone; only an own copy can restore the index buffer, else it
    // stays lost until the owner submits again.
    if (m_LastIndexUploadSize > 0 && m_QuadCopy != nullptr) UploadIndexBuffer(m_QuadCopy);
}

// Makes no glDelete calls, as the names belong to a lost context. Data drawn from client memory is
// given up as well; with both flags set, a zero name reads as lost storage in IsVertexStorageLost
// and IsIndexStorageLost.
void GLES2VBO::ForgetGpuNames() {
    for (uint32_t& name : m_VertexBuffers) ForgetLostGLBuffer(name);
    ForgetLostGLBuffer(m_IndexBuffer);
    if (!m_UsesVertexBuffers) {
        FreeSystemCopy();
        m_UsesVertexBuffers = true;
    }
    m_UsesIndexBuffer = true;
}

bool GLES2VBO::LockStream(LockedStream& out, int stream) {
    // Dynamic data goes 0, 1, 2, 0, so a lock writes to a different buffer than the one the latest
    // draws may still be reading.
    m_CurrentBuffer = IsDynamic() ? (m_CurrentBuffer + 1) % 3 : 0;
    const StreamInfo& packed = m_PackedStreams[stream];
    const size_t bytes = (size_t)packed.stride * m_VertexCount;
    // One stream of stride 32 with 100 vertices fills a 3200-byte buffer from offset 0 and counts
    // as whole; a stream sharing the buffer does not.
    const bool whole = packed.offset == 0 && bytes == m_DataSize;
    const bool rangeMapping = gGraphicsCaps.bufferRangeMapping && gGlesExtFuncs != nullptr &&
                              gGlesExtFuncs->glMapBufferRange != nullptr;
    // glMapBufferOES can map only the entire buffer, so it serves whole streams alone. In the
    // remaining cases the base class locks the system copy.
    const bool bufferMapping = gGraphicsCaps.bufferMapping && gGles2ExtFuncs.glMapBufferOES != nullptr;
    if (!m_UsesVertexBuffers || !(rangeMapping || (bufferMapping && whole)) || m_VertexBuffers[m_CurrentBuffer] == 0)
        return BufferedVBO::LockStream(out, stream);

    gGL.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[m_CurrentBuffer]);
    void* mapped = nullptr;
    if (rangeMapping) {
        // Invalidation lets the driver drop the old contents instead of waiting for them, so the
        // caller must write all of the stream. For a partial stream only its own range is dropped
        // and the others keep their data.
        const GLbitfield access =
            GL_MAP_WRITE_BIT_EXT | (whole ? GL_MAP_INVALIDATE_BUFFER_BIT_EXT : GL_MAP_INVALIDATE_RANGE_BIT_EXT);
        mapped = gGlesExtFuncs->glMapBufferRange(GL_ARRAY_BUFFER, packed.offset, static_cast<GLsizeiptr>(bytes), access);
    } else {
        void* buffer = gGles2ExtFuncs.glMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES);
        mapped = buffer != nullptr ? static_cast<uint8_t*>(buffer) + packed.offset : nullptr;
    }
    if (mapped == nullptr) {
        gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
        return false;
    }
    out.data = mapped;
    out.channelMask = packed.channelMask;
    out.stride = packed.stride;
    out.vertexCount = m_VertexCount;
    // The data now goes straight to the GPU.
    FreeSystemCopy();
    m_Locked[stream] = true;
    m_LockedMapped = true;
    m_LockedWholeBufferMap = whole && gGraphicsCaps.bufferMapping;
    return true;
}

// Must see the same m_CurrentBuffer as the lock did. Data drawn from client memory needs no
// upload, because the next draw reads the edited copy.
void GLES2VBO::UnlockStream(int stream) {
    m_Locked[stream] = false;
    if (!m_UsesVertexBuffers) return;
    // Bound again because other work may have changed the binding since the lock.
    gGL.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[m_CurrentBuffer]);
    // Only a stream that was really mapped is unmapped; a lock of the system copy re-uploads it.
    if (m_LockedMapped) {
        if (gGlesExtFuncs != nullptr && gGlesExtFuncs->glUnmapBuffer != nullptr) gGlesExtFuncs->glUnmapBuffer(GL_ARRAY_BUFFER);
    } else if (m_Data != nullptr) {
        gGL.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_DataSize), m_Data);
    }
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_LockedMapped = false;
    m_LockedWholeBufferMap = false;
}
