/*
 * Supplies the two materials that style drawing clips with, and the matrix that places the clip
 * texture over the visible rectangle. Both getters pass their material through CarryClipTexture,
 * which binds the current GUI clip texture and remembers the pair in a file-level CarriedClip.
 * SetClipTextureRect works separately from the materials: it writes a builtin device parameter, so
 * it has to run before the draws it is meant to clip.
 */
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

// A material and the clip texture it was last given.
struct CarriedClip {
    PPtr<Material> material;
    PPtr<Texture2D> clip;
};

CarriedClip s_ClipMaterial;
CarriedClip s_TextMaterial;

const Quillet::FastPropertyName& ClipTextureName() {
    static const Quillet::FastPropertyName name("_GUIClipTexture");
    return name;
}

// The shaders declare the clip texture as a property: the materials carry it too. A script may
// destroy the clip texture; the one made in its place is carried from then on.
Material* CarryClipTexture(CarriedClip& carried, Material* material) {
    // The texture is bound again when either half of the pair has changed. A null clip texture is
    // recorded too, so the next real one differs from it and gets bound.
    if (material == nullptr) return nullptr;
    Texture2D* clip = GetGUIClipTexture();
    if (carried.material != PPtr<Material>(material) || carried.clip != PPtr<Texture2D>(clip)) {
        if (clip != nullptr) material->SetTexture(ClipTextureName().index, clip);
        carried = {PPtr<Material>(material), PPtr<Texture2D>(clip)};
    }
    return material;
}

}}  // namespace ::ORVEX_FILE_ID

Material* GetStyleClipMaterial() {
    using namespace ORVEX_FILE_ID;
    return CarryClipTexture(s_ClipMaterial, GetGUIClipMaterial());
}

Material* GetGUITextMaterial() {
    using namespace ORVEX_FILE_ID;
    // The pointer reads as null before the first call and after the material was destroyed; both
    // cases build it again from the shader. An early null return stores nothing, so a later call
    // tries afresh.
    Material* material = s_TextMaterial.material;
    if (material == nullptr) {
        if (!IsGfxDevice()) return nullptr;
        auto* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, "Internal-GUITextureClipText.shader"));
        if (shader == nullptr) return nullptr;
        material = Material::CreateMaterial(*shader, kHiddenDontSave);
    }
    return CarryClipTexture(s_TextMaterial, material);
}

// Maps the rectangle onto 0.0625 to 0.9375 of the clip texture on both axes. With x 100 and width
// 200 the scale is 0.004375 and the offset -0.375, so x 100 lands on 0.0625 and x 300 on 0.9375.
void SetClipTextureRect(const Rectf& rect) {
    if (!IsGfxDevice()) return;
    constexpr float kInner = 0.875f, kBorder = 0.0625f;
    const float infinity = std::numeric_limits<float>::infinity();
    Matrix4x4f m;
    // An extent of 0 or less takes infinity in place of the quotient, which avoids the division by
    // zero and a mirrored mapping.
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
