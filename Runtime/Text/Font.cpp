/*
 * Turns loaded font data into state that text layout can query, and keeps the glyph records
 * searchable. Transfer moves the fields to and from a stream; FinishLoad then repairs bad values,
 * converts a negative pixel scale, builds the lookup and gives a dynamic font an empty glyph
 * texture. Glyph queries go through FindGlyph, which maps the code to an index, normalises size
 * and style and searches one of two tables of positions in m_CharacterRects. Those tables must
 * follow the records, so replacing the records rebuilds them and adding a record indexes it at
 * once.
 */
#include "Runtime/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Text/FontEngine.h"
#include "Runtime/Text/FontFaces.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

using KerningElement = std::pair<std::pair<uint16_t, uint16_t>, float>;
// The kerning pairs as the file describes them: a "map" of ((first, second), amount).
struct KerningMap : std::vector<KerningElement> {};

// Glue for a corrupt file: the largest padding or spacing a glyph cell takes.
constexpr int kMaxCellMargin = 64;

// Null until InitializeClass installs the script call, and null again after CleanupClass.
FontTextureRebuiltCallback s_RebuiltCallback = nullptr;
// An instance ID and not a pointer, so that a default font destroyed in the meantime is looked up
// again; 0 means none has been found.
int s_DefaultFontID = 0;

// Orders records by index, then size, then style, which is the order of m_SizedGlyphs. Indexes
// compare as unsigned, so a negative one sorts behind the positive ones: -22 counts as 4294967274.
// Insertion and search share this order; if one of them changed alone, the binary search would
// miss glyphs.
bool GlyphKeyLess(const CharacterInfo& a, uint32_t index, int size, int style) {
    if (uint32_t(a.index) != index) return uint32_t(a.index) < index;
    if (a.size != size) return a.size < size;
    return a.style < style;
}

}}  // namespace ::ORVEX_FILE_ID

// Transfers the pairs as an array under the type name "map". The vector beneath keeps repeated
// pairs and their order, which a std::map would not.
template <>
struct SerializeTraits<ORVEX_FILE_ID::KerningMap> : ArraySerializeTraits<ORVEX_FILE_ID::KerningMap> {
    static const char* GetTypeString() { return "map"; }
};

template <class TransferFunction>
void CharacterInfo::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    // The stream holds the index unsigned: -1 is written as 4294967295 and becomes -1 again on
    // reading. Size, style and last-used frame are not transferred, so a freshly read record has 0
    // for them.
    uint32_t unsignedIndex = uint32_t(index);
    transfer.Transfer(unsignedIndex, "index");
    if (transfer.IsReading()) index = int32_t(unsignedIndex);
    transfer.Transfer(uv, "uv");
    transfer.Transfer(vert, "vert");
    transfer.Transfer(width, "width");
    transfer.Transfer(flipped, "flipped");
    transfer.Align();
}

Font::Font(MemoryLabel label) : NamedObject(label), m_DirectGlyphs(256, -1) {
    // Packing starts from the one free corner at (0, 0). The insert must come before begin() is
    // taken: on an empty set begin() equals end(), and that iterator would not move to the new
    // element.
    m_FreePositions.insert(PackPosition{0, 0});
    m_ScanPosition = m_FreePositions.begin();
}

Font::~Font() { CloseFaces(); }

// Closes each face before the table is cleared, because the entries also hold the bytes that a
// face opened from memory reads; clearing first would lose the handles and could free those bytes
// under an open face.
void Font::CloseFaces() {
    for (auto& entry : m_Faces) CloseFontFace(entry.second);
    m_Faces.clear();
}

// Restores these four values only; font size, texture, names and glyph records stay as they are. A
// conversion mode of 0 also means the font is no longer dynamic.
void Font::Reset() {
    NamedObject::Reset();
    m_Kerning = 1.0f;
    m_LineSpacing = 0.1f;
    m_AsciiStartOffset = 0;
    m_ConvertCase = 0;
}

// Sorts positions by distance from the origin along both axes, then by x: (1, 3) comes before (3,
// 1), and both before (0, 5). The sum is 64 bits wide so that large coordinates cannot overflow
// it. Two positions are equivalent only when both coordinates match, so the set keeps distinct
// ones apart.
bool Font::PackPosition::operator<(const PackPosition& other) const {
    const int64_t sum = int64_t(x) + y, otherSum = int64_t(other.x) + other.y;
    return sum != otherSum ? sum < otherSum : x < other.x;
}

