// Keeps the image and adds a blurred, tinted quarter-size copy of it on top as a glow.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; }

namespace Game {

// Each stage pairs a public shader, set from outside, with a private material reached through its
// getter. Code in this class should use the getter, not the field, as the field may not hold a
// usable material yet.
class BloomGlowEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BloomGlowEffect);
public:
    using Material = OrvexEngine::Material;
    using RenderTexture = OrvexEngine::RenderTexture;
    using Shader = OrvexEngine::Shader;

    ScriptRef<Shader> glowCompositeShader;
private:
    ScriptRef<Material> glowCompositeMaterial;
public:
    ScriptRef<Shader> glowBlurShader;
private:
    ScriptRef<Material> glowBlurMaterial;
public:
    ScriptRef<Shader> glowDownsampleShader;
private:
    ScriptRef<Material> glowDownsampleMaterial;
public:
    // Up to 1 it sets the glow's opacity; from 1 to 5 it also strengthens the blur, and beyond 5
    // nothing more changes.
    float glowStrength;    // 0 to 10
    // More passes widen the blur, and each costs another draw.
    int32_t glowPassCount; // 0 to 30
    float spreadPerPass;   // 0.5 to 1 texels
    // The alpha is divided by 4 before the shader gets it.
    OrvexEngine::Color tintColor;

    void ctor();
    ScriptRef<Material> get_compositeMaterial();
    ScriptRef<Material> get_blurMaterial();
    ScriptRef<Material> get_downsampleMaterial();
    void BlurPass(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination, int32_t pass);
    void QuarterDownsample(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
    void CompositeGlow(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);

private:
    void Start();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
