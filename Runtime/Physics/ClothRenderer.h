// Draws the interactive cloth on its own game object: streams the cloth's render buffers into a
// dynamic vertex buffer when the simulation produced new vertices or the material needs channels
// the buffer lacks, keeps its bounds on the simulated vertices and can pause the cloth while no
// camera sees it. The vertices are in world space, so it draws with the identity world matrix.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Shaders/Renderer.h"

class InteractiveCloth;
class VBO;

class ClothRenderer : public Renderer {
public:
    explicit ClothRenderer(MemoryLabel label);
    ~ClothRenderer() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassClothRenderer; }
    void RendererBecameVisible() override;
    void RendererBecameInvisible() override;
    void UpdateTransformInfo() override;
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;

    bool GetPauseWhenNotVisible() const { return m_PauseWhenNotVisible; }
    void SetPauseWhenNotVisible(bool pause) { m_PauseWhenNotVisible = pause; }
    // Writes the cloth's render vertices into the buffer; answers the requested channels the cloth
    // cannot provide.
    uint32_t UploadClothMesh(uint32_t requestedChannels);
    uint32_t GetChannelMask() const { return m_ChannelMask; }
    // The cloth is stepped: its bounds are found again before the next culling, drawn or not, so
    // that a cloth moving unseen is drawn again once it comes back into view.
    void ClothStepped();
    const AABB& GetVertexBounds() const { return m_VertexBounds; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(ClothRenderer)

private:
    InteractiveCloth* GetCloth();
    void UpdateClothBounds();
    // Lowers the pause this renderer took, on the cloth it took it on, when that cloth is still there.
    void ReleaseInvisibilityPause();

    bool m_PauseWhenNotVisible = true;
    VBO* m_VBO = nullptr;
    uint32_t m_ChannelMask = 0;
    // The cloth this renderer paused while invisible (instance ID, 0 for none): a cloth replaced
    // in the meantime never took that pause.
    int m_InvisibilityPausedCloth = 0;
    bool m_BoundsDirty = true;
    // Vertices the bounds took from the kit that are not in the vertex buffer yet.
    bool m_UploadPending = false;
    AABB m_VertexBounds;
};
