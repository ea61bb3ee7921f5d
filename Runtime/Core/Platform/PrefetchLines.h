// Asking the cache for a span of memory ahead of its use.
#pragma once
#include <cstdint>

// Every cache line that [begin, end) touches, whatever the span's alignment.
inline void PrefetchLines(const void* begin, const void* end) {
    constexpr uintptr_t kLineBytes = 64;
    for (uintptr_t line = reinterpret_cast<uintptr_t>(begin) & ~(kLineBytes - 1); line < reinterpret_cast<uintptr_t>(end);
         line += kLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
