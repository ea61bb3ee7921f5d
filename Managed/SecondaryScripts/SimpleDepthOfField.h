// A focal plane at a fixed distance ahead of the camera: the whole frame blurred at low resolution
// and mixed in by depth, with an optional separately blurred foreground.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class SimpleDepthOfField final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(SimpleDepthOfField);
public:
    ScriptRef<OrvexEngine::Shader> dofShader;
    ScriptRef<OrvexEngine::Material> dofMaterial;
    int32_t resolutionDivider;   // held to 1..4 every frame
    int32_t blurIterations;      // held to 1..4 every frame
    bool foregroundBlur;
    int32_t foregroundBlurIterations;
    float blurSpread;
    float focusDistance;
    float focusSmoothness;
    bool showFocus;
    float curveStart;
    float focusDepth01;
    float curveEnd;
    float curveWidth;

    // Pass indices of the shader.
    static constexpr int32_t kForegroundExtractPass = 0;
    static constexpr int32_t kFinalPass = 1;
    static constexpr int32_t kForegroundBlurPass = 3;
    static constexpr int32_t kFocusViewPass = 4;
    static constexpr int32_t kFocusPass = 5;
    static constexpr int32_t kBackgroundBlurPass = 6;
    static constexpr int32_t kForegroundApplyPass = 7;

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
