// Lattice gradient noise in one, two and three dimensions with a cubic fade; each instance owns
// random tables seeded from the millisecond tick count, so headless runs repeat.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class PerlinNoise final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PerlinNoise);
public:
    static constexpr int32_t kTableSize = 256;
    static constexpr int32_t kRows = kTableSize + kTableSize + 2;

    void ctor();
    float Noise1(float x);
    float Noise2(float x, float y);
    float Noise3(float x, float y, float z);

    // The tables, read by tests.
    const int32_t* GetPermutation() const { return p; }
    const float* GetGradient2(int32_t row) const { return g2[row]; }
    const float* GetGradient3(int32_t row) const { return g3[row]; }
    float GetGradient1(int32_t row) const { return g1[row]; }

private:
    int32_t p[kRows];
    float g1[kRows];
    float g2[kRows][2];
    float g3[kRows][3];
};

}  // namespace Plugins
