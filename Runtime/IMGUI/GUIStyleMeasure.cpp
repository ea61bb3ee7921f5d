// A style's measuring for the layout code, and the text field's support: cursor positions and
// indices, the flashing cursor, the selection highlight and the composition underline.
#include "Runtime/Mono/GUIStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIStyleMaterials.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Runtime/Text/TextMeshGenerator.h"

namespace { namespace ORVEX_FILE_ID {

// The height of the measuring rectangle in CalcHeight, where just the width is known. The result
// is read from the laid-out text, not from this number.
constexpr float kMeasureHeight = 1000.0f;
// The narrowest a word-wrapped text reports as its minimum width; a text that is narrower
// unwrapped reports its own width.
constexpr float kWrapMinimum = 32.0f;

// A missing generator, as when there is no font, measures as 0 by 0.
Vector2f TextSize(const TextMeshGenerator* generator) {
    return generator ? Vector2f(generator->GetTextRect().width, generator->GetTextRect().height) : Vector2f(0.0f, 0.0f);
}

// The image's own pixel size; no shrinking to a rectangle is applied here.
Vector2f ImageSize(const GUIContent& content) {
    Texture* image = content.m_Image;
    return image ? Vector2f(float(image->GetDataWidth()), float(image->GetDataHeight())) : Vector2f(0.0f, 0.0f);
}

// A white rectangle in the colour through the clip material.
void DrawWhite(const Rectf& rect, const ColorRGBAf& color) {
    DrawClippedTexture(rect, GetWhiteTexture(), ColorToBytes(color), 0, 0, 0, 0);
}

// The text area a selection or underline is drawn in, clipped as the text is; the clip texture
// follows it.
Rectf BeginTextArea(const GUIStyle& style, const Rectf& rect, const Rectf& visible) {
    // The whole visible rectangle is the clip unless the style clips its text. If it does, the
    // padded rectangle is cut to the visible one first and moved by the two offsets afterwards: a
    // padded span of 10 to 110 in a visible span of 0 to 60 becomes 10 to 60, and an offset of -5
    // makes it 5 to 55. A caller that goes on drawing must set the visible rectangle again.
    SetClipTextureRect(visible);
    Rectf c = RemoveOffset(rect, style.m_Padding);
    if (style.m_TextClipping != kTextClip) return c;
    c = IntersectRects(c, visible);
    c.x += style.m_ContentOffset.x + style.m_ClipOffset.x;
    c.y += style.m_ContentOffset.y + style.m_ClipOffset.y;
    SetClipTextureRect(c);
    return c;
}

// GetCursorPixelPosition adds the clip offset; taking it out again leaves the layout position plus
// the content offset.
Vector2f ClippedCursor(const GUIStyle& style, const GUIState& state, const Rectf& rect, const GUIContent& content, int index) {
    const Vector2f p = style.GetCursorPixelPosition(state, rect, content, index);
    return Vector2f(p.x - style.m_ClipOffset.x, p.y - style.m_ClipOffset.y);
}

}}  // namespace ::ORVEX_FILE_ID

// Without a font the height is 0, so cursors and highlights built from it have no height.
float GUIStyle::GetLineHeight() const {
    Font* font = ResolveFont();
    return font != nullptr ? font->GetLineSpacing(m_FontSize) : 0.0f;
}

// Cursor lookups and measuring share this layout. Its colour is the text colour of the first
// state, tinted by the GUI and content colours, with half the alpha when the GUI is disabled.
TextMeshGenerator* GUIStyle::GetCursorLayout(const GUIState& state, const Rectf& rect, const GUIContent& content) const {
    using namespace ORVEX_FILE_ID;
    ColorRGBAf color = MultiplyColors(MultiplyColors(m_States[0].m_TextColor, state.color), state.contentColor);
    if (!state.enabled) color.a *= 0.5f;
    return GetTextLayout(rect, content, ColorToBytes(color));
}

