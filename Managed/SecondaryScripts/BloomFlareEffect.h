// Bloom with optional lens flares: the bright parts of the frame extracted and blurred at a
// quarter of its size, mirrored ghosts and horizontal streaks added, and the result composited
// over the frame.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class BloomFlareEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(BloomFlareEffect);
public:
    ScriptRef<OrvexEngine::Shader> ghostShader;
    ScriptRef<OrvexEngine::Material> ghostMaterial;
    ScriptRef<OrvexEngine::Shader> vignetteShader;
    ScriptRef<OrvexEngine::Material> vignetteMaterial;
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Shader> addShader;
    ScriptRef<OrvexEngine::Material> addMaterial;
    ScriptRef<OrvexEngine::Shader> compositeShader;
    ScriptRef<OrvexEngine::Material> compositeMaterial;
    ScriptRef<OrvexEngine::Shader> stretchShader;
    ScriptRef<OrvexEngine::Material> stretchMaterial;
    ScriptRef<OrvexEngine::Shader> brightPassShader;
    ScriptRef<OrvexEngine::Material> brightPassMaterial;
    int32_t compositePass;
    float blurSpread;
    float bloomBrightParameter;
    float intensity;
    float threshold;
    int32_t blurIterations;   // never below 1 after a frame
    bool lensFlares;
    int32_t stretchBlurIterations;
    int32_t flareMode;        // 0 ghosts, 1 streaks, any other both
    float stretchWidth;
    float flareIntensity;
    float flareThreshold;
    OrvexEngine::Color flareColorA;   // ghost 1 and the streaks
    OrvexEngine::Color flareColorB;
    OrvexEngine::Color flareColorC;
    OrvexEngine::Color flareColorD;

    // Pass indices of the composite and stretch shaders.
    static constexpr int32_t kDownsamplePass = 2;
    static constexpr int32_t kStretchPass = 1;
    static constexpr int32_t kStretchThresholdPass = 2;
    static constexpr int32_t kStretchTintPass = 3;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void createMaterials();
    virtual void startHook();
    void Main() override {}

private:
    void brightPass(float cut, float parameter, const ScriptRef<OrvexEngine::RenderTexture>& from,
                    const ScriptRef<OrvexEngine::RenderTexture>& to);
    void vignette(float amount, const ScriptRef<OrvexEngine::RenderTexture>& from, const ScriptRef<OrvexEngine::RenderTexture>& to);
    void addInto(float strength, const ScriptRef<OrvexEngine::RenderTexture>& from, const ScriptRef<OrvexEngine::RenderTexture>& to);
    void drawGhosts(const ScriptRef<OrvexEngine::RenderTexture>& from, const ScriptRef<OrvexEngine::RenderTexture>& to);
    void drawStreaks(const ScriptRef<OrvexEngine::RenderTexture>& quarter, const ScriptRef<OrvexEngine::RenderTexture>& quarter2,
                     const ScriptRef<OrvexEngine::RenderTexture>& quarter3, float aspect);
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
