/*
 * Keeps the version counter that outdates filled draw records; starting at 1, it differs from a
 * default record's 0.
 */
#include "Runtime/GfxDevice/DrawRecord.h"

#include "Runtime/GfxDevice/VertexData.h"

static_assert(kChannelMaskPosition == 1u, "a record's channel check takes the position as bit 0");

std::atomic<uint32_t> g_DrawRecordVersion{1};

void InvalidateDrawRecords() { g_DrawRecordVersion.fetch_add(1, std::memory_order_relaxed); }
