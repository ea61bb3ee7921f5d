// How a style draws a control: the state it shows, its nine-sliced background grown by the
// overflow, and its image and text placed inside the padding, clipped through the clip texture.
#include "Runtime/Mono/GUIStyle.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/DrawGUITexture.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleCalls.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/IMGUI/GUIStyleMaterials.h"
#include "Runtime/IMGUI/GUIStyleTextLayout.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshGenerator.h"

namespace { namespace ORVEX_FILE_ID {

// Each look group holds four states in the order normal, hover, active, focused. The off group
// starts at 0 and the on group at 4, so on and focused is entry 4 + 3 = 7.
constexpr int kFocusedOffset = 3;
constexpr int kOnOffset = 4;
constexpr const char* kBuiltinFontName = "Arial.ttf";

// Instance IDs: a font that goes away is looked up again.
PPtr<Font> s_DefaultFont;
// Filled by ResolveFont on first need; SetDefaultFont doesn't touch it.
PPtr<Font> s_BuiltinFont;

// Resolves the reference instead of looking at its ID, so a texture that can't be found counts as
// no background.
bool HasBackground(const GUIStyleState& state) {
    PPtr<Texture2D> background = state.m_Background;
    return background.Get() != nullptr;
}

// Half-open: with x 10 and width 20, 10 is inside and 30 is not, so two rects that share an edge
// never both contain the mouse.
bool Contains(const Rectf& r, const float p[2]) {
    return r.x <= p[0] && p[0] < r.x + r.width && r.y <= p[1] && p[1] < r.y + r.height;
}

// Places the mesh by way of the view matrix instead of changing its vertices, so one generated
// layout can be drawn at different positions.
void DrawTextMesh(TextMeshGenerator& generator, Font* font, const Rectf& rect) {
    Material* material = GetGUITextMaterial();
    if (material == nullptr || generator.GetMesh() == nullptr) return;
    static const Quillet::FastPropertyName color("_Color"), mainTex("_MainTex");
    material->SetColor(color.index, ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f));
    // The font's own texture comes first, then the main texture of its material. If neither
    // exists, null is set, so the glyphs of an earlier font don't stay on the material.
    Texture* glyphs = font != nullptr ? static_cast<Texture*>(font->GetTexture()) : nullptr;
    if (glyphs == nullptr && font != nullptr) {
        if (Material* fontMaterial = font->GetMaterial()) glyphs = fontMaterial->GetTexture(mainTex.index);
    }
    material->SetTexture(mainTex.index, glyphs);
    GfxDevice& device = GetGfxDevice();
    // Copied by value, because the view matrix is replaced below and both have to be put back for
    // later draws.
    Matrix4x4f view, world;
    std::copy_n(device.GetViewMatrix(), 16, view.m_Data);
    std::copy_n(device.GetWorldMatrix(), 16, world.m_Data);
    const Vector2f origin = generator.GetTextOffset(rect);
    Matrix4x4f translation;
    translation.SetTranslate(Vector3f(origin.x, origin.y, 0.0f));
    // Replaces the view matrix rather than multiplying with it: while the passes run, the view
    // holds nothing but the text offset.
    device.SetViewMatrix(translation.m_Data);
    for (int pass = 0; pass < material->GetPassCount(); ++pass)
        if (const ChannelBindingSet* channels = material->SetPass(pass, 0)) generator.DrawNow(*channels);
    device.SetViewMatrix(view.m_Data);
    device.SetWorldMatrix(world.m_Data);
}

// The GUI core draws windows and controls through these.
const bool s_CallsInstalled = [] {
    // Runs during static initialisation. The table sits in a function-local static, so it exists
    // no matter which file is initialised first.
    GUIStyleCalls calls;
    calls.draw = [](const GUIStyle& style, GUIState& state, const Rectf& rect, const GUIContent& content, bool hover,
                    bool active, bool on, bool keyboardFocus) { style.Draw(state, rect, content, hover, active, on, keyboardFocus); };
    calls.drawWithControlID = [](const GUIStyle& style, GUIState& state, const Rectf& rect, const GUIContent& content,
                                 int controlID, bool on) { style.Draw(state, rect, content, controlID, on); };
    calls.setClipTextureRect = &SetClipTextureRect;
    SetGUIStyleCalls(calls);
    return true;
}();

}}  // namespace ::ORVEX_FILE_ID

// The size isn't clamped: a width of 8 with 5 on both sides becomes -2, and callers must cope with
// that.
Rectf RemoveOffset(const Rectf& r, const RectOffset& o) {
    return Rectf(r.x + float(o.left), r.y + float(o.top), r.width - float(o.left + o.right),
                 r.height - float(o.top + o.bottom));
}

