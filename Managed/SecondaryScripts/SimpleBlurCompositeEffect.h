// Blurs a quarter-size copy of the frame once across and once down and composites it over the
// frame with an intensity and a threshold.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class SimpleBlurCompositeEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(SimpleBlurCompositeEffect);
public:
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Material> compositeMaterial;
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Shader> compositeShader;
    float intensity;
    float threshold;
    float blurSpread;   // in texels of the quarter-size copy

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void startHook();
    virtual void createMaterials();
    void Main() override {}

private:
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
