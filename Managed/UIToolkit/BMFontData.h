// The glyph table of one bitmap font, with a lookup by character code built on first use. Sizes
// are in pixels of the texture, or of the atlas sprite, that the glyph rectangles refer to.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { template <class T> class List; template <class K, class V> class Dictionary; }

namespace UIToolkit {

class BMGlyph;

class BMFontData final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BMFontData);
public:
    using Glyphs = System::List<ScriptRef<BMGlyph>>;
    using Lookup = System::Dictionary<int32_t, ScriptRef<BMGlyph>>;

    bool get_isValid();
    int32_t get_glyphCount();
    // Empty when the font has a texture of its own.
    ScriptRef<ScriptString> get_spriteName() { return mSpriteName; }
    void set_spriteName(const ScriptRef<ScriptString>& value) { mSpriteName = value; }
    int32_t get_charSize() const { return mSize; }
    void set_charSize(int32_t value) { mSize = value; }
    int32_t get_baseOffset() const { return mBase; }
    void set_baseOffset(int32_t value) { mBase = value; }
    int32_t get_texWidth() const { return mWidth; }
    void set_texWidth(int32_t value) { mWidth = value; }
    int32_t get_texHeight() const { return mHeight; }
    void set_texHeight(int32_t value) { mHeight = value; }

    // The lookup is filled from the stored glyphs only while it is empty, so glyphs appended to
    // the list by other means after the first lookup stay unseen until Clear.
    ScriptRef<BMGlyph> GetGlyph(int32_t id, bool createIfMissing);
    ScriptRef<BMGlyph> GetGlyph(int32_t id) { return GetGlyph(id, false); }
    void Clear();
    void Trim(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);

    // The stored list, for the data builder and the font's own queries.
    ScriptRef<Glyphs> get_glyphs() { return mSaved; }

private:
    ScriptRef<ScriptString> mSpriteName;
    ScriptRef<Glyphs> mSaved;
    ScriptRef<Lookup> mDict;
    int32_t mSize;
    int32_t mBase;
    int32_t mWidth;
    int32_t mHeight;

    void ctor();
};

}  // namespace UIToolkit
