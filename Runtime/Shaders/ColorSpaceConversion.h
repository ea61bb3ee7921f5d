// Colour components between the stored gamma values and linear space, for linear rendering.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"

float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);
// Red, green and blue converted; alpha as it is.
ColorRGBAf GammaToLinearSpace(const ColorRGBAf& color);
ColorRGBAf LinearToGammaSpace(const ColorRGBAf& color);
// Whether the renderers work in linear space.
bool IsLinearColorSpace();
