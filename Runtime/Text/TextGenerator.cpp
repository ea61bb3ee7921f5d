/*
 * Lays text out in one or more TextFormatter passes and keeps the result of the accepted pass,
 * moved into a box with a pivot. Populate sets up the layout and loops over font sizes, with a new
 * formatter and vertex array for each pass, until the wrap mode accepts one or the size runs out.
 * Finish then takes that pass's vertices, flips them to y upward and copies characters and lines.
 * m_Valid is cleared first and set last, so an early return leaves the old arrays in place but
 * marked as not valid.
 */
#include "Runtime/Text/TextGenerator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "Runtime/Text/Font.h"
#include "Runtime/Text/UTF16String.h"

namespace { namespace ORVEX_FILE_ID {

// Counts populates in progress, nested ones included. The destructor lowers the count on each
// return path of Populate. It writes through a reference into the generator, so the generator has
// to outlive the scope.
struct PopulateScope {
    explicit PopulateScope(int& depth) : depth(depth) { ++depth; }
    ~PopulateScope() { --depth; }
    int& depth;
};

// The negated test also sends NaN to 0. The cap stays below the int32 maximum of 2147483647,
// because converting a larger float is undefined. A height of 17.9 gives 17.
int32_t TruncateHeight(float height) {
    if (!(height > 0.0f)) return 0;
    return int32_t(std::min(height, 2.0e9f));
}

}}  // namespace ::ORVEX_FILE_ID

void TextGenerator::Populate(const std::string& utf8, Font* font, ColorRGBA32 color, int fontSize, int fontStyle,
                             bool richText, int wrapMode, int anchor, const Vector2f& extents, const Vector2f& pivot) {
    const ORVEX_FILE_ID::PopulateScope scope(m_PopulateDepth);
    m_Valid = false;
    if (font == nullptr) return;
    // The three resizing modes need glyphs at other sizes, so a font that is not dynamic wraps and
    // clips at one size instead.
    if (!font->IsDynamic() && wrapMode >= kShrinkToFit && wrapMode <= kBestFit) wrapMode = kWrapAndClip;
    // An anchor is row * 3 + column: 5 is row 1, column 2. A value outside 0..8 counts as 0.
    const int column = anchor >= 0 && anchor <= 8 ? anchor % 3 : 0;
    Vector2f box = extents;
    if (wrapMode == kOverflow) box = Vector2f(FLT_MAX, FLT_MAX);
    if (fontSize == 0) fontSize = font->GetFontSize();
    // Every larger size lays the text out at the largest pixel size; a resizing mode would step
    // down to it one size a pass.
    fontSize = std::min(fontSize, kMaxFontPixelSize);
    const UTF16String text(utf8);

    TextLayoutSettings layout;
    layout.color = color;
    layout.fontSize = fontSize;
    layout.wrapWidth = box.x;
    layout.maxHeight = box.y;
    layout.richText = richText;
    layout.style = fontStyle;
    layout.alignment = column;
    int size = fontSize;
    bool firstPass = true;
    bool lastPass = false;
    for (;;) {
        // Shrinking ends here when no size down to 1 fits, and the generator stays not valid.
        if (size <= 0) return;
        // layout.fontSize keeps the requested size and the scale carries the tried one: 15 tried
        // for 20 requested is 0.75.
        layout.scale = firstPass && size == 0 ? 1.0f : fontSize != 0 ? float(size) / float(fontSize) : 1.0f;
        // The formatter sizes it for the characters it lays out, at most the index limit's.
        std::vector<TextVertex> vertices;
        TextFormatter formatter(text, *font, layout, vertices);
        switch (wrapMode) {
            case kShrinkToFit:
                if (!formatter.PrepareAndFormat(true)) {
                    --size;
                    break;
                }
                Finish(formatter, vertices, wrapMode, anchor, box, extents, pivot);
                return;
            case kBestFit: {
                // The first pass only picks a direction: if 20 fits, growth goes on from 21,
                // otherwise shrinking goes on from 19.
                const bool fits = formatter.PrepareAndFormat(true);
                wrapMode = fits ? kGrowToFit : kShrinkToFit;
                size += fits ? 1 : -1;
                break;
            }
            case kGrowToFit: {
                // On a first pass the fit is not required, so a text too big at the requested size
                // is still finished at that size. If 20 and 21 fit and 22 does not, the size steps
                // back to 21, which is laid out again because the earlier pass's vertices are
                // gone.
                const bool fits = formatter.PrepareAndFormat(!firstPass);
                if (lastPass || (fits && size >= kMaxFontPixelSize) || (!fits && firstPass)) {
                    // Growth stops at the largest pixel size a glyph is made at.
                    Finish(formatter, vertices, wrapMode, anchor, box, extents, pivot);
                    return;
                }
                if (fits) {
                    ++size;
                } else {
                    --size;
                    lastPass = true;
                }
                break;
            }
            default:
                formatter.PrepareAndFormat(false);
                Finish(formatter, vertices, wrapMode, anchor, box, extents, pivot);
                return;
        }
        // The next pass would use the font again through its reference, so the loop has to end
        // here.
        if (formatter.FontDestroyed()) return;
        firstPass = false;
    }
}

