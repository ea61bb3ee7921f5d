// What a canvas keeps of the geometry below it: one render record per renderer slot in use (and
// one per nested canvas), in attachment order, with the slots that point back at them.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Text/TextFormatter.h"

namespace UI {

// Canvas geometry uses the text generator's vertex record: position, colour, texture coordinate.
using UIVertex = TextVertex;

enum StencilMode : int32_t { kStencilPlain = 0, kStencilMask = 1, kStencilMaskEnd = 2 };

struct CanvasRenderRecord {
    int32_t material = 0;
    int32_t texture = 0;
    Matrix4x4f matrix;  // renderer space to canvas space
    Vector3f boundsMin;
    Vector3f boundsMax;
    Rectf rect;  // the bounds in canvas space
    ColorRGBA32 color{255, 255, 255, 255};
    const UIVertex* vertices = nullptr;  // the renderer's own array
    uint32_t vertexCount = 0;
    int32_t stencilMode = kStencilPlain;
    bool nestedCanvas = false;
};

struct CanvasRenderData;

// Where one of a renderer's records lives; index -1 when unused.
struct CanvasRecordSlot {
    CanvasRenderData* data = nullptr;
    int32_t index = -1;
    bool InUse() const { return data != nullptr; }
};

struct CanvasRenderData {
    CanvasRenderData() = default;
    CanvasRenderData(const CanvasRenderData&) = delete;
    CanvasRenderData& operator=(const CanvasRenderData&) = delete;
    ~CanvasRenderData() { ClearRecords(); }

    void SetBothFlags() { recordsChanged = hierarchyChanged = true; }
    // Frees every slot that still refers here; both lists become empty.
    void ClearRecords();

    Matrix4x4f worldToLocal;
    dynamic_array<CanvasRecordSlot*> slots{kMemRenderer};
    dynamic_array<CanvasRenderRecord> records{kMemRenderer};
    bool recordsChanged = false;
    bool hierarchyChanged = false;
};

// Local bounds from the vertex positions; none leave them at +infinity / -infinity.
void ComputeRecordBounds(CanvasRenderRecord& record);
// The box of the bounds through the record's matrix, as a rectangle.
void ComputeRecordRect(CanvasRenderRecord& record);

}  // namespace UI
