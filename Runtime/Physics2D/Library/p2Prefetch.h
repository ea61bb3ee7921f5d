#pragma once
// Asking the cache for objects a walk reaches through pointers, ahead of their use: in a large world
// the bodies, contacts and fixtures a step visits lie far apart and out of the order it visits them.
// Every helper here is forced inline, as the line requests are, so that none is dropped as a call
// without effect.
#include <cstdint>

#include "Runtime/Core/Platform/PrefetchLines.h"

template <typename T> __attribute__((always_inline)) inline void p2PrefetchObject(const T* object) {
    if (object != nullptr)
        PrefetchLines(object, object + 1);
}

// The object `distance` places ahead of `index` in an array of pointers to them, when there is one.
template <typename T>
__attribute__((always_inline)) inline void p2PrefetchAhead(T* const* objects, int32_t index, int32_t count,
                                                           int32_t distance) {
    if (index + distance < count)
        p2PrefetchObject(objects[index + distance]);
}
