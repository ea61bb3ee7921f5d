// The base of vertex buffers that keep a packed copy of the vertex streams in system memory:
// streams start on 16-byte boundaries and the copy has 16 spare bytes at its end.
#pragma once
#include "Runtime/GfxDevice/VBO.h"

class BufferedVBO : public VBO {
public:
    BufferedVBO() = default;
    ~BufferedVBO() override;

    bool LockStream(LockedStream& out, int stream) override;
    void UnlockStream(int stream) override;
    void ReleaseSystemCopy() override { FreeSystemCopy(); }
    int GetHeldMemorySize() const override { return static_cast<int>(m_AllocatedSize); }

    // Packs the streams whose mode is selected (static, kept, dynamic).
    void CopyStreamsToSystemMemory(const VertexSubmission& data, bool copyStatic, bool copyKept, bool copyDynamic);
    void CopyAllStreamsToSystemMemory(const VertexSubmission& data) {
        CopyStreamsToSystemMemory(data, true, true, true);
    }
    void FreeSystemCopy();

    // Null and stride 0 for an absent channel.
    void* GetCopyChannelPointer(int channel, int& outStride) const;
    void GetCopyChannelPointers(void* pointers[kVertexChannelCount], int strides[kVertexChannelCount]) const;
    // Offsets into the packed layout (the layout of a GL buffer made from the copy), no dimension check.
    void GetCopyChannelOffsets(size_t offsets[kVertexChannelCount], int strides[kVertexChannelCount]) const;

    uint8_t* GetSystemCopy() const { return m_Data; }
    size_t GetDataSize() const { return m_DataSize; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    size_t GetAllocatedSize() const { return m_AllocatedSize; }
    const ChannelInfo& GetCopyChannel(int channel) const { return m_Channels[channel]; }
    const StreamInfo& GetPackedStream(int stream) const { return m_PackedStreams[stream]; }

protected:
    ChannelInfo m_Channels[kVertexChannelCount];
    StreamInfo m_PackedStreams[kMaxVertexStreams];
    uint8_t* m_Data = nullptr;
    size_t m_DataSize = 0;
    uint32_t m_VertexCount = 0;
    size_t m_AllocatedSize = 0;
};
