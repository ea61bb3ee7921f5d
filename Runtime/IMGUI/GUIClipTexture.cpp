/*
 * Builds the small mask texture and the two materials that clip GUI drawing in the shader, and
 * sets the matrix that places the mask over the visible rectangle. Texture and materials are made
 * on first request and kept in static slots; making a material also requests the texture.
 * SetClipTextureRect is called anew whenever the visible rectangle changes during a repaint.
 */
#include "Runtime/IMGUI/GUIClipTexture.h"

#include <limits>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClipTextureSize = 16;
constexpr int kHiddenDontSave = 13;
constexpr int kAwakeCreatedFromCode = 4;

// The slots are resolved at each request, and one that yields null is filled again.
PPtr<Texture2D> s_ClipTexture;
PPtr<Material> s_ClipMaterial;
PPtr<Material> s_TextMaterial;

Texture2D* CreateClipTexture() {
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(kAwakeCreatedFromCode);
    texture->SetHideFlags(kHiddenDontSave);
    texture->InitTexture(kClipTextureSize, kClipTextureSize, kTexFormatAlpha8, 0, 1, 0);
    uint8_t* pixels = texture->GetRawImageData();
    for (int y = 0; y < kClipTextureSize; ++y)
        for (int x = 0; x < kClipTextureSize; ++x) {
            // Of the 16 texels in a row, 0 and 15 are transparent and 1 to 14 opaque; rows 0 and
            // 15 are transparent throughout.
            const bool border = x == 0 || y == 0 || x == kClipTextureSize - 1 || y == kClipTextureSize - 1;
            *pixels++ = border ? 0 : 255;
        }
    texture->UpdateImageDataDontTouchMipmaps();
    // Nearest filtering keeps the clip edge hard instead of fading it across a texel. Clamping
    // makes coordinates beyond the texture read the transparent border; with repeat, the opaque
    // middle would show up again outside the rectangle.
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->ApplySettings();
    return texture;
}

const Quillet::FastPropertyName& ClipTextureName() {
    static const Quillet::FastPropertyName name("_GUIClipTexture");
    return name;
}

// The shaders declare the clip texture as a property: the materials carry it too.
Material* MaterialOf(PPtr<Material>& slot, const char* shaderName) {
    Material* material = slot;
    if (material != nullptr) return material;
    auto* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, shaderName));
    // The slot stays empty on failure, so the next request looks for the shader again.
    if (shader == nullptr) return nullptr;
    material = Material::CreateMaterial(*shader, kHiddenDontSave);
    slot = material;
    if (Texture2D* clip = GetGUIClipTexture()) material->SetTexture(ClipTextureName().index, clip);
    return material;
}

}}  // namespace ::ORVEX_FILE_ID

Texture2D* GetGUIClipTexture() {
    using namespace ORVEX_FILE_ID;
    Texture2D* texture = s_ClipTexture;
    // Null without a device is not remembered, so the texture can still be made once a device
    // exists.
    if (texture != nullptr || !IsGfxDevice()) return texture;
    texture = CreateClipTexture();
    s_ClipTexture = texture;
    Quillet::g_GlobalProperties->SetTexture(ClipTextureName().index, texture);
    return texture;
}

Material* GetGUIClipMaterial() { return ORVEX_FILE_ID::MaterialOf(ORVEX_FILE_ID::s_ClipMaterial, "Internal-GUITextureClip.shader"); }

Material* GetGUITextMaterial() {
    return ORVEX_FILE_ID::MaterialOf(ORVEX_FILE_ID::s_TextMaterial, "Internal-GUITextureClipText.shader");
}

void SetClipTextureRect(const Rectf& rect) {
    if (!IsGfxDevice()) return;
    // The 14 opaque texels are 14/16 = 0.875 of the texture and the border is 1/16 = 0.0625. For x
    // 10 and width 140 the scale is 0.00625 and the offset 0, so 10 maps to 0.0625 and 150 to
    // 0.9375, the two edges of the opaque part.
    constexpr float kInner = 0.875f, kBorder = 0.0625f;
    const float infinity = std::numeric_limits<float>::infinity();
    Matrix4x4f m;
    m.Get(0, 0) = rect.width > 0.0f ? kInner / rect.width : infinity;
    m.Get(1, 1) = rect.height > 0.0f ? kInner / rect.height : infinity;
    m.Get(0, 3) = kBorder - rect.x * m.Get(0, 0);
    m.Get(1, 3) = kBorder - rect.y * m.Get(1, 1);
    m.Get(2, 2) = 0.0f;
    m.Get(2, 3) = 1.0f;
    m.Get(3, 3) = 1.0f;
    int index = -1;
    if (FindBuiltinMatrixParam("_GUIClipTextureMatrix", index)) GetGfxDevice().GetBuiltinParamValues().SetMatrixParam(index, m);
}
