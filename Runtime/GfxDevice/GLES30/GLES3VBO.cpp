/*
 * Keeps vertex streams and 16-bit indices in pooled GL buffers and draws them through cached
 * vertex arrays. SubmitVertices and SubmitIndices fill the buffers and keep system copies;
 * LockStream and UnlockStream edit a stream's copy and send it to the current slot, which moves on
 * when the GPU still uses it. Draws end in DrawWithVertexArray, which stamps the buffers with the
 * frame. A change of slot or vertex buffer must be followed by SyncCurrentSlots, because array
 * lookup goes by m_SlotKey and stamping by m_CurrentStorage. After a context loss,
 * RebuildGpuStorage refills new buffers from the copies.
 */
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"

#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/PrefetchLines.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Quads have no primitive of their own in OpenGL ES; DrawIndexed rewrites them as triangles before
// they get here.
GLenum TopologyToGL(int topology) {
    switch (topology) {
        case kPrimitiveTriangleStripDeprecated: return GL_TRIANGLE_STRIP;
        case kPrimitiveLines: return GL_LINES;
        case kPrimitiveLineStrip: return GL_LINE_STRIP;
        case kPrimitivePoints: return GL_POINTS;
        default: return GL_TRIANGLES;
    }
}

void ReleaseStorage(DataBufferGLES30*& buffer) {
    if (buffer) buffer->Release();
    buffer = nullptr;
}

// For buffers of a lost context: the name is dropped before the object is deleted, so that the
// deletion cannot hit a buffer to which the new context gave the same name.
void DestroyWithoutGL(DataBufferGLES30*& buffer) {
    if (buffer == nullptr) return;
    buffer->InvalidateName();
    ORVEX_DELETE(buffer, kMemGfxDevice);
    buffer = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

GLES3VBO::~GLES3VBO() {
    ORVEX_FILE_ID::ReleaseStorage(m_IndexStorage);
    ReleaseStreams();
    ClearVertexArrays();
}

int GLES3VBO::GetCachedVertexArrayCount() const {
    int count = 0;
    for (const VertexArrayEntry& entry : m_VertexArrays) count += entry.record != nullptr;
    return count;
}

void GLES3VBO::ClearVertexArrays() {
    for (VertexArrayEntry& entry : m_VertexArrays) {
        if (entry.record) DeleteVertexArrayGLES30(entry.record->vertexArray);
        ORVEX_DELETE(entry.record, kMemGfxDevice);
        entry = VertexArrayEntry();
    }
    m_NextVertexArray = 0;
}

const GLES3VBO::VertexArrayEntry* GLES3VBO::FindVertexArray(const ChannelBindingSet& channels) {
    const GfxDevice& device = GetGLES20Device();
    // Draws with generated texture coordinates depend on the texgen state: attributes one by one.
    if (device.AnyUnitUsesPositionTexGen() || device.AnyUnitUsesNormalTexGen()) return nullptr;
    return FindOrMakeVertexArray(channels);
}

// The slot key is part of the lookup because a vertex array captures the buffer names of the slots
// current when it was made. After LockStream moves a stream to another slot, the same bindings
// need another array. Callers must cope with a null result by setting the attributes themselves.
const GLES3VBO::VertexArrayEntry* GLES3VBO::FindOrMakeVertexArray(const ChannelBindingSet& channels) {
    const int32_t key = m_SlotKey;
    for (const VertexArrayEntry& entry : m_VertexArrays) {
        if (entry.key != key || entry.bindings != channels) continue;
        if (entry.record) return &entry;
        // An unused entry may match by its default values. Entries fill in order from the first,
        // so nothing after it can match either.
        break;
    }
    VertexArrayEntry& entry = m_VertexArrays[m_NextVertexArray];
    // Nothing is evicted. When the cache is full the index has wrapped to a used entry, and
    // further combinations get null until ClearVertexArrays empties the cache.
    if (entry.record != nullptr) return nullptr;
    ChannelSourcesGLES30 sources;
    GatherSources(sources);
    entry.record = ORVEX_NEW(VertexArrayRecordGLES30, kMemGfxDevice)(BuildVertexArrayRecord(GetGLES20Device(), channels, sources));
    // The array captures the index buffer too, which is why replacing m_IndexStorage has to clear
    // the cache.
    entry.record->vertexArray = CreateVertexArrayGLES30(*entry.record, m_IndexStorage ? m_IndexStorage->GetName() : 0);
    entry.vertexArray = entry.record->vertexArray;
    entry.key = key;
    entry.bindings = channels;
    // The channels and the key's slots stay as they are until the cache is cleared.
    entry.colorPresent = IsColorPresent(channels);
    m_NextVertexArray = (m_NextVertexArray + 1) % kVertexArrayCacheSize;
    return &entry;
}

int GLES3VBO::StreamKind(int stream) const {
    return m_StreamModes[stream] == kStreamModeDynamic ? kBufferDynamicVertices : kBufferStaticVertices;
}

int GLES3VBO::IndexKind() const { return m_IndicesDynamic ? kBufferDynamicIndices : kBufferStaticIndices; }

// Channel masks, strides and current slot indices stay behind. That does no harm to later checks:
// HasSource turns an emptied stream down by its null slot, and RebuildGpuStorage by its null copy.
void GLES3VBO::ReleaseStreams() {
    for (Stream& stream : m_StreamData) {
        for (DataBufferGLES30*& slot : stream.slots) ORVEX_FILE_ID::ReleaseStorage(slot);
        if (stream.copy) ORVEX_FREE(kMemVertexData, stream.copy);
        stream.copy = nullptr;
    }
    SyncCurrentSlots();
}

// Packs the current slot of four streams into one integer, a byte each, so that lookup is a single
// compare: slots 1, 0, 1, 0 give 0x01000100. It also refreshes the raw pointers in
// m_CurrentStorage, which would dangle if this were left out after a release.
void GLES3VBO::SyncCurrentSlots() {
    m_SlotKey = (m_StreamData[0].current << 24) + (m_StreamData[1].current << 16) + (m_StreamData[2].current << 8) +
                m_StreamData[3].current;
    for (int s = 0; s < kMaxVertexStreams; ++s) m_CurrentStorage[s] = m_StreamData[s].slots[m_StreamData[s].current];
}

void GLES3VBO::SubmitVertices(const VertexSubmission& data) {
    ReleaseStreams();
    ClearVertexArrays();
    BufferManagerGLES30& pool = GetBufferManagerGLES30();
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        Stream& stream = m_StreamData[s];
        const StreamInfo& info = data.streams[s];
        m_Streams[s] = info;
        if (info.channelMask == 0) continue;
        const int size = (int)(data.vertexCount * info.stride);
        stream.channelMask = info.channelMask;
        stream.stride = info.stride;
        DataBufferGLES30*& storage = stream.slots[stream.current];
        storage = pool.AcquireBuffer(size, StreamKind(s));
        storage->Upload(size, data.buffer ? data.buffer + info.offset : nullptr);
        // At least one byte is allocated, so the copy is non-null even with no vertices;
        // LockStream takes a null copy to mean that the stream does not exist.
        stream.copy = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemVertexData, size > 0 ? size : 1, 16));
        CopySubmissionStream(data, stream.copy, s);
    }
    m_VertexCount = data.vertexCount;
    std::memcpy(m_Channels, data.channels, sizeof(m_Channels));
    SyncCurrentSlots();
}

