// A colour of four bytes, as textures and meshes store it.
#pragma once
#include "Managed/OrvexEngine/Color.h"

namespace OrvexEngine {

struct Color32 {
    uint8_t r, g, b, a;

    Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    ScriptRef<ScriptString> ToString() const;
    // Each component clamped to 0..1, times 255, truncated ("op_Implicit" to scripts).
    static Color32 FromColor(Color c);
    // Each byte over 255.
    static Color ToColor(Color32 c);
};
static_assert(sizeof(Color32) == 4);

}  // namespace OrvexEngine
