// The ES 2.0 device's dynamic vertex buffer: chunks are written to client memory that only grows
// and are drawn as client-side arrays; quads index one shared GL index buffer.
#pragma once
#include "Runtime/GfxDevice/VBO.h"

class DynamicGLES2VBO : public DynamicVBO {
public:
    DynamicGLES2VBO();
    ~DynamicGLES2VBO() override;

    bool BorrowChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int mode, void** outVertices,
                     void** outIndices) override;
    void ReturnChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawReturnedChunk(const ChannelBindingSet& channels) override;
    void RebuildGpuStorage() override;

    // Streaming space for immediate drawing: client memory on this device, so the buffer name is 0.
    void* GrowClientVertexMemory(size_t bytes);
    void* GrowClientIndexMemory(size_t bytes);
    void* GetStreamingSpace(uint32_t target, size_t bytes, bool forceBuffer);
    uint32_t FinishStreamingSpace(size_t bytesUsed, bool forceBuffer);

    void* GetClientVertexMemory() const { return m_VertexMemory; }
    size_t GetClientVertexCapacity() const { return m_VertexCapacity; }
    size_t GetClientIndexCapacity() const { return m_IndexCapacity; }
    uint32_t GetQuadIndexBufferName() const { return m_QuadIndexBuffer; }

private:
    void* Grow(void*& memory, size_t& capacity, size_t bytes);
    bool MakeQuadIndexBuffer();

    uint32_t m_ChannelOffsets[kVertexChannelCount] = {};
    int m_Mode = kChunkTriangles;
    uint32_t m_MaxVertices = 0;
    uint32_t m_MaxIndices = 0;
    uint16_t* m_QuadIndices = nullptr;
    uint32_t m_QuadIndexBuffer = 0;
    void* m_VertexMemory = nullptr;
    size_t m_VertexCapacity = 0;
    void* m_IndexMemory = nullptr;
    size_t m_IndexCapacity = 0;
};
