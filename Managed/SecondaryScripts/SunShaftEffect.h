// Light shafts from the sun's place on screen: the bright sky extracted into a small buffer,
// smeared away from the sun in growing steps and blended over the frame.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

// 1: half size; 2: full size; any other: quarter size.
enum class SunShaftResolution : int32_t { Quarter = 0, Half = 1, Full = 2 };
// 0: screen blend; any other: additive.
enum class SunShaftBlendMode : int32_t { Screen = 0, Add = 1 };

class SunShaftEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(SunShaftEffect);
public:
    ScriptRef<OrvexEngine::Transform> sunTransform;
    ScriptRef<OrvexEngine::Shader> shaftsShader;
    ScriptRef<OrvexEngine::Material> shaftsMaterial;
    ScriptRef<OrvexEngine::Shader> clearShader;
    ScriptRef<OrvexEngine::Material> clearMaterial;
    SunShaftResolution resolution;
    SunShaftBlendMode blendMode;
    int32_t radialBlurIterations;
    OrvexEngine::Color sunColor;
    float shaftBlurRadius;
    float shaftIntensity;
    float skyAlphaWeight;
    float maxRadius;
    bool useDepthTexture;

    // Pass indices of the shafts shader.
    static constexpr int32_t kScreenPass = 0;
    static constexpr int32_t kRadialBlurPass = 1;
    static constexpr int32_t kDepthExtractPass = 2;
    static constexpr int32_t kSkyExtractPass = 3;
    static constexpr int32_t kAddPass = 4;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void startHook();
    virtual void createMaterials();
    void Main() override {}

private:
    int32_t clampIterations(int32_t value);
    void requestDepth();
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
