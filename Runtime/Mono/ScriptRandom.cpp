/*
 * Draws random numbers from a single shared state of four words, each draw moving the words along
 * by one and mixing a new last one. The float and integer draws all go through Next, so they
 * advance the same sequence. Next and GetState seed from the clock if nothing has done so yet,
 * while an explicit Seed restarts the sequence.
 */
#include "Runtime/Mono/ScriptRandom.h"

#include <algorithm>
#include <bit>

#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kSeedMultiplier = 1812433253u;
// The float nearest to 1 / 8388607.
const float kUnitScale = std::bit_cast<float>(0x34000001u);

ScriptRandom::State s_State;
bool s_Seeded = false;

void SeedFromClockOnce() {
    if (!s_Seeded) ScriptRandom::Seed(static_cast<uint32_t>(static_cast<int64_t>(GetScriptHost().wallClock())));
}

}}  // namespace ::ORVEX_FILE_ID

namespace ScriptRandom {

void Seed(uint32_t seed) {
    using namespace ORVEX_FILE_ID;
    s_State.x = seed;
    // The + 1 keeps the state from being all zero, which xorshift could never leave: seed 0 gives
    // y = 1 and z = 1812433254.
    s_State.y = s_State.x * kSeedMultiplier + 1;
    s_State.z = s_State.y * kSeedMultiplier + 1;
    s_State.w = s_State.z * kSeedMultiplier + 1;
    s_Seeded = true;
}

uint32_t Next() {
    using namespace ORVEX_FILE_ID;
    SeedFromClockOnce();
    State& s = s_State;
    uint32_t t = s.x ^ (s.x << 11);
    t ^= t >> 8;
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t;
    return s.w;
}

float Float01() { return static_cast<float>(Next() & 0x7FFFFFu) * ORVEX_FILE_ID::kUnitScale; }

float Range(float a, float b) {
    const float u = Float01();
    const float value = a * u + b * (1.0f - u);
    // The two rounded products can sum a step past bounds that are equal or neighbours.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int32_t RangeInt(int32_t a, int32_t b) {
    if (a == b) return a;
    // Unsigned differences, so that the widest ranges do not overflow.
    if (a < b) return static_cast<int32_t>(static_cast<uint32_t>(a) + Next() % (static_cast<uint32_t>(b) - static_cast<uint32_t>(a)));
    // For a = 5 and b = 2 the remainder is 0 to 2, giving 5 down to 3.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - Next() % (static_cast<uint32_t>(a) - static_cast<uint32_t>(b)));
}

State GetState() {
    ORVEX_FILE_ID::SeedFromClockOnce();
    return ORVEX_FILE_ID::s_State;
}

}  // namespace ScriptRandom
