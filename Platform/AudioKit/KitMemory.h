// The kit's data buffers go through callbacks that the host installs before any mixer exists.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

// Installs the callbacks for the memory types in typeMask; refused while a mixer exists.
Result SetMemoryCallbacks(AllocCallback alloc, ReallocCallback realloc, FreeCallback free, uint32_t typeMask);

// Null for a size of 0 or above what a callback can be asked for.
void* KitAlloc(uint64_t size, uint32_t type);
void KitFree(void* ptr, uint32_t type);

// Counts live mixers so the callbacks are not swapped under one.
void NoteMixerCreated();
void NoteMixerReleased();

}  // namespace AudioKit
