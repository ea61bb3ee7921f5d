#include "Runtime/IMGUI/GUIStyleTextLayout.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int kAlignFromAnchor = 3;
constexpr float kTabSize = 16.0f;
}}  // namespace ::ORVEX_FILE_ID

TextMeshGenerator* GetStyleTextLayout(const Rectf& rect, const GUIContent& content, Font* font, int anchor, bool wordWrap,
                                      bool richText, ColorRGBA32 color, int fontSize, int fontStyle, int imagePosition) {
    using namespace ORVEX_FILE_ID;
    float wrapWidth = 0.0f;
    if (wordWrap) {
        if (imagePosition == kImageOnly) return nullptr;
        wrapWidth = rect.width;
        Texture* image = content.m_Image;
        if (imagePosition == kImageLeft && image != nullptr) {
            const float w = float(image->GetDataWidth()), h = float(image->GetDataHeight());
            const float s = std::min({1.0f, rect.height / h, rect.width / w});
            wrapWidth -= std::floor(w * (s < 0.0f ? 0.0f : s) + 0.5f);
        }
    }
    TextMeshSettings settings;
    settings.anchor = anchor;
    settings.alignment = kAlignFromAnchor;
    settings.wrapWidth = wrapWidth;
    settings.tabSize = kTabSize;
    settings.lineSpacing = 1.0f;
    settings.richText = richText;
    settings.pixelCorrect = true;
    settings.color = color;
    settings.fontSize = fontSize;
    settings.fontStyle = fontStyle;
    if (font == nullptr) return nullptr;
    return GetTextMeshGenerator(content.m_Text, font, settings);
}
