#include "Runtime/GfxDevice/RelocatableBlobWriter.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

uint32_t SwapBytes(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

size_t AlignUp(size_t value, size_t alignment) {
    if (alignment <= 1) return value;
    return (value + alignment - 1) & ~(alignment - 1);
}

}}  // namespace ::ORVEX_FILE_ID

bool RelocatableBlobWriter::UsesWidePointers(int targetPlatform) {
    // The running platform stores pointers at this machine's width, so its reader agrees.
    if (targetPlatform == kTargetPlatformRunning) return sizeof(void*) == 8;
    return targetPlatform == 19 || targetPlatform == 22 || targetPlatform == 23 || targetPlatform == 25;
}

RelocatableBlobWriter::RelocatableBlobWriter(dynamic_array<uint8_t>& output, uint32_t transferFlags, int targetPlatform)
    : m_Output(&output),
      m_TargetPlatform(targetPlatform),
      m_WidePointers(UsesWidePointers(targetPlatform)),
      m_Swap((transferFlags & TransferSwapBytes) != 0) {}

void RelocatableBlobWriter::ResizeOutput(size_t size, uint8_t fill, bool doubling) {
    dynamic_array<uint8_t>& out = *m_Output;
    const size_t old = out.size();
    if (out.capacity() < size) {
        size_t capacity = size;
        if (doubling && out.capacity() * 2 > capacity) capacity = out.capacity() * 2;
        out.reserve(capacity);
    }
    out.resize(size);
    if (size > old) std::memset(out.data() + old, fill, size - old);
}

void RelocatableBlobWriter::PushBlock(size_t size, const void* source, size_t alignment) {
    const size_t start = ORVEX_FILE_ID::AlignUp(m_Output->size(), alignment);
    m_Blocks.push_back(Block{start, 0, source, size});
    ResizeOutput(start + size, 0, false);
    m_NextBlock = false;
}

void RelocatableBlobWriter::WritePointerValue(size_t position, uint32_t low, uint32_t high) {
    using namespace ORVEX_FILE_ID;
    uint8_t* at = m_Output->data() + position;
    if (!m_WidePointers) {
        const uint32_t v = m_Swap ? SwapBytes(low) : low;
        std::memcpy(at, &v, 4);
        return;
    }
    const uint32_t first = m_Swap ? SwapBytes(high) : low;
    const uint32_t second = m_Swap ? SwapBytes(low) : high;
    std::memcpy(at, &first, 4);
    std::memcpy(at + 4, &second, 4);
}

void RelocatableBlobWriter::WriteOffset(size_t fieldPosition, int64_t offset) {
    // The high word carries the sign, so a backward (folded) offset reads back negative.
    const uint64_t bits = (uint64_t)offset;
    WritePointerValue(fieldPosition, (uint32_t)bits, (uint32_t)(bits >> 32));
}

void RelocatableBlobWriter::WriteOffsetPointer(bool notNull, PointerRecord* record, size_t alignment) {
    m_NextBlock = notNull;
    const size_t target = ORVEX_FILE_ID::AlignUp(m_Output->size(), alignment);
    Block& block = m_Blocks.back();
    const size_t field = block.start + block.cursor;
    WriteOffset(field, notNull ? (int64_t)target - (int64_t)field : 0);
    if (record) {
        if (notNull) *record = PointerRecord{field, target, m_Output->size()};
        else *record = PointerRecord{kNullMarker, kNullMarker, kNullMarker};
    }
    block.cursor += PointerSize();
}

void RelocatableBlobWriter::FoldIdentical(const PointerRecord& record, size_t step) {
    if (!m_FoldIdentical || record.fieldPosition == kNullMarker || step == 0) return;
    const uint8_t* data = m_Output->data();
    const size_t length = m_Output->size() - record.pointeePosition;
    for (size_t p = 0; p < record.pointeePosition; p += step) {
        if (p + length > record.pointeePosition) break;  // an earlier copy lies wholly before the new one
        if (std::memcmp(data + p, data + record.pointeePosition, length) != 0) continue;
        WriteOffset(record.fieldPosition, (int64_t)p - (int64_t)record.fieldPosition);
        m_Output->resize(record.outputSize);
        return;
    }
}

const void* ReadRelocatableOffsetPointer(const void* field) {
    int64_t offset = 0;
    if (sizeof(void*) == 8) {
        std::memcpy(&offset, field, 8);
    } else {
        int32_t narrow = 0;
        std::memcpy(&narrow, field, 4);
        offset = narrow;
    }
    return offset == 0 ? nullptr : static_cast<const uint8_t*>(field) + offset;
}
