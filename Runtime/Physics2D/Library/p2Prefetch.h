#pragma once
// Asking the cache for objects a walk reaches through pointers, ahead of their use: in a large world
// the bodies, contacts and fixtures a step visits lie far apart and out of the order it visits them.
// Every helper here is forced inline, down to the line requests: a function that only asks for lines
// has no effect the optimiser must keep, so a call of one that is not inlined is dropped, and with it
// the requests.
#include <cstdint>

// Every cache line that [begin, end) touches, whatever the span's alignment.
__attribute__((always_inline)) inline void p2PrefetchSpan(const void* begin, const void* end) {
    constexpr uintptr_t kLineBytes = 64;
    const uintptr_t endAddress = reinterpret_cast<uintptr_t>(end);
    for (uintptr_t line = reinterpret_cast<uintptr_t>(begin) & ~(kLineBytes - 1); line < endAddress; line += kLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

template <typename T> __attribute__((always_inline)) inline void p2PrefetchObject(const T* object) {
    if (object != nullptr)
        p2PrefetchSpan(object, object + 1);
}

// The object `distance` places ahead of `index` in an array of pointers to them, when there is one.
template <typename T>
__attribute__((always_inline)) inline void p2PrefetchAhead(T* const* objects, int32_t index, int32_t count,
                                                           int32_t distance) {
    if (index + distance < count)
        p2PrefetchObject(objects[index + distance]);
}
