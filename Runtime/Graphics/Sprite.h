// A sprite: a rectangle of a texture drawn as its own mesh, with a pivot and a pixels-per-unit
// scale. It has no serialized form; code builds it and fills its render data.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/SpriteOutline.h"

struct ChannelBindingSet;

struct SpriteRenderData {
    PPtr<Texture2D> texture;
    dynamic_array<SpriteVertex> vertices{kMemSprites};
    dynamic_array<uint16_t> indices{kMemSprites};
};

class Sprite : public Object {
public:
    explicit Sprite(MemoryLabel label) : Object(label) {}
    int GetClassID() const override { return kClassSprite; }
    int GetRuntimeMemorySize() const override { return int(sizeof(*this)); }

    const Rectf& GetRect() const { return m_Rect; }
    void SetRect(const Rectf& rect) { m_Rect = rect; }
    // Pixels from the rectangle's centre to the pivot.
    const Vector2f& GetOffset() const { return m_Offset; }
    void SetOffset(const Vector2f& offset) { m_Offset = offset; }
    float GetPixelsToUnits() const { return m_PixelsToUnits; }
    void SetPixelsToUnits(float pixelsPerUnit) { m_PixelsToUnits = pixelsPerUnit; }
    uint32_t GetExtrude() const { return m_Extrude; }
    void SetExtrude(uint32_t extrude) { m_Extrude = extrude; }

    const SpriteRenderData& GetRenderData() const { return m_RenderData; }
    SpriteRenderData& GetRenderData() { return m_RenderData; }
    // The texture's outline in sprite units, conservatively simplified; a negative extrude takes
    // the sprite's own.
    void GenerateOutline(float detail, int alphaTolerance, bool holeDetection, OutlinePathList& paths,
                         int extrude) const;
    // Local bounds with the pivot at (x, y); z spans -0.1 to 0.1.
    AABB GetBounds(float x, float y) const;

    // Stamped by the batch drawing for each sprite it drew.
    void SetBatchHandle(int handle) {
        m_BatchHandle = handle;
        m_DrawnInBatch = true;
    }
    int GetBatchHandle() const { return m_BatchHandle; }
    bool IsDrawnInBatch() const { return m_DrawnInBatch; }

private:
    Rectf m_Rect;
    Vector2f m_Offset;
    SpriteRenderData m_RenderData;
    float m_PixelsToUnits = 100.0f;
    uint32_t m_Extrude = 0;
    int m_BatchHandle = 0;
    bool m_DrawnInBatch = false;
};

// Position, colour and the first texture coordinate always; normal and tangent when asked for.
uint32_t GetSpriteDrawChannels(const ChannelBindingSet& channels);
