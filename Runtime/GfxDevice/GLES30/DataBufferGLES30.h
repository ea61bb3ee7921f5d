// GL buffer objects of the OpenGL ES 3.0 back end and the pool they come from. A released buffer
// stays out of reuse while the GPU may still read it (two frames after its last draw); buffers
// nobody has wanted for a while are deleted.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

class BufferManagerGLES30;

enum DataBufferKindGLES30 {
    kBufferStaticVertices = 0, kBufferDynamicVertices, kBufferStreamOutput, kBufferStaticIndices,
    kBufferDynamicIndices, kBufferStaticUniforms, kBufferDynamicUniforms, kBufferKindCount
};

class DataBufferGLES30 {
public:
    DataBufferGLES30(BufferManagerGLES30& owner, int size, int kind);
    ~DataBufferGLES30();
    DataBufferGLES30(const DataBufferGLES30&) = delete;
    DataBufferGLES30& operator=(const DataBufferGLES30&) = delete;

    uint32_t GetName() const { return m_Name; }
    int GetSize() const { return m_Size; }
    int GetKind() const { return m_Kind; }
    bool HasStorage() const { return m_HasStorage; }
    uint32_t GetLastRenderFrame() const { return m_LastRender; }
    uint32_t GetLastUpdateFrame() const { return m_LastUpdate; }

    // After a context loss: the name is gone with the context.
    void InvalidateName();
    // Back to the pool; the caller drops its pointer.
    void Release();
    bool IsInUseByGPU() const;
    void RecreateStorage(int size) { Upload(size, nullptr); }
    void Upload(int size, const void* data);
    void EnsureStorage(int size);
    void Update(int offset, int size, const void* data);
    void* Map(int offset, int size, uint32_t access);
    void FlushMappedRange(int offset, int size);
    void Unmap();
    void RecordUpdate();
    void RecordRender();
    // As RecordRender, with the pool's current frame read by the caller.
    void RecordRenderAt(uint32_t frame) { m_LastRender = frame; }

private:
    void Bind() const;
    void Unbind() const;

    BufferManagerGLES30& m_Owner;
    uint32_t m_Name = 0;
    int m_Size;
    int m_Kind;
    uint32_t m_Target;
    uint32_t m_Usage;
    bool m_HasStorage = false;
    uint32_t m_LastStorage = 0;
    uint32_t m_LastUpdate = 0;
    uint32_t m_LastRender = 0;
};

class BufferManagerGLES30 {
public:
    // A free buffer of the kind with at least `size` bytes (less than twice that), else a new one.
    DataBufferGLES30* AcquireBuffer(int size, int kind);
    void ReleaseBuffer(DataBufferGLES30* buffer);
    // Once per frame: moves buffers the GPU is done with to the free lists; every tenth frame
    // deletes the free buffers idle for long enough (large ones sooner).
    void AdvanceFrame();
    // The context is gone: every pooled object is freed without a GL call.
    void InvalidateAll();

    uint32_t GetFrame() const { return m_Frame; }
    size_t GetPendingCount() const { return m_Pending.size(); }
    size_t GetFreeCount(int kind) const { return m_Free[kind].size(); }

private:
    void InsertFree(DataBufferGLES30* buffer);
    void Collect();

    uint32_t m_Frame = 0;
    std::vector<DataBufferGLES30*> m_Pending;
    // Equal sizes keep their insertion order.
    std::multimap<int, DataBufferGLES30*> m_Free[kBufferKindCount];
};

BufferManagerGLES30& GetBufferManagerGLES30();

// Every draw records its buffers: kept inline.
inline void DataBufferGLES30::RecordRender() { RecordRenderAt(m_Owner.GetFrame()); }
