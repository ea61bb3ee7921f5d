// A colour of four floats: red, green, blue and alpha.
#pragma once

struct ColorRGBAf {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr ColorRGBAf() = default;
    constexpr ColorRGBAf(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    float* GetPtr() { return &r; }
    const float* GetPtr() const { return &r; }
    bool operator==(const ColorRGBAf& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};
