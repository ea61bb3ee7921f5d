// Glow around the bright parts of the frame, worked at a quarter of its size; a flash lowers the
// threshold for a moment and switches to a stronger extraction.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; }

namespace SecondaryGame {

class FlashGlowEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FlashGlowEffect);
public:
    ScriptRef<OrvexEngine::Shader> glowShader;
    ScriptRef<OrvexEngine::Material> glowMaterial;
    float threshold;
    OrvexEngine::Color tint;
    float intensity;
    float flash;
    int32_t textureFormat;

    // Pass indices of the glow shader.
    static constexpr int32_t kCompositeSimplePass = 0;
    static constexpr int32_t kExtractPass = 1;
    static constexpr int32_t kBlurAcrossPass = 2;
    static constexpr int32_t kBlurDownPass = 3;
    static constexpr int32_t kCompositePass = 4;
    static constexpr int32_t kFlashExtractPass = 5;

    void ctor();
    virtual void setUp();
    virtual void findShader();
    virtual void createMaterial();
    virtual void triggerFlash();
    virtual bool isSupported();
    virtual bool checkResources();
    virtual void releaseMaterial();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    virtual void Main() {}

private:
    void Start() { setUp(); }
    void OnDisable() { releaseMaterial(); }
};

}  // namespace SecondaryGame
