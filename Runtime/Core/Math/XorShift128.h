// The engine's 128-bit xorshift generator, shared by the effects that draw random numbers (particles,
// cloth): seeded from one word, floats in [0, 1) from the low 23 bits.
#pragma once
#include <cstdint>

struct XorShift128 {
    uint32_t x = 0, y = 1, z = 0x6C078966u, w = 0x714ACB3Fu;  // seeded with 0

    void Seed(uint32_t seed) {
        x = seed;
        y = 1812433253u * x + 1u;
        z = 1812433253u * y + 1u;
        w = 1812433253u * z + 1u;
    }
    uint32_t Next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
    float GetFloat() { return ToFloat(Next()); }
    // (Next() >> 15) & 0xFF: the byte of colour blends.
    uint8_t GetByte() { return ToByte(Next()); }

    // The float and byte rules applied to a value already drawn.
    static float ToFloat(uint32_t value);
    static uint8_t ToByte(uint32_t value) { return uint8_t((value >> 15) & 0xFFu); }
};
