// Remaps the frame's red, green and blue through curves baked into small lookup textures,
// optionally blended by depth towards a second set, and optionally replaces one colour by another.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace OrvexEngine { class AnimationCurve; class Texture2D; }

namespace SecondaryGame {

class CurveColorEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(CurveColorEffect);
public:
    ScriptRef<OrvexEngine::AnimationCurve> redCurve;
    ScriptRef<OrvexEngine::AnimationCurve> greenCurve;
    ScriptRef<OrvexEngine::AnimationCurve> blueCurve;
    ScriptRef<OrvexEngine::AnimationCurve> depthCurve;
    ScriptRef<OrvexEngine::AnimationCurve> depthRedCurve;
    ScriptRef<OrvexEngine::AnimationCurve> depthGreenCurve;
    ScriptRef<OrvexEngine::AnimationCurve> depthBlueCurve;
    ScriptRef<OrvexEngine::Material> curveMaterial;
    ScriptRef<OrvexEngine::Material> depthCurveMaterial;
    ScriptRef<OrvexEngine::Material> selectiveMaterial;
    ScriptRef<OrvexEngine::Texture2D> rgbTexture;        // 256 x 4: rows 0, 1, 2 red, green, blue
    ScriptRef<OrvexEngine::Texture2D> depthRgbTexture;   // the same for the depth curves
    ScriptRef<OrvexEngine::Texture2D> depthMapTexture;   // 256 x 1
    ScriptRef<OrvexEngine::Shader> depthCurveShader;
    ScriptRef<OrvexEngine::Shader> curveShader;
    ScriptRef<OrvexEngine::Shader> selectiveShader;
    bool useDepth;
    bool selective;
    OrvexEngine::Color selectFromColor;
    OrvexEngine::Color selectToColor;
    bool texturesDirty;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    // For callers that changed the curves.
    virtual void refresh();
    virtual void bakeCurves();
    virtual void requestDepth();
    virtual void createMaterials();
    // The textures stay for the next enable: nothing to undo.
    virtual void disableHook() {}
    virtual void startHook();
    void Main() override {}

private:
    void OnEnable() { requestDepth(); }
    void OnDisable() { disableHook(); }
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
