/*
 * Builds the shared GUI drawing resources on demand and caches them in file-level slots. Both
 * materials go through MakeMaterial, which first makes sure the clip texture exists, because that
 * texture reaches shaders as a global property and not through the material.
 */
#include "Runtime/IMGUI/GUIResources.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClipTextureSize = 16;
constexpr int kFormatAlpha8 = 1;
constexpr int kHideAndDontSave = 13;
constexpr int kFilterPoint = 0;
constexpr int kWrapClamp = 1;
constexpr int kBuiltinSkinCount = 3;

PPtr<Texture2D> s_ClipTexture;
PPtr<Material> s_BlitMaterial;
PPtr<Material> s_ClipMaterial;
int s_BuiltinSkins[kBuiltinSkinCount] = {0, 0, 0};

// Opaque inside, transparent along the outermost texels.
float ClipPixel(int x, int y, int width, int height) {
    // At 16 x 16, x = 0 and x = 15 give 0 and x = 1 to 14 give 1 on any inner row, leaving a 14 x
    // 14 opaque core.
    return x == 0 || y == 0 || x == width - 1 || y == height - 1 ? 0.0f : 1.0f;
}

// Returns null when the shader is not found and leaves the slot empty, so the next call tries
// again.
Material* MakeMaterial(PPtr<Material>& slot, const char* shaderName) {
    GetGUIClipTexture();
    if (Material* material = slot) return material;
    auto* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, shaderName));
    if (shader == nullptr) return nullptr;
    Material* material = Material::CreateMaterial(*shader, kHideAndDontSave);
    slot = PPtr<Material>(material);
    return material;
}

}}  // namespace ::ORVEX_FILE_ID

Texture2D* GetGUIClipTexture() {
    using namespace ORVEX_FILE_ID;
    if (Texture2D* existing = s_ClipTexture) return existing;
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->InitTexture(kClipTextureSize, kClipTextureSize, kFormatAlpha8, 0);
    texture->SetHideFlags(kHideAndDontSave);
    for (int y = 0; y < kClipTextureSize; ++y)
        for (int x = 0; x < kClipTextureSize; ++x) {
            const float alpha = ClipPixel(x, y, kClipTextureSize, kClipTextureSize);
            texture->SetPixel(0, x, y, ColorRGBAf{alpha, alpha, alpha, alpha});
        }
    texture->Apply(false, false);
    // Point filtering keeps the border from blending into the opaque core. Clamping makes any
    // coordinate outside the texture read the transparent border, which is what hides everything
    // beyond the clip rectangle; with repeat, the opaque core would show again there.
    texture->SetFilterMode(kFilterPoint);
    texture->SetWrapMode(kWrapClamp);
    s_ClipTexture = PPtr<Texture2D>(texture);
    if (Quillet::g_GlobalProperties != nullptr) {
        // Static, so each name is turned into its index once, the first time a property sheet is
        // there.
        static const Quillet::FastPropertyName clipTexture("_GUIClipTexture");
        static const Quillet::FastPropertyName clipMatrix("_GUIClipTextureMatrix");
        Quillet::PropertySheet::TextureEntry& entry = Quillet::g_GlobalProperties->SetTexture(clipTexture.index, texture);
        if (entry.texEnv != nullptr) entry.texEnv->SetMatrixProperty(clipMatrix.index);
    }
    return texture;
}

Material* GetGUIBlitMaterial() { return ORVEX_FILE_ID::MakeMaterial(ORVEX_FILE_ID::s_BlitMaterial, "Internal-GUITextureBlit.shader"); }
Material* GetGUIClipMaterial() { return ORVEX_FILE_ID::MakeMaterial(ORVEX_FILE_ID::s_ClipMaterial, "Internal-GUITextureClip.shader"); }

MonoBehaviour* GetBuiltinSkin(int index) {
    using namespace ORVEX_FILE_ID;
    // The skin is kept as an instance ID and resolved on every call, so no stale pointer is held.
    // While loading fails the ID stays 0 and each call retries.
    if (s_BuiltinSkins[0] == 0) {
        Object* skin = GetBuiltinResourceManager().GetResource(kClassMonoBehaviour, "GameSkin/GameSkin.guiskin");
        if (skin != nullptr) s_BuiltinSkins[0] = skin->GetInstanceID();
    }
    // The range tests come first, so an index outside the array never reaches the lookup.
    if (index < 0 || index >= kBuiltinSkinCount || s_BuiltinSkins[index] == 0) return nullptr;
    return dynamic_cast<MonoBehaviour*>(PPtr<Object>(s_BuiltinSkins[index]).operator Object*());
}
