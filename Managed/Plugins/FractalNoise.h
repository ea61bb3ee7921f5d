// Octaves of two-dimensional gradient noise summed as hybrid multifractal, ridged multifractal or
// fractional Brownian motion, with a lacunarity, a fractal increment H and a fractional octave count.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptArray;

namespace Plugins {

class PerlinNoise;

class FractalNoise final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FractalNoise);
public:
    void ctor(float H, float lacunarity, float octaves);
    // A null source makes a gradient-noise source of its own.
    void ctor(float H, float lacunarity, float octaves, const ScriptRef<PerlinNoise>& source);
    float HybridMultifractal(float x, float y, float offset);
    float RidgedMultifractal(float x, float y, float offset, float gain);
    float BrownianMotion(float x, float y);

    // The weight of octave i, read by tests.
    float GetExponent(int32_t octave);

private:
    ScriptRef<PerlinNoise> noise;
    ScriptRef<ScriptArray> exponents;
    int32_t intOctaves;
    float octaves;
    float lacunarity;
};

}  // namespace Plugins
