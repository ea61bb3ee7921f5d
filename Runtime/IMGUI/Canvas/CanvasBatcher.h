// Puts a canvas's render records in an order that keeps overlapping geometry in sequence while
// grouping equal materials and textures, merges neighbours with the same material and texture into
// batches, and builds the one mesh "BatchedMesh" with a sub-mesh per batch.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/IMGUI/Canvas/CanvasRenderData.h"

class MaterialPropertyBlock;
class Mesh;

namespace UI {

struct CanvasBatch {
    uint32_t vertexCount = 0;
    uint32_t firstRecord = 0;
    uint32_t recordCount = 0;
    bool batched = true;  // false for a nested canvas's place
};

struct CanvasBatchOutput {
    CanvasBatchOutput() = default;
    CanvasBatchOutput(const CanvasBatchOutput&) = delete;
    CanvasBatchOutput& operator=(const CanvasBatchOutput&) = delete;
    ~CanvasBatchOutput();

    size_t GetBatchCount() const { return materials.size(); }

    dynamic_array<int32_t> materials{kMemRenderer};
    dynamic_array<MaterialPropertyBlock*> textureBlocks{kMemRenderer};  // owned; null for none
    int32_t meshID = 0;
    float alpha = 0.0f;
    dynamic_array<uint8_t> nestedCanvas{kMemRenderer};
};

// A 16-bit index reaches 65,535; whole quads stop at the last multiple of 4 below that.
constexpr uint32_t kMaxBatchedVertices = 65532;

void BuildBatches(const CanvasRenderRecord* records, size_t count, float alpha, bool normals, bool positionUVs,
                  CanvasBatchOutput& output);
void ClearBatches(CanvasBatchOutput& output);
Mesh* GetBatchedMesh(const CanvasBatchOutput& output);

// Closed intervals: rectangles that only touch overlap.
bool RectanglesOverlap(const Rectf& a, const Rectf& b);

}  // namespace UI
