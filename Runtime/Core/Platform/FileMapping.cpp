/*
 * Maps files into memory and keeps a process-wide table of the mapped address ranges, so that a
 * bus error inside one of them can be told from any other. Map installs the signal handler once,
 * claims a table slot, maps the file and then publishes the range; Unmap withdraws the range
 * before the memory goes and frees the slot last. The handler runs on the thread that faulted and
 * takes no lock, which is why the table is made of atomics.
 */
#include "Runtime/Core/Platform/FileMapping.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace { namespace ORVEX_FILE_ID {

// The mapped ranges, read by the bus-error handler: a range is published by its begin, written last.
struct MappedRange {
    // Holds the slot from before the mmap until after the munmap, so begin can be 0 while the slot
    // is taken.
    std::atomic<bool> claimed{false};
    std::atomic<uintptr_t> begin{0};
    std::atomic<uintptr_t> end{0};
};
MappedRange s_Ranges[FileMapping::kMaximumMapped];
uintptr_t s_PageSize = 4096;
struct sigaction s_PreviousBusError = {};
bool s_HandlerInstalled = false;

bool IsMapped(uintptr_t address) {
    for (const MappedRange& range : s_Ranges) {
        const uintptr_t begin = range.begin.load(std::memory_order_acquire);
        if (begin != 0 && address >= begin && address < range.end.load(std::memory_order_acquire)) return true;
    }
    return false;
}

// An access to a page the file lost: the page becomes zeros and the access runs again.
void OnBusError(int signal, siginfo_t* info, void* context) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
    if (IsMapped(address)) {
        // Masks the address down to the start of its page: 0x12345 with 4096-byte pages gives
        // 0x12000.
        void* page = reinterpret_cast<void*>(address & ~(s_PageSize - 1));
        if (mmap(page, s_PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) return;
    }
    // Not ours: what handled the signal before decides, and by default the signal ends the process.
    if (s_PreviousBusError.sa_flags & SA_SIGINFO) {
        s_PreviousBusError.sa_sigaction(signal, info, context);
    } else if (s_PreviousBusError.sa_handler != SIG_DFL && s_PreviousBusError.sa_handler != SIG_IGN) {
        s_PreviousBusError.sa_handler(signal);
    } else {
        struct sigaction defaults = {};
        defaults.sa_handler = SIG_DFL;
        sigaction(SIGBUS, &defaults, nullptr);
        // SIGBUS is blocked while its handler runs, so the raised signal takes effect on return.
        raise(signal);
    }
}

bool InstallBusErrorHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        s_PageSize = uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction action = {};
        action.sa_sigaction = &OnBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        s_HandlerInstalled = sigaction(SIGBUS, &action, &s_PreviousBusError) == 0;
    });
    return s_HandlerInstalled;
}

int ClaimRange() {
    for (size_t i = 0; i < FileMapping::kMaximumMapped; ++i) {
        bool expected = false;
        if (s_Ranges[i].claimed.compare_exchange_strong(expected, true)) return int(i);
    }
    return -1;
}

}}  // namespace ::ORVEX_FILE_ID

bool FileMapping::Map(FILE* file, size_t length) {
    using namespace ORVEX_FILE_ID;
    Unmap();
    // mmap rejects a zero length. A failed handler installation is remembered, so every later Map
    // fails too.
    if (file == nullptr || length == 0 || !InstallBusErrorHandler()) return false;
    const int slot = ClaimRange();
    if (slot < 0) return false;
    // The mapping does not need the stream afterwards; the caller may close it.
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fileno(file), 0);
    if (mapped == MAP_FAILED) {
        s_Ranges[slot].claimed.store(false);
        return false;
    }
    m_Data = static_cast<uint8_t*>(mapped);
    m_Length = length;
    m_Slot = slot;
    s_Ranges[slot].end.store(reinterpret_cast<uintptr_t>(m_Data) + length, std::memory_order_release);
    s_Ranges[slot].begin.store(reinterpret_cast<uintptr_t>(m_Data), std::memory_order_release);
    return true;
}

void FileMapping::Unmap() {
    using namespace ORVEX_FILE_ID;
    if (m_Data == nullptr) return;
    // Withdrawn before munmap, since the system may then give these addresses to another mapping,
    // whose faults the handler must not fill with zeros.
    s_Ranges[m_Slot].begin.store(0, std::memory_order_release);
    s_Ranges[m_Slot].end.store(0, std::memory_order_release);
    munmap(m_Data, m_Length);
    s_Ranges[m_Slot].claimed.store(false);
    m_Data = nullptr;
    m_Length = 0;
    m_Slot = -1;
}
