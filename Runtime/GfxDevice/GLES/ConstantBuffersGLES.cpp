/*
 * Stores uniform-block values in memory copies and moves them to GL buffers before drawing. A
 * block is created once, then looked up for its index and binding point, written through
 * SetConstant, and finally uploaded and bound by UpdateBuffers. m_Keys and m_Buffers are parallel:
 * the same index means the same block in both, so they have to grow and empty together. The two
 * value writers at the end convert floats to the block's layout before they reach SetConstant.
 */
#include "Runtime/GfxDevice/GLES/ConstantBuffersGLES.h"

#include <algorithm>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"

namespace { namespace ORVEX_FILE_ID {

// The size keeps all its bits: in 16 a block of 64 KiB, as large as many devices allow, read as 0 bytes.
uint64_t Key(int32_t name, int32_t size) { return ((uint64_t)(uint32_t)size << 32) | (uint32_t)name; }

// A member's bytes as the block lays them out: components as floats or integers, matrix columns
// 16 bytes apart.
int PackMember(int rows, int columns, int type, const float* value, uint8_t out[64]) {
    if (rows == 1) {
        for (int c = 0; c < columns; ++c) {
            if (type == 0) {
                std::memcpy(out + 4 * c, &value[c], 4);
            } else {
                // Type 1 truncates toward zero, so 2.9 becomes 2; other non-zero types become 0 or
                // 1, so 0.5 becomes 1.
                const int32_t integer = type == 1 ? (int32_t)value[c] : (value[c] != 0.0f ? 1 : 0);
                std::memcpy(out + 4 * c, &integer, 4);
            }
        }
        return 4 * columns;
    }
    // Whole 16-byte columns are copied, so a 3x3 matrix takes 48 bytes from the 4x4 source, and
    // four columns just fill the output.
    const int used = std::min(rows, 4);
    std::memcpy(out, value, (size_t)used * 16);
    return used * 16;
}

}}  // namespace ::ORVEX_FILE_ID

ConstantBuffersGLES::~ConstantBuffersGLES() { Clear(); }

void ConstantBuffersGLES::CreateConstantBuffer(int32_t name, int32_t size) {
    using namespace ORVEX_FILE_ID;
    if (size <= 0) return;
    const uint64_t key = Key(name, size);
    // A block registered again, for instance by a second program, keeps its buffer and current
    // contents.
    if (std::find(m_Keys.begin(), m_Keys.end(), key) != m_Keys.end()) return;
    Buffer record;
    record.data = static_cast<uint8_t*>(ORVEX_MALLOC(kMemGfxDevice, (size_t)size));
    std::memset(record.data, 0, (size_t)size);
    record.bindPoint = -1;
    MakeBuffer(record, size);
    m_Buffers.push_back(record);
    m_Keys.push_back(key);
}

