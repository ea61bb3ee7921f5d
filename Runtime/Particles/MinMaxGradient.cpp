#include "Runtime/Particles/MinMaxGradient.h"

#include <algorithm>

ColorRGBA32 BlendColors(const ColorRGBA32& a, const ColorRGBA32& b, uint8_t r) {
    const uint32_t A = a.GetPacked(), B = b.GetPacked();
    const uint32_t ae = A & 0x00FF00FFu, ao = A & 0xFF00FF00u;
    const uint32_t be = B & 0x00FF00FFu, bo = (B >> 8) & 0x00FF00FFu;
    const uint32_t even = (ae + (((be - ae) * r) >> 8)) & 0x00FF00FFu;
    const uint32_t odd = ((bo - (ao >> 8)) * r + ao) & 0xFF00FF00u;
    ColorRGBA32 out;
    out.SetPacked(even | odd);
    return out;
}

ColorRGBA32 MinMaxGradient::Evaluate(float x, uint8_t r8) const {
    switch (minMaxState) {
        case kMinMaxColor: return maxColor;
        case kMinMaxGradient: return maxGradient.Evaluate(x);
        case kMinMaxTwoColors: return BlendColors(minColor, maxColor, r8);
        default: return BlendColors(minGradient.Evaluate(x), maxGradient.Evaluate(x), r8);
    }
}

void MinMaxGradient::BuildOptimizedGradients(OptimizedGradient out[2]) const {
    BuildOptimizedGradient(maxGradient, out[0]);
    if (minMaxState >= kMinMaxTwoGradients) BuildOptimizedGradient(minGradient, out[1]);
}

ColorRGBA32 EvaluateOptimizedGradient(const OptimizedGradient& table, float t) {
    if (table.count == 0) return ColorRGBA32(255, 255, 255, 255);
    if (table.count == 1) return table.colors[0];
    // A time that is no number reads the start, as one at or below 0.
    const uint32_t u = std::clamp(uint32_t(NormalizedToWord(t)), table.times[0], table.times[table.count - 1]);
    uint32_t k = 1;
    while (k + 1 < table.count && table.times[k] < u) ++k;
    const int f = int(((u - table.times[k - 1]) * table.reciprocals[k]) >> 16);
    // Rounded toward the earlier key, as the gradient itself interpolates, so the table
    // reproduces the gradient instead of drifting below it on falling channels.
    const auto lerp = [f](uint8_t from, uint8_t to) { return uint8_t(int(from) + (int(to) - int(from)) * f / 256); };
    const ColorRGBA32& a = table.colors[k - 1];
    const ColorRGBA32& b = table.colors[k];
    return ColorRGBA32(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a));
}