Texture2D* Font::GetTexture2D() const {
    Texture* texture = m_Texture.Get();
    return texture != nullptr && texture->IsDerivedFrom(kClassTexture2D) ? static_cast<Texture2D*>(texture) : nullptr;
}

// Repairs values in place and reports them, so a damaged font still loads. FinishLoad calls it
// before it divides by the scale or indexes the glyphs.
void Font::ValidateLoadedValues() {
    const auto report = [this](const char* field) {
        ErrorStringObject(FormatString("Font '%s' has an invalid %s; a safe value is used.", GetName(), field),
                          GetInstanceID());
    };
    if (m_FontSize < 0 || m_FontSize > kMaxFontPixelSize) {
        report("font size");
        m_FontSize = std::clamp(m_FontSize, 0, kMaxFontPixelSize);
    }
    if (m_CharacterPadding < 0 || m_CharacterPadding > ORVEX_FILE_ID::kMaxCellMargin || m_CharacterSpacing < 0 ||
        m_CharacterSpacing > ORVEX_FILE_ID::kMaxCellMargin) {
        report("glyph padding or spacing");
        m_CharacterPadding = std::clamp(m_CharacterPadding, 0, ORVEX_FILE_ID::kMaxCellMargin);
        m_CharacterSpacing = std::clamp(m_CharacterSpacing, 0, ORVEX_FILE_ID::kMaxCellMargin);
    }
    // NaN or infinity becomes 0. For m_PixelScale this also means that FinishLoad skips its
    // conversion, which needs a negative value.
    for (float* value : {&m_Ascent, &m_LineSpacing, &m_Kerning, &m_PixelScale}) {
        if (std::isfinite(*value)) continue;
        report("metric");
        *value = 0.0f;
    }
    // A glyph of no number would place itself and the rest of its line nowhere: it draws nothing.
    bool glyphReported = false;
    for (CharacterInfo& info : m_CharacterRects) {
        const Rectf& uv = info.uv;
        const Rectf& vert = info.vert;
        const float values[] = {uv.x, uv.y, uv.width, uv.height, vert.x, vert.y, vert.width, vert.height, info.width};
        // One bad number empties both rectangles, but a finite advance is kept, so the pen still
        // moves past the glyph. The error is logged once per font, however many glyphs are
        // affected.
        if (std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); })) continue;
        if (!glyphReported) report("glyph metric");
        glyphReported = true;
        info.uv = info.vert = Rectf();
        if (!std::isfinite(info.width)) info.width = 0.0f;
    }
    // Drops bits other than bold and italic without a report: 7 becomes 3.
    m_DefaultStyle &= kStyleBoldAndItalic;
}

void Font::FinishLoad(int awakeMode) {
    NamedObject::FinishLoad(awakeMode);
    ValidateLoadedValues();
    // A negative scale is a size in texture pixels that still has to be divided by the texture
    // width. With -25.6 and a width of 256 the scale is 0.1: each quad becomes 10 by -10, an
    // advance of 0.5 becomes 5 and a line spacing of 0.1 becomes 1. Without a texture the scale is
    // 1.
    if (m_PixelScale < 0.0f) {
        Texture* texture = m_Texture.Get();
        if (texture == nullptr) {
            Material* material = m_DefaultMaterial.Get();
            if (material != nullptr) texture = material->GetTexture(Quillet::FastPropertyName("_MainTex").index);
        }
        const int width = texture != nullptr ? texture->GetDataWidth() : 0;
        float scale = width > 0 ? -m_PixelScale / float(width) : 1.0f;
        // A scale too small to divide by would make the glyphs or the lines infinitely large.
        if (!std::isfinite(1.0f / scale) || !std::isfinite(m_LineSpacing / scale)) {
            ErrorStringObject(FormatString("Font '%s' has an invalid pixel scale; a safe value is used.", GetName()),
                              GetInstanceID());
            scale = 1.0f;
        }
        // The stored scale is now positive, so another FinishLoad on the same values does not
        // convert the glyphs a second time.
        m_PixelScale = scale;
        for (CharacterInfo& info : m_CharacterRects) {
            info.vert = Rectf(0.0f, 0.0f, 1.0f / scale, -1.0f / scale);
            info.width /= scale;
        }
        m_LineSpacing /= scale;
    }
    RebuildGlyphLookup();
    // The names are filled in before the face is loaded and the texture cleared, so a dynamic font
    // has at least one name by then.
    if (IsDynamic()) {
        if (m_FontNames.empty()) {
            ErrorStringObject("Font does not contain font names!", GetInstanceID());
            m_FontNames.push_back("Arial");
        }
        LoadFontFaceFromMemory(*this);
        ClearDynamicTexture();
    }
    // Layouts cached under this instance ID before a reload point at glyphs it no longer has.
    DropTextMeshGeneratorsOfFont(GetInstanceID());
    // Bit 0 of the mode suppresses the refresh of the text meshes.
    if ((awakeMode & 1) == 0) RefreshAllTextMeshes();
}

