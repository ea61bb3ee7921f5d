// Draws a sprite's mesh with a tint. Not a registered class: code makes it; the batch renderer
// hands runs of sprite renderers to RenderMultiple, which draws them in dynamic batches.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Sprite.h"
#include "Runtime/Shaders/Renderer.h"

class SpriteRenderer : public Renderer {
public:
    // Indices one dynamic batch of sprites takes at most.
    static constexpr uint32_t kMaxBatchIndices = 2048;

    explicit SpriteRenderer(MemoryLabel label) : Renderer(kRendererKindSprite, label) {}
    int GetClassID() const override { return kClassSpriteRenderer; }

    PPtr<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(PPtr<Sprite> sprite) { m_Sprite = sprite; }
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBAf& color) { m_Color = color; }

    // A draw alone: the sprite with the device's current world matrix.
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;
    static void RenderMultiple(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels);

    static void InitializeClass();
    static void CleanupClass();

private:
    PPtr<Sprite> m_Sprite;
    ColorRGBAf m_Color = ColorRGBAf(1, 1, 1, 1);
};

// Draws `count` instances as one dynamic batch of the given totals.
void DrawSpriteBatch(const BatchInstance* instances, size_t count, uint32_t indexCount, uint32_t vertexCount,
                     const ChannelBindingSet& channels);
// The tint as bytes R, G, B, A (R lowest), converted from gamma when rendering in linear space.
uint32_t ColorToActiveColorSpace32(const ColorRGBAf& color);
