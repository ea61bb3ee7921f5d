#include "Runtime/Particles/MinMaxGradient.h"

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
