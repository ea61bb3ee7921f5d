// Dynamic fonts of the core DejaVu faces for tests, made without a scene or a time manager of
// their own, so any test program can rasterise real glyphs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Font;

namespace OrvexTest {

// A file of the core DejaVu faces ("DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", ...).
std::vector<uint8_t> ReadDejaVuFace(const std::string& face);
// A loaded dynamic font of that face with a glyph texture of its own.
Font* MakeDejaVuDynamicFont(int instanceID, const std::string& face, int fontSize, int padding = 0, int spacing = 1);

}  // namespace OrvexTest
