// Every block the engine's allocators hand out is preceded by an 8-byte header: the ownership tag
// of the allocator that made it, then the header word (the requested size shifted left by 1; bit 0
// is the allocator's own flag). Ownership is read from the tag, never from address ranges.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

struct AllocationHeader {
    static constexpr size_t kSize = 8;
    // The largest request the header word can describe.
    static constexpr size_t kMaxRequestSize = 0x7FFFFFFF;

    // Distinct identifiers give distinct tags.
    static constexpr uint32_t MakeTag(int allocatorIdentifier) {
        return (static_cast<uint32_t>(allocatorIdentifier) * 0x9E3779B1u) ^ 0xA5C3E10Fu;
    }

    static uint32_t ReadTag(const void* block) { return ReadWordAt(block, 8); }
    static uint32_t ReadWord(const void* block) { return ReadWordAt(block, 4); }
    static size_t GetRequestedSize(const void* block) { return ReadWord(block) >> 1; }
    static bool GetFlag(const void* block) { return (ReadWord(block) & 1) != 0; }

    static void Write(void* block, uint32_t tag, size_t size, bool flag) {
        WriteWordAt(block, 8, tag);
        WriteWordAt(block, 4, static_cast<uint32_t>(size << 1) | (flag ? 1u : 0u));
    }

    // The heap layout shared by the default and the dynamic heap allocators, from low addresses up:
    // padding of p bytes (its last 4 bytes hold p when p is not 0), the header, the block.
    // The header flag marks padding present.
    static constexpr size_t kHeapOverhead = kSize + 15;  // counted per live heap block

    // What a heap block of `size` bytes at `align` needs from its source, worst padding included.
    static constexpr size_t HeapSourceSize(size_t size, int align) {
        return size + static_cast<size_t>(align) + kSize - 1;
    }

    // What a heap block needs from its source to be reallocated to `size` at `align`: enough for
    // the new layout, and for the contents kept at their old offset until they are moved.
    static size_t HeapReallocSourceSize(const void* block, size_t size, int align) {
        const size_t kept = GetRequestedSize(block) < size ? GetRequestedSize(block) : size;
        const size_t atOldOffset = HeapPaddingOf(block) + kSize + kept;
        const size_t needed = HeapSourceSize(size, align);
        return needed > atOldOffset ? needed : atOldOffset;
    }

    static uint32_t HeapPadding(const void* start, int align) {
        const uintptr_t address = reinterpret_cast<uintptr_t>(start);
        return static_cast<uint32_t>((0 - (address + kSize)) & static_cast<uintptr_t>(align - 1));
    }

    // Writes the padding length and the header into `start`; returns the block.
    static void* LayoutHeapBlock(void* start, size_t size, int align, uint32_t tag) {
        const uint32_t padding = HeapPadding(start, align);
        char* block = static_cast<char*>(start) + padding + kSize;
        if (padding != 0) WriteWordAt(block, kSize + 4, padding);
        Write(block, tag, size, padding != 0);
        return block;
    }

    static uint32_t HeapPaddingOf(const void* block) { return GetFlag(block) ? ReadWordAt(block, kSize + 4) : 0; }

    static void* HeapStartOf(void* block) {
        return static_cast<char*>(block) - kSize - HeapPaddingOf(block);
    }

private:
    static uint32_t ReadWordAt(const void* block, size_t back) {
        uint32_t word;
        std::memcpy(&word, static_cast<const char*>(block) - back, sizeof(word));
        return word;
    }
    static void WriteWordAt(void* block, size_t back, uint32_t word) {
        std::memcpy(static_cast<char*>(block) - back, &word, sizeof(word));
    }
};
