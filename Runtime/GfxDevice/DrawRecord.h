// What one draw of a renderer needs, kept by the renderer from frame to frame and copied in culling,
// so that the render loops list and draw from the visible-node array without going through the
// renderer, its mesh and the sub-mesh list.
#pragma once
#include <atomic>
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"

class MaterialPropertyBlock;
class VBO;

struct DrawRecord {
    // Null when the draw goes through the renderer.
    VBO* vbo = nullptr;
    const MaterialPropertyBlock* properties = nullptr;
    // The channels the buffer holds: a pass needing more goes through the renderer, which uploads them.
    uint32_t channelsInVBO = 0;
    int32_t subsetIndex = 0;
    uint32_t firstByte = 0;
    uint32_t indexCount = 0;
    int32_t topology = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // What listing the renderer's draws reads of it, beside a buffer: its material count, the first
    // material's instance ID and its static batch.
    int32_t materialCount = 0;
    int32_t firstMaterial = 0;
    int32_t staticBatchIndex = 0;
    uint32_t version = 0;
};

// Any change to what a record copies (a renderer's mesh, scale or property block, a mesh's data,
// the buffers' GL storage) moves the version on, so a record filled before it is no longer drawn from.
// Atomic so that a change made off the drawing thread is never a data race; the drawing thread
// only compares it, inline, as every draw asks a few times.
extern std::atomic<uint32_t> g_DrawRecordVersion;
inline uint32_t GetDrawRecordVersion() { return g_DrawRecordVersion.load(std::memory_order_relaxed); }
void InvalidateDrawRecords();
// Whether the record holds a buffer and was filled at the current version.
inline bool IsDrawRecordFilled(const DrawRecord& record) {
    return record.vbo != nullptr && record.version == GetDrawRecordVersion();
}
// Whether the record, filled at the current version, draws the subset of a pass with these channels
// (none asks for the position).
inline bool IsDrawRecordCurrent(const DrawRecord& record, int subsetIndex, uint32_t requiredChannels) {
    constexpr uint32_t kPositionChannel = 1u;
    if (requiredChannels == 0) requiredChannels = kPositionChannel;
    return record.subsetIndex == subsetIndex && (requiredChannels & ~record.channelsInVBO) == 0 && IsDrawRecordFilled(record);
}

// One draw of a run that shares a pass: the object's matrix and transform type and what its
// current record draws, copied while the record is at hand so that the run reads one array in order.
struct RunDraw {
    Matrix4x4f worldMatrix;
    VBO* vbo;
    uint32_t firstByte;
    uint32_t indexCount;
    uint32_t firstVertex;
    uint32_t vertexCount;
    int32_t topology;
    int32_t transformType;
};
