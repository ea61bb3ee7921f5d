// Fog by distance and height: the camera's far-corner rays go to the fog shader as matrix rows,
// and a full-screen quad marks each corner with its row, so the shader rebuilds world positions
// from the depth texture.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"

namespace OrvexEngine { class Texture; }

namespace SecondaryGame {

// The pass of the fog shader.
enum class HeightFogMode : int32_t { DistanceAndHeight = 0, Distance = 1, Height = 2 };

class HeightFogEffect final : public ScreenEffectBase {
    ORVEX_SCRIPT_CLASS(HeightFogEffect);
public:
    ScriptRef<OrvexEngine::Shader> fogShader;
    ScriptRef<OrvexEngine::Material> fogMaterial;
    HeightFogMode fogMode;
    // Copies of the camera's, refreshed every frame.
    float cameraNear;
    float cameraFar;
    float cameraFov;
    float cameraAspect;
    float startDistance;
    float globalDensity;   // sent × 0.01
    float heightScale;     // sent as its inverse
    float height;
    OrvexEngine::Color fogColor;

    void ctor();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void enableHook();
    virtual void startHook();
    virtual void createMaterials();
    void Main() override {}

    static void frustumQuadBlit(const ScriptRef<OrvexEngine::Texture>& source, const ScriptRef<OrvexEngine::RenderTexture>& dest,
                                const ScriptRef<OrvexEngine::Material>& material, int32_t pass);

private:
    void OnEnable() { enableHook(); }
    void Start() { startHook(); }
};

}  // namespace SecondaryGame
