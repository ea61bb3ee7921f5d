#include <gtest/gtest.h>

#if defined(ORVEX_SANITIZED)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>

#include "LeakCheckPaths.h"

namespace { namespace ORVEX_FILE_ID {

// The leak checker of GCC 12 reads a dynamic TLS block's range from the 16 bytes before it when
// the block starts this far into a page; under the address sanitizer those are a chunk header.
constexpr uintptr_t kPageSize = 4096;
constexpr uintptr_t kMisreadOffset = 16;
constexpr int kMaxFillers = 4096;

// Globals are roots, so the fillers are no leaks.
void* s_Fillers[kMaxFillers];

// Allocates blocks of the TLS block's size until the next one from this thread's cache would start
// kMisreadOffset into a page.
void PlaceNextBlock(size_t size) {
    int count = 0;
    s_Fillers[count++] = std::malloc(size);
    s_Fillers[count++] = std::malloc(size);
    const intptr_t stride = reinterpret_cast<intptr_t>(s_Fillers[1]) - reinterpret_cast<intptr_t>(s_Fillers[0]);
    while (count < kMaxFillers && (reinterpret_cast<uintptr_t>(s_Fillers[count - 1]) + stride) % kPageSize != kMisreadOffset)
        s_Fillers[count++] = std::malloc(size);
}

}}  // namespace ::ORVEX_FILE_ID
#endif

// The tests' leak-check options keep the check whole over a block placed where it would be misread,
// and it finds no leak in what the thread-local holds.
TEST(LeakCheck, ADynamicTLSBlockStartingSixteenBytesIntoAPageIsCheckedSafely) {
#if !defined(ORVEX_SANITIZED)
    GTEST_SKIP() << "only the sanitizer build checks leaks";
#else
    using namespace ORVEX_FILE_ID;
    void* module = dlopen(ORVEX_LEAK_CHECK_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto slot = reinterpret_cast<void** (*)()>(dlsym(module, "LeakCheckModuleSlot"));
    ASSERT_NE(slot, nullptr);
    PlaceNextBlock(sizeof(void*));
    void** held = slot();
    if (reinterpret_cast<uintptr_t>(held) % kPageSize != kMisreadOffset)
        GTEST_SKIP() << "the allocator put the TLS block elsewhere, at " << held;
    *held = std::malloc(64);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    std::free(*held);
    *held = nullptr;
#endif
}
