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
// Draw time is counted over batches of draws, not draw by draw: the clock is read when the first
// draw of a batch begins and when every kDrawsPerTimedBatch-th draw ends (which also begins the
// next batch), so a steady run of draws reads it once per batch. Call the first before the GL
// draw call and the second, with the draw's statistics, after it.
constexpr int kDrawsPerTimedBatch = 32;
void BeginTimedDrawGLES20();
void RecordTimedDrawGLES20(GfxDeviceGLES20& device, int primitives, uint32_t vertices);
// Closes the open batch into the device's draw time (at the end of a frame).
void FlushDrawTimeGLES20(GfxDeviceGLES20& device);
// GPU-allocation registry ids of GL buffers.
const void* GLBufferAllocationId(uint32_t name);
// A buffer that went with a lost context: its allocation record goes and the name becomes 0,
// with no GL call (a new context may hand the same name out again).
void ForgetLostGLBuffer(uint32_t& name);
