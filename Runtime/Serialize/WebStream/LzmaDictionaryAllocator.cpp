/*
 * Serves requests of exactly the shared size from one cached buffer and the others from the heap.
 * A flag marks the buffer as taken, and one mutex guards both flag and pointer. Freeing the buffer
 * only clears the flag, which keeps the memory for the next request.
 */
#include "Runtime/Serialize/WebStream/LzmaDictionaryAllocator.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"

namespace { namespace ORVEX_FILE_ID {

// Being local to the function, the mutex is built at first use, whatever the order of static
// initialisation.
Mutex& SharedDictionaryMutex() {
    static Mutex mutex;
    return mutex;
}
void* s_SharedDictionary = nullptr;
bool s_SharedDictionaryInUse = false;

void* const s_Registration =
    RegisterStaticInitCleanup(nullptr, nullptr, &LzmaDictionaryAllocator::FreeSharedDictionary, 0);

}}  // namespace ::ORVEX_FILE_ID

void* LzmaDictionaryAllocator::Allocate(void*, size_t size) noexcept {
    using namespace ORVEX_FILE_ID;
    if (size == kSharedDictionarySize) {
        Mutex::AutoLock lock(SharedDictionaryMutex());
        if (!s_SharedDictionaryInUse) {
            if (s_SharedDictionary == nullptr) s_SharedDictionary = ORVEX_MALLOC(kMemFile, size);
            if (s_SharedDictionary != nullptr) {
                s_SharedDictionaryInUse = true;
                return s_SharedDictionary;
            }
        }
    }
    // Also reached when the shared buffer is taken or could not be allocated, so a second 8 MiB
    // request gets memory of its own.
    return size == 0 ? nullptr : ORVEX_MALLOC(kMemFile, size);
}

void LzmaDictionaryAllocator::Free(void*, void* address) noexcept {
    using namespace ORVEX_FILE_ID;
    if (address == nullptr) return;
    {
        Mutex::AutoLock lock(SharedDictionaryMutex());
        // No size is passed in, so the address alone tells the shared buffer from the others.
        if (address == s_SharedDictionary) {
            s_SharedDictionaryInUse = false;
            return;
        }
    }
    ORVEX_FREE(kMemFile, address);
}

void LzmaDictionaryAllocator::FreeSharedDictionary() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(SharedDictionaryMutex());
    if (s_SharedDictionary != nullptr && !s_SharedDictionaryInUse) {
        ORVEX_FREE(kMemFile, s_SharedDictionary);
        s_SharedDictionary = nullptr;
    }
}
