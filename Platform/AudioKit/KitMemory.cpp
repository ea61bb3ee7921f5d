/*
 * Hands out the kit's buffers from the host's callbacks or from malloc, as the bits of a type mask
 * decide. KitFree makes the same choice from the type it is given, so a block must be freed with
 * the type it was allocated with. The callbacks can change only while no mixer is counted.
 */
#include "Platform/AudioKit/KitMemory.h"

#include <atomic>
#include <cstdlib>

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Fits an unsigned int, so the cast in KitAlloc loses nothing.
constexpr uint64_t kMaxAllocation = 0x7FFFFFFF;

struct Callbacks {
    AllocCallback alloc = nullptr;
    ReallocCallback realloc = nullptr;
    FreeCallback free = nullptr;
    uint32_t mask = 0;
};

Callbacks s_Callbacks;
std::atomic<int> s_LiveMixers{0};

}}  // namespace ::ORVEX_FILE_ID

Result SetMemoryCallbacks(AllocCallback alloc, ReallocCallback realloc, FreeCallback free, uint32_t typeMask) {
    using namespace ORVEX_FILE_ID;
    if (s_LiveMixers.load() != 0) return kErrInitialization;
    if ((alloc == nullptr) != (free == nullptr)) return kErrInvalidParam;
    // Without an alloc callback the mask is 0, so every type goes to malloc and free.
    s_Callbacks = Callbacks{alloc, realloc, free, alloc ? typeMask : 0};
    return kOk;
}

void* KitAlloc(uint64_t size, uint32_t type) {
    using namespace ORVEX_FILE_ID;
    if (size == 0 || size > kMaxAllocation) return nullptr;
    if ((s_Callbacks.mask & type) != 0) return s_Callbacks.alloc(static_cast<unsigned int>(size), type);
    return std::malloc(static_cast<size_t>(size));
}

void KitFree(void* ptr, uint32_t type) {
    using namespace ORVEX_FILE_ID;
    if (ptr == nullptr) return;
    if ((s_Callbacks.mask & type) != 0) s_Callbacks.free(ptr, type);
    else std::free(ptr);
}

void NoteMixerCreated() { ORVEX_FILE_ID::s_LiveMixers.fetch_add(1); }
void NoteMixerReleased() { ORVEX_FILE_ID::s_LiveMixers.fetch_sub(1); }

}  // namespace AudioKit
