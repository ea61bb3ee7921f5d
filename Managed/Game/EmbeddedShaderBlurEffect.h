// Replaces the image by a blurred quarter-size copy, widened by repeated four-tap passes; its
// shader is text carried in the program, its one material shared by every instance.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class RenderTexture; }

namespace Game {

class EmbeddedShaderBlurEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmbeddedShaderBlurEffect);
public:
    using RenderTexture = OrvexEngine::RenderTexture;

    int32_t passCount;
    float spreadPerPass;   // texels the tap offset grows by per pass

    static inline ScriptRef<ScriptString> shaderText;
    static inline ScriptRef<OrvexEngine::Material> sharedMaterial;

    void ctor();
    static void EnsureStaticFields();
    ScriptRef<OrvexEngine::Material> get_material();
    void BlurPass(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination, int32_t pass);
    void QuarterDownsample(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);

private:
    void Start();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