// Reserves storage without filling it; the dirty mark makes UpdateBuffers send the copy. The copy
// and the bind point are left alone, so this serves new and recreated records alike.
void ConstantBuffersGLES::MakeBuffer(Buffer& record, int size) {
    record.buffer = 0;
    gGL.GenBuffers(1, &record.buffer);
    gGL.BindBuffer(GL_UNIFORM_BUFFER, record.buffer);
    gGL.BufferData(GL_UNIFORM_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
    gGL.BindBuffer(GL_UNIFORM_BUFFER, 0);
    RegisterExternalAllocation(GLBufferAllocationId(record.buffer), (size_t)size, this, __FILE__, __LINE__);
    record.dirty = true;
}

int ConstantBuffersGLES::FindAndBindConstantBuffer(int32_t name, int bindPoint, int32_t size) {
    using namespace ORVEX_FILE_ID;
    const auto found = std::find(m_Keys.begin(), m_Keys.end(), Key(name, size));
    if (found == m_Keys.end()) return -1;
    const int index = (int)(found - m_Keys.begin());
    // A negative point leaves the one already kept.
    if (bindPoint >= 0) m_Buffers[index].bindPoint = (int16_t)bindPoint;
    return index;
}

// Without this, a buffer of an earlier program would keep its point, and UpdateBuffers could bind
// it over the buffer the current program needs there.
void ConstantBuffersGLES::ResetBinds() {
    for (Buffer& record : m_Buffers) record.bindPoint = -1;
}

// An index of -1 is ignored, so the result of FindAndBindConstantBuffer can be passed straight in.
void ConstantBuffersGLES::SetConstant(int index, int offset, const void* data, int size) {
    if (index < 0 || (size_t)index >= m_Buffers.size() || offset < 0 || size <= 0) return;
    // Values outside the block (a wrong offset) are dropped rather than written past the copy.
    if (offset + size > SizeOf(m_Keys[index])) return;
    Buffer& record = m_Buffers[index];
    uint8_t* target = record.data + offset;
    if (std::memcmp(target, data, (size_t)size) == 0) return;
    std::memcpy(target, data, (size_t)size);
    record.dirty = true;
}

void ConstantBuffersGLES::UpdateBuffers() {
    for (size_t i = 0; i < m_Buffers.size(); ++i) {
        Buffer& record = m_Buffers[i];
        if (record.dirty) {
            gGL.BindBuffer(GL_UNIFORM_BUFFER, record.buffer);
            // One changed member sends the whole block, whether or not it has a bind point for
            // this draw.
            gGL.BufferData(GL_UNIFORM_BUFFER, SizeOf(m_Keys[i]), record.data, GL_DYNAMIC_DRAW);
        }
        if (record.bindPoint >= 0)
            gGlesExtFuncs->glBindBufferBase(GL_UNIFORM_BUFFER, (GLuint)record.bindPoint, record.buffer);
        record.dirty = false;
    }
}

void ConstantBuffersGLES::Clear() {
    for (Buffer& record : m_Buffers) {
        ORVEX_FREE(kMemGfxDevice, record.data);
        // The name is unregistered before it is deleted, as GL may reuse it afterwards. Both
        // vectors end up empty, so the destructor finds nothing to do after an explicit call.
        UnregisterExternalAllocation(GLBufferAllocationId(record.buffer));
        gGL.DeleteBuffers(1, &record.buffer);
    }
    m_Buffers.clear();
    m_Keys.clear();
}

void ConstantBuffersGLES::RecreateBuffers() {
    // All old names go before any new buffer is made. In a single loop, record 0 could be given
    // name 2 while record 1 still held its old 2, and unregistering that would drop the new entry.
    for (Buffer& record : m_Buffers) UnregisterExternalAllocation(GLBufferAllocationId(record.buffer));
    for (size_t i = 0; i < m_Buffers.size(); ++i) MakeBuffer(m_Buffers[i], SizeOf(m_Keys[i]));
}

void RegisterConstantBuffers(const GpuProgramParameters& params) {
    for (const GpuProgramParameters::ConstantBuffer& block : params.GetConstantBuffers())
        GetGfxDevice().SetConstantBufferInfo(block.name, block.size);
}

// Only the first block with the name is written; without a match nothing happens.
void SetConstantBufferValue(ConstantBuffersGLES& buffers, const GpuProgramParameters& params, int32_t blockName,
                            int offset, int rows, int columns, int type, const float* value) {
    using namespace ORVEX_FILE_ID;
    for (const GpuProgramParameters::ConstantBuffer& block : params.GetConstantBuffers()) {
        if (block.name != blockName) continue;
        const int index = buffers.FindAndBindConstantBuffer(block.name, block.bindIndex, block.size);
        uint8_t bytes[64];
        const int size = PackMember(rows, columns, type, value, bytes);
        buffers.SetConstant(index, offset, bytes, size);
        return;
    }
}

// The cursor has to stand at the first block value, with values in the order of the blocks and
// their parameters. It advances even when a block has no buffer, so later values still line up.
void SetConstantBufferValues(ConstantBuffersGLES& buffers, const GpuProgramParameters& params, const uint8_t** cursor) {
    using namespace ORVEX_FILE_ID;
    for (const GpuProgramParameters::ConstantBuffer& block : params.GetConstantBuffers()) {
        const int index = buffers.FindAndBindConstantBuffer(block.name, block.bindIndex, block.size);
        for (const GpuProgramParameters::ValueParameter& param : block.valueParams) {
            float value[16] = {};
            // A single vector takes 16 bytes whatever its column count; anything else is a count
            // followed by that many floats.
            if (param.rows == 1 && param.arraySize == 1) {
                std::memcpy(value, *cursor, 16);
                *cursor += 16;
            } else {
                int32_t count = 0;
                std::memcpy(&count, *cursor, sizeof(count));
                // The copy stops at the 16 floats that value holds, while the cursor passes them
                // all: a count of 32 copies 64 bytes and advances 132.
                std::memcpy(value, *cursor + sizeof(count), (size_t)std::clamp(count, 0, 16) * sizeof(float));
                *cursor += sizeof(count) + (size_t)std::max(count, 0) * sizeof(float);
            }
            uint8_t bytes[64];
            const int size = PackMember(param.rows, param.columns, param.type, value, bytes);
            buffers.SetConstant(index, param.index, bytes, size);
        }
    }
}
