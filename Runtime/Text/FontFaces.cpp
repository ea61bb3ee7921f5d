/*
 * Finds a FreeType face that can show a character and rasterises that character into 8-bit
 * coverage. RenderGlyphBitmap drives the work: FindFaceForCharacter walks the font names,
 * FindFaceWithGlyph checks each face for the glyph, and FindFace looks in the font's table, the
 * fallback fonts and the device fonts. Faces opened on the way are kept in the table, which owns
 * them until CloseFontFace. Because faces are shared, each render sets the transform and size
 * again.
 */
#include "Runtime/Text/FontFaces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Text/FontEngine.h"
#include "Runtime/Text/OSFontSearch.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kUnreadableFamily = "Unreadeable font name.";

// A glyph box this far beyond its pixel size comes from corrupt data: its bitmap would be huge.
bool IsOversized(int64_t width, int64_t rows, int size) {
    // Size 16 gives a limit of 4 * 16 + 64 = 128 pixels: a side of 128 passes, 129 is refused. The
    // 64 leaves room for odd glyphs at tiny sizes.
    const int64_t limit = 4 * int64_t(size) + 64;
    return width > limit || rows > limit;
}

// FreeType's bold bit is 2 and its italic bit 1; ours are the other way round.
int StyleOfFace(FT_Face face) {
    return ((face->style_flags & FT_STYLE_FLAG_BOLD) ? kStyleBold : 0) |
           ((face->style_flags & FT_STYLE_FLAG_ITALIC) ? kStyleItalic : 0);
}

void RegisterFace(FontFaceTable& faces, const std::pair<std::string, int>& key, FontFaceEntry entry) {
    auto found = faces.find(key);
    if (found != faces.end()) {
        // The old face must be closed before its entry is overwritten, or nothing would hold it
        // any more. This happens when the same font data is loaded again.
        CloseFontFace(found->second);
        found->second = std::move(entry);
        return;
    }
    faces.emplace(key, std::move(entry));
}

FT_Face OpenMemoryFace(const std::shared_ptr<std::vector<uint8_t>>& bytes) {
    FT_Library library = GetFontLibrary();
    FT_Face face = nullptr;
    if (library == nullptr ||
        FT_New_Memory_Face(library, bytes->data(), FT_Long(bytes->size()), 0, &face) != 0)
        return nullptr;
    return face;
}

// Removes the first occurrence of `word` from the name; true when there was one.
bool RemoveWord(std::string& name, const char* word) {
    // The words passed in start with a space, so "Arial Bold" becomes "Arial" with no trailing
    // blank.
    const size_t at = name.find(word);
    if (at == std::string::npos) return false;
    name.erase(at, std::char_traits<char>::length(word));
    return true;
}

// The slot's glyph as 8-bit coverage: other pixel formats go through the conversion bitmap,
// stretched to 0-255 when they have fewer grey levels.
const FT_Bitmap* CoverageBitmap(FT_GlyphSlot slot) {
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && slot->bitmap.num_grays == 256) return &slot->bitmap;
    FT_Bitmap* converted = &slot->bitmap;
    // A 256-level grey bitmap has already been returned as it is. Grey bitmaps with fewer levels
    // are stretched in place in the slot, which the next glyph load fills again.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        converted = &GetConversionBitmap();
        if (FT_Bitmap_Convert(GetFontLibrary(), &slot->bitmap, converted, 4) != 0) return nullptr;
    }
    const int grays = converted->num_grays;
    if (grays > 1 && grays != 256) {
        // A 1-bit glyph is converted to the values 0 and 1 with 2 grey levels, so the factor is
        // 255 and a set pixel becomes 255. With 16 levels the factor is 17.
        const float factor = (1.0f / float(grays - 1)) * 255.0f;
        const size_t count = size_t(converted->rows) * size_t(std::abs(converted->pitch));
        for (size_t i = 0; i < count; ++i)
            converted->buffer[i] = uint8_t(std::min(255.0f, factor * float(converted->buffer[i])));
    }
    return converted;
}

}}  // namespace ::ORVEX_FILE_ID

void CloseFontFace(FontFaceEntry& entry) {
    // Closing a library also destroys its faces, so a face of an earlier generation is only
    // forgotten here. The bytes are released last because FT_Done_Face may still use them.
    if (entry.face != nullptr && GetFontLibrary() != nullptr && entry.libraryGeneration == GetFontLibraryGeneration())
        FT_Done_Face(entry.face);
    entry.face = nullptr;
    entry.memory.reset();
}