// Adds up text, image and padding by image position; fixed sizes replace the sum, padding
// included. Text of 80 by 16 with an image of 32 by 32 and a padding of 4 on each side gives 120
// by 40 with the image left and 88 by 56 with it above.
Vector2f GUIStyle::CalcSize(const GUIState& state, const GUIContent& content) const {
    using namespace ORVEX_FILE_ID;
    // With both sizes fixed the answer needs no layout.
    if (m_FixedWidth != 0.0f && m_FixedHeight != 0.0f) return Vector2f(m_FixedWidth, m_FixedHeight);
    const bool hasText = content.m_Text.length() != 0;
    // The width is not known yet, hence the empty rectangle. GetStyleWrapWidth answers 0 for such
    // a rectangle, the same as without word wrap.
    const Vector2f text = hasText && m_ImagePosition != kImageOnly
                              ? TextSize(GetCursorLayout(state, Rectf(0.0f, 0.0f, 0.0f, 0.0f), content))
                              : Vector2f(0.0f, 0.0f);
    const Vector2f image = m_ImagePosition != kImageTextOnly ? ImageSize(content) : Vector2f(0.0f, 0.0f);
    Vector2f size(0.0f, 0.0f);
    switch (m_ImagePosition) {
        case kImageLeft: size = Vector2f(text.x + image.x, std::max(text.y, image.y)); break;
        case kImageAbove: size = Vector2f(std::max(text.x, image.x), text.y + image.y); break;
        case kImageOnly: size = image; break;
        case kImageTextOnly: size = text; break;
        default: break;
    }
    const bool hasImage = static_cast<Texture*>(content.m_Image) != nullptr;
    // Content with neither text nor image still takes one line, so an empty field keeps its
    // height. An image-only style gets no such line.
    if (!hasText && !hasImage && m_ImagePosition != kImageOnly) size.y = GetLineHeight();
    size.x += float(m_Padding.left + m_Padding.right);
    size.y += float(m_Padding.top + m_Padding.bottom);
    if (m_FixedHeight != 0.0f) size.y = m_FixedHeight;
    if (m_FixedWidth != 0.0f) size.x = m_FixedWidth;
    return size;
}

// The height for a given width. Text 48 high and an image 32 high with 4 of padding above and
// below give 56 with the image left and 88 with it above. A fixed height is returned as it stands,
// without padding.
float GUIStyle::CalcHeight(const GUIState& state, const GUIContent& content, float width) const {
    using namespace ORVEX_FILE_ID;
    if (m_FixedHeight != 0.0f) return m_FixedHeight;
    const float ih = ImageSize(content).y;
    const float th = TextSize(GetCursorLayout(state, Rectf(0.0f, 0.0f, width, kMeasureHeight), content)).y;
    float height = 0.0f;
    switch (m_ImagePosition) {
        case kImageLeft: height = std::max(th, ih); break;
        case kImageAbove: height = th + ih; break;
        case kImageOnly: height = ih; break;
        case kImageTextOnly: height = th; break;
        default: break;
    }
    return (height + float(m_Padding.top)) + float(m_Padding.bottom);
}

// The range of widths the layout code may choose from. A word-wrapped text 200 wide with a 20 wide
// image on its left and 8 of padding in total gives a minimum of 32 + 20 + 8 = 60 and a maximum of
// 228. Without word wrap both text widths are the same.
void GUIStyle::CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const {
    using namespace ORVEX_FILE_ID;
    if (m_FixedWidth != 0.0f) {
        minWidth = maxWidth = m_FixedWidth;
        return;
    }
    // The style's font size and font style count just for its own font. When ResolveFont has to
    // find another one, both are passed as 0.
    PPtr<Font> ownRef = m_Font;
    const bool ownFont = ownRef.Get() != nullptr;
    TextMeshSettings settings;
    settings.anchor = m_Alignment;
    // The same alignment and tab width as in GetStyleTextLayout; they must agree for measured and
    // laid-out text to match.
    settings.alignment = 3;
    settings.tabSize = 16.0f;
    settings.richText = m_RichText;
    settings.pixelCorrect = true;
    settings.fontSize = ownFont ? m_FontSize : 0;
    settings.fontStyle = ownFont ? m_FontStyle : 0;
    Font* font = ResolveFont();
    const TextMeshGenerator* generator = font ? GetTextMeshGenerator(content.m_Text, font, settings) : nullptr;
    maxWidth = TextSize(generator).x;
    minWidth = m_WordWrap ? std::min(maxWidth, kWrapMinimum) : maxWidth;
    const float iw = ImageSize(content).x;
    // An image alone replaces the text widths, one above the text widens them where it is wider,
    // and one on the left adds to them. A text-only style ignores the image.
    if (iw > 0.0f) {
        if (m_ImagePosition == kImageOnly) {
            minWidth = maxWidth = iw;
        } else if (m_ImagePosition == kImageAbove) {
            minWidth = std::max(minWidth, iw);
            maxWidth = std::max(maxWidth, iw);
        } else if (m_ImagePosition == kImageLeft) {
            minWidth += iw;
            maxWidth += iw;
        }
    }
    const float padding = float(m_Padding.left + m_Padding.right);
    minWidth += padding;
    maxWidth += padding;
}

