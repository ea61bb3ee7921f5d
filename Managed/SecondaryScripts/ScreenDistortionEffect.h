// A one-pass wobble of the frame whose strength is evened out for the frame's aspect ratio.
#pragma once
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class ScreenDistortionEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(ScreenDistortionEffect);
public:
    ScriptRef<OrvexEngine::Shader> distortShader;
    ScriptRef<OrvexEngine::Material> distortMaterial;
    float strengthX;
    float strengthY;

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
