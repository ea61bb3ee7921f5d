/*
 * Lays text out as four vertices per character and triangle indices per material, moving a pen
 * that runs right and, from line to line, towards larger y. Prepare must come first: it parses the
 * markup, requests the glyphs and sizes the arrays. Format then runs ApplyTags and one step method
 * for each character. The steps share the pen, the starts of the current line, word and blank run,
 * and the height of each character. Characters are placed at once and shifted later, when their
 * line ends or their word wraps.
 */
#include "Runtime/Text/TextFormatter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// An image quad is at most this many times wider than high (or the reverse).
constexpr float kMaxQuadAspect = 64.0f;

// Rounds half up; out-of-range and NaN values become the nearest representable size.
int RoundPixelSize(float value) {
    if (!(value > 0.0f)) return 0;
    return int(std::min(value + 0.5f, float(kMaxFontPixelSize)));
}

float QuadAspect(float width, float height) {
    // Zero height gives 0 and no infinity; 200 by 1 is held to 64. A negative side keeps its sign.
    const float aspect = height != 0.0f ? width / height : 0.0f;
    return std::isfinite(aspect) ? std::clamp(aspect, -kMaxQuadAspect, kMaxQuadAspect) : 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

TextFormatter::TextFormatter(const UTF16String& text, Font& font, const TextLayoutSettings& settings,
                             std::vector<TextVertex>& vertices)
    : m_Text(text), m_Font(font), m_FontWatch(font), m_Settings(settings), m_Vertices(vertices) {
    const int size = settings.fontSize != 0 ? settings.fontSize : font.GetFontSize();
    m_PixelSize = ORVEX_FILE_ID::RoundPixelSize(float(size) * settings.scale);
    TextFormat base;
    base.style = settings.style;
    base.color = settings.color.GetPacked();
    base.size = m_PixelSize;
    // The base format stays at the bottom of the stack, since ApplyRichTextTag keeps the last
    // entry, so the stack is not empty during layout.
    m_FormatStack.push_back(base);
}

float TextFormatter::Round(float value) const { return m_Settings.pixelCorrect ? std::floor(value + 0.5f) : value; }

bool TextFormatter::Prepare() {
    if (m_Settings.richText) ParseRichTextTags(m_Text.data(), m_Text.length(), m_Tags, m_Settings.scale);
    int smallest = std::numeric_limits<int>::max();
    for (RichTextTag& tag : m_Tags) {
        if (tag.flags & kTagSize) {
            const float size = tag.format.size != 0 ? float(tag.format.size) * m_Settings.scale : float(m_PixelSize);
            // RoundPixelSize adds 0.5 again, so the fraction is cut off: 19.6 gives 19.
            smallest = std::min(smallest, ORVEX_FILE_ID::RoundPixelSize(size - 0.5f));
        }
        // A quad can carry a material too. A number out of range is set to 0 in the record itself,
        // so later steps see the replaced value.
        if (tag.flags & (kTagMaterial | kTagQuad)) {
            if (tag.format.material < 0 || tag.format.material >= kMaxTextMaterials) {
                WarningString(FormatString("Only %d materials are allowed per TextMesh.", kMaxTextMaterials));
                tag.format.material = 0;
            }
            m_MaterialCount = std::max(m_MaterialCount, tag.format.material + 1);
        }
    }
    // A script told of the warning may have destroyed the font.
    if (FontDestroyed()) return false;
    m_Font.EnsureCharactersInTexture(m_Text.data(), m_Text.length(), m_PixelSize, m_Settings.style, m_Tags);
    if (FontDestroyed()) return false;
    // The smallest size in use sets the base height; lines with taller text make room for
    // themselves when they end.
    m_BaseLineHeight = m_LineHeight =
        Round(m_Font.GetLineSpacing(std::min(m_PixelSize, smallest)) * m_Settings.lineSpacing);
    m_MaxChars = m_Text.length();
    // Indices are 16 bits wide. The text and its closing line break take 4 * n + 4 vertices, so
    // 16382 characters still fit and 16383 would reach 65536.
    if (4 * int64_t(m_MaxChars) + 4 >= 65536) m_MaxChars = kMaxLaidOutCharacters;
    // The extra slot is for the line break that Format supplies after the text.
    m_CharHeights.assign(size_t(m_MaxChars) + 1, 0.0f);
    m_CursorPositions.assign(size_t(m_MaxChars) + 1, Vector2f());
    m_Advances.assign(size_t(m_MaxChars) + 1, 0.0f);
    m_Vertices.assign(4 * (size_t(m_MaxChars) + 1), TextVertex());
    m_PenX = m_PenY = m_PenZ = 0.0f;
    return m_BaseLineHeight <= m_Settings.maxHeight;
}

bool TextFormatter::PrepareAndFormat(bool requireFit) {
    if (!Prepare() && requireFit) return false;
    return Format();
}

bool TextFormatter::Format() {
    if (FontDestroyed()) return false;
    for (m_CharIndex = 0; m_CharIndex <= m_MaxChars; ++m_CharIndex) {
        ApplyTags();
        // Read after ApplyTags, which may have moved m_CharIndex past a tag. The last round gets a
        // line break so that LineStep also finishes a text that does not end in one.
        const uint16_t c = m_CharIndex == m_MaxChars ? uint16_t('\n') : m_Text.data()[m_CharIndex];
        m_CursorPositions[size_t(m_CharIndex)] = Vector2f(m_PenX, m_PenY - m_FirstLineExtra);
        switch (c) {
            case '\t': TabStep(); break;
            case ' ':
                SpaceStep();
                if (FontDestroyed()) return false;
                break;
            case '\n':
                // LineStep fails when no further line fits, which matters only if text is left.
                if (!LineStep()) return m_CharIndex == m_MaxChars;
                break;
            default:
                if (!GlyphStep(c)) return false;
                break;
        }
    }
    return true;
}

void TextFormatter::WriteEmptyQuad(int charIndex) {
    TextVertex vertex;
    vertex.position = Vector3f(m_PenX, m_PenY, m_PenZ);
    vertex.color.SetPacked(Top().color);
    // Four equal corners and no indices draw nothing, yet keep character i at vertices 4 * i to 4
    // * i + 3.
    std::fill_n(m_Vertices.begin() + 4 * charIndex, 4, vertex);
    m_WrittenCharacters = charIndex + 1;
}

void TextFormatter::MoveRun(int first, int last, float dx, float dy, bool cursors) {
    last = std::min(last, m_MaxChars);
    for (int i = std::max(first, 0); i <= last; ++i) {
        for (int v = 0; v < 4; ++v) {
            Vector3f& position = m_Vertices[size_t(4 * i + v)].position;
            position.x += dx;
            position.y += dy;
        }
        if (cursors) m_CursorPositions[size_t(i)] = m_CursorPositions[size_t(i)] + Vector2f(dx, dy);
    }
}

void TextFormatter::AlignRun(int first, int last, float width) {
    // Lines are laid out from x = 0, so centring puts their middle there and right alignment their
    // end. With pixelCorrect a width of 101 moves by Round(-50.5), which is -50.
    if (m_Settings.alignment == 1) MoveRun(first, last, Round(-width * 0.5f), 0.0f, true);
    else if (m_Settings.alignment == 2) MoveRun(first, last, -width, 0.0f, true);
}

float TextFormatter::FirstLineExtra(float height) const {
    const float spacing = m_Font.GetRawLineSpacing();
    if (spacing == 0.0f) return 0.0f;
    // Scales the ascent to the line's height and returns the difference: ascent 12, spacing 16 and
    // height 24 give 12 * 0.5 = 6. A height below the spacing gives a negative value.
    return Round(m_Font.GetAscent() * (height / spacing - 1.0f));
}

void TextFormatter::ApplyTags() {
    // Moving m_CharIndex to the end of a tag makes a tag right behind it due in the same pass; the
    // closing record of a quad, with length 0, is taken here too.
    while (m_TagIndex < m_Tags.size() && m_Tags[m_TagIndex].start <= m_CharIndex) {
        const RichTextTag& tag = m_Tags[m_TagIndex++];
        const int end = std::min(m_CharIndex + tag.length, m_MaxChars);
        const bool cut = m_CharIndex + tag.length > m_MaxChars;
        for (int i = m_CharIndex; i < end; ++i) {
            WriteEmptyQuad(i);
            m_CharHeights[size_t(i)] = m_LineHeight;
            m_CursorPositions[size_t(i)] = Vector2f(m_PenX, m_PenY - m_FirstLineExtra);
        }
        m_CharIndex = end;
        if (cut) {
            m_CharHeights[size_t(m_CharIndex)] = m_LineHeight;
            return;
        }
        ApplyRichTextTag(m_FormatStack, tag);
        if ((tag.flags & (kTagQuad | kTagClosing)) == kTagQuad && m_CharIndex > 0) WriteImageQuad(tag);
    }
    m_CharHeights[size_t(m_CharIndex)] = Round(m_Font.GetLineSpacing(Top().size) * m_Settings.lineSpacing);
}

void TextFormatter::WriteImageQuad(const RichTextTag& tag) {
    const TextFormat& format = Top();
    const int fontSize = m_Font.GetFontSize();
    const float ascent = m_Font.GetAscent();
    const int size = format.size != 0 ? format.size : fontSize;
    // Size 32 in a font of size 16 with ascent 12 gives h = 24, and a rectangle twice as wide as
    // high then gives w = 48.
    const float h = fontSize != 0 ? float(size) / float(fontSize) * ascent : ascent;
    const float w = h * ORVEX_FILE_ID::QuadAspect(tag.format.width, tag.format.height);
    const Rectf rect(tag.format.x, tag.format.y, tag.format.width, tag.format.height);
    const float corners[4][4] = {
        {0.0f, ascent - h, rect.x, rect.y + rect.height},
        {w, ascent - h, rect.x + rect.width, rect.y + rect.height},
        {w, ascent, rect.x + rect.width, rect.y},
        {0.0f, ascent, rect.x, rect.y},
    };
    const int n = 4 * m_CharIndex;
    for (int v = 0; v < 4; ++v) {
        // m_CharIndex is already behind the tag, so the image takes over the empty quad of the
        // tag's last character.
        TextVertex& vertex = m_Vertices[size_t(n - 4 + v)];
        vertex.position = Vector3f(m_PenX + corners[v][0], m_PenY + corners[v][1], m_PenZ);
        vertex.uv = Vector2f(corners[v][2], corners[v][3]);
        vertex.color.SetPacked(format.color);
    }
    m_PenX += Round(w);
    m_LineWidth = m_PenX;
    m_LineHeight = std::max(m_LineHeight, w);
    std::vector<uint16_t>& indices = m_Indices[std::clamp(format.material, 0, kMaxTextMaterials - 1)];
    for (int offset : {-3, -2, -4, -2, -1, -4}) indices.push_back(uint16_t(n + offset));
}

bool TextFormatter::GlyphStep(uint16_t c) {
    const TextFormat& format = Top();
    const int i = m_CharIndex;
    Rectf vert, uv;
    bool flipped = false;
    // A static font logs each look-up of a size or style, and a script told of it may destroy it.
    m_Font.GetGlyphRects(c, format.size, format.style, vert, uv, flipped);
    if (FontDestroyed()) return false;
    const float advance = Round(m_Font.GetGlyphAdvance(c, format.size, format.style));
    if (FontDestroyed()) return false;
    vert = Rectf(Round(vert.x), Round(vert.y), Round(vert.width), Round(vert.height));
    m_Advances[size_t(i)] = advance;

    const std::vector<KerningPair>& kerning = m_Font.GetKerningValues();
    if (!kerning.empty() && m_PreviousChar != -1) {
        const std::pair<uint16_t, uint16_t> key(uint16_t(m_PreviousChar), c);
        const auto found = std::lower_bound(kerning.begin(), kerning.end(), key,
                                            [](const KerningPair& pair, const std::pair<uint16_t, uint16_t>& codes) {
                                                return pair.codes < codes;
                                            });
        if (found != kerning.end() && found->codes == key) {
            float amount = found->amount;
            if (m_PixelSize != 0 && m_Font.GetFontSize() != 0) {
                // Kerning amounts are taken as given for the font's own size: -1 at size 16
                // becomes -2 at pixel size 32.
                amount *= float(m_PixelSize) / float(m_Font.GetFontSize());
                amount = Round(amount);
            }
            if (std::isfinite(amount)) m_PenX += amount;
        }
    }

    const float top = m_PenY - vert.y, bottom = m_PenY - vert.y - vert.height;
    const float left = m_PenX + vert.x, right = m_PenX + vert.x + vert.width;
    // A flipped glyph lies transposed in the texture, so corners 0 and 2 trade coordinates and the
    // other two stay.
    const Vector2f uvs[4] = {
        flipped ? Vector2f(uv.x + uv.width, uv.y) : Vector2f(uv.x, uv.y + uv.height),
        Vector2f(uv.x + uv.width, uv.y + uv.height),
        flipped ? Vector2f(uv.x, uv.y + uv.height) : Vector2f(uv.x + uv.width, uv.y),
        Vector2f(uv.x, uv.y),
    };
    const Vector3f positions[4] = {Vector3f(left, top, m_PenZ), Vector3f(right, top, m_PenZ),
                                   Vector3f(right, bottom, m_PenZ), Vector3f(left, bottom, m_PenZ)};
    for (int v = 0; v < 4; ++v) {
        TextVertex& vertex = m_Vertices[size_t(4 * i + v)];
        vertex.position = positions[v];
        vertex.uv = uvs[v];
        vertex.color.SetPacked(format.color);
    }
    m_WrittenCharacters = i + 1;
    const int n = 4 * i;
    std::vector<uint16_t>& indices = m_Indices[std::clamp(format.material, 0, kMaxTextMaterials - 1)];
    for (int offset : {1, 2, 0, 2, 3, 0}) indices.push_back(uint16_t(n + offset));

    m_LineHeight = std::max(m_LineHeight, m_CharHeights[size_t(i)]);

    if (m_Settings.wrapWidth > 0.0f && m_PenX + advance > m_Settings.wrapWidth) {
        // The line holds a single word, so it is broken right before this character, which becomes
        // the start of a new word.
        if (m_WordStart == m_LineStart) {
            m_SpaceStart = m_WordStart;
            m_WordStart = i;
            m_WordWidth = 0.0f;
            m_SpaceStartX = m_WordStartX = m_PenX;
        }
        float height = m_CharHeights[size_t(m_LineStart)];
        for (int k = m_LineStart; k < m_WordStart; ++k) height = std::max(height, m_CharHeights[size_t(k)]);
        if (m_FirstLine && m_Font.IsDynamic()) {
            // The first line of a dynamic font moves by its ascent difference instead of its
            // excess height. The height checks and GetBounds take m_FirstLineExtra off again.
            m_FirstLineExtra = FirstLineExtra(height);
            MoveRun(m_LineStart, i, 0.0f, m_FirstLineExtra, true);
            m_PenY += m_FirstLineExtra;
            m_FirstLine = false;
        } else if (height > m_BaseLineHeight) {
            MoveRun(m_LineStart, i, 0.0f, height - m_BaseLineHeight, true);
            m_PenY += height - m_BaseLineHeight;
        }
        m_LineHeight = 0.0f;
        for (int k = m_WordStart; k <= i; ++k) m_LineHeight = std::max(m_LineHeight, m_CharHeights[size_t(k)]);
        m_LineStarts.push_back(m_LineStart);
        m_LineHeights.push_back(m_LineHeight);
        // Aligns by the x where the blanks before the word began, so trailing blanks do not shift
        // the line.
        AlignRun(m_LineStart, m_WordStart - 1, m_SpaceStartX);
        m_MaxLineWidth = std::max(m_MaxLineWidth, m_WordStartX);
        m_PenY += m_LineHeight;
        if (m_PenY + m_LineHeight - m_FirstLineExtra > m_Settings.maxHeight) {
            // There is no room for another line, so the word that was to wrap is not counted as
            // written.
            m_WrittenCharacters = m_WordStart;
            return false;
        }
        // Takes the begun word to the new line by the same steps as the pen. With advances of 10
        // and a wrap width of 45, "ab cd" breaks at d: c moves from 30 to 0, d from 40 to 10, and
        // the pen goes on from 10.
        MoveRun(m_WordStart, i, -m_WordStartX, m_LineHeight, true);
        m_PenX -= m_WordStartX;
        m_LineWidth = m_WordWidth;
        m_LineStart = m_SpaceStart = m_WordStart;
        m_WordStartX = 0.0f;
        m_SpaceWidth = 0.0f;
    }
    m_WordWidth += advance;
    m_PenX += advance;
    // Blanks count towards the line width once a glyph follows them, so blanks at the end of a
    // line are left out.
    m_LineWidth += advance + m_SpaceWidth;
    m_SpaceWidth = 0.0f;
    m_PreviousChar = c;
    return true;
}

void TextFormatter::SpaceStep() {
    const int i = m_CharIndex;
    WriteEmptyQuad(i);
    const float width = m_Font.GetGlyphAdvance(' ', Top().size, Top().style);
    m_Advances[size_t(i)] = width;
    // Zero means no run of blanks is open; the first blank notes where the visible text ended.
    if (m_SpaceWidth == 0.0f) {
        m_SpaceStartX = m_PenX;
        m_SpaceStart = i;
    }
    m_SpaceWidth += width;
    m_WordStart = i + 1;
    m_WordWidth = 0.0f;
    m_PenX += width;
    m_WordStartX = m_PenX;
}

void TextFormatter::TabStep() {
    const int i = m_CharIndex;
    if (m_SpaceWidth == 0.0f) {
        m_SpaceStartX = m_PenX;
        m_SpaceStart = i;
    }
    m_SpaceWidth = 0.0f;
    // A tab size below one pixel would never advance.
    const float tab = float(std::max(m_Settings.tabSize, 1));
    // The next multiple of the tab size beyond the pen: with 40, a pen at 95 goes to 120 and one
    // at 40 to 80.
    const float stop = tab * (std::floor(m_PenX / tab) + 1.0f);
    // A stop beyond the wrap width ends the line, and the next one starts at the first stop
    // instead of 0.
    if (m_Settings.wrapWidth > 0.0f && stop > m_Settings.wrapWidth) {
        WriteEmptyQuad(i);
        m_Advances[size_t(i)] = 0.0f;
        AlignRun(m_LineStart, i - 1, m_LineWidth);
        m_LineStarts.push_back(m_LineStart);
        m_LineHeights.push_back(m_LineHeight);
        m_LineHeight = m_BaseLineHeight;
        m_PenY += m_BaseLineHeight;
        m_PenX = m_LineWidth = tab;
        m_SpaceStart = m_WordStart = m_LineStart = i + 1;
        m_MaxLineWidth = std::max(m_MaxLineWidth, tab);
        return;
    }
    m_PenX = m_LineWidth = stop;
    WriteEmptyQuad(i);
    m_WordStart = i + 1;
    m_WordWidth = 0.0f;
    m_WordStartX = m_PenX;
}

bool TextFormatter::LineStep() {
    const int i = m_CharIndex;
    WriteEmptyQuad(i);
    m_Advances[size_t(i)] = 0.0f;
    AlignRun(m_LineStart, i, m_LineWidth);
    float recorded = 0.0f;
    if (m_FirstLine && m_Font.IsDynamic()) {
        m_FirstLineExtra = FirstLineExtra(m_LineHeight);
        MoveRun(m_LineStart, i, 0.0f, m_FirstLineExtra, false);
        m_FirstLine = false;
        recorded = m_BaseLineHeight + m_FirstLineExtra;
    } else {
        if (m_LineHeight > m_BaseLineHeight) MoveRun(m_LineStart, i, 0.0f, m_LineHeight - m_BaseLineHeight, true);
        if (!m_FirstLine && m_LineHeight == m_BaseLineHeight) m_LineHeight = m_CharHeights[size_t(i)];
        recorded = m_LineHeight;
    }
    m_PenY += recorded;
    m_LineStarts.push_back(m_LineStart);
    m_LineHeights.push_back(recorded);
    m_LineHeight = m_BaseLineHeight;
    m_MaxLineWidth = std::max(m_MaxLineWidth, m_LineWidth);
    // Tests for a further line of base height, leaving the first-line extra out.
    if (m_PenY + m_BaseLineHeight - m_FirstLineExtra > m_Settings.maxHeight) return false;
    m_PenX = m_LineWidth = m_SpaceWidth = 0.0f;
    m_SpaceStart = m_WordStart = m_LineStart = i + 1;
    return true;
}

Rectf TextFormatter::GetBounds() const {
    // The closing line break has already added the last line, so after a complete layout the pen
    // stands at the full height.
    const float height = m_PenY - m_FirstLineExtra;
    const float widest = m_MaxLineWidth;
    const float width = m_Settings.pixelCorrect ? std::floor(widest + 0.5f) : widest;
    switch (m_Settings.alignment) {
        case 0: return Rectf(0.0f, 0.0f, width, height);
        case 1: {
            // A centred box starts half its width left of 0; with pixelCorrect a width of 101
            // gives -51.
            const float x = m_Settings.pixelCorrect ? -std::floor(widest * 0.5f + 0.5f) : -widest * 0.5f;
            return Rectf(x, 0.0f, width, height);
        }
        case 2: return Rectf(-width, 0.0f, std::fabs(width), height);
        default: return Rectf(0.0f, 0.0f, 0.0f, height);
    }
}