Vector2f GUIStyle::GetCursorPixelPosition(const GUIState& state, const Rectf& rect, const GUIContent& content,
                                          int index) const {
    // The layout works in the padded rectangle without offsets; the content and clip offsets are
    // added to its answer. With no layout the result is the origin, not a corner of the rectangle.
    const TextMeshGenerator* generator = GetCursorLayout(state, rect, content);
    if (generator == nullptr) return Vector2f(0.0f, 0.0f);
    const Vector2f p = generator->GetCursorPosition(RemoveOffset(rect, m_Padding), index);
    return Vector2f(p.x + m_ContentOffset.x + m_ClipOffset.x, p.y + m_ContentOffset.y + m_ClipOffset.y);
}

// The inverse of GetCursorPixelPosition: the offsets that one adds are subtracted from the point
// before the layout is asked. A change to the offsets in one method must be made in the other, or
// clicks and cursor drift apart. Without a layout the index is 0.
int GUIStyle::GetCursorStringIndex(const GUIState& state, const Rectf& rect, const GUIContent& content, Vector2f point) const {
    const TextMeshGenerator* generator = GetCursorLayout(state, rect, content);
    if (generator == nullptr) return 0;
    const Vector2f local(point.x - m_ContentOffset.x - m_ClipOffset.x, point.y - m_ContentOffset.y - m_ClipOffset.y);
    return generator->GetCursorIndexAtPosition(RemoveOffset(rect, m_Padding), local);
}

// Draws a bar 1 wide and one line high at the index. It sets no clip rectangle itself, unlike
// DrawSelection.
void GUIStyle::DrawCursor(GUIState& state, const Rectf& rect, const GUIContent& content, int index,
                          const ColorRGBAf& cursorColor) const {
    if (!state.enabled) return;
    const float lineHeight = GetLineHeight();
    const Vector2f p = GetCursorPixelPosition(state, rect, content, index);
    ORVEX_FILE_ID::DrawWhite(Rectf(p.x - m_ClipOffset.x, p.y - m_ClipOffset.y, 1.0f, lineHeight),
                             MultiplyColors(cursorColor, state.color));
}

