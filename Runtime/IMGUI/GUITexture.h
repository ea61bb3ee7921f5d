// The screen GUI element that draws a tinted texture, optionally nine-sliced by pixel borders,
// over a rectangle given by its transform (viewport position and size) and a pixel inset.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Objects/GUIElement.h"
#include "Runtime/Core/Objects/PPtr.h"

class Texture;
namespace Quillet { class PropertySheet; }

class GUITexture : public GUIElement {
public:
    explicit GUITexture(MemoryLabel label);
    ~GUITexture() override;

    int GetClassID() const override { return kClassGUITexture; }
    void Reset() override;
    void FinishLoad(int awakeMode) override;

    void RenderGUIElement(const Rectf& cameraRect) override;
    // Only the camera rectangle's size is used.
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBAf& color);
    const Rectf& GetPixelInset() const { return m_PixelInset; }
    void SetPixelInset(const Rectf& inset) { m_PixelInset = inset; }
    void SetBorders(int left, int right, int top, int bottom);
    // The element's own "_MainTex" binding; null before it has a texture.
    const Quillet::PropertySheet* GetPropertySheet() const { return m_Sheet; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(GUITexture)

private:
    void UpdateGUITextureProperties();
    // The texture's size and the mip limit the sheet was built for.
    void CacheTextureSize(Texture* texture);

    int m_LeftBorder = 0, m_RightBorder = 0, m_TopBorder = 0, m_BottomBorder = 0;
    PPtr<Texture> m_Texture;
    ColorRGBAf m_Color{0.5f, 0.5f, 0.5f, 0.5f};
    Rectf m_PixelInset;
    Quillet::PropertySheet* m_Sheet = nullptr;
    int m_CachedWidth = 0, m_CachedHeight = 0;
    int m_CachedMipLimit = 0;
};
