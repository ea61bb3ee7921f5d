// What every ES 2.0 draw shares: the device's draw-time preparation and the draw statistics.
#pragma once
#include <cstdint>

class GfxDeviceGLES20;

GfxDeviceGLES20& GetGLES20Device();
// Tells the device the primitive type and whether vertex colours are bound, then runs its
// draw-time preparation (built-in values, the program).
void PrepareDrawGLES20(GfxDeviceGLES20& device, int primitiveType, bool vertexColorPresent);
// Ticks of the clock the draw time is counted in.
int64_t GetDrawTimeTicks();
// One draw call of `primitives` triangles (or lines, points) and `vertices` vertices.
void RecordDrawStatsGLES20(GfxDeviceGLES20& device, int primitives, uint32_t vertices, int64_t elapsedTicks);
// GPU-allocation registry ids of GL buffers.
const void* GLBufferAllocationId(uint32_t name);