void GLES3VBO::SubmitIndices(const IndexSubmission& data) {
    const int bytes = data.indices ? (int)(2 * data.count) : 0;
    // Overwriting indices that the GPU still reads could stall or disturb pending draws, so a busy
    // buffer is swapped for another. An idle one is refilled in place, and the vertex arrays made
    // with it stay valid.
    if (m_IndexStorage && m_IndexStorage->IsInUseByGPU()) ORVEX_FILE_ID::ReleaseStorage(m_IndexStorage);
    if (m_IndexStorage == nullptr) {
        // The vertex arrays hold the index buffer they were made with.
        ClearVertexArrays();
        m_IndexStorage = GetBufferManagerGLES30().AcquireBuffer(bytes, IndexKind());
    }
    m_IndexStorage->Upload(bytes, data.indices);
    // The copy feeds the quad conversion in DrawIndexed and the refill in RebuildGpuStorage. Null
    // indices leave it empty.
    m_IndexCopy.assign(data.indices, data.indices ? data.indices + data.count : data.indices);
}

// A channel can be read only if its description is valid, its stream has a buffer in the current
// slot, and that stream's mask has the channel's bit: channel 2 needs bit value 4.
bool GLES3VBO::HasSource(int channel) const {
    const ChannelInfo& info = m_Channels[channel];
    if (!info.IsValid() || info.stream >= kMaxVertexStreams || info.format > kChannelFormatByte) return false;
    const Stream& stream = m_StreamData[info.stream];
    return stream.slots[stream.current] != nullptr && (stream.channelMask & (1u << channel));
}

