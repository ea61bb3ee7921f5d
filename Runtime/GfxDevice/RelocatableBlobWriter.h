// Writes structures into one block of bytes whose pointers are offsets from the pointer's own
// position, so the block can be copied or loaded anywhere. Identical pointees can be folded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/TransferFlags.h"

enum { kTargetPlatformRunning = -2 };

class RelocatableBlobWriter {
public:
    struct Block {
        size_t start;
        size_t cursor;
        const void* source;
        size_t size;
    };
    // Where an offset pointer and its pointee were written, for FoldIdentical.
    struct PointerRecord {
        size_t fieldPosition;
        size_t pointeePosition;
        size_t outputSize;
    };
    static constexpr size_t kNullMarker = 0xFFFFF;

    RelocatableBlobWriter(dynamic_array<uint8_t>& output, uint32_t transferFlags, int targetPlatform);

    void PushBlock(size_t size, const void* source, size_t alignment);
    void PopBlock() { m_Blocks.pop_back(); }
    Block& TopBlock() { return m_Blocks.back(); }
    bool HasBlock() const { return !m_Blocks.empty(); }

    void WriteOffsetPointer(bool notNull, PointerRecord* record, size_t alignment);
    void WritePointerValue(size_t position, uint32_t low, uint32_t high);
    void FoldIdentical(const PointerRecord& record, size_t step);

    bool IsRunningPlatformTarget() const { return m_TargetPlatform == kTargetPlatformRunning; }
    bool NeedsNextBlock() const { return m_NextBlock; }
    void SetFoldIdentical(bool fold) { m_FoldIdentical = fold; }
    bool UsesWidePointers() const { return m_WidePointers; }
    size_t PointerSize() const { return m_WidePointers ? 8 : 4; }
    static bool UsesWidePointers(int targetPlatform);

    // Grows the output to `size` bytes filled with `fill`; doubling grows the capacity geometrically.
    void ResizeOutput(size_t size, uint8_t fill, bool doubling);

private:
    void WriteOffset(size_t fieldPosition, int64_t offset);

    dynamic_array<uint8_t>* m_Output;
    int m_TargetPlatform;
    bool m_NextBlock = true;
    bool m_FoldIdentical = false;
    bool m_WidePointers;
    bool m_Swap;
    std::deque<Block> m_Blocks;
};

// The address an offset pointer of a blob written for the running platform points at; null for 0.
const void* ReadRelocatableOffsetPointer(const void* field);
