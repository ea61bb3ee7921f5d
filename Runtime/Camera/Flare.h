// A lens flare asset: a texture of image cells laid out in one of several ways, and the elements
// drawn along the line from a light to the centre of the view.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"

class Texture;

struct FlareElement {
    uint32_t m_ImageIndex = 0;
    // 0 at the light, 1 at the centre of the view.
    float m_Position = 0.0f;
    float m_Size = 10.0f;
    ColorRGBAf m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_UseLightColor = true;
    bool m_Rotate = false;
    bool m_Zoom = false;
    bool m_Fade = true;

    static const char* GetTypeString() { return "FlareElement"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// An image cell's texture rectangle (s0, t0)-(s1, t1) before the vertical flip.
struct FlareCell {
    float s0, t0, s1, t1;
};

class Flare : public NamedObject {
public:
    explicit Flare(MemoryLabel label) : NamedObject(label) {}

    int GetClassID() const override { return kClassFlare; }
    void Reset() override;

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    int GetTextureLayout() const { return m_TextureLayout; }
    void SetTextureLayout(int layout) { m_TextureLayout = layout; }
    bool GetUseFog() const { return m_UseFog; }
    void SetUseFog(bool useFog) { m_UseFog = useFog; }
    const std::vector<FlareElement>& GetElements() const { return m_Elements; }
    void SetElements(const std::vector<FlareElement>& elements) { m_Elements = elements; }
    // Half a texel of the texture, worked out on first use; (0, 0) without a texture.
    const Vector2f& GetHalfTexelSize();

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Flare)

private:
    PPtr<Texture> m_FlareTexture;
    int m_TextureLayout = 0;
    std::vector<FlareElement> m_Elements;
    bool m_UseFog = true;
    Vector2f m_HalfTexelSize{-1.0f, -1.0f};
};

// The cell of image `index` in texture layout `layout`, each edge inset by the half texel.
FlareCell ComputeFlareCell(int layout, uint32_t index, const Vector2f& halfTexel);
