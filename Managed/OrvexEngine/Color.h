// A colour of four floats, nominally 0..1 and never clamped by the colour itself.
#pragma once
#include "Managed/OrvexEngine/Vector4.h"

namespace OrvexEngine {

struct Color {
    float r, g, b, a;

    // Leaves the channels unset in a plain "Color c;", whereas "Color c{};" zeroes them and gives
    // transparent black.
    Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Leaving out alpha means opaque.
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1) {}

    ScriptRef<ScriptString> ToString() const;
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    static Color Lerp(Color from, Color to, float t);
    static Color get_red() { return {1, 0, 0, 1}; }
    static Color get_green() { return {0, 1, 0, 1}; }
    static Color get_blue() { return {0, 0, 1, 1}; }
    static Color get_white() { return {1, 1, 1, 1}; }
    static Color get_black() { return {0, 0, 0, 1}; }
    // Not the pure (1, 1, 0): green is 235/255 and blue is 4/255.
    static Color get_yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static Color get_cyan() { return {0, 1, 1, 1}; }
    static Color get_magenta() { return {1, 0, 1, 1}; }
    static Color get_grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color get_gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Black with zero alpha, so it differs from get_black only in that channel.
    static Color get_clear() { return {0, 0, 0, 0}; }
    // The conversions ("op_Implicit" to scripts).
    static Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
};
// Four 4-byte floats with no padding; an added field would stop the build here.
static_assert(sizeof(Color) == 16);

// Alpha takes part in every operator.
Color operator+(Color a, Color b);
// White times 0.5 is (0.5, 0.5, 0.5, 0.5), half transparent as well as darker.
Color operator*(Color a, float b);
Color operator/(Color a, float b);

}  // namespace OrvexEngine
