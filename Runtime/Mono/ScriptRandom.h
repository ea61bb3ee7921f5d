// The one generator behind every managed Random call: xorshift128 over four 32-bit words.
// Main thread only.
#pragma once
#include <cstdint>

namespace ScriptRandom {

struct State {
    uint32_t x, y, z, w;
};

void Seed(uint32_t seed);
// The next output (the new w). Seeds from the calendar clock first when nothing seeded yet.
uint32_t Next();
// (Next & 0x7FFFFF) scaled to [0, 1], both ends included.
float Float01();
// a * u + b * (1 - u) with one draw u: b when u is 0, a when u is 1.
float Range(float a, float b);
// [a, b - 1] for a < b, [b + 1, a] for a > b; a, without a draw, for a = b.
int32_t RangeInt(int32_t a, int32_t b);

State GetState();

}  // namespace ScriptRandom