void LoadFontFaceFromMemory(Font& font) {
    using namespace ORVEX_FILE_ID;
    if (font.GetFontData().empty()) return;
    // Faces read their bytes for as long as they live; they share this copy.
    auto bytes = std::make_shared<std::vector<uint8_t>>(font.GetFontData());
    FT_Face face = OpenMemoryFace(bytes);
    if (face == nullptr) {
        ErrorStringObject("Failed to load font from memory", font.GetInstanceID());
        return;
    }
    const std::string family = face->family_name != nullptr ? face->family_name : kUnreadableFamily;
    std::vector<std::string> names = font.GetFontNames();
    // Name searches go through this list in order, so the family has to be in front for the font's
    // own face to be tried first. It must also equal the table key used below.
    if (names.empty() || names.front() != family) {
        names.insert(names.begin(), family);
        font.SetFontNamesForLoad(names);
    }
    const int style = StyleOfFace(face);
    RegisterFace(font.GetFaceTable(), {family, style}, FontFaceEntry{face, GetFontLibraryGeneration(), bytes});
    // A bold file is registered under styles 1 and 0. The second entry gets a face of its own,
    // since each entry closes the face it holds.
    if (style == 0) return;
    // Normal-style requests find this face too.
    if (FT_Face normal = OpenMemoryFace(bytes))
        RegisterFace(font.GetFaceTable(), {family, 0}, FontFaceEntry{normal, GetFontLibraryGeneration(), bytes});
}

// Returns the face for exactly this family and style, or null. The first table that holds the key
// decides, even if its entry has a null face.
FT_FaceRec_* FindFace(FontFaceTable& faces, const std::string& family, int style,
                      const std::vector<PPtr<Font>>& fallbackFonts) {
    using namespace ORVEX_FILE_ID;
    const auto key = std::make_pair(family, style);
    const auto own = faces.find(key);
    if (own != faces.end()) return own->second.face;
    for (const PPtr<Font>& reference : fallbackFonts) {
        Font* fallback = reference.Get();
        if (fallback == nullptr) continue;
        const auto found = fallback->GetFaceTable().find(key);
        if (found != fallback->GetFaceTable().end()) return found->second.face;
    }
    const OSFontLocation* location = FindOSFont(family, style);
    if (location == nullptr) return nullptr;
    FT_Face face = nullptr;
    FT_Library library = GetFontLibrary();
    if (library == nullptr || FT_New_Face(library, location->path.c_str(), location->faceIndex, &face) != 0)
        face = nullptr;
    // A failed open is stored as a null face, so the same file is not tried again for each
    // character. The key is the requested family and style, and a face read from a file needs no
    // byte buffer.
    faces[key] = FontFaceEntry{face, GetFontLibraryGeneration(), nullptr};
    return face;
}

FT_FaceRec_* FindFaceWithGlyph(FontFaceTable& faces, const std::string& family, int style,
                               const std::vector<PPtr<Font>>& fallbackFonts, int code) {
    FT_Face face = FindFace(faces, family, style, fallbackFonts);
    if (face != nullptr && FT_Get_Char_Index(face, FT_ULong(code)) != 0) return face;
    // Falls back to the normal style once at most, because the nested call has style 0.
    // RenderGlyphBitmap then imitates the bold or italic that the face lacks.
    if (style != 0) return FindFaceWithGlyph(faces, family, 0, fallbackFonts, code);
    return nullptr;
}

FT_FaceRec_* FindFaceForCharacter(FontFaceTable& faces, const std::vector<std::string>& names,
                                  const std::vector<PPtr<Font>>& fallbackFonts, int style, int code) {
    using namespace ORVEX_FILE_ID;
    // Name order outranks style: a normal face of an earlier name wins over a bold face of a later
    // one. "Arial Bold Italic" with style 0 is tried whole first, then as "Arial" with style 3.
    for (const std::string& name : names) {
        if (FT_Face face = FindFaceWithGlyph(faces, name, style, fallbackFonts, code)) return face;
        std::string plain = name;
        int plainStyle = style;
        if (RemoveWord(plain, " Bold")) plainStyle |= kStyleBold;
        if (RemoveWord(plain, " Italic")) plainStyle |= kStyleItalic;
        if (FT_Face face = FindFaceWithGlyph(faces, plain, plainStyle, fallbackFonts, code)) return face;
    }
    for (const std::string& name : GetDefaultFallbackFontNames())
        if (FT_Face face = FindFaceWithGlyph(faces, name, style, fallbackFonts, code)) return face;
    return nullptr;
}

