// A component that turns its text into a mesh drawn by the mesh renderer of its game object: the
// cached layout, scaled, flipped to y up and placed by the anchor.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/PPtr.h"

class Font;
class Mesh;

class TextMesh : public Component {
public:
    explicit TextMesh(MemoryLabel label) : Component(label) {}
    ~TextMesh() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassTextMesh; }

    // m_Font while it names a live font, else the builtin default font.
    Font* GetFont() const;
    // The component's own mesh, made on first use.
    Mesh* GetMesh();
    void ApplyToMesh();
    // Stores a different text and lays it out; an equal text changes nothing.
    void SetText(const std::string& text);
    void AssignMeshToRenderer();

    const std::string& GetText() const { return m_Text; }
    void SetFont(PPtr<Font> font) { m_Font = font; }
    void SetOffsetZ(float offset) { m_OffsetZ = offset; }
    void SetAlignment(int alignment) { m_Alignment = int16_t(alignment); }
    void SetAnchor(int anchor) { m_Anchor = int16_t(anchor); }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    void SetTabSize(float size) { m_TabSize = size; }
    void SetFontSize(int size) { m_FontSize = size; }
    void SetFontStyle(int style) { m_FontStyle = style; }
    void SetColor(ColorRGBA32 color) { m_Color = color; }
    void SetRichText(bool richText) { m_RichText = richText; }

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(TextMesh)

private:
    void ValidateLoadedValues();

    std::string m_Text;
    PPtr<Font> m_Font;
    float m_OffsetZ = 0.0f;
    int16_t m_Alignment = 0;
    int16_t m_Anchor = 0;
    float m_CharacterSize = 1.0f;
    float m_LineSpacing = 1.0f;
    float m_TabSize = 4.0f;
    int m_FontSize = 0;
    int m_FontStyle = 0;
    ColorRGBA32 m_Color{255, 255, 255, 255};
    bool m_RichText = true;
    int m_MeshID = 0;
};

// Every text mesh lays itself out again (after a font texture rebuild).
void RefreshAllTextMeshes();
