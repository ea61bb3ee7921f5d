/*
 * Turns an index count into triangles, or into lines or points for the primitives that have no
 * triangles.
 */
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

int GetPrimitiveTriangleCount(int indexCount, int primitive) {
    switch (primitive) {
        case kPrimitiveTriangles: return indexCount / 3;
        case kPrimitiveTriangleStripDeprecated: return indexCount - 2;
        // Whole quads count as two triangles each: 10 indices give 4.
        case kPrimitiveQuads: return indexCount / 4 * 2;
        case kPrimitiveLines: return indexCount / 2;
        case kPrimitiveLineStrip: return indexCount - 1;
        case kPrimitivePoints: return indexCount;
        default: return 0;
    }
}
