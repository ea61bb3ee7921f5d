// A half-size prepass, a quarter-size blur run twice each way, a composite at full size and a
// final mixing pass.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class QuarterBlurCompositeEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(QuarterBlurCompositeEffect);
public:
    ScriptRef<OrvexEngine::Shader> compositeShader;
    ScriptRef<OrvexEngine::Material> compositeMaterial;
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Shader> prepassShader;
    ScriptRef<OrvexEngine::Material> prepassMaterial;
    float compositeIntensity;
    float finalMix;
    float compositeThreshold;
    float blurSpread;

    // Pass indices of the prepass shader.
    static constexpr int32_t kPrepassPass = 0;
    static constexpr int32_t kFinalPass = 1;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void createMaterials();
    virtual void startHook();
    void Main() override {}

private:
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
