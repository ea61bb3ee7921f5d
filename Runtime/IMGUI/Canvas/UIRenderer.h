// One piece of canvas geometry: quads in the renderer's own space, a tint, a material and a
// texture, optionally a mask for what lies below it. It draws nothing itself; the nearest canvas
// above keeps records of it, which the setters and transform changes keep current.
#pragma once
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/IMGUI/Canvas/CanvasRenderData.h"

class Material;
class Texture;

namespace UI {

class Canvas;

class UIRenderer : public Component {
public:
    explicit UIRenderer(MemoryLabel label);
    ~UIRenderer() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassUIRenderer; }
    uint32_t GetSupportedMessages() override { return kTransformChangedMessage; }

    void SetVertices(const UIVertex* vertices, uint32_t count);
    void SetColor(const ColorRGBA32& color);
    // Whether the material or the texture changed.
    bool SetMaterial(Material* material, Texture* texture);
    // Masks change which records the canvas makes, so the canvas rebuilds.
    void SetIsMask(bool isMask);

    const ColorRGBA32& GetColor() const { return m_Color; }
    const UIVertex* GetVertices() const { return m_Vertices.data(); }
    uint32_t GetVertexCount() const { return uint32_t(m_Vertices.size()); }
    int GetMaterialID() const { return m_Material; }
    int GetMaskMaterialID() const { return m_MaskMaterial; }
    int GetMaskEndMaterialID() const { return m_MaskEndMaterial; }
    int GetTextureID() const { return m_Texture; }
    bool IsMask() const { return m_IsMask; }
    const CanvasRecordSlot& GetMainSlot() const { return m_MainSlot; }
    const CanvasRecordSlot& GetMaskEndSlot() const { return m_MaskEndSlot; }

    // Mode 0 or 1 attaches the main record, 2 the mask-end record, when the nearest canvas is the
    // given one; answers the nearest canvas.
    Canvas* AddToCanvas(Canvas& canvas, int mode);
    void OnTransformChanged(int mask);

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(UIRenderer)

private:
    void DetachSlot(CanvasRecordSlot& slot);
    void RefreshRecord(const CanvasRecordSlot& slot, bool maskEnd);
    void RefreshMatrix(CanvasRenderRecord& record, CanvasRenderData& data);
    int RecordMaterial(int stencilMode) const;
    template <class Refresh>
    void ForEachRecord(Refresh refresh);

    ColorRGBA32 m_Color{255, 255, 255, 255};
    dynamic_array<UIVertex> m_Vertices;
    int m_Material = 0;
    int m_MaskMaterial = 0;
    int m_MaskEndMaterial = 0;
    int m_Texture = 0;
    bool m_IsMask = false;
    CanvasRecordSlot m_MainSlot;
    CanvasRecordSlot m_MaskEndSlot;
};

// The nearest canvas on the game object or above it, or null.
Canvas* FindNearestCanvas(GameObject* gameObject);

}  // namespace UI
