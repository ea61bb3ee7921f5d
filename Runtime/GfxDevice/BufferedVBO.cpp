/*
 * Packs the selected vertex streams one after another into a single block and answers pointers,
 * offsets and locks from it. CopyStreamsToSystemMemory sets the channel table, stream records and
 * block together; the other methods rely on that shared state. Freeing the block leaves the
 * records in place, so pointer and lock calls test m_Data, while offset queries still work without
 * it.
 */
#include "Runtime/GfxDevice/BufferedVBO.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint64_t kStreamAlign = 16;
constexpr size_t kCopyAlign = 32;
// A packed copy beyond this is refused rather than allocated.
constexpr uint64_t kMaxCopyBytes = 0x7FFFFFFFull;

// Adding 15 and clearing the low four bits rounds up to a multiple of 16: 100 becomes 112. This
// needs a power-of-two alignment.
uint64_t AlignUp(uint64_t value) { return (value + kStreamAlign - 1) & ~(kStreamAlign - 1); }

}}  // namespace ::ORVEX_FILE_ID

BufferedVBO::~BufferedVBO() { FreeSystemCopy(); }

void BufferedVBO::CopyStreamsToSystemMemory(const VertexSubmission& data, bool copyStatic, bool copyKept,
                                            bool copyDynamic) {
    using namespace ORVEX_FILE_ID;
    // Indexed by stream mode, so the order must follow the numbering of the mode constants.
    const bool selected[3] = {copyStatic, copyKept, copyDynamic};
    for (int c = 0; c < kVertexChannelCount; ++c) m_Channels[c] = data.channels[c];

    uint64_t running = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s) {
        const StreamInfo& source = data.streams[s];
        const uint8_t mode = m_StreamModes[s];
        if (mode > kStreamModeDynamic || !selected[mode] || source.channelMask == 0) {
            m_PackedStreams[s] = StreamInfo();
            continue;
        }
        m_PackedStreams[s] = source;
        m_PackedStreams[s].offset = static_cast<uint32_t>(running);
        // The product is taken in 64 bits so that it can't wrap before the limit test. Three
        // vertices of stride 20 take 60 bytes, and the next stream starts at 64.
        running += AlignUp((uint64_t)data.vertexCount * source.stride);
        // Leaving early skips the later records; the branch below then clears them all.
        if (running > kMaxCopyBytes) break;
    }
    if (running > kMaxCopyBytes) {
        ErrorString("Vertex data is too large for a vertex buffer");
        for (StreamInfo& stream : m_PackedStreams) stream = StreamInfo();
        FreeSystemCopy();
        m_DataSize = 0;
        m_VertexCount = 0;
        return;
    }

    // The spare bytes also keep the size above zero, so an empty selection still allocates 16
    // bytes.
    const size_t needed = static_cast<size_t>(running + kStreamAlign);
    // A block of exactly the right size is reused; a smaller or larger one is replaced.
    if (needed != m_AllocatedSize) {
        FreeSystemCopy();
        m_Data = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemVertexData, needed, kCopyAlign));
        m_AllocatedSize = m_Data != nullptr ? needed : 0;
    }
    if (m_Data == nullptr) {
        m_DataSize = 0;
        m_VertexCount = 0;
        return;
    }
    m_DataSize = static_cast<size_t>(running);
    m_VertexCount = data.vertexCount;
    for (int s = 0; s < kMaxVertexStreams; ++s)
        if (m_PackedStreams[s].channelMask != 0) CopySubmissionStream(data, m_Data + m_PackedStreams[s].offset, s);
}

void BufferedVBO::FreeSystemCopy() {
    // The size decides whether there is a block to free, so it must be reset with the pointer; a
    // repeated call then frees nothing.
    if (m_AllocatedSize != 0) ORVEX_FREE(kMemVertexData, m_Data);
    m_Data = nullptr;
    m_AllocatedSize = 0;
}

void* BufferedVBO::GetCopyChannelPointer(int channel, int& outStride) const {
    const ChannelInfo& info = m_Channels[channel];
    if (!info.IsValid() || m_Data == nullptr || info.stream >= kMaxVertexStreams) {
        outStride = 0;
        return nullptr;
    }
    const StreamInfo& stream = m_PackedStreams[info.stream];
    outStride = stream.stride;
    return m_Data + stream.offset + info.offset;
}

void BufferedVBO::GetCopyChannelPointers(void* pointers[kVertexChannelCount], int strides[kVertexChannelCount]) const {
    for (int c = 0; c < kVertexChannelCount; ++c) pointers[c] = GetCopyChannelPointer(c, strides[c]);
}

void BufferedVBO::GetCopyChannelOffsets(size_t offsets[kVertexChannelCount], int strides[kVertexChannelCount]) const {
    for (int c = 0; c < kVertexChannelCount; ++c) {
        const ChannelInfo& info = m_Channels[c];
        if (info.stream >= kMaxVertexStreams) {
            offsets[c] = 0;
            strides[c] = 0;
            continue;
        }
        const StreamInfo& stream = m_PackedStreams[info.stream];
        // Measured from the start of the block, so m_Data isn't needed.
        offsets[c] = (size_t)stream.offset + info.offset;
        strides[c] = stream.stride;
    }
}

bool BufferedVBO::LockStream(LockedStream& out, int stream) {
    // A static stream refuses the lock even while its copy is held.
    if (m_StreamModes[stream] == kStreamModeStatic || m_Data == nullptr) return false;
    const StreamInfo& packed = m_PackedStreams[stream];
    out.data = m_Data + packed.offset;
    out.channelMask = packed.channelMask;
    out.stride = packed.stride;
    out.vertexCount = m_VertexCount;
    m_Locked[stream] = true;
    return true;
}

// Only the flag changes: what was written through the lock stays in the system copy, and nothing
// is uploaded here.
void BufferedVBO::UnlockStream(int stream) { m_Locked[stream] = false; }
