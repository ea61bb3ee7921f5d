// Asking the cache for a span of memory ahead of its use.
#pragma once
#include <cstdint>

// Every cache line that [begin, end) touches, whatever the span's alignment. Inline by force: a
// function that only asks for lines has no effect the optimiser must keep, so a call of one that
// is not inlined is dropped, and with it the requests.
__attribute__((always_inline)) inline void PrefetchLines(const void* begin, const void* end) {
    constexpr uintptr_t kLineBytes = 64;
    const uintptr_t endAddress = reinterpret_cast<uintptr_t>(end);
    for (uintptr_t line = reinterpret_cast<uintptr_t>(begin) & ~(kLineBytes - 1); line < endAddress; line += kLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
