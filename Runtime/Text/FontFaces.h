// The FreeType faces of dynamic fonts: a font's own face from its data, the search for a face
// that has a character (own names, fallback fonts, device fonts, the default fallback names)
// and the rasterisation of one glyph.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Text/Font.h"

// Opens the font's data as a face and registers it under its family and style (and under
// style 0 as well); the family name is put first among the font's names.
void LoadFontFaceFromMemory(Font& font);
// Closes the face if its library still runs; the entry keeps no face afterwards.
void CloseFontFace(FontFaceEntry& entry);

FT_FaceRec_* FindFace(FontFaceTable& faces, const std::string& family, int style,
                      const std::vector<PPtr<Font>>& fallbackFonts);
FT_FaceRec_* FindFaceWithGlyph(FontFaceTable& faces, const std::string& family, int style,
                               const std::vector<PPtr<Font>>& fallbackFonts, int code);
FT_FaceRec_* FindFaceForCharacter(FontFaceTable& faces, const std::vector<std::string>& names,
                                  const std::vector<PPtr<Font>>& fallbackFonts, int style, int code);

// FreeType load flags of a rendering mode 0-3.
int32_t GetRenderLoadFlags(int mode);

// An 8-bit coverage bitmap (rows of `pitch` bytes) with its quad and advance; no pixels for an
// empty glyph or a failure.
struct GlyphBitmap {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int rows = 0;
    int pitch = 0;
    Rectf vert;
    float advance = 0.0f;
};
// `style` already holds the font's default style.
GlyphBitmap RenderGlyphBitmap(Font& font, int code, int size, int style);
