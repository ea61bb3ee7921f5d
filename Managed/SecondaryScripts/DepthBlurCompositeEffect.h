// A full-size pass over the frame with the depth texture, blurred at half size and composited over
// the frame with an intensity.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class DepthBlurCompositeEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(DepthBlurCompositeEffect);
public:
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Shader> depthShader;
    ScriptRef<OrvexEngine::Material> depthMaterial;
    ScriptRef<OrvexEngine::Shader> compositeShader;
    ScriptRef<OrvexEngine::Material> compositeMaterial;
    float intensity;
    int32_t blurIterations;
    float blurSpread;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void enableHook();
    virtual void startHook();
    virtual void createMaterials();
    void Main() override {}

private:
    void OnEnable() { enableHook(); }
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