int32_t GetRenderLoadFlags(int mode) {
    switch (mode) {
        case 0: return FT_LOAD_NO_HINTING;
        case 1: return FT_LOAD_DEFAULT;
        case 2: return FT_LOAD_TARGET_MONO;
        case 3: return FT_LOAD_NO_HINTING;
        default:
            ErrorString("Unknown font rendering mode.");
            return FT_LOAD_NO_HINTING;
    }
}

// The returned pixels belong to the face's glyph slot or to the shared conversion bitmap, so they
// must be copied before another glyph is rendered. Each early return hands back a result without
// pixels.
GlyphBitmap RenderGlyphBitmap(Font& font, int code, int size, int style) {
    using namespace ORVEX_FILE_ID;
    GlyphBitmap result;
    if (size == 0) size = font.GetFontSize();
    if (size <= 0 || GetFontLibrary() == nullptr) return result;
    size = std::min(size, kMaxFontPixelSize);

    FT_Face face = FindFaceForCharacter(font.GetFaceTable(), font.GetFontNames(), font.GetFallbackFonts(), style, code);
    if (face == nullptr) {
        Font* builtin = GetBuiltinDefaultFont();
        if (builtin == nullptr) return result;
        // The built-in font's table and fallbacks are searched, but still with this font's names.
        // Device faces opened here are therefore stored in the built-in font's table.
        face = FindFaceForCharacter(builtin->GetFaceTable(), font.GetFontNames(), builtin->GetFallbackFonts(), style,
                                    code);
        if (face == nullptr) return result;
    }

    FT_Matrix transform;
    // The matrix is 16.16 fixed point: 0x14000 widens by 1.25 for bold and 0x4000 slants by 0.25
    // for italic. Each is used only if the face lacks that style, so a real bold face is not
    // widened.
    transform.xx = (style & kStyleBold) && !(face->style_flags & FT_STYLE_FLAG_BOLD) ? 0x14000 : 0x10000;
    transform.xy = (style & kStyleItalic) && !(face->style_flags & FT_STYLE_FLAG_ITALIC) ? 0x4000 : 0;
    transform.yx = 0;
    transform.yy = 0x10000;
    FT_Set_Transform(face, &transform, nullptr);
    // At 72 dpi a point is one pixel, and FreeType counts in 1/64 units: size 16 is passed as
    // 1024.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(double(size) * 64.0), 72, 72) != 0) return result;

    const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(code));
    if (glyph == 0) return result;
    const int32_t loadFlags = GetRenderLoadFlags(font.GetFontRenderingMode());
    if (FT_Load_Glyph(face, glyph, loadFlags) != 0) return result;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The outline is measured before rendering, so that a corrupt glyph never gets its huge
        // bitmap allocated. Box units are 1/64 pixel, and 64-bit arithmetic keeps the subtraction
        // from overflowing.
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        if (IsOversized((int64_t(box.xMax) - box.xMin) / 64, (int64_t(box.yMax) - box.yMin) / 64, size)) return result;
    }
    // Bits 16 to 19 of the load flags hold the render mode, so mono loading also renders in mono.
    // Glyphs that are already bitmaps skip this step and meet their size check below.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, FT_Render_Mode((loadFlags >> 16) & 15)) != 0)
        return result;
    if (IsOversized(slot->bitmap.width, slot->bitmap.rows, size)) return result;
    const FT_Bitmap* bitmap = CoverageBitmap(slot);
    if (bitmap == nullptr) return result;

    result.width = int(bitmap->width);
    result.rows = int(bitmap->rows);
    result.pitch = std::abs(bitmap->pitch);
    // The top edge is measured from the font's ascent, and the height is negative because the rows
    // run downwards.
    result.vert = Rectf(float(slot->bitmap_left), float(slot->bitmap_top) - font.GetAscent(), float(result.width),
                        -float(result.rows));
    // Rounds 1/64 units to the nearest whole pixel: 500 / 64 = 7.81 becomes 8.
    result.advance = float(std::floor(double(slot->advance.x) / 64.0 + 0.5));
    if (result.rows != 0 && result.width != 0) result.pixels = bitmap->buffer;
    return result;
}
