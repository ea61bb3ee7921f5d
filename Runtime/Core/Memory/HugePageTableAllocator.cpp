#include "Runtime/Core/Memory/HugePageTableAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kHugePageSize = size_t(2) << 20;

size_t RoundToHugePages(size_t bytes) { return (bytes + kHugePageSize - 1) & ~(kHugePageSize - 1); }

// The last large table freed stays mapped for the next of its size: a table that grows is
// replaced by one as large again at each load, and fresh huge pages are zeroed at first touch.
struct KeptTable {
    std::mutex mutex;
    void* table = nullptr;
    size_t mapped = 0;
};
KeptTable s_Kept;

}}  // namespace ::ORVEX_FILE_ID

void* AllocateHugePageTable(size_t bytes) {
    using namespace ORVEX_FILE_ID;
    if (bytes < kHugePageSize) return std::malloc(bytes);
    const size_t mapped = RoundToHugePages(bytes);
    {
        std::lock_guard<std::mutex> lock(s_Kept.mutex);
        if (s_Kept.table != nullptr && s_Kept.mapped == mapped) {
            void* table = s_Kept.table;
            s_Kept.table = nullptr;
            return table;
        }
    }
    void* table = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (table == MAP_FAILED) return nullptr;
    // Only advice: where the system refuses it, the table works on ordinary pages.
    madvise(table, mapped, MADV_HUGEPAGE);
    return table;
}

void FreeHugePageTable(void* table, size_t bytes) {
    using namespace ORVEX_FILE_ID;
    if (table == nullptr) return;
    if (bytes < kHugePageSize) {
        std::free(table);
        return;
    }
    const size_t mapped = RoundToHugePages(bytes);
    void* released = table;
    size_t releasedSize = mapped;
    {
        std::lock_guard<std::mutex> lock(s_Kept.mutex);
        std::swap(released, s_Kept.table);
        std::swap(releasedSize, s_Kept.mapped);
    }
    if (released != nullptr) munmap(released, releasedSize);
}
