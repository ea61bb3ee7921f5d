// The widget that draws a whole texture, or a rectangle of it, as one quad without an atlas.
// Without a material it makes and owns one for the texture.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/UIToolkit/UIWidget.h"

namespace OrvexEngine { class Shader; }

namespace UIToolkit {

class UITexture final : public UIWidget {
    ORVEX_SCRIPT_CLASS(UITexture);
public:
    OrvexEngine::Rect get_uvRect() const { return mRect; }
    void set_uvRect(OrvexEngine::Rect value);
    // The material's shader, else the default UI texture shader; found once.
    ScriptRef<OrvexEngine::Shader> get_shader();
    void set_shader(const ScriptRef<OrvexEngine::Shader>& value);
    bool get_hasDynamicMaterial();
    bool get_premultipliedAlpha();

    void OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                const ScriptRef<UIList<Color32>>& cols) override;
    bool get_keepMaterial() override { return true; }
    void MakePixelPerfect() override;
    void set_mainTexture(const ScriptRef<OrvexEngine::Texture>& value) override;
    ScriptRef<OrvexEngine::Texture> get_mainTexture() override;
    void set_material(const ScriptRef<OrvexEngine::Material>& value) override;
    // Makes the owned material on first need, when a texture is known.
    ScriptRef<OrvexEngine::Material> get_material() override;

private:
    ScriptRef<OrvexEngine::Shader> mShader;
    ScriptRef<OrvexEngine::Texture> mTexture;
    OrvexEngine::Rect mRect;
    ScriptRef<OrvexEngine::Material> mDynamicMat;
    // Keeps the material getter from making a second material while it makes the first.
    bool mCreatingMat;
    // -1 not yet known, 0 straight alpha, 1 premultiplied.
    int32_t mPMA;

    void ctor();
    void OnDestroy();
    ScriptRef<OrvexEngine::Material> MakeDynamicMaterial(const ScriptRef<OrvexEngine::Shader>& shader);
};

}  // namespace UIToolkit
