/*
 * Prepares the device for a draw, keeps the frame's draw statistics and maps GL buffer names to
 * allocation registry ids. Draw time comes from one file-wide batch: beginning a draw opens it
 * unless it is open already, recording draws restarts its clock whenever it fills, and the flush
 * adds what is left and closes it.
 */
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"

#include <chrono>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"

namespace { namespace ORVEX_FILE_ID {

struct DrawTimeBatch {
    bool open = false;
    int draws = 0;
    int64_t start = 0;
};
// Draws happen on the rendering thread only.
DrawTimeBatch s_Batch;

}}  // namespace ::ORVEX_FILE_ID

GfxDeviceGLES20& GetGLES20Device() { return static_cast<GfxDeviceGLES20&>(GetRealGfxDevice()); }

void PrepareDrawGLES20(GfxDeviceGLES20& device, int primitiveType, bool vertexColorPresent) {
    device.SetVertexColorPresent(vertexColorPresent);
    device.SetCurrentPrimitiveType(primitiveType);
    device.BeforeDrawCall(false);
}

int64_t GetDrawTimeTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RecordDrawStatsGLES20(GfxDeviceGLES20& device, int primitives, uint32_t vertices, int64_t elapsedTicks) {
    GfxDeviceStats::DrawStats& draws = device.GetFrameStats().GetDrawStats();
    draws.calls++;
    draws.tris += primitives;
    draws.trisSent += primitives;
    draws.verts += static_cast<int>(vertices);
    draws.drawTime += elapsedTicks;
}

const void* GLBufferAllocationId(uint32_t name) {
    // Sets the top two bits, so name 5 becomes 0xC0000005. Registering and unregistering must both
    // use this mapping, or the record is not found.
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(name | 0xC0000000u));
}

void ForgetLostGLBuffer(uint32_t& name) {
    if (name != 0) UnregisterExternalAllocation(GLBufferAllocationId(name));
    name = 0;
}

void BeginTimedDrawGLES20() {
    using namespace ORVEX_FILE_ID;
    if (s_Batch.open) return;
    s_Batch.open = true;
    s_Batch.draws = 0;
    s_Batch.start = GetDrawTimeTicks();
}

void RecordTimedDrawGLES20(GfxDeviceGLES20& device, int primitives, uint32_t vertices) {
    using namespace ORVEX_FILE_ID;
    int64_t elapsed = 0;
    // Draws 1 to 31 of a batch add 0 ticks and draw 32 adds the whole span. A draw recorded with
    // no open batch is still counted, with no time.
    if (s_Batch.open && ++s_Batch.draws == kDrawsPerTimedBatch) {
        const int64_t now = GetDrawTimeTicks();
        elapsed = now - s_Batch.start;
        s_Batch.start = now;
        s_Batch.draws = 0;
    }
    RecordDrawStatsGLES20(device, primitives, vertices, elapsed);
}

void FlushDrawTimeGLES20(GfxDeviceGLES20& device) {
    using namespace ORVEX_FILE_ID;
    if (!s_Batch.open) return;
    s_Batch.open = false;
    // Adds only the part not yet recorded: after 40 draws, the time since the 32nd ended.
    device.GetFrameStats().GetDrawStats().drawTime += GetDrawTimeTicks() - s_Batch.start;
}
