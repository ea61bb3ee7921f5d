// Edges found in the camera's depth-and-normals texture, drawn over the frame or over a plain
// background.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace SecondaryGame {

class DepthNormalsEdgeEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(DepthNormalsEdgeEffect);
public:
    ScriptRef<OrvexEngine::Shader> edgeShader;
    ScriptRef<OrvexEngine::Material> edgeMaterial;
    int32_t edgeMode;   // 0: pass 0; any other: pass 1
    float depthSensitivity;
    float normalsSensitivity;
    float edgeOnlyAmount;
    OrvexEngine::Color edgeBackground;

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
