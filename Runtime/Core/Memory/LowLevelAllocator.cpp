/*
 * Wraps the C heap functions so that each block is preceded by its size. StorePrefix records the
 * size and steps past the prefix, and SystemBlock steps back. A block from here must therefore be
 * resized and freed here, as the C library does not know the returned pointer.
 */
#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace { namespace ORVEX_FILE_ID {

// The largest size that can take the prefix without wrapping round to a small number.
constexpr size_t kMaxSize = SIZE_MAX - LowLevelAllocator::kPrefixSize;
// Blocks up to this size come from the heap rather than from a mapping of their own, and the
// heap's top is handed back to the system only past the trim size.
constexpr int kHeapBlockLimit = 32 << 20;
constexpr int kTrimSize = 256 << 20;

void* StorePrefix(void* system, size_t size) {
    if (system == nullptr) return nullptr;
    std::memcpy(system, &size, sizeof(size));
    return static_cast<char*>(system) + LowLevelAllocator::kPrefixSize;
}

void* SystemBlock(void* block) { return static_cast<char*>(block) - LowLevelAllocator::kPrefixSize; }

}}  // namespace ::ORVEX_FILE_ID

void* LowLevelAllocator::Malloc(size_t size) {
    using namespace ORVEX_FILE_ID;
    if (size > kMaxSize) return nullptr;
    return StorePrefix(std::malloc(size + kPrefixSize), size);
}

void* LowLevelAllocator::Calloc(size_t count, size_t size) {
    using namespace ORVEX_FILE_ID;
    // Dividing tests the product before it can overflow; a zero size skips the division.
    if (size != 0 && count > kMaxSize / size) return nullptr;
    const size_t total = count * size;
    if (total > kMaxSize) return nullptr;
    return StorePrefix(std::calloc(1, total + kPrefixSize), total);
}

void* LowLevelAllocator::Realloc(void* block, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (block == nullptr) return Malloc(size);
    if (size > kMaxSize) return nullptr;
    // realloc carries the prefix along with the data, so only the size is rewritten. On failure
    // the old prefix keeps the old size.
    return StorePrefix(std::realloc(SystemBlock(block), size + kPrefixSize), size);
}

void LowLevelAllocator::Free(void* block) {
    using namespace ORVEX_FILE_ID;
    if (block != nullptr) std::free(SystemBlock(block));
}

void LowLevelAllocator::KeepFreedMemory() {
#if defined(__GLIBC__)
    using namespace ORVEX_FILE_ID;
    // Setting these also stops glibc from adjusting its mapping threshold by itself.
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, kTrimSize);
#endif
}
