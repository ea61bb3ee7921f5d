#include "Runtime/IMGUI/GUIStyleMaterials.h"

#include <limits>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHiddenDontSave = 13;

PPtr<Material> s_ClipMaterial;
PPtr<Material> s_TextMaterial;

const Quillet::FastPropertyName& ClipTextureName() {
    static const Quillet::FastPropertyName name("_GUIClipTexture");
    return name;
}

// The shaders declare the clip texture as a property: the materials carry it too.
void CarryClipTexture(Material& material) {
    if (Texture2D* clip = GetGUIClipTexture()) material.SetTexture(ClipTextureName().index, clip);
}

}}  // namespace ::ORVEX_FILE_ID

Material* GetStyleClipMaterial() {
    using namespace ORVEX_FILE_ID;
    Material* material = GetGUIClipMaterial();
    if (material != nullptr && s_ClipMaterial != PPtr<Material>(material)) {
        CarryClipTexture(*material);
        s_ClipMaterial = material;
    }
    return material;
}

Material* GetGUITextMaterial() {
    using namespace ORVEX_FILE_ID;
    if (Material* material = s_TextMaterial) return material;
    if (!IsGfxDevice()) return nullptr;
    auto* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, "Internal-GUITextureClipText.shader"));
    if (shader == nullptr) return nullptr;
    Material* material = Material::CreateMaterial(*shader, kHiddenDontSave);
    s_TextMaterial = material;
    CarryClipTexture(*material);
    return material;
}

void SetClipTextureRect(const Rectf& rect) {
    if (!IsGfxDevice()) return;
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
