// The OpenGL ES 3.0 vertex buffer: one system copy and up to three pooled GL buffers per stream.
// Storage the GPU may still read is never rewritten: a lock moves to the stream's next slot, new
// indices take a fresh buffer.
#pragma once
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/VBO.h"

class DataBufferGLES30;
class GfxDeviceGLES20;
struct RunDraw;
struct ChannelSourcesGLES30;
struct VertexArrayRecordGLES30;

class GLES3VBO : public VBO {
public:
    static constexpr int kSlotCount = 3;
    // Vertex array objects kept per buffer (binding and slot combinations); a full cache draws
    // without one until the vertices are submitted again.
    static constexpr int kVertexArrayCacheSize = 8;

    GLES3VBO() = default;
    ~GLES3VBO() override;

    void SubmitVertices(const VertexSubmission& data) override;
    void SubmitIndices(const IndexSubmission& data) override;
    void DrawIndexed(const ChannelBindingSet& channels, size_t firstIndexByte, uint32_t indexCount, int topology,
                     uint32_t firstVertex, uint32_t vertexCount) override;
    void DrawWithIndices(const ChannelBindingSet& channels, const uint16_t* indices, uint32_t indexCount, int topology,
                         uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t drawVertexCount) override;
    // A draw of a run whose program the device has set up: the vertex array and the draw call.
    void DrawInRun(const ChannelBindingSet& channels, const RunDraw& draw);
    // Asks the cache for the lines DrawInRun reads, a few draws ahead of it.
    void PrefetchRunDraw() const;
    void RebuildGpuStorage() override;
    void ForgetGpuNames() override;
    bool LockStream(LockedStream& out, int stream) override;
    void UnlockStream(int stream) override;
    bool IsVertexStorageLost() const override { return false; }
    bool ReadsOwnerIndices() const override { return true; }
    const uint8_t* GetStreamCopy(int stream, size_t& bytes) const override;
    int GetHeldMemorySize() const override;

    // Stream 0's storage made ready to receive transform-feedback output; its GL name.
    uint32_t GetStreamOutputBuffer();
    const DataBufferGLES30* GetStreamStorage(int stream, int slot) const { return m_StreamData[stream].slots[slot]; }
    int GetCurrentSlot(int stream) const { return m_StreamData[stream].current; }
    const DataBufferGLES30* GetIndexStorage() const { return m_IndexStorage; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    int GetCachedVertexArrayCount() const;

private:
    struct Stream {
        uint32_t channelMask = 0;
        uint32_t stride = 0;
        int current = 0;
        DataBufferGLES30* slots[kSlotCount] = {};
        uint8_t* copy = nullptr;
    };

    int StreamKind(int stream) const;
    int IndexKind() const;
    void ReleaseStreams();
    void Draw(DataBufferGLES30& indices, const ChannelBindingSet& channels, int topology, uint32_t indexCount,
              size_t byteOffset, uint32_t statsVertexCount);
    void MakeStreamOutputStorage(Stream& stream);
    bool IsColorPresent(const ChannelBindingSet& channels) const;
    // Brings the draw's copy of each stream's current slot up to date after slots change.
    void SyncCurrentSlots();
    bool HasSource(int channel) const;
    void GatherSources(ChannelSourcesGLES30& sources) const;
    // What a draw takes from the record sits beside the key (its GL name, whether the colour
    // input is fed), so that a draw reads nothing beyond the entry.
    struct VertexArrayEntry {
        int32_t key = -1;
        uint32_t vertexArray = 0;
        ChannelBindingSet bindings;
        bool colorPresent = false;
        VertexArrayRecordGLES30* record = nullptr;
    };
    // The cache entry of the bindings' vertex array, made when there is room; null when the draw
    // sets its attributes one by one.
    const VertexArrayEntry* FindVertexArray(const ChannelBindingSet& channels);
    // The same without the texgen check, for draws whose program generates no coordinates.
    const VertexArrayEntry* FindOrMakeVertexArray(const ChannelBindingSet& channels);
    // From the entry when there is one: the entry knows it without reading the channels.
    bool IsColorPresent(const VertexArrayEntry* vertexArray, const ChannelBindingSet& channels) const;
    void DrawWithVertexArray(GfxDeviceGLES20& device, const VertexArrayEntry* vertexArray, DataBufferGLES30& indices,
                             const ChannelBindingSet& channels, int topology, uint32_t indexCount, size_t byteOffset,
                             uint32_t statsVertexCount);
    void ClearVertexArrays();

    // What a draw reads comes first, together: the current slots packed as the vertex-array key,
    // the storage each stream draws from, the index storage and the vertex arrays. A run's draw
    // reads up to the end of the first entry (a buffer's draws mostly share one binding set), so
    // that span is what PrefetchRunDraw fetches.
    int32_t m_SlotKey = 0;
    DataBufferGLES30* m_CurrentStorage[kMaxVertexStreams] = {};
    DataBufferGLES30* m_IndexStorage = nullptr;
    VertexArrayEntry m_VertexArrays[kVertexArrayCacheSize];
    int m_NextVertexArray = 0;
    Stream m_StreamData[kMaxVertexStreams];
    ChannelInfo m_Channels[kVertexChannelCount];
    uint32_t m_VertexCount = 0;
    dynamic_array<uint16_t> m_IndexCopy{kMemVertexData};
};
