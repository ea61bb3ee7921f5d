#include "Runtime/Core/Objects/InstanceIDMapAllocator.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kHugePageBytes = size_t(2) << 20;

size_t RoundUpToHugePages(size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

// The table freed last, kept for the next table of its size: a level's unload shrinks the map and
// the next load grows it back, and fresh pages would be faulted in and cleared each time. Tables
// change under the object mutex, which guards this too.
struct SpareTable {
    void* table = nullptr;
    size_t rounded = 0;
};
SpareTable s_Spare;
size_t s_TablesMade = 0;

}}  // namespace ::ORVEX_FILE_ID

size_t InstanceIDTablesMade() { return ORVEX_FILE_ID::s_TablesMade; }

void* AllocateInstanceIDTable(size_t bytes) {
    using namespace ORVEX_FILE_ID;
    ++s_TablesMade;
    if (bytes < kHugePageBytes) {
        if (void* table = std::malloc(bytes)) return table;
        throw std::bad_alloc();
    }
    // Fresh pages, aligned to a huge page: memory the heap hands back again may lie in small
    // pages already, which the advice does not change.
    const size_t rounded = RoundUpToHugePages(bytes);
    if (s_Spare.table != nullptr && s_Spare.rounded == rounded) return std::exchange(s_Spare.table, nullptr);
    void* mapped = mmap(nullptr, rounded + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(mapped);
    char* table = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + kHugePageBytes - 1) & ~(kHugePageBytes - 1));
    if (table != start) munmap(start, size_t(table - start));
    if (const size_t tail = size_t(start + rounded + kHugePageBytes - (table + rounded))) munmap(table + rounded, tail);
    // Only advice: without huge pages the table works the same.
    madvise(table, rounded, MADV_HUGEPAGE);
    return table;
}

void FreeInstanceIDTable(void* table, size_t bytes) {
    using namespace ORVEX_FILE_ID;
    if (bytes < kHugePageBytes) {
        std::free(table);
        return;
    }
    if (table == nullptr) return;
    if (s_Spare.table != nullptr) munmap(s_Spare.table, s_Spare.rounded);
    s_Spare = SpareTable{table, RoundUpToHugePages(bytes)};
}