void GUIStyle::DrawWithTextSelection(GUIState& state, const Rectf& position, const GUIContent& content, bool isHover,
                                     bool isActive, bool on, bool hasKeyboardFocus, bool drawAsComposition, int first,
                                     int last, const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const {
    // Fixed sizes override the given ones, then position and size are rounded to whole numbers
    // with halves going up: 10.5 becomes 11 and -0.5 becomes 0.
    const float width = m_FixedWidth != 0.0f ? m_FixedWidth : position.width;
    const float height = m_FixedHeight != 0.0f ? m_FixedHeight : position.height;
    const Rectf rect(std::floor(position.x + 0.5f), std::floor(position.y + 0.5f), std::floor(width + 0.5f),
                     std::floor(height + 0.5f));
    const GUIStyleState& look = GetStyleState(state, isHover, isActive, on, hasKeyboardFocus);
    // The order is the layering: background, then highlight or underline, then content, so the
    // glyphs lie over the highlight.
    PaintBackground(state, rect, look);
    if (hasKeyboardFocus) {
        if (drawAsComposition) {
            DrawCompositionUnderline(state, rect, content, first, last, look);
            // Passing the same index twice makes DrawSelection draw a cursor at the end of the
            // composition instead of a highlight.
            DrawSelection(state, rect, content, last, last, cursorColor, selectionColor);
        } else {
            DrawSelection(state, rect, content, first, last, cursorColor, selectionColor);
        }
    }
    PaintContent(state, rect, content, look);
}

// Draws a cursor when both indices are equal, otherwise a highlight between them; the indices may
// come in either order. Nothing is drawn while the GUI is disabled.
void GUIStyle::DrawSelection(GUIState& state, const Rectf& rect, const GUIContent& content, int first, int last,
                             const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const {
    using namespace ORVEX_FILE_ID;
    if (!state.enabled) return;
    const float lineHeight = GetLineHeight();
    const Rectf& visible = state.GetClipState().GetVisibleRect();
    const Rectf c = BeginTextArea(*this, rect, visible);
    auto cursorAt = [&](int index) { return ClippedCursor(*this, state, rect, content, index); };
    if (first == last) {
        Vector2f p = cursorAt(first);
        // A cursor behind the last character that reaches the right edge moves in by 1 to stay
        // inside: in a rectangle from 0 to 100, x 100 becomes 99.
        if (first == content.m_Text.length() && p.x >= rect.x + rect.width) p.x -= 1.0f;
        DrawWhite(Rectf(p.x, p.y, 1.0f, lineHeight), MultiplyColors(cursorColor, state.color));
    } else {
        const ColorRGBAf color = MultiplyColors(selectionColor, state.color);
        const Vector2f p1 = cursorAt(std::min(first, last)), p2 = cursorAt(std::max(first, last));
        // Equal y means both ends are on one line, and a single bar does. Otherwise there are up
        // to three: the rest of the first line, the full lines between, and the start of the last.
        // With line height 16, ends at (30, 0) and (50, 32) and an area from 0 to 200, these are
        // (30, 0, 170, 16), (0, 16, 200, 16) and (0, 32, 51, 16).
        if (p1.y == p2.y) {
            DrawWhite(Rectf(p1.x, p1.y, p2.x - p1.x + 1.0f, lineHeight), color);
        } else {
            DrawWhite(Rectf(p1.x, p1.y, c.x + c.width - p1.x, lineHeight), color);
            // For two adjacent lines this height comes to 0.
            DrawWhite(Rectf(c.x, p1.y + lineHeight, c.width, p2.y - p1.y - lineHeight), color);
            // An end at the area's left edge has nothing selected on its line, so the bar is left
            // out.
            if (p2.x != c.x) DrawWhite(Rectf(c.x, p2.y, p2.x - c.x + 1.0f, lineHeight), color);
        }
    }
    // BeginTextArea narrowed the clip to the text area; what is drawn next needs the visible
    // rectangle back.
    if (m_TextClipping == kTextClip) SetClipTextureRect(visible);
}

// Underlines the range line by line: crossed lines run to the right edge of the text area, the
// last one stops at the end position. The colour is that of the look's text.
void GUIStyle::DrawCompositionUnderline(GUIState& state, const Rectf& rect, const GUIContent& content, int first, int last,
                                        const GUIStyleState& look) const {
    using namespace ORVEX_FILE_ID;
    if (!state.enabled) return;
    const Rectf& visible = state.GetClipState().GetVisibleRect();
    const float lineHeight = GetLineHeight();
    const Rectf c = BeginTextArea(*this, rect, visible);
    const ColorRGBAf color = MultiplyColors(MultiplyColors(look.m_TextColor, state.color), state.contentColor);
    const Vector2f p1 = ClippedCursor(*this, state, rect, content, std::min(first, last));
    const Vector2f p2 = ClippedCursor(*this, state, rect, content, std::max(first, last));
    // The line is 3% of the line height thick but at least 1, and its lower edge sits at 95% of
    // the height. A line height of 20 gives thickness 1 and drop 18; 50 gives 1.5 and 46.
    const float thickness = std::max(1.0f, 0.03f * lineHeight);
    const float drop = 0.95f * lineHeight - thickness;
    float x = p1.x, y = p1.y;
    // Every line the composition crosses holds at least one of its characters: no more steps than
    // that, so a line height of 0, or one too small to move a far-out y, still ends the walk.
    int64_t lines = std::min<int64_t>(std::llabs(int64_t(last) - first), content.m_Text.length());
    // With line height 16 and ends at y 0 and 16, one pass underlines the first line and moves y
    // to 16, which ends the loop. The 0.01 keeps a tiny rounding difference from adding another
    // line.
    for (; lines > 0 && double(y) < double(p2.y) - 0.01; --lines) {
        DrawWhite(Rectf(x, y + drop, c.x + c.width - x + 1.0f, thickness), color);
        y += std::ceil(lineHeight);
        // Lines after the first start at the left edge of the text area.
        x = c.x;
    }
    DrawWhite(Rectf(x, y + drop, p2.x - x + 1.0f, thickness), color);
    if (m_TextClipping == kTextClip) SetClipTextureRect(visible);
}
