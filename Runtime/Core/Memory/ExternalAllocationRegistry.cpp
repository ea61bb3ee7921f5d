/*
 * Keeps a map from block addresses to the size, owner and source position given at registration,
 * with one mutex guarding it. A second registration of an address still in the map logs both call
 * sites and leaves the first entry as it was. Callers therefore have to unregister a block when it
 * goes away, or a later block at the same address is reported as a duplicate.
 */
#include <map>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/STLAllocator.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kAlreadyRegisteredLine = 1148;

struct ExternalAllocationInfo {
    size_t size;
    const void* owner;
    const char* file;
    int line;
};

using ExternalAllocationMap =
    std::map<const void*, ExternalAllocationInfo, std::less<const void*>,
             stl_allocator<std::pair<const void* const, ExternalAllocationInfo>, kMemMemoryProfiler>>;

// Created under the registry lock by the first registration; null means nothing has been
// registered yet.
ExternalAllocationMap* s_Allocations = nullptr;

// Never destroyed, so registrations from static destructors still find it.
Mutex& RegistryMutex() {
    alignas(Mutex) static unsigned char storage[sizeof(Mutex)];
    // The raw bytes have no destructor to run at exit, and the language runs this initialisation
    // once even when threads race to it.
    static Mutex* mutex = new (storage) Mutex();
    return *mutex;
}

const char* Text(const char* file) { return file != nullptr ? file : ""; }

}}  // namespace ::ORVEX_FILE_ID

void RegisterExternalAllocation(const void* address, size_t size, const void* owner, const char* file, int line) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(RegistryMutex());
    if (s_Allocations == nullptr) s_Allocations = new ExternalAllocationMap();
    const auto found = s_Allocations->find(address);
    if (found != s_Allocations->end()) {
        const ExternalAllocationInfo& old = found->second;
        const std::string message = FormatString(
            "allocation 0x%p already registered @ %s:l%d size %d; now calling from %s:l%d size %d?", address,
            Text(old.file), old.line, static_cast<int>(old.size), Text(file), line, static_cast<int>(size));
        DebugStringToConsole(message.c_str(), 0, "", kAlreadyRegisteredLine, kLogModeError);
        return;
    }
    // An entry registered without an owner is recorded as its own owner.
    s_Allocations->emplace(address, ExternalAllocationInfo{size, owner != nullptr ? owner : address, file, line});
}

void UnregisterExternalAllocation(const void* address) {
    using namespace ORVEX_FILE_ID;
    if (address == nullptr) return;
    Mutex::AutoLock lock(RegistryMutex());
    // Erasing an address that was not registered does nothing.
    if (s_Allocations != nullptr) s_Allocations->erase(address);
}
