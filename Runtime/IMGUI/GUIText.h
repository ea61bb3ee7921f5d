// The screen GUI element that draws a string in one font at a viewport point of its transform,
// in whole screen pixels at the font's own size (pixel correct) or scaled with the transform.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/GUIElement.h"
#include "Runtime/Core/Objects/PPtr.h"

class Font;
class Material;
class TextMeshGenerator;

class GUIText : public GUIElement {
public:
    explicit GUIText(MemoryLabel label) : GUIElement(label) {}

    int GetClassID() const override { return kClassGUIText; }
    void Reset() override;

    void RenderGUIElement(const Rectf& cameraRect) override;
    // Against the render window; the camera rectangle is not used.
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    // Either may be null; a missing font falls back to the builtin default font and its material.
    void GetFontAndMaterial(Font*& font, Material*& material);
    // The own font, else the default font.
    Font* GetFont();
    // The material scripts see: an instance of this element's own.
    Material* GetInstantiatedMaterial();

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { m_Text = text; }
    void SetFont(Font* font);
    void SetMaterial(Material* material);
    void SetAnchor(int anchor) { m_Anchor = int16_t(anchor); }
    void SetAlignment(int alignment) { m_Alignment = int16_t(alignment); }
    void SetPixelOffset(const Vector2f& offset) { m_PixelOffset = offset; }
    void SetPixelCorrect(bool pixelCorrect) { m_PixelCorrect = pixelCorrect; }
    void SetColor(ColorRGBA32 color) { m_Color = color; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(GUIText)

private:
    struct Layout {
        Font* font = nullptr;
        Material* material = nullptr;
        TextMeshGenerator* generator = nullptr;
        float width = 0.0f, height = 0.0f;
        Vector2f offset;  // of the anchor and the alignment
    };
    // False when there is no text or no font (and, for drawing, no material), or the font was
    // destroyed while the text was laid out.
    bool LayOut(bool needsMaterial, Layout& layout);
    // The text's origin in pixels for a window or camera of that size.
    Vector2f PixelOrigin(float width, float height);
    Vector2f ScaledSize(Font& font);

    std::string m_Text;
    int16_t m_Alignment = 0;
    int16_t m_Anchor = 0;
    float m_LineSpacing = 1.0f;
    float m_TabSize = 4.0f;
    bool m_PixelCorrect = true;
    bool m_RichText = true;
    Vector2f m_PixelOffset;
    int m_FontSize = 0;
    int m_FontStyle = 0;
    ColorRGBA32 m_Color{255, 255, 255, 255};
    PPtr<Font> m_Font;
    PPtr<Material> m_Material;
};
