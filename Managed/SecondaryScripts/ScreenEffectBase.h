// The base of the camera image effects: the device check, a material per shader (switching the
// effect off when it cannot have one) and the one-pixel frame along a target's edges.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; }

namespace SecondaryGame {

class ScreenEffectBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScreenEffectBase);
public:
    virtual void Main() {}
    virtual void drawFrame(const ScriptRef<OrvexEngine::RenderTexture>& dest, const ScriptRef<OrvexEngine::Material>& material);
    virtual void disableEffect();
    // Logs a notice naming the shader; always false.
    virtual bool reportShader(const ScriptRef<OrvexEngine::Shader>& shader);
    // On false the effect is already off.
    virtual bool verifySupport(bool needsDepth);
    virtual bool verifySupport();
    virtual ScriptRef<OrvexEngine::Material> ensureMaterialQuietly(const ScriptRef<OrvexEngine::Shader>& shader,
                                                                   const ScriptRef<OrvexEngine::Material>& material);
    virtual ScriptRef<OrvexEngine::Material> ensureMaterial(const ScriptRef<OrvexEngine::Shader>& shader,
                                                            const ScriptRef<OrvexEngine::Material>& material);

private:
    ScriptRef<OrvexEngine::Material> materialFor(const ScriptRef<OrvexEngine::Shader>& shader,
                                                 const ScriptRef<OrvexEngine::Material>& material, bool loud);
    ScriptRef<ScriptString> shaderNotice(const ScriptRef<OrvexEngine::Shader>& shader, const char* closing);
};

}  // namespace SecondaryGame