// Rects that don't meet give size 0, not a negative one: 0..10 against 20..30 has x 20 and right
// 10, and -10 becomes 0. PaintContent tests for exactly 0.
Rectf IntersectRects(const Rectf& a, const Rectf& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return Rectf(x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y));
}

// The clip rect is not a parameter: whatever SetClipTextureRect was last given applies, so it must
// be set before this call. The borders are in the order left, right, top, bottom.
void DrawClippedTexture(const Rectf& rect, Texture* texture, ColorRGBA32 color, int left, int right, int top, int bottom) {
    Material* material = GetStyleClipMaterial();
    if (material == nullptr || texture == nullptr) return;
    DrawGUITexture(rect, texture, left, right, top, bottom, color, material);
}

// Works in three steps: shrink the image to the room the text leaves, align image and text as one
// block in r, then place the two inside that block. A part without width keeps its default rect,
// which PaintContent then doesn't draw.
ContentPlacement PlaceContent(const Rectf& r, Vector2f imageSize, Vector2f textSize, int imagePosition, int alignment,
                              Vector2f offset) {
    float iw = imageSize.x, ih = imageSize.y;
    const float tw = textSize.x, th = textSize.y;
    // Text wider than the rect leaves negative room; the scale then becomes 0 and the image is
    // dropped instead of being mirrored.
    auto clampScale = [](float s) { return s < 0.0f ? 0.0f : std::min(1.0f, s); };
    // Images shrink but never grow, and keep their proportions. With r 100 x 20, text 60 wide and
    // an 80 x 20 image at the left, the scale is min(40 / 80, 20 / 20) = 0.5, so the image is 40 x
    // 10.
    if (iw > 0.0f && imagePosition != kImageTextOnly) {
        float scale = 1.0f;
        if (imagePosition == kImageLeft)
            scale = clampScale(std::min((r.width - tw) / iw, r.height / ih));
        else if (imagePosition == kImageAbove)
            scale = clampScale(std::min(r.width / iw, (r.height - th) / ih));
        else
            scale = std::min({1.0f, r.width / iw, r.height / ih});
        iw = std::floor(iw * scale + 0.5f);
        ih = std::floor(ih * scale + 0.5f);
    }
    ContentPlacement p;
    switch (imagePosition) {
        case kImageLeft: p.width = iw + tw, p.height = std::max(ih, th); break;
        case kImageAbove: p.width = std::max(iw, tw), p.height = ih + th; break;
        case kImageOnly: p.width = iw, p.height = ih; break;
        case kImageTextOnly: p.width = tw, p.height = th; break;
        default: break;
    }
    // Indexed by alignment, row by row: the column is alignment % 3 and the row alignment / 3. 5
    // gives 1 and 0.5, the right edge at middle height; values outside 0..8 fall back to the upper
    // left.
    static const float fx[9] = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};
    static const float fy[9] = {0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1};
    const bool known = alignment >= 0 && alignment < 9;
    const float ax = known ? fx[alignment] : 0.0f, ay = known ? fy[alignment] : 0.0f;
    // Rounded to whole pixels: x 10, width 100 and a centred block of 41 give 10 + 29.5 + 0.5 =
    // 40. A block larger than r has negative slack, so a centred one sticks out equally on both
    // sides.
    const float left = std::floor(r.x + ax * (r.width - p.width) + offset.x + 0.5f);
    const float top = std::floor(r.y + ay * (r.height - p.height) + offset.y + 0.5f);
    const float W = p.width, H = p.height;
    switch (imagePosition) {
        case kImageLeft:
            if (iw > 0.0f) p.image = Rectf(left, top + (H - ih) / 2, iw, ih);
            // Beside an image the text starts one pixel further right, at 51 for left 10 and image
            // width 40. That pixel is not counted in p.width.
            if (tw > 0.0f) p.text = Rectf(iw > 0.0f ? left + iw + 1.0f : left, top + (H - th) / 2, tw, th);
            break;
        case kImageAbove:
            if (iw > 0.0f) p.image = Rectf(std::floor(left + (W - iw) / 2 + 0.5f), top, iw, ih);
            if (tw > 0.0f) p.text = Rectf(std::floor(left + (W - tw) / 2 + 0.5f), top + ih, tw, th);
            break;
        case kImageOnly:
            if (iw > 0.0f) p.image = Rectf(std::floor(left + (W - iw) / 2 + 0.5f), top, iw, ih);
            break;
        case kImageTextOnly:
            if (tw > 0.0f) p.text = Rectf(left, top, tw, th);
            break;
        default: break;
    }
    return p;
}

