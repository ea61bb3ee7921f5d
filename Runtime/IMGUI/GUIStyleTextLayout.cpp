/*
 * Turns a style's settings and a content into a text layout from the text mesh cache.
 * GetStyleWrapWidth first decides how wide the text may run beside the image, and
 * GetStyleTextLayout puts that width with the font settings into the cache request. An empty
 * optional, unlike a width of 0, stops the layout.
 */
#include "Runtime/IMGUI/GUIStyleTextLayout.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

// Alignment from the anchor's column; the GUI's tab stops are 16 wide.
constexpr int kAlignFromAnchor = 3;
constexpr float kGUITabSize = 16.0f;

}}  // namespace ::ORVEX_FILE_ID

// An image of 64 by 64 on the left in a rectangle of 200 by 20 is scaled by 0.3125 to 20 wide,
// which leaves 180 for the text.
std::optional<float> GetStyleWrapWidth(const Rectf& rect, const GUIContent& content, bool wordWrap, int imagePosition) {
    using namespace ORVEX_FILE_ID;
    if (!wordWrap) return 0.0f;
    if (imagePosition == kImageOnly) return std::nullopt;
    float width = rect.width;
    Texture* image = content.m_Image;
    if (imagePosition == kImageLeft && image != nullptr) {
        const float w = float(image->GetDataWidth()), h = float(image->GetDataHeight());
        // The image shrinks to fit both sides but is not enlarged. A negative rectangle side would
        // give a negative scale and widen the text, so the scale stops at 0.
        float scale = std::min({1.0f, rect.height / h, rect.width / w});
        if (scale < 0.0f) scale = 0.0f;
        width -= std::floor(w * scale + 0.5f);
    }
    return width;
}

TextMeshGenerator* GetStyleTextLayout(const Rectf& rect, const GUIContent& content, Font* font, int anchor, bool wordWrap,
                                      bool richText, ColorRGBA32 color, int fontSize, int fontStyle, int imagePosition) {
    using namespace ORVEX_FILE_ID;
    const std::optional<float> wrapWidth = GetStyleWrapWidth(rect, content, wordWrap, imagePosition);
    if (!wrapWidth || font == nullptr) return nullptr;
    TextMeshSettings settings;
    settings.anchor = anchor;
    settings.alignment = kAlignFromAnchor;
    settings.wrapWidth = *wrapWidth;
    settings.tabSize = kGUITabSize;
    settings.lineSpacing = 1.0f;
    settings.richText = richText;
    settings.pixelCorrect = true;
    settings.color = color;
    settings.fontSize = fontSize;
    settings.fontStyle = fontStyle;
    return GetTextMeshGenerator(content.m_Text, font, settings);
}
