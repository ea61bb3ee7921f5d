/*
 * Converts colours component by component along the sRGB curve, which is a straight line near
 * black and a power above it.
 */
#include "Runtime/Shaders/ColorSpaceConversion.h"

#include <cmath>

#include "Runtime/Core/Settings/PlayerSettings.h"

float GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    // An input of 0.5 gives about 0.214.
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    // Both branches give 1 at 1, so brighter values continue without a jump.
    return std::pow(value, 2.4f);
}

float LinearToGammaSpace(float value) {
    // Negative input is cut to 0, while the other direction scales it.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return value * 12.92f;
    if (value <= 1.0f) return 1.055f * std::pow(value, 0.41666f) - 0.055f;
    return std::pow(value, 0.41666f);
}

ColorRGBAf GammaToLinearSpace(const ColorRGBAf& color) {
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}

ColorRGBAf LinearToGammaSpace(const ColorRGBAf& color) {
    return ColorRGBAf(LinearToGammaSpace(color.r), LinearToGammaSpace(color.g), LinearToGammaSpace(color.b), color.a);
}

bool IsLinearColorSpace() { return GetActiveColorSpace() == 1; }
