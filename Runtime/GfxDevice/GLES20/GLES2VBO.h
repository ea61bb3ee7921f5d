// The OpenGL ES 2.0 vertex buffer: the packed system copy goes into one GL buffer (three rotating
// ones when a stream is dynamic); small dynamic data and small dynamic indices draw from client
// memory instead.
#pragma once
#include "Runtime/Core/Platform/PrefetchLines.h"
#include "Runtime/GfxDevice/BufferedVBO.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"

class GfxDeviceGLES20;
struct RunDraw;

class GLES2VBO : public BufferedVBO {
public:
    GLES2VBO();
    ~GLES2VBO() override;

    void SubmitVertices(const VertexSubmission& data) override;
    void SubmitIndices(const IndexSubmission& data) override;
    void DrawIndexed(const ChannelBindingSet& channels, size_t firstIndexByte, uint32_t indexCount, int topology,
                     uint32_t firstVertex, uint32_t vertexCount) override;
    void DrawWithIndices(const ChannelBindingSet& channels, const uint16_t* indices, uint32_t indexCount, int topology,
                         uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t drawVertexCount) override;
    // A draw of a run whose program the device has set up: buffers, attributes and the draw call.
    void DrawInRun(const ChannelBindingSet& channels, const RunDraw& draw);
    // Asks the cache for the whole buffer object, a few draws ahead of its run draw.
    void PrefetchRunDraw() const { PrefetchLines(this, this + 1); }
    void RebuildGpuStorage() override;
    bool LockStream(LockedStream& out, int stream) override;
    void UnlockStream(int stream) override;
    bool IsVertexStorageLost() const override { return m_UsesVertexBuffers && m_VertexBuffers[m_CurrentBuffer] == 0; }
    bool IsIndexStorageLost() const override { return m_UsesIndexBuffer && m_IndexBuffer == 0; }
    // Small dynamic data draws from memory even where an earlier static upload left a GL buffer.
    bool ReadsOwnerVertices() const override { return !m_UsesVertexBuffers || m_VertexBuffers[0] == 0; }
    bool ReadsOwnerIndices() const override { return m_IndexBuffer == 0; }
    // Its system copy goes once a GL buffer holds the data, and a context loss takes the buffer.
    bool RestoresStorageAfterContextLoss() const override { return false; }
    int GetHeldMemorySize() const override { return 0; }
    void ForgetGpuNames() override;

    bool IsDynamic() const { return HasStreamWithMode(kStreamModeDynamic); }
    bool UsesVertexBuffers() const { return m_UsesVertexBuffers; }
    bool UsesIndexBuffer() const { return m_UsesIndexBuffer; }
    uint32_t GetVertexBufferName(int slot) const { return m_VertexBuffers[slot]; }
    int GetCurrentBufferSlot() const { return m_CurrentBuffer; }
    uint32_t GetIndexBufferName() const { return m_IndexBuffer; }

protected:
    virtual void DestroyGpuStorage();

private:
    void UploadVertexBuffers(bool full);
    void UploadIndexBuffer(const uint16_t* indices);
    uint32_t CurrentVertexBuffer() const { return m_UsesVertexBuffers ? m_VertexBuffers[m_CurrentBuffer] : 0; }
    // False (logged) when the indices lie outside the submitted ones or refer past the vertices.
    bool CheckIndexRange(size_t firstIndexByte, uint32_t indexCount) const;
    // Where GL reads indices from byte `firstIndexByte`; false (logged) when the index storage was lost.
    bool FindIndices(size_t firstIndexByte, const void*& indices) const;
    // Binds the buffers and sets the attributes; false (logged) when there are no vertices to draw.
    bool BindVertexInputs(GfxDeviceGLES20& device, uint32_t vertexBuffer, uint32_t indexBuffer,
                           const ChannelBindingSet& channels, bool& colorPresent);
    void DrawElementsTimed(GfxDeviceGLES20& device, const void* indices, uint32_t indexCount, int topology,
                           uint32_t statsVertexCount);
    void Draw(uint32_t vertexBuffer, uint32_t indexBuffer, const ChannelBindingSet& channels, const void* indices,
              uint32_t indexCount, int topology, uint32_t statsVertexCount);
    void KeepQuadSource(const IndexSubmission& data);
    void FreeQuadSource();
    void LayOutChannelArrays();

    // The submission's channels as every draw from the vertex buffer reads them, laid out once
    // per submission: offsets into the buffer, strides, counts and GL types.
    VertexChannelArrays m_ChannelArrays;
    uint32_t m_PresentChannels = 0;
    // Channels in a format GL ES cannot read: each draw logs them and leaves them unbound.
    int m_UnreadableChannelCount = 0;
    const uint16_t* m_OwnerIndices = nullptr;
    uint32_t m_IndexCount = 0;
    uint32_t m_MaxIndex = 0;
    uint32_t m_VertexBuffers[3] = {0, 0, 0};
    int m_CurrentBuffer = 0;
    uint32_t m_IndexBuffer = 0;
    size_t m_LastIndexUploadSize = 0;
    // Quads convert from this array: the owner's while drawing reads it, else a copy of our own
    // (the owner frees its indices once a GL index buffer holds them).
    const uint16_t* m_QuadSource = nullptr;
    uint16_t* m_QuadCopy = nullptr;
    uint32_t m_VertexUsage = 0;
    uint32_t m_IndexUsage = 0;
    bool m_UsesVertexBuffers = false;
    bool m_UsesIndexBuffer = false;
    bool m_LockedWholeBufferMap = false;
    bool m_LockedMapped = false;
};
