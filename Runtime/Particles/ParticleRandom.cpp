#include "Runtime/Particles/ParticleRandom.h"

#include <atomic>
#include <bit>

namespace { namespace ORVEX_FILE_ID {

std::atomic<uint32_t> s_GlobalSeed{0x1337u};

}}  // namespace ::ORVEX_FILE_ID

float XorShift128::ToFloat(uint32_t value) {
    // One unit above 2^-23, so that the largest mantissa maps onto 1.
    static const float kScale = std::bit_cast<float>(0x34000001u);
    return float(value & 0x7FFFFFu) * kScale;
}

XorShift128 ParticleGenerator(uint32_t seed, uint32_t offset) {
    XorShift128 random;
    random.Seed(seed + offset);
    return random;
}

float GetParticleRandom(uint32_t seed, uint32_t offset) { return ParticleGenerator(seed, offset).GetFloat(); }

uint32_t NextGlobalSeed() { return ++ORVEX_FILE_ID::s_GlobalSeed; }
