#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kMaxSize = SIZE_MAX - LowLevelAllocator::kPrefixSize;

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
    if (size != 0 && count > kMaxSize / size) return nullptr;
    const size_t total = count * size;
    if (total > kMaxSize) return nullptr;
    return StorePrefix(std::calloc(1, total + kPrefixSize), total);
}

void* LowLevelAllocator::Realloc(void* block, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (block == nullptr) return Malloc(size);
    if (size > kMaxSize) return nullptr;
    return StorePrefix(std::realloc(SystemBlock(block), size + kPrefixSize), size);
}

void LowLevelAllocator::Free(void* block) {
    using namespace ORVEX_FILE_ID;
    if (block != nullptr) std::free(SystemBlock(block));
}
