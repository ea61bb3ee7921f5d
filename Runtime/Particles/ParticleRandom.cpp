/*
 * Seeds a fresh generator from the sum on each call, so equal sums give equal results; only the
 * atomic seed counter keeps state between calls.
 */
#include "Runtime/Particles/ParticleRandom.h"

#include <atomic>

namespace { namespace ORVEX_FILE_ID {

std::atomic<uint32_t> s_GlobalSeed{0x1337u};

}}  // namespace ::ORVEX_FILE_ID

XorShift128 ParticleGenerator(uint32_t seed, uint32_t offset) {
    XorShift128 random;
    random.Seed(seed + offset);
    return random;
}

float GetParticleRandom(uint32_t seed, uint32_t offset) { return ParticleGenerator(seed, offset).GetFloat(); }

uint32_t NextGlobalSeed() { return ++ORVEX_FILE_ID::s_GlobalSeed; }
