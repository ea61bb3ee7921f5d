// Contours decoded from bytes go through the tessellator. A header of four bytes picks the winding
// rule, the element type, the polygon size and the vertex size; then each contour is a count byte
// and a mode byte followed by its points: raw 32-bit floats (any value, huge and non-finite
// included), or one byte per coordinate on a small grid, where points coincide and edges overlap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

// Every published number names an output vertex or is the padding -1.
void CheckResult(const Tessellator& tess, int type, int polygonSize) {
    const int elements = tess.GetElementCount();
    const int vertices = tess.GetVertexCount();
    if (elements == 0) return;
    if (!tess.GetElements() || (vertices > 0 && (!tess.GetVertices() || !tess.GetVertexIndices()))) std::abort();
    const int* e = tess.GetElements();
    if (type == ElementBoundaryContours) {
        int next = 0;
        for (int k = 0; k < elements; ++k) {
            if (e[2 * k] != next || e[2 * k + 1] < 1) std::abort();
            next += e[2 * k + 1];
        }
        if (next != vertices) std::abort();
        return;
    }
    const int perElement = polygonSize * (type == ElementConnectedPolygons ? 2 : 1);
    for (int k = 0; k < elements; ++k) {
        for (int i = 0; i < polygonSize; ++i) {
            const int v = e[k * perElement + i];
            if (v < -1 || v >= vertices) std::abort();
        }
        if (type != ElementConnectedPolygons) continue;
        for (int i = 0; i < polygonSize; ++i) {
            const int neighbour = e[k * perElement + polygonSize + i];
            if (neighbour < -1 || neighbour >= elements) std::abort();
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int rule = data[0] % 6;
    const int type = data[1] % 3;
    const int polygonSize = data[2] % 10;
    const int vertexSize = data[3] % 5;
    size_t at = 4;
    TessellatorPtr tess(Tessellator::Create(nullptr));
    if (!tess) return 0;
    while (at + 2 <= size) {
        const int count = data[at];
        const bool raw = data[at + 1] & 1;
        at += 2;
        std::vector<float> points;
        for (int i = 0; i < count; ++i) {
            float xy[2];
            if (raw) {
                if (at + 8 > size) break;
                std::memcpy(xy, data + at, 8);
                at += 8;
            } else {
                if (at + 2 > size) break;
                xy[0] = float(data[at] % 16);
                xy[1] = float(data[at + 1] % 16);
                at += 2;
            }
            points.insert(points.end(), xy, xy + 2);
        }
        tess->AddContour(2, points.data(), 8, int(points.size() / 2));
    }
    const int status = tess->Tessellate(rule, type, polygonSize, vertexSize, nullptr);
    if (status == 0 && (tess->GetElementCount() != 0 || tess->GetVertexCount() != 0)) std::abort();
    CheckResult(*tess, type, polygonSize);
    return 0;
}
