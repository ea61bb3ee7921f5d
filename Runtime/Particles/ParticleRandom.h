// The particles' random numbers: per-particle values drawn from a particle's seed plus a fixed
// offset per property, so that a particle always gets the same value for the same property.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/XorShift128.h"

// The first float of a generator seeded with seed + offset.
float GetParticleRandom(uint32_t seed, uint32_t offset);
// A generator seeded with seed + offset, for properties that draw several values.
XorShift128 ParticleGenerator(uint32_t seed, uint32_t offset);

// The process-wide seed counter of systems whose seed setting is 0: 0x1338 on the first call.
uint32_t NextGlobalSeed();