void GLES3VBO::GatherSources(ChannelSourcesGLES30& sources) const {
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if (!HasSource(c)) continue;
        const ChannelInfo& info = m_Channels[c];
        const Stream& stream = m_StreamData[info.stream];
        sources.buffers[c] = stream.slots[stream.current]->GetName();
        sources.offsets[c] = info.offset;
        sources.formats[c] = info.format;
        // A channel in the colour format is read as four components, whatever its dimension says.
        sources.counts[c] = info.format == kChannelFormatColor ? 4 : info.dimension;
        sources.strides[c] = (uint16_t)stream.stride;
    }
}

void GLES3VBO::Draw(DataBufferGLES30& indices, const ChannelBindingSet& channels, int topology, uint32_t indexCount,
                    size_t byteOffset, uint32_t statsVertexCount) {
    GfxDeviceGLES20& device = GetGLES20Device();
    // The lookup comes before the device is prepared because a cached entry already knows whether
    // colour is present, which saves checking the channels on each draw.
    const VertexArrayEntry* vertexArray = FindVertexArray(channels);
    PrepareDrawGLES20(device, topology, IsColorPresent(vertexArray, channels));
    DrawWithVertexArray(device, vertexArray, indices, channels, topology, indexCount, byteOffset, statsVertexCount);
}

// Covers the slot key and the first cache entry, which a lookup reads first. The range relies on
// m_SlotKey being declared ahead of m_VertexArrays.
void GLES3VBO::PrefetchRunDraw() const { PrefetchLines(&m_SlotKey, &m_VertexArrays[1]); }

// Unlike Draw, this skips PrepareDrawGLES20 and sets only colour presence and primitive type, so
// the other device state must be ready before the run starts.
void GLES3VBO::DrawInRun(const ChannelBindingSet& channels, const RunDraw& draw) {
    if (m_IndexStorage == nullptr) return;
    GfxDeviceGLES20& device = GetGLES20Device();
    // A run draws with a GLSL program, which generates no texture coordinates.
    const VertexArrayEntry* vertexArray = FindOrMakeVertexArray(channels);
    device.SetVertexColorPresent(IsColorPresent(vertexArray, channels));
    device.SetCurrentPrimitiveType(draw.topology);
    DrawWithVertexArray(device, vertexArray, *m_IndexStorage, channels, draw.topology, draw.indexCount, draw.firstByte,
                        draw.vertexCount);
}

// Both halves are needed: the bindings must route the colour channel to input 2, and the vertex
// data must really hold that channel.
bool GLES3VBO::IsColorPresent(const ChannelBindingSet& channels) const {
    return channels.inputSources[2] == kShaderChannelColor && HasSource(kShaderChannelColor);
}

bool GLES3VBO::IsColorPresent(const VertexArrayEntry* vertexArray, const ChannelBindingSet& channels) const {
    return vertexArray ? vertexArray->colorPresent : IsColorPresent(channels);
}

void GLES3VBO::DrawWithVertexArray(GfxDeviceGLES20& device, const VertexArrayEntry* vertexArray,
                                   DataBufferGLES30& indices, const ChannelBindingSet& channels, int topology,
                                   uint32_t indexCount, size_t byteOffset, uint32_t statsVertexCount) {
    using namespace ORVEX_FILE_ID;
    if (vertexArray) {
        BindVertexArrayGLES30(vertexArray->vertexArray);
    } else {
        ChannelSourcesGLES30 sources;
        GatherSources(sources);
        SetVertexAttributesGLES30(BuildVertexArrayRecord(device, channels, sources));
    }
    // A vertex array already holds our own index buffer; rebinding it every draw makes the driver
    // revalidate the array.
    const bool bindIndices = vertexArray == nullptr || &indices != m_IndexStorage;
    if (bindIndices) gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.GetName());
    BeginTimedDrawGLES20();
    // With an element buffer bound, GL reads the pointer argument as a byte offset into that
    // buffer.
    gGL.DrawElements(TopologyToGL(topology), (GLsizei)indexCount, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(byteOffset));
    RecordTimedDrawGLES20(device, GetPrimitiveTriangleCount((int)indexCount, topology), statsVertexCount);
    // The array stays bound for the next draw of the same buffer; only its own index buffer
    // goes back into it.
    if (bindIndices) gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, vertexArray && m_IndexStorage ? m_IndexStorage->GetName() : 0);

    // The frame is read once: recording is then only a store into each buffer.
    const uint32_t frame = GetBufferManagerGLES30().GetFrame();
    // LockStream, SubmitIndices and GetStreamOutputBuffer ask IsInUseByGPU before they reuse a
    // buffer, so each buffer this draw reads has to be stamped.
    for (DataBufferGLES30* storage : m_CurrentStorage)
        if (storage) storage->RecordRenderAt(frame);
    indices.RecordRenderAt(frame);
}

