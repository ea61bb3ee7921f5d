// The row of the start, middle and end pieces that the spline piece layers lay end to end: where
// each copy begins along the path. The gaps come in already scaled as the layer wants them.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace MeshKit {

struct MeshDeformRowPiece {
    bool used;
    OrvexEngine::Bounds bounds;
    OrvexEngine::Vector3 scale;
};

struct MeshDeformPieceRow {
    MeshDeformRowPiece start, middle, end;
    int32_t axis;
    int32_t middleCount;
    float startGap, middleGap, endGap;
    // Whether the position steps back by the middle gap when no middle copy was laid.
    bool backUpWithoutMiddle;

    // Calls lay(piece 0, 1 or 2, shift, vertices written before) for each copy in order; lay
    // returns the vertices that copy wrote.
    template <class Place> void Lay(Place&& lay) const {
        int32_t n = 0;
        float d = 0;
        const auto low = [&](const MeshDeformRowPiece& p) { return p.scale.get_Item(axis) * p.bounds.get_min().get_Item(axis); };
        const auto high = [&](const MeshDeformRowPiece& p) { return p.scale.get_Item(axis) * p.bounds.get_max().get_Item(axis); };
        if (start.used) {
            const float shift = d - low(start);
            n += lay(0, shift, n);
            d = shift + high(start) + startGap;
        }
        if (middle.used) {
            float shift = d - low(middle);
            const float w = middle.bounds.get_size().get_Item(axis) * middle.scale.get_Item(axis);
            for (int32_t k = 0; k < middleCount; ++k) {
                n += lay(1, shift, n);
                shift += w + middleGap;
            }
            if (middleCount > 0 || backUpWithoutMiddle) d = shift - middleGap + (high(middle) - w);
        }
        if (end.used) lay(2, d - low(end) + endGap, n);
    }
};

}  // namespace MeshKit
