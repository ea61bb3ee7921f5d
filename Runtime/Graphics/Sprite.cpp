#include "Runtime/Graphics/Sprite.h"

#include <algorithm>
#include <limits>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/Vector2fTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kConservativeSimplification = 1;
constexpr float kSpriteDepthExtent = 0.1f;
constexpr uint32_t kAlwaysDrawnChannels = 0x0D;  // position, colour, first texture coordinate
constexpr uint32_t kRequestableChannels = 0x22;  // normal, tangent

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

void Sprite::GenerateOutline(float detail, int alphaTolerance, bool holeDetection, OutlinePathList& paths,
                             int extrude) const {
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
    encapsulate(x - halfWidth - ox, y - halfHeight - oy, -kSpriteDepthExtent);
    encapsulate(x + halfWidth - ox, y + halfHeight - oy, kSpriteDepthExtent);
    return AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
}

uint32_t GetSpriteDrawChannels(const ChannelBindingSet& channels) {
    return (channels.usedSources & kRequestableChannels) | kAlwaysDrawnChannels;
}

void Sprite::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassSprite, kClassNamedObject, "Sprite", sizeof(Sprite), &ProduceObject<Sprite>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Sprite, kClassSprite, &Sprite::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void SpriteVertex::Transfer(TransferFunction& transfer) {
    transfer.Transfer(position, "pos");
    transfer.Transfer(uv, "uv");
}

template <class TransferFunction>
void SpriteRenderData::Transfer(TransferFunction& transfer) {
    transfer.Transfer(texture, "texture");
    transfer.Transfer(vertices, "vertices");
    transfer.Transfer(indices, "indices");
    transfer.Align();
}

// The record's fields in their order: rectangle, pivot offset, render data, scale, extrude.
template <class TransferFunction>
void Sprite::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Rect, "m_Rect");
    transfer.Transfer(m_Offset, "m_Offset");
    transfer.Transfer(m_RenderData, "m_RD");
    transfer.Transfer(m_PixelsToUnits, "m_PixelsToUnits");
    transfer.Transfer(m_Extrude, "m_Extrude");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Sprite)