void TextGenerator::Finish(const TextFormatter& formatter, std::vector<TextVertex>& vertices, int mode, int anchor,
                           Vector2f box, const Vector2f& extents, const Vector2f& pivot) {
    if (formatter.FontDestroyed()) return;
    // A line taller than the box is anchored to the top row, keeping its column: anchor 4 becomes
    // 1.
    if (formatter.GetLineHeight() > box.y && anchor >= 3 && anchor <= 8) anchor %= 3;
    const int column = anchor >= 0 && anchor <= 8 ? anchor % 3 : 0;
    const int row = anchor >= 0 && anchor <= 8 ? anchor / 3 : 0;
    m_RectExtents = extents;
    const Rectf bounds = formatter.GetBounds();
    // The overflow box was FLT_MAX high, so the rounded text size replaces it and the pivot refers
    // to the text itself.
    if (mode == kOverflow) {
        m_RectExtents = Vector2f(std::floor(bounds.width + 0.5f), std::floor(bounds.height + 0.5f));
        box.y = m_RectExtents.y;
    }
    const float spare = std::max(box.y - bounds.height, 0.0f);
    const float columns[3] = {0.0f, m_RectExtents.x * 0.5f, m_RectExtents.x};
    const float rows[3] = {0.0f, spare * 0.5f, spare};
    // Still in the layout's downward y, which is why the pivot's y is inverted: a pivot y of 1 is
    // the top edge and adds no shift.
    const Vector2f offset(columns[column] - m_RectExtents.x * pivot.x, rows[row] - m_RectExtents.y * (1.0f - pivot.y));
    m_Vertices.swap(vertices);
    m_VertexCount = formatter.GetVertexCount();
    for (int i = 0; i < m_VertexCount; ++i) {
        Vector3f& position = m_Vertices[size_t(i)].position;
        position.x += offset.x;
        position.y = -(position.y + offset.y);
    }
    m_Characters.clear();
    // The bound is inclusive, so there is one record more than the character count, and both
    // formatter arrays must hold that many.
    for (int i = 0; i <= formatter.GetMaxCharacters(); ++i) {
        const Vector2f& cursor = formatter.GetCursorPositions()[size_t(i)];
        m_Characters.push_back(UICharInfo{Vector2f(cursor.x + offset.x, -(cursor.y + offset.y)),
                                          formatter.GetAdvances()[size_t(i)]});
    }
    m_Lines.clear();
    for (size_t i = 0; i < formatter.GetLineStarts().size(); ++i)
        m_Lines.push_back(UILineInfo{formatter.GetLineStarts()[i],
                                     ORVEX_FILE_ID::TruncateHeight(formatter.GetLineHeights()[i])});
    m_Valid = true;
}
