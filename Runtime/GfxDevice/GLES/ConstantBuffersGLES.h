// Uniform-block buffers: one GL uniform buffer with a system-memory copy per distinct block (name
// and size). Writes touch only the copies; before a draw the changed copies are uploaded and every
// buffer a block of the current program reads is bound to that block's binding point.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class GpuProgramParameters;

class ConstantBuffersGLES {
public:
    ConstantBuffersGLES() = default;
    ~ConstantBuffersGLES();
    ConstantBuffersGLES(const ConstantBuffersGLES&) = delete;
    ConstantBuffersGLES& operator=(const ConstantBuffersGLES&) = delete;

    void CreateConstantBuffer(int32_t name, int32_t size);
    // The buffer's index, or -1; a bind point of 0 or more is kept for the draw being prepared.
    int FindAndBindConstantBuffer(int32_t name, int bindPoint, int32_t size);
    void ResetBinds();
    // Copies the bytes in at the offset; only a change marks the buffer for upload.
    void SetConstant(int index, int offset, const void* data, int size);
    void UpdateBuffers();
    // Frees the copies and deletes the GL buffers (device destruction).
    void Clear();
    // After a context loss, with the new context current: the lost context's names are forgotten
    // (GL may give them out again) and every block gets a new buffer that its copy goes up into
    // before the next draw.
    void RecreateBuffers();

    size_t GetBufferCount() const { return m_Buffers.size(); }
    int GetBindPoint(int index) const { return m_Buffers[index].bindPoint; }
    bool IsDirty(int index) const { return m_Buffers[index].dirty; }
    const uint8_t* GetData(int index) const { return m_Buffers[index].data; }

private:
    struct Buffer {
        uint8_t* data;
        uint32_t buffer;
        int16_t bindPoint;
        bool dirty;
    };
    static int SizeOf(uint64_t key) { return (int)(key >> 32); }
    void MakeBuffer(Buffer& record, int size);

    std::vector<uint64_t> m_Keys;
    std::vector<Buffer> m_Buffers;
};

// Registers every uniform block of the parameters with the device.
void RegisterConstantBuffers(const GpuProgramParameters& params);
// Writes the uniform-block members' values that follow the plain values in a program's value buffer
// into their buffers, binding each block to its point; the cursor moves past them.
void SetConstantBufferValues(ConstantBuffersGLES& buffers, const GpuProgramParameters& params, const uint8_t** cursor);
// Writes one value of a block member (1-4 components, or a 3x3 or 4x4 matrix from a 4x4 column-major
// one) into the buffer of the block with the given name id.
void SetConstantBufferValue(ConstantBuffersGLES& buffers, const GpuProgramParameters& params, int32_t blockName,
                            int offset, int rows, int columns, int type, const float* value);