// Brings a request into the form the tables are keyed by, where size 0 stands for the font's own
// size. In a dynamic font of size 16, a request for 16 becomes 0 and one for 700 becomes 500. A
// static font logs an error for another size or a style and falls back to 0 and 0. After a false
// result the caller must not touch the font again.
bool Font::NormalizeSizeAndStyle(int& size, int& style) const {
    // A dynamic font places glyphs of sizes beyond the rasterised range at its ends; they are
    // found there too.
    if (IsDynamic()) size = std::clamp(size, 0, kMaxFontPixelSize);
    if (size == m_FontSize) size = 0;
    if (!IsDynamic() && (size != 0 || style != 0)) {
        size = 0;
        style = 0;
        // A script told of the line may destroy the font.
        const ObjectDestroyWatch self(*this);
        ErrorStringObject("Font size and style overrides are only supported for dynamic fonts.", GetInstanceID());
        return !self.Gone();
    }
    return true;
}

// Mode 2 folds to lower case and mode 1 to upper case by switching bit 0x20, then the start offset
// is subtracted. With mode 1 and an offset of 32, 'a' (97) becomes 'A' (65) and then index 33. The
// result can be negative.
int Font::CharacterToIndex(int code) const {
    // Case folding applies to the ASCII range only; other codes stay as they are.
    if (code >= 0 && code < 128) {
        if (m_ConvertCase == 2 && code >= 'A' && code <= 'Z') code |= 0x20;
        else if (m_ConvertCase == 1 && code >= 'a' && code <= 'z') code &= ~0x20;
    }
    return code - m_AsciiStartOffset;
}

// Returns a pointer into m_CharacterRects, valid only until the records are added to or replaced.
// Null means no such glyph, or that the font was destroyed while the query was normalised.
CharacterInfo* Font::FindGlyph(int code, int size, int style, bool* direct) {
    const int index = CharacterToIndex(code);
    if (!NormalizeSizeAndStyle(size, style)) return nullptr;
    // The unsigned cast sends negative indexes to the sorted table as well: code 10 with an offset
    // of 32 gives -22, which is far above 255.
    const bool inDirectTable = uint32_t(index) <= 255 && size == 0 && style == 0;
    if (direct != nullptr) *direct = inDirectTable;
    if (inDirectTable) {
        const int32_t position = m_DirectGlyphs[size_t(index)];
        return position >= 0 ? &m_CharacterRects[size_t(position)] : nullptr;
    }
    // The 0 is a dummy value; the lambda compares against the captured index, size and style.
    const auto found = std::lower_bound(m_SizedGlyphs.begin(), m_SizedGlyphs.end(), 0,
                                        [&](int32_t position, int) {
                                            return ORVEX_FILE_ID::GlyphKeyLess(m_CharacterRects[size_t(position)],
                                                                               uint32_t(index), size, style);
                                        });
    if (found == m_SizedGlyphs.end()) return nullptr;
    CharacterInfo& info = m_CharacterRects[size_t(*found)];
    // The search yields the first record not below the key, which may belong to another glyph, so
    // all three parts are compared.
    return info.index == index && info.size == size && info.style == style ? &info : nullptr;
}

bool Font::HasGlyph(int code, int size, int style) {
    bool direct = false;
    CharacterInfo* info = FindGlyph(code, size, style, &direct);
    // A direct-table slot counts only while it advances the pen.
    if (info == nullptr || (direct && info->width == 0.0f)) return false;
    // Marks the glyph as used in this frame; the rectangle and advance queries do not.
    info->lastUsedFrame = GetPlayerFrameCount();
    return true;
}

