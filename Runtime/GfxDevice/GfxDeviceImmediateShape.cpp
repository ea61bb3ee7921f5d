/*
 * Draws a cube or a dodecahedron around a given centre through the device's immediate-mode calls.
 * The tables hold corner positions for a shape centred on the origin; ImmediateShape picks a table
 * by shape number, scales and shifts its corners, and sends them between ImmediateBegin and
 * ImmediateEnd. Both shapes set a zero normal before they begin.
 */
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace { namespace ORVEX_FILE_ID {

enum { kShapeCube = 0, kShapeDodecahedron = 1 };

// Corner signs of the cube's faces (z-, z+, x-, x+, y-, y+), four corners each.
constexpr signed char kCubeCorners[24][3] = {
    {1, -1, -1},  {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1},  {-1, -1, 1}, {1, -1, 1},  {1, 1, 1},   {-1, 1, 1},
    {-1, 1, -1},  {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1},  {1, -1, -1}, {1, 1, -1},  {1, 1, 1},   {1, -1, 1},
    {-1, -1, -1}, {1, -1, -1},  {1, -1, 1},  {-1, -1, 1}, {1, 1, -1},  {-1, 1, -1}, {-1, 1, 1},  {1, 1, 1},
};

// The table's corners lie about 1 from the centre and its faces about 0.795. The factor pushes the
// faces out to the requested size: 0.795 * 1.258408 is about 1.0.
constexpr float kDodecahedronScale = 1.258408f;
constexpr float kDodecahedronVertices[20][3] = {
    {0.607f, 0.000f, 0.795f},   {0.188f, 0.577f, 0.795f},   {-0.491f, 0.357f, 0.795f},  {-0.491f, -0.357f, 0.795f},
    {0.188f, -0.577f, 0.795f},  {0.982f, 0.000f, 0.188f},   {0.795f, 0.577f, -0.188f},  {0.304f, 0.934f, 0.188f},
    {-0.304f, 0.934f, -0.188f}, {-0.795f, 0.577f, 0.188f},  {-0.982f, 0.000f, -0.188f}, {-0.795f, -0.577f, 0.188f},
    {-0.304f, -0.934f, -0.188f}, {0.304f, -0.934f, 0.188f}, {0.795f, -0.577f, -0.188f}, {0.491f, 0.357f, -0.795f},
    {-0.188f, 0.577f, -0.795f}, {-0.607f, 0.000f, -0.795f}, {-0.188f, -0.577f, -0.795f}, {0.491f, -0.357f, -0.795f},
};
// Each row walks round one face, so that a fan from its first entry covers the pentagon. Entries
// index kDodecahedronVertices and must stay below 20.
constexpr unsigned char kPentagons[12][5] = {
    {0, 1, 2, 3, 4},      {0, 5, 6, 7, 1},     {1, 7, 8, 9, 2},      {2, 9, 10, 11, 3},
    {3, 11, 12, 13, 4},   {4, 13, 14, 5, 0},   {15, 16, 8, 7, 6},    {16, 17, 10, 9, 8},
    {17, 18, 12, 11, 10}, {18, 19, 14, 13, 12}, {19, 15, 6, 5, 14},  {15, 19, 18, 17, 16},
};

}}  // namespace ::ORVEX_FILE_ID

void GfxDevice::ImmediateShape(float x, float y, float z, float size, int shape) {
    using namespace ORVEX_FILE_ID;
    if (shape == kShapeCube) {
        ImmediateNormal(0.0f, 0.0f, 0.0f);
        ImmediateBegin(kPrimitiveQuads);
        // Corners are plus or minus 1, so size is half the edge: x = 5 with size 2 spans 3 to 7.
        for (const auto& corner : kCubeCorners)
            ImmediateVertex(x + corner[0] * size, y + corner[1] * size, z + corner[2] * size);
        ImmediateEnd();
        return;
    }
    if (shape == kShapeDodecahedron) {
        const float c = size * kDodecahedronScale;
        ImmediateNormal(0.0f, 0.0f, 0.0f);
        ImmediateBegin(kPrimitiveTriangles);
        for (const auto& pentagon : kPentagons) {
            // Three triangles cover a pentagon: (0,1,2), (0,2,3) and (0,3,4). The 12 faces send
            // 108 vertices.
            for (int fan = 1; fan <= 3; ++fan) {
                for (int v : {0, fan, fan + 1}) {
                    const float* p = kDodecahedronVertices[pentagon[v]];
                    ImmediateVertex(x + c * p[0], y + c * p[1], z + c * p[2]);
                }
            }
        }
        ImmediateEnd();
        return;
    }
    // Reached before any ImmediateBegin, so an unknown shape draws nothing.
    ErrorString("Unknown ImmediateShape");
}
