#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"

#include <chrono>

#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"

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
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(name | 0xC0000000u));
}