void GLES3VBO::DrawIndexed(const ChannelBindingSet& channels, size_t firstIndexByte, uint32_t indexCount, int topology,
                           uint32_t, uint32_t vertexCount) {
    if (m_IndexStorage == nullptr) return;
    if (topology != kPrimitiveQuads) {
        Draw(*m_IndexStorage, channels, topology, indexCount, firstIndexByte, vertexCount);
        return;
    }
    // Leftover indices that do not make a full quad are dropped: 10 indices give 2 quads.
    const uint32_t quads = indexCount / 4;
    const size_t first = firstIndexByte / 2;
    // The quads are read from the system copy, so a range past its end draws nothing. Starting at
    // byte 16, index 8, two quads need a copy of at least 16 indices.
    if (first + (size_t)quads * 4 > m_IndexCopy.size()) return;
    dynamic_array<uint16_t> triangles(kMemTempAlloc);
    triangles.resize(quads * 6, 0);
    FillQuadIndices(triangles.data(), triangles.size() * 2, m_IndexCopy.data() + first, quads);
    // Each quad becomes two triangles, 6 indices of 2 bytes: 2 quads take 12 indices in 24 bytes.
    DataBufferGLES30* temporary = GetBufferManagerGLES30().AcquireBuffer((int)(quads * 12), kBufferDynamicIndices);
    temporary->Upload((int)(quads * 12), triangles.data());
    Draw(*temporary, channels, kPrimitiveTriangles, quads * 6, 0, vertexCount);
    temporary->Release();
}

// The caller's indices go into a temporary buffer that is released once the draw is issued. The
// vertex range only supplies the vertex count for the statistics: 100 to 140 counts as 40.
void GLES3VBO::DrawWithIndices(const ChannelBindingSet& channels, const uint16_t* indices, uint32_t indexCount,
                               int topology, uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t) {
    DataBufferGLES30* temporary = GetBufferManagerGLES30().AcquireBuffer((int)(2 * indexCount), kBufferDynamicIndices);
    temporary->Upload((int)(2 * indexCount), indices);
    Draw(*temporary, channels, topology, indexCount, 0, vertexRangeEnd - vertexRangeBegin);
    temporary->Release();
}

void GLES3VBO::RebuildGpuStorage() {
    using namespace ORVEX_FILE_ID;
    ClearVertexArrays();
    BufferManagerGLES30& pool = GetBufferManagerGLES30();
    if (m_IndexStorage) {
        DestroyWithoutGL(m_IndexStorage);
        const int bytes = (int)(m_IndexCopy.size() * 2);
        m_IndexStorage = pool.AcquireBuffer(bytes, IndexKind());
        m_IndexStorage->Upload(bytes, m_IndexCopy.data());
    }
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        Stream& stream = m_StreamData[s];
        for (DataBufferGLES30*& slot : stream.slots) DestroyWithoutGL(slot);
        // Only slot 0 is refilled; LockStream acquires the other slots again when it moves on to
        // them. Anything the GPU wrote into a stream output buffer is not in the copy and does not
        // come back.
        stream.current = 0;
        const int size = (int)(m_VertexCount * stream.stride);
        if (size <= 0 || stream.copy == nullptr) continue;
        stream.slots[0] = pool.AcquireBuffer(size, StreamKind(s));
        stream.slots[0]->Upload(size, stream.copy);
    }
    SyncCurrentSlots();
}

// The buffers' names leave the memory records before the new context gives any of them out
// again; the buffers themselves go when the storage is rebuilt.
void GLES3VBO::ForgetGpuNames() {
    if (m_IndexStorage) m_IndexStorage->InvalidateName();
    for (Stream& stream : m_StreamData)
        for (DataBufferGLES30* slot : stream.slots)
            if (slot) slot->InvalidateName();
}