// Derives hover, active and focus from the event and the control IDs, draws through the overload
// below, then offers the tooltips.
void GUIStyle::Draw(GUIState& state, const Rectf& position, const GUIContent& content, int controlID, bool on) const {
    const float* mouse = state.GetCurrentEvent().mousePosition;
    const bool mouseInside = ORVEX_FILE_ID::Contains(position, mouse);
    const bool insideClip = mouseInside && state.GetClipState().GetMouseInside();
    const int hot = state.GetHotControl();
    bool isHover = false;
    if (insideClip) {
        // Set for any control under the mouse, even a disabled one or one that may not show hover.
        state.mouseUsed = true;
        // While another control holds the mouse, this one shows no hover.
        isHover = hot == controlID || hot == 0;
    }
    // Dragging the held mouse off the control takes the active look away, though the control stays
    // hot.
    const bool isActive = hot == controlID && state.enabled && mouseInside;
    const bool hasKeyboardFocus = state.GetKeyboardControl() == controlID && state.enabled && state.onFocusedWindow;
    Draw(state, position, content, isHover, isActive, on, hasKeyboardFocus);
    // A control without a tooltip leaves the text of an earlier control standing.
    if (content.m_Tooltip.length() == 0) return;
    // The hot control keeps its tooltip even after the mouse has left it.
    if (insideClip || isActive || hot == controlID) state.SetMouseTooltip(content.m_Tooltip);
    if (hasKeyboardFocus) state.SetKeyboardTooltip(content.m_Tooltip);
}

void GUIStyle::Draw(GUIState& state, const Rectf& position, const GUIContent& content, bool isHover, bool isActive, bool on,
                    bool hasKeyboardFocus) const {
    // A fixed size of 0 means none: the size then comes from the position.
    const float width = m_FixedWidth != 0.0f ? m_FixedWidth : position.width;
    const float height = m_FixedHeight != 0.0f ? m_FixedHeight : position.height;
    // The edges are snapped, not the size, so controls that meet at one coordinate still meet
    // after snapping.
    const float left = SnapGUIEdge(position.x), top = SnapGUIEdge(position.y);
    const float right = SnapGUIEdge(position.x + width), bottom = SnapGUIEdge(position.y + height);
    const Rectf& v = state.GetClipState().GetVisibleRect();
    // Only rects wholly above or below the visible rect are skipped; those to the side are left to
    // the clip texture.
    if (bottom < v.y || top > v.y + v.height) return;
    const Rectf rect(left, top, right - left, bottom - top);
    // Where hover isn't allowed the active look goes too, since GetStyleState asks for both.
    const GUIStyleState& look = GetStyleState(state, isHover && state.GetIDState().hoverAllowed, isActive, on, hasKeyboardFocus);
    // Must come before the content: it lies underneath, and it sets the clip rect that
    // PaintContent relies on.
    PaintBackground(state, rect, look);
    PaintContent(state, rect, content, look);
}

// Unlike Draw, this passes on an empty tooltip too, which replaces the earlier text.
void GUIStyle::SetHoverTooltip(GUIState& state, const GUIContent& content) { state.SetMouseTooltip(content.m_Tooltip); }

// Later tests override earlier ones: hover, then focus, then active, then disabled. Apart from the
// normal states, a look counts only if it has a background, so a text colour alone never selects
// it. The answer refers into m_States and lives as long as the style.
const GUIStyleState& GUIStyle::GetStyleState(const GUIState& state, bool isHover, bool isActive, bool on,
                                             bool hasKeyboardFocus) const {
    using namespace ORVEX_FILE_ID;
    const GUIStyleState* states = on ? m_States + kOnOffset : m_States;
    const GUIStyleState& hover = states[1];
    const GUIStyleState* candidate = nullptr;
    if (isHover && HasBackground(hover)) candidate = &hover;
    // Focus without a focused background borrows the hover look, even when the mouse is elsewhere.
    if (hasKeyboardFocus) {
        if (HasBackground(states[kFocusedOffset]))
            candidate = &states[kFocusedOffset];
        else if (HasBackground(hover))
            candidate = &hover;
    }
    if (isActive && isHover && HasBackground(states[2])) candidate = &states[2];
    if (!state.enabled) candidate = &m_States[0];
    const bool usable = candidate != nullptr && HasBackground(*candidate);
    // The normal state is the last resort and is returned even without a background, for its text
    // colour.
    if (!on) return usable ? *candidate : m_States[0];
    // When disabled, the candidate is the off normal state; it is passed over here so that a
    // disabled control that is on still looks on, if entry 4 has a background.
    if (usable && state.enabled) return *candidate;
    return HasBackground(m_States[kOnOffset]) ? m_States[kOnOffset] : m_States[0];
}