bool Font::GetGlyphRects(int code, int size, int style, Rectf& vert, Rectf& uv, bool& flipped) {
    const CharacterInfo* info = FindGlyph(code, size, style);
    if (info == nullptr) {
        vert = Rectf();
        uv = Rectf();
        flipped = false;
        return false;
    }
    vert = info->vert;
    uv = info->uv;
    flipped = info->flipped;
    return true;
}

// m_Kerning scales the advance: a width of 10 at 1.5 moves the pen 15.
float Font::GetGlyphAdvance(int code, int size, int style) {
    const CharacterInfo* info = FindGlyph(code, size, style);
    return info != nullptr ? m_Kerning * info->width : 0.0f;
}

// Scales in proportion to the size: a spacing of 20 at font size 16 gives 40 for size 32. Size 0
// is the font's own, and a font size of 0 would divide by zero, so both return the plain spacing.
float Font::GetLineSpacing(int size) const {
    if (size != 0 && m_FontSize != 0) return m_LineSpacing * float(size) / float(m_FontSize);
    return m_LineSpacing;
}

// A dynamic font accepts any code from 32 up without looking for a glyph; a static font needs a
// record.
bool Font::HasCharacter(int code) {
    if (IsDynamic()) return code >= 32;
    return HasGlyph(code, 0, 0);
}

void Font::SetFontNames(const std::vector<std::string>& names) {
    if (!IsDynamic()) {
        ErrorStringObject("Font.names can only be set for dynamic fonts.", GetInstanceID());
        return;
    }
    // An unchanged list keeps the texture and the existing layouts.
    if (names == m_FontNames) return;
    m_FontNames = names;
    ClearDynamicTexture();
    // Text laid out before points at glyphs the clear forgot: it is laid out again, as after a
    // refill of a full texture.
    AnnounceTextureRebuild();
}

// Files a record under its position, which stays valid when the vector reallocates. For duplicates
// the tables differ: the direct table takes the last one, the sorted table keeps the first.
void Font::IndexGlyphEntry(int position) {
    const CharacterInfo& info = m_CharacterRects[size_t(position)];
    if (uint32_t(info.index) <= 255 && info.size == 0 && info.style == 0) {
        m_DirectGlyphs[size_t(info.index)] = position;
        return;
    }
    const auto place = std::lower_bound(m_SizedGlyphs.begin(), m_SizedGlyphs.end(), 0, [&](int32_t other, int) {
        const CharacterInfo& placed = m_CharacterRects[size_t(other)];
        return ORVEX_FILE_ID::GlyphKeyLess(placed, uint32_t(info.index), info.size, info.style);
    });
    if (place != m_SizedGlyphs.end()) {
        const CharacterInfo& present = m_CharacterRects[size_t(*place)];
        if (present.index == info.index && present.size == info.size && present.style == info.style) return;
    }
    m_SizedGlyphs.insert(place, position);
}

void Font::RebuildGlyphLookup() {
    m_DirectGlyphs.assign(256, -1);
    m_SizedGlyphs.clear();
    for (size_t i = 0; i < m_CharacterRects.size(); ++i) {
        // A record without an index takes its position: the sixth one becomes index 5. The value
        // is written back into the record.
        if (m_CharacterRects[i].index == -1) m_CharacterRects[i].index = int32_t(i);
        IndexGlyphEntry(int(i));
    }
}

void Font::SetCharacterRects(std::vector<CharacterInfo> rects) {
    m_CharacterRects = std::move(rects);
    RebuildGlyphLookup();
}

void Font::AddGlyphEntry(const Rectf& uv, const Rectf& vert, float advance, int code, bool flipped, int size,
                         int style) {
    CharacterInfo info;
    info.index = code - m_AsciiStartOffset;
    info.uv = uv;
    info.vert = vert;
    info.width = advance;
    // The font's own size is stored as 0 because FindGlyph searches for it that way; stored as 16
    // in a font of size 16, the glyph would never be found.
    info.size = size == m_FontSize ? 0 : size;
    info.style = style;
    info.lastUsedFrame = GetPlayerFrameCount();
    info.flipped = flipped;
    m_CharacterRects.push_back(info);
    IndexGlyphEntry(int(m_CharacterRects.size() - 1));
}

void Font::RegisterClass() {
    // The base class must be known before a class that names it as its parent.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassFont, kClassNamedObject, "Font", sizeof(Font), &ProduceObject<Font>, false);
}