// The returned memory still belongs to this object and is freed by the next SubmitVertices. On
// failure the result is null and bytes is 0.
const uint8_t* GLES3VBO::GetStreamCopy(int stream, size_t& bytes) const {
    bytes = 0;
    if (stream < 0 || stream >= kMaxVertexStreams || m_StreamData[stream].copy == nullptr) return nullptr;
    bytes = size_t(m_VertexCount) * m_StreamData[stream].stride;
    return m_StreamData[stream].copy;
}

bool GLES3VBO::LockStream(LockedStream& out, int stream) {
    if (stream < 0 || stream >= kMaxVertexStreams) return false;
    Stream& s = m_StreamData[stream];
    if (s.copy == nullptr) return false;
    const int bytes = (int)(m_VertexCount * s.stride);
    // Moving to the next slot leaves the buffer that pending draws read untouched. The old
    // contents of the new slot do not matter, since UnlockStream writes the whole stream.
    if (s.slots[s.current] && s.slots[s.current]->IsInUseByGPU()) {
        s.current = (s.current + 1) % kSlotCount;
        if (s.slots[s.current] == nullptr) s.slots[s.current] = GetBufferManagerGLES30().AcquireBuffer(bytes, StreamKind(stream));
        SyncCurrentSlots();
    }
    // Writes go to the system copy, which a lost context's storage is rebuilt from.
    out.data = s.copy;
    out.channelMask = s.channelMask;
    out.stride = s.stride;
    out.vertexCount = m_VertexCount;
    m_Locked[stream] = true;
    return true;
}

void GLES3VBO::UnlockStream(int stream) {
    if (stream < 0 || stream >= kMaxVertexStreams) return;
    Stream& s = m_StreamData[stream];
    if (DataBufferGLES30* storage = s.slots[s.current]) {
        const int bytes = (int)(m_VertexCount * s.stride);
        // Invalidating the buffer lets the driver discard its old contents instead of waiting for
        // them, which is right only because every byte is written again. When mapping is off or
        // returns null, Upload sends the same bytes.
        void* mapped = gGraphicsCaps.mappedBufferWrites
                           ? storage->Map(0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)
                           : nullptr;
        if (mapped != nullptr) {
            std::memcpy(mapped, s.copy, (size_t)bytes);
            storage->Unmap();
        } else {
            storage->Upload(bytes, s.copy);
        }
    }
    m_Locked[stream] = false;
}

// Counts the GL buffers in all slots, not just the current ones; the system copies are left out.
int GLES3VBO::GetHeldMemorySize() const {
    int total = m_IndexStorage ? m_IndexStorage->GetSize() : 0;
    for (const Stream& stream : m_StreamData)
        for (const DataBufferGLES30* slot : stream.slots)
            if (slot) total += slot->GetSize();
    return total;
}

void GLES3VBO::MakeStreamOutputStorage(Stream& stream) {
    // The slot gets another GL buffer: vertex arrays made over the old one must go.
    ClearVertexArrays();
    DataBufferGLES30*& slot = stream.slots[stream.current];
    ORVEX_FILE_ID::ReleaseStorage(slot);
    const int size = (int)(stream.stride * m_VertexCount);
    slot = GetBufferManagerGLES30().AcquireBuffer(size, kBufferStreamOutput);
    // Reserves the size without uploading, as the GPU is to write the contents.
    slot->EnsureStorage(size);
    SyncCurrentSlots();
}

// Picks a buffer of stream 0 for the GPU to write. If the current one is still being read, output
// moves to the next slot, and each slot is switched to the stream output kind the first time it is
// needed. The result never reaches the system copy, so a later LockStream and UnlockStream would
// overwrite it with the submitted data.
uint32_t GLES3VBO::GetStreamOutputBuffer() {
    Stream& stream = m_StreamData[0];
    DataBufferGLES30* current = stream.slots[stream.current];
    if (current == nullptr || current->GetKind() != kBufferStreamOutput) MakeStreamOutputStorage(stream);
    if (stream.slots[stream.current]->IsInUseByGPU()) {
        stream.current = (stream.current + 1) % kSlotCount;
        current = stream.slots[stream.current];
        if (current == nullptr || current->GetKind() != kBufferStreamOutput) MakeStreamOutputStorage(stream);
        // Needed when the next slot already had the right kind: MakeStreamOutputStorage did not
        // run then, and the key would still name the old slot.
        SyncCurrentSlots();
    }
    stream.slots[stream.current]->RecordUpdate();
    return stream.slots[stream.current]->GetName();
}