void GUIStyle::PaintBackground(GUIState& state, const Rectf& rect, const GUIStyleState& look) const {
    // Set before the early return, because text and image need the clip rect even when there is no
    // background.
    SetClipTextureRect(state.GetClipState().GetVisibleRect());
    PPtr<Texture2D> backgroundRef = look.m_Background;
    Texture* background = backgroundRef.Get();
    if (background == nullptr) return;
    ColorRGBAf color = MultiplyColors(state.color, state.backgroundColor);
    if (!state.enabled) color.a *= 0.5f;
    const RectOffset& o = m_Overflow;
    // Overflow enlarges only what is drawn: 2 at the left and 3 at the right turn x 10, width 100
    // into x 8, width 105. Mouse tests and content keep the original rect.
    const Rectf grown(rect.x - float(o.left), rect.y - float(o.top), rect.width + float(o.left + o.right),
                      rect.height + float(o.top + o.bottom));
    DrawClippedTexture(grown, background, ColorToBytes(color), m_Border.left, m_Border.right, m_Border.top,
                       m_Border.bottom);
}

void GUIStyle::PaintContent(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyleState& look) const {
    using namespace ORVEX_FILE_ID;
    const ColorRGBAf tint = MultiplyColors(state.color, state.contentColor);
    ColorRGBAf textColor = MultiplyColors(look.m_TextColor, tint), imageColor = tint;
    if (!state.enabled) {
        textColor.a *= 0.5f;
        imageColor.a *= 0.5f;
    }
    TextMeshGenerator* generator = nullptr;
    Vector2f textSize(0.0f, 0.0f), imageSize(0.0f, 0.0f);
    if (m_ImagePosition != kImageOnly && content.m_Text.length() != 0) {
        // Takes the whole rect, as GetTextLayout removes the padding itself; passing the inner
        // rect would remove it twice.
        generator = GetTextLayout(rect, content, ColorToBytes(textColor));
        if (generator != nullptr) textSize = Vector2f(generator->GetTextRect().width, generator->GetTextRect().height);
    }
    Texture* image = content.m_Image;
    if (image != nullptr && m_ImagePosition != kImageTextOnly)
        imageSize = Vector2f(float(image->GetDataWidth()), float(image->GetDataHeight()));
    const Rectf inner = RemoveOffset(rect, m_Padding);
    const ContentPlacement placed = PlaceContent(inner, imageSize, textSize, m_ImagePosition, m_Alignment, m_ContentOffset);
    const Rectf& visible = state.GetClipState().GetVisibleRect();
    // The narrower clip is set up only when the content is larger than the padded rect; otherwise
    // the visible rect from PaintBackground stays in force.
    const bool clipped = m_TextClipping == kTextClip && (placed.width > inner.width || placed.height > inner.height);
    if (clipped) {
        const Rectf moved(inner.x + m_ContentOffset.x + m_ClipOffset.x, inner.y + m_ContentOffset.y + m_ClipOffset.y,
                          inner.width, inner.height);
        const Rectf clip = IntersectRects(moved, visible);
        // Nothing would show. The clip texture hasn't been changed yet, so there is nothing to
        // restore.
        if (clip.width == 0.0f || clip.height == 0.0f) return;
        SetClipTextureRect(clip);
    }
    if (placed.text.width != 0.0f && generator != nullptr) DrawTextMesh(*generator, ResolveFont(), placed.text);
    if (placed.image.width != 0.0f) DrawClippedTexture(placed.image, image, ColorToBytes(imageColor), 0, 0, 0, 0);
    // Puts back the rect that PaintBackground set, so that later drawing isn't cut to this
    // control.
    if (clipped) SetClipTextureRect(visible);
}

TextMeshGenerator* GUIStyle::GetTextLayout(const Rectf& rect, const GUIContent& content, ColorRGBA32 color) const {
    return GetStyleTextLayout(RemoveOffset(rect, m_Padding), content, ResolveFont(), m_Alignment, m_WordWrap, m_RichText,
                              color, m_FontSize, m_FontStyle, m_ImagePosition);
}

// Tries the style's font, the default font and then the built-in one. A failed built-in lookup is
// reported and tried again on the next call; the answer is then null.
Font* GUIStyle::ResolveFont() const {
    using namespace ORVEX_FILE_ID;
    PPtr<Font> own = m_Font;
    if (Font* font = own.Get()) return font;
    if (Font* font = s_DefaultFont.Get()) return font;
    Font* builtin = s_BuiltinFont.Get();
    if (builtin == nullptr) {
        builtin = static_cast<Font*>(GetBuiltinResourceManager().GetResource(kClassFont, kBuiltinFontName));
        s_BuiltinFont = builtin;
    }
    if (builtin == nullptr) ErrorString("Couldn't load default font or font material!");
    return builtin;
}

void GUIStyle::SetDefaultFont(Font* font) {
    using namespace ORVEX_FILE_ID;
    // Null selects the built-in font as the default. If that isn't found either, the default stays
    // null and ResolveFont goes on to its own lookup.
    if (font == nullptr) font = static_cast<Font*>(GetBuiltinResourceManager().GetResource(kClassFont, kBuiltinFontName));
    s_DefaultFont = font;
}
