/*
 * Answers geometry questions about a sprite: its outline, its local box and the vertex channels
 * its drawing needs. Outline and box both work from the rectangle, offset and pixels-per-unit
 * scale held by the sprite, while the channel choice is a free function that looks only at the
 * bindings passed in.
 */
#include "Runtime/Graphics/Sprite.h"

#include <algorithm>
#include <limits>

#include "Runtime/GfxDevice/ChannelBindingSet.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kConservativeSimplification = 1;
constexpr float kSpriteDepthExtent = 0.1f;
constexpr uint32_t kAlwaysDrawnChannels = 0x0D;  // position, colour, first texture coordinate
constexpr uint32_t kRequestableChannels = 0x22;  // normal, tangent

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

void Sprite::GenerateOutline(float detail, int alphaTolerance, bool holeDetection, OutlinePathList& paths,
                             int extrude) const {
    // An extrude of 0, passed or own, still grows the shape by one pixel, because
    // GenerateSpriteOutline clamps the radius to 1 to 32.
    const unsigned radius = extrude < 0 ? m_Extrude : unsigned(extrude);
    GenerateSpriteOutline(m_RenderData.texture, m_PixelsToUnits, m_Rect, m_Offset, detail, alphaTolerance,
                          holeDetection, radius, kConservativeSimplification, &paths, nullptr, nullptr, nullptr,
                          nullptr);
}

AABB Sprite::GetBounds(float x, float y) const {
    const float halfWidth = m_Rect.width / m_PixelsToUnits / 2;
    const float halfHeight = m_Rect.height / m_PixelsToUnits / 2;
    const float ox = m_Offset.x / m_PixelsToUnits;
    const float oy = m_Offset.y / m_PixelsToUnits;
    // Accumulated as a box, so a negative size or scale still gives ordered ranges.
    Vector3f minimum(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity());
    Vector3f maximum = -minimum;
    auto encapsulate = [&](float px, float py, float pz) {
        minimum = Vector3f(std::min(minimum.x, px), std::min(minimum.y, py), std::min(minimum.z, pz));
        maximum = Vector3f(std::max(maximum.x, px), std::max(maximum.y, py), std::max(maximum.z, pz));
    };
    // With a 200 by 100 rectangle, 100 pixels per unit, offset (50, 0) and x = 0, x runs from 0 -
    // 1 - 0.5 = -1.5 to 0.5.
    encapsulate(x - halfWidth - ox, y - halfHeight - oy, -kSpriteDepthExtent);
    encapsulate(x + halfWidth - ox, y + halfHeight - oy, kSpriteDepthExtent);
    return AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
}

uint32_t GetSpriteDrawChannels(const ChannelBindingSet& channels) {
    // Used sources 0x12 give (0x12 & 0x22) | 0x0D = 0x0F.
    return (channels.usedSources & kRequestableChannels) | kAlwaysDrawnChannels;
}
