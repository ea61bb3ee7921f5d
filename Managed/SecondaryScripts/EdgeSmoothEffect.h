// Smooths the jagged edges of the frame with one of six shader methods chosen by a mode.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class EdgeSmoothEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(EdgeSmoothEffect);
public:
    ScriptRef<OrvexEngine::Shader> directShader;      // mode 4
    ScriptRef<OrvexEngine::Material> directMaterial;
    ScriptRef<OrvexEngine::Shader> twoPassShader;     // mode 5
    ScriptRef<OrvexEngine::Material> twoPassMaterial;
    ScriptRef<OrvexEngine::Shader> tunedShader;       // mode 3
    ScriptRef<OrvexEngine::Material> tunedMaterial;
    ScriptRef<OrvexEngine::Shader> anisoShader;       // mode 1
    ScriptRef<OrvexEngine::Material> anisoMaterial;
    ScriptRef<OrvexEngine::Shader> secondShader;      // mode 2
    ScriptRef<OrvexEngine::Material> secondMaterial;
    ScriptRef<OrvexEngine::Shader> defaultShader;     // mode 0 and below
    ScriptRef<OrvexEngine::Material> defaultMaterial;
    int32_t mode;                                     // 6 and above copy the frame
    bool tunedAlternatePass;
    float tunedParameterA;
    float tunedParameterB;
    bool twoPassAlternate;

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
