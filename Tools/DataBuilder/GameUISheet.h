// The interface kit's sheet: its images packed on shelves, the sprites painted from their shapes
// and the fonts' glyphs copied in as white texels of their coverage.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"

class BuildObjects;
class Texture2D;
struct GameUISprite;
struct UIBitmapFontSheet;

// A rectangle of the sheet in pixels, y down from the top edge.
struct GameUISheetRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class GameUISheet {
public:
    // Places images of the sizes left to right on shelves of the width, in order, a gap apart;
    // the sheet's height is the least power of two that holds them. Empty when one is wider than
    // the sheet.
    static std::vector<GameUISheetRect> Pack(const std::vector<GameUISheetRect>& sizes, int width, int& height);

    GameUISheet(int width, int height);
    void Paint(const GameUISprite& sprite, const GameUISheetRect& at);
    void PaintGlyphs(const UIBitmapFontSheet& glyphs, const GameUISheetRect& at);
    // A clamped, unfiltered RGBA32 texture of the sheet; null when it cannot be made.
    Texture2D* MakeTexture(BuildObjects& objects, const char* name) const;

private:
    ColorRGBA32& At(int x, int y) { return m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)]; }

    int m_Width;
    int m_Height;
    std::vector<ColorRGBA32> m_Pixels;  // rows top-down
};
