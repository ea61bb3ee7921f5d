// The OpenGL ES 3.0 buffer for geometry made for one draw: small chunks stay in staging arrays
// and draw from client memory, larger ones go through pooled buffers (mapped where that is wanted).
#pragma once
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/VBO.h"

class DataBufferGLES30;

class DynamicGLES3VBO : public DynamicVBO {
public:
    // Chunks from this many bytes on go through pool buffers.
    static constexpr uint32_t kBufferThreshold = 1024;

    DynamicGLES3VBO() = default;
    ~DynamicGLES3VBO() override;

    bool BorrowChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int mode, void** outVertices,
                     void** outIndices) override;
    void ReturnChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawReturnedChunk(const ChannelBindingSet& channels) override;
    void RebuildGpuStorage() override { ResetChunk(); }

    const DataBufferGLES30* GetVertexStorage() const { return m_VertexStorage; }

private:
    void ResetChunk();

    dynamic_array<uint8_t> m_VertexStaging{kMemGfxDevice};
    dynamic_array<uint16_t> m_IndexStaging{kMemGfxDevice};
    DataBufferGLES30* m_VertexStorage = nullptr;
    DataBufferGLES30* m_IndexStorage = nullptr;
    DataBufferGLES30* m_QuadIndexStorage = nullptr;
    bool m_VerticesMapped = false;
    bool m_IndicesMapped = false;
    int m_Mode = 0;
    uint32_t m_Mask = 0;
    uint32_t m_Stride = 0;
    uint32_t m_Vertices = 0;
    uint32_t m_Indices = 0;
};
