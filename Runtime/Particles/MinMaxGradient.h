// The colour counterpart of MinMaxCurve: a colour, a gradient, or a random blend between two
// colours or two gradients.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Gradient.h"

enum MinMaxGradientState : int16_t {
    kMinMaxColor = 0,
    kMinMaxGradient = 1,
    kMinMaxTwoColors = 2,
    kMinMaxTwoGradients = 3,
};

class MinMaxGradient {
public:
    // Colour at normalised time x for the random byte r8.
    ColorRGBA32 Evaluate(float x, uint8_t r8) const;
    // The fast table of maxGradient into out[0] and, with two gradients, of minGradient into out[1].
    void BuildOptimizedGradients(OptimizedGradient out[2]) const;
    bool UsesGradients() const { return minMaxState == kMinMaxGradient || minMaxState >= kMinMaxTwoGradients; }

    static const char* GetTypeString() { return "MinMaxGradient"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    Gradient maxGradient;
    Gradient minGradient;
    ColorRGBA32 minColor{255, 255, 255, 255};
    ColorRGBA32 maxColor{255, 255, 255, 255};
    int16_t minMaxState = kMinMaxColor;
};

// A fast table at time t, in 16-bit fixed point; white for an empty table.
ColorRGBA32 EvaluateOptimizedGradient(const OptimizedGradient& table, float t);

// Close to a + (b - a)·r / 256 per channel, two channels at a time.
ColorRGBA32 BlendColors(const ColorRGBA32& a, const ColorRGBA32& b, uint8_t r);
