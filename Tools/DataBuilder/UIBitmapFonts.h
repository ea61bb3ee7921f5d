// The UI toolkit's bitmap fonts: characters 32 to 126 of a DejaVu face rasterised through FreeType
// with the face's kerning pairs, on a texture of their own or as a sprite of an atlas sheet.
#pragma once
#include <cstdint>
#include <vector>

class BuildObjects;
class Material;
class Texture2D;

namespace UIToolkit { class BMFontData; class UIAtlas; class UIFont; }

// Glyph coverage, rows top-down, one byte a pixel.
struct UIBitmapFontSheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// Fills the font data (glyph rectangles in pixels of the sheet) and the sheet from the face file
// of the device's system fonts folder ("DejaVuSans.ttf"); false, with a logged error, when the
// face cannot be read.
bool RasteriseUIBitmapFont(const char* face, int pixelSize, UIToolkit::BMFontData& data, UIBitmapFontSheet& sheet);
// White texels carrying the coverage as alpha, the glyph sheet placed at (left, top) of a
// texture of the given size (the glyph sheet's own size for a texture of the font's own).
Texture2D* MakeUIBitmapFontTexture(BuildObjects& objects, const UIBitmapFontSheet& sheet, const char* name, int left,
                                   int top, int width, int height);
// A font drawing from its own texture through the material.
bool MakeUIBitmapFont(BuildObjects& objects, UIToolkit::UIFont& font, Material& material, const char* face, int pixelSize);
// Has the font draw from a sprite of the given name over its glyph sheet, placed at (left, top)
// of the atlas's sheet, which this adds to the atlas.
void AddUIBitmapFontSprite(UIToolkit::UIFont& font, UIToolkit::UIAtlas& atlas, const UIBitmapFontSheet& sheet,
                           const char* spriteName, int left, int top);
// A font drawing from the sprite of the given name, which this adds to a sheet of the atlas's
// own that holds the glyphs below a transparent margin.
bool MakeUIBitmapAtlasFont(BuildObjects& objects, UIToolkit::UIFont& font, UIToolkit::UIAtlas& atlas, Material& material,
                           const char* face, int pixelSize, const char* spriteName);
