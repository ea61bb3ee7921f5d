/*
 * Sums octaves of Perlin noise into fractal values in three ways. The constructor precomputes one
 * amplitude per octave; each method then samples the noise at coordinates multiplied by the
 * lacunarity from octave to octave, and scales the samples by those amplitudes. The methods change
 * only their own copies of the coordinates, never the object's fields.
 */
#include "Managed/Plugins/FractalNoise.h"

#include <cmath>

#include "Managed/Plugins/PerlinNoise.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

// The null source makes the other constructor create a noise of its own.
void FractalNoise::ctor(float H, float lacunarityValue, float octaveCount) { ctor(H, lacunarityValue, octaveCount, nullptr); }

void FractalNoise::ctor(float H, float lacunarityValue, float octaveCount, const ScriptRef<PerlinNoise>& source) {
    lacunarity = lacunarityValue;
    octaves = octaveCount;
    intOctaves = ScriptFloatToInt32(octaveCount);
    // One entry more than the whole octaves, for the fractional octave that two of the methods add
    // at index intOctaves.
    exponents = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::R4), intOctaves + 1);
    double frequency = 1.0;
    for (int32_t i = 0; i <= intOctaves; ++i) {
        // Amplitude is frequency to the power -H. With H = 1 and a lacunarity of 2 the table holds
        // 1, 0.5, 0.25 and so on.
        exponents->At<float>(i) = static_cast<float>(std::pow(frequency, -static_cast<double>(H)));
        frequency *= lacunarity;
    }
    noise = source ? source : New<PerlinNoise>();
}

float FractalNoise::GetExponent(int32_t octave) { return exponents->At<float>(octave); }

// Each octave is weighted by the product of the signals before it, so detail fades where the lower
// octaves are low.
float FractalNoise::HybridMultifractal(float x, float y, float offset) {
    float result = (noise->Noise2(x, y) + offset) * exponents->At<float>(0);
    float weight = result;
    x *= lacunarity;
    y *= lacunarity;
    for (int32_t i = 1; i < intOctaves; ++i) {
        // Capped from above only, so that high signals cannot make the weight grow from octave to
        // octave.
        if (weight > 1.0f) weight = 1.0f;
        const float signal = (noise->Noise2(x, y) + offset) * exponents->At<float>(i);
        result += weight * signal;
        weight *= signal;
        x *= lacunarity;
        y *= lacunarity;
    }
    // With 3.5 octaves the loop covers indices 0 to 2, and half of octave 3 is added here, without
    // offset or weight. A whole count gives 0 and adds nothing.
    const float remainder = octaves - static_cast<float>(intOctaves);
    return result + remainder * noise->Noise2(x, y) * exponents->At<float>(intOctaves);
}

// Ridges arise where the noise crosses zero, since there the offset minus its absolute value is
// greatest. Only whole octaves count: 3.5 gives the same as 3.
float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) {
    float signal = offset - std::fabs(noise->Noise2(x, y));
    signal *= signal;
    // Needs no amplitude, because entry 0 is 1 to the power -H, which is 1.
    float result = signal;
    for (int32_t i = 1; i < intOctaves; ++i) {
        x *= lacunarity;
        y *= lacunarity;
        // The previous signal steers the next octave. With offset 1, gain 2 and a noise of 0.5,
        // the signal is 0.25 and the weight 0.5; at a noise of 0 the weight of 2 is clamped to 1.
        float weight = signal * gain;
        weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
        signal = offset - std::fabs(noise->Noise2(x, y));
        signal = signal * signal * weight;
        result += signal * exponents->At<float>(i);
    }
    return result;
}

// The plain sum: octaves do not influence each other, and a fractional last octave counts in
// proportion, as in HybridMultifractal.
float FractalNoise::BrownianMotion(float x, float y) {
    float value = 0.0f;
    for (int32_t i = 0; i < intOctaves; ++i) {
        value += noise->Noise2(x, y) * exponents->At<float>(i);
        x *= lacunarity;
        y *= lacunarity;
    }
    const float remainder = octaves - static_cast<float>(intOctaves);
    return value + remainder * noise->Noise2(x, y) * exponents->At<float>(intOctaves);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FractalNoise, Plugins::kPluginsImage, "", "FractalNoise") {
    using Plugins::PerlinNoise;
    c.field(ORVEX_FIELD(Private, noise)).field(ORVEX_FIELD(Private, exponents)).field(ORVEX_FIELD(Private, intOctaves))
     .field(ORVEX_FIELD(Private, octaves)).field(ORVEX_FIELD(Private, lacunarity))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(float, float, float)), {"H", "lacunarity", "octaves"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(float, float, float, const ScriptRef<PerlinNoise>&)),
           {"H", "lacunarity", "octaves", "source"})
     .method(ORVEX_METHOD(Public, HybridMultifractal), {"x", "y", "offset"})
     .method(ORVEX_METHOD(Public, RidgedMultifractal), {"x", "y", "offset", "gain"})
     .method(ORVEX_METHOD(Public, BrownianMotion), {"x", "y"});
}
