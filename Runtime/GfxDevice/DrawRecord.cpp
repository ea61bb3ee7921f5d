#include "Runtime/GfxDevice/DrawRecord.h"

#include <atomic>

#include "Runtime/GfxDevice/VertexData.h"

namespace { namespace ORVEX_FILE_ID {

// Atomic so that a change made off the drawing thread is never a data race; the drawing thread
// only compares it.
std::atomic<uint32_t> s_Version{1};

}}  // namespace ::ORVEX_FILE_ID

uint32_t GetDrawRecordVersion() { return ORVEX_FILE_ID::s_Version.load(std::memory_order_relaxed); }

void InvalidateDrawRecords() { ORVEX_FILE_ID::s_Version.fetch_add(1, std::memory_order_relaxed); }

bool IsDrawRecordFilled(const DrawRecord& record) {
    return record.vbo != nullptr && record.version == GetDrawRecordVersion();
}

bool IsDrawRecordCurrent(const DrawRecord& record, int subsetIndex, uint32_t requiredChannels) {
    if (requiredChannels == 0) requiredChannels = kChannelMaskPosition;
    return record.subsetIndex == subsetIndex && (requiredChannels & ~record.channelsInVBO) == 0 && IsDrawRecordFilled(record);
}