void Font::InitializeClass() {
    InitializeFontEngine();
    // Installed after the engine has started and removed before it stops, so the callback is set
    // only while the engine runs.
    SetFontTextureRebuiltCallback(&InvokeFontTextureRebuildScript);
}

void Font::CleanupClass() {
    SetFontTextureRebuiltCallback(nullptr);
    CleanupFontEngine();
}

ORVEX_REGISTER_CLASS_CALLBACKS(Font, kClassFont, &Font::RegisterClass, &Font::InitializeClass, nullptr,
                               &Font::CleanupClass)

template <class TransferFunction>
void Font::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    NamedObject::Transfer(transfer);
    transfer.SetVersion(4);
    TRANSFER(m_AsciiStartOffset);
    TRANSFER(m_Kerning);
    TRANSFER(m_LineSpacing);
    TRANSFER(m_CharacterSpacing);
    TRANSFER(m_CharacterPadding);
    // Has to be read before the glyph records, because IsDynamic below depends on it.
    TRANSFER(m_ConvertCase);
    TRANSFER(m_DefaultMaterial);
    // A dynamic font's glyphs live only as long as its texture.
    if (IsDynamic() && !transfer.IsRemapPPtrTransfer()) {
        std::vector<CharacterInfo> none;
        transfer.Transfer(none, "m_CharacterRects");
    } else {
        transfer.Transfer(m_CharacterRects, "m_CharacterRects");
    }
    transfer.Transfer(m_Texture, "m_Texture", 1);

    // Filled from m_KerningValues for writing; on reading, the result replaces them.
    KerningMap kerning;
    for (const KerningPair& pair : m_KerningValues) kerning.push_back({pair.codes, pair.amount});
    transfer.Transfer(kerning, "m_KerningValues", 1);
    if (transfer.IsReading()) {
        m_KerningValues.clear();
        for (const KerningElement& element : kerning) m_KerningValues.push_back({element.first, element.second});
    }

    transfer.Transfer(m_PixelScale, "m_PixelScale", 1);
    transfer.Align();
    // The bytes go through a temporary char vector, so each transfer copies the whole font file.
    std::vector<char> data(m_FontData.begin(), m_FontData.end());
    transfer.Transfer(data, "m_FontData", 1);
    transfer.Align();
    if (transfer.IsReading()) m_FontData.assign(data.begin(), data.end());

    float fontSize = float(m_FontSize);
    transfer.Transfer(fontSize, "m_FontSize", 1);
    // Limits the float before the cast, since converting an out-of-range float to int is
    // undefined. The limits lie one beyond the valid range so that ValidateLoadedValues still
    // notices: 1e9 becomes 501, is reported and ends as 500, while NaN becomes -1 and ends as 0.
    if (transfer.IsReading())
        m_FontSize = std::isfinite(fontSize) ? int(std::clamp(fontSize, -1.0f, float(kMaxFontPixelSize) + 1.0f)) : -1;
    transfer.Transfer(m_Ascent, "m_Ascent", 1);
    transfer.Transfer(m_DefaultStyle, "m_DefaultStyle", 1);
    transfer.Transfer(m_FontNames, "m_FontNames", 1);
    transfer.Transfer(m_FallbackFonts, "m_FallbackFonts", 1);
    transfer.Align();
    TRANSFER(m_FontRenderingMode);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Font)

Font* GetBuiltinDefaultFont() {
    using namespace ORVEX_FILE_ID;
    Object* kept = s_DefaultFontID != 0 ? Object::IDToPointer(s_DefaultFontID) : nullptr;
    if (kept != nullptr && kept->IsDerivedFrom(kClassFont)) return static_cast<Font*>(kept);
    Object* found = GetBuiltinResourceManager().GetResource(kClassFont, "Arial.ttf");
    // A failed lookup stores 0, so the next call tries again.
    s_DefaultFontID = found != nullptr ? found->GetInstanceID() : 0;
    return static_cast<Font*>(found);
}

void SetFontTextureRebuiltCallback(FontTextureRebuiltCallback callback) {
    ORVEX_FILE_ID::s_RebuiltCallback = callback;
}
FontTextureRebuiltCallback GetFontTextureRebuiltCallback() { return ORVEX_FILE_ID::s_RebuiltCallback; }
