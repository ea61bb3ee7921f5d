/*
 * Makes identifiers with whichever generator is installed, held in one atomic pointer that all
 * threads share, and prints them as hexadecimal text.
 */
#include "Runtime/Core/Platform/GUID.h"

#include <atomic>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// A counter through the splitmix64 finaliser: distinct, well-spread values in a fixed order.
std::atomic<uint64_t> s_DefaultCounter{0};

uint64_t SplitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

void DefaultGenerator(uint8_t bytes[16]) {
    // The first call takes counter values 0 and 1, the next 2 and 3, so concurrent calls get
    // different pairs. No other data depends on the counter, so relaxed order is enough.
    const uint64_t n = s_DefaultCounter.fetch_add(2, std::memory_order_relaxed);
    const uint64_t halves[2] = {SplitMix(n), SplitMix(n + 1)};
    std::memcpy(bytes, halves, 16);
}

std::atomic<GUIDGenerator> s_Generator{&DefaultGenerator};

}}  // namespace ::ORVEX_FILE_ID

void SetGUIDGenerator(GUIDGenerator generator) {
    using namespace ORVEX_FILE_ID;
    s_Generator.store(generator != nullptr ? generator : &DefaultGenerator);
}

void GenerateGUID(uint32_t words[4]) {
    using namespace ORVEX_FILE_ID;
    uint8_t bytes[16];
    s_Generator.load()(bytes);
    std::memcpy(words, bytes, sizeof(bytes));
}

std::string GUIDToString(const uint32_t words[4]) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int w = 0; w < 4; ++w) {
        // The word 0x1234abcd becomes "dcba4321".
        for (int n = 0; n < 8; ++n) text[size_t(w * 8 + n)] = kDigits[(words[w] >> (4 * n)) & 15];
    }
    return text;
}
