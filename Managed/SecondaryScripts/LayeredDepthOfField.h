// Depth of field on a background layer and, when asked, a foreground layer: a blur amount per
// texel from the depth texture, medium and low-resolution blurred copies mixed in by it, and
// bokeh sprites for bright out-of-focus highlights.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace OrvexEngine { class Texture2D; class Transform; }

namespace SecondaryGame {

// Above 1 the foreground layer runs too.
enum class FocusLayerMode : int32_t { Background = 1, BackgroundAndForeground = 2 };
// Picks the work targets' dividers.
enum class FocusResolution : int32_t { High = 2, Medium = 3, Low = 4 };
// How many blur passes the low-resolution blur runs.
enum class FocusBlurAmount : int32_t { Low = 1, Medium = 2, High = 4 };
// Bit 1: bokeh on the background; bit 2: on the foreground.
enum class BokehLayers : int32_t { Background = 1, Foreground = 2, Both = 3 };

class LayeredDepthOfField final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(LayeredDepthOfField);
public:
    using Target = ScriptRef<OrvexEngine::RenderTexture>;

    FocusLayerMode layerMode;
    FocusResolution workResolution;
    bool simpleFocusMode;
    float focusDistance;
    float focusSmoothness;
    float manualFocusDistance;
    float manualNearCurve;
    float manualFarCurve;
    ScriptRef<OrvexEngine::Transform> focusTarget;
    float focusRange;
    FocusBlurAmount blurAmount;
    float blurSpread;
    float foregroundSpreadBias;
    bool showFocus;
    bool bokehEnabled;
    bool bokehSupported;
    BokehLayers bokehLayers;
    ScriptRef<OrvexEngine::Texture2D> bokehShape;
    float bokehSize;
    float bokehStrength;
    float bokehContrastThreshold;
    float bokehLuminanceThreshold;
    int32_t bokehDivider;
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Shader> focusShader;
    ScriptRef<OrvexEngine::Shader> bokehShader;
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Material> focusMaterial;
    ScriptRef<OrvexEngine::Material> bokehMaterial;
    float nearCurve;
    float farCurve;
    float focusDepth01;
    float aspectRatio;
    float texelUnit;
    Target foregroundTarget;
    Target mediumTarget;
    Target defocusTarget;
    Target lowTarget;
    Target bokehSpriteTarget;
    Target bokehInfoTarget;

    static inline int32_t downsamplePass = 6;
    static inline float bokehBlurBoost = 2.0f;

    // Pass indices of the focus shader besides the downsample.
    static constexpr int32_t kBackgroundPass = 0;
    static constexpr int32_t kForegroundViewPass = 1;
    static constexpr int32_t kBackgroundViewPass = 2;
    static constexpr int32_t kBlurAmountPass = 3;
    static constexpr int32_t kForegroundPass = 4;
    static constexpr int32_t kForegroundAmountPass = 5;
    static constexpr int32_t kBokehCompositePass = 8;
    static constexpr int32_t kBokehLowPass = 10;
    static constexpr int32_t kBokehInfoPass = 11;
    // Pass indices of the blur shader.
    static constexpr int32_t kBackgroundBlurPass = 0;
    static constexpr int32_t kForegroundLowBlurPass = 1;
    static constexpr int32_t kForegroundBlurPass = 2;
    static constexpr int32_t kCombinePass = 3;
    static constexpr int32_t kMediumBlurPass = 4;

    void ctor();
    virtual void allocateTargets(bool withForeground, const Target& source, int32_t divider, int32_t lowDivider);
    virtual void releaseTargets();
    virtual void addBokeh(const Target& bokehInfo, const Target& spriteTarget, const Target& finalTarget);
    virtual void downsample(const Target& from, const Target& to);
    virtual void blurFourWay(const Target& from, const Target& to, int32_t pass, float spread, const Target& temp);
    virtual void blurForeground(const Target& from, const Target& to, int32_t amount, int32_t pass, float spread);
    virtual void blur(const Target& from, const Target& to, int32_t amount, int32_t pass, float spread);
    virtual void OnRenderImage(const Target& source, const Target& destination);
    virtual int32_t lowDivider(int32_t divider);
    virtual int32_t targetDivider();
    virtual float focusDepthAt(float worldDistance);
    virtual void enableHook();
    virtual void disableHook();
    virtual void startHook();
    virtual void createMaterials();
    void Main() override {}

private:
    void setOffsets(float x, float y);
    void bokehInfoAndLow(float contrast, float luminance, float lowered);
    bool bokehOn(BokehLayers layer) const;
    void OnEnable() { enableHook(); }
    void OnDisable() { disableHook(); }
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
