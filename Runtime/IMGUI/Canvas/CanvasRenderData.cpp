/*
 * Detaches renderer slots from a canvas's records and computes each record's bounds, first in
 * renderer space and then as a canvas-space rectangle. ComputeRecordBounds has to run before
 * ComputeRecordRect, which reads its result.
 */
#include "Runtime/IMGUI/Canvas/CanvasRenderData.h"

#include <algorithm>
#include <limits>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/AABBUtility.h"

namespace UI {

void CanvasRenderData::ClearRecords() {
    for (CanvasRecordSlot* slot : slots) {
        // A slot may by now refer to another canvas's data; resetting it would cut that link.
        if (slot == nullptr || slot->data != this) continue;
        slot->data = nullptr;
        slot->index = -1;
    }
    slots.clear();
    records.clear();
}

void ComputeRecordBounds(CanvasRenderRecord& record) {
    const float inf = std::numeric_limits<float>::infinity();
    Vector3f low(inf, inf, inf), high(-inf, -inf, -inf);
    for (uint32_t i = 0; i < record.vertexCount; ++i) {
        const Vector3f& p = record.vertices[i].position;
        low = Vector3f(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vector3f(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    record.boundsMin = low;
    record.boundsMax = high;
}

void ComputeRecordRect(CanvasRenderRecord& record) {
    // Centre and half size. Without vertices the infinite bounds have a NaN midpoint, so a usable
    // rectangle needs at least one vertex.
    const AABB box((record.boundsMin + record.boundsMax) * 0.5f, (record.boundsMax - record.boundsMin) * 0.5f);
    AABB out;
    TransformAABBSlow(box, record.matrix, out);
    const Vector3f& c = out.m_Center;
    const Vector3f& e = out.m_Extent;
    record.rect = Rectf(c.x - e.x, c.y - e.y, 2.0f * e.x, 2.0f * e.y);
}

}  // namespace UI
