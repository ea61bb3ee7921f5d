// Blurs the frame in two layers set against a reference object's height: what lies above it, then
// what lies below it by depth. World heights come from the camera's corner rays and the depth
// texture through a full-screen quad that tells each corner its ray.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Matrix4x4.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; class Texture; }

namespace SecondaryGame {

// 2 or less: full-size work textures; 3: half; 4 or more: a third.
enum class HeightBlurResolution : int32_t { Full = 2, Half = 3, Third = 4 };
enum class HeightBlurOption : int32_t { Off = 0, On = 1 };

class HeightLayeredBlurEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HeightLayeredBlurEffect);
public:
    using Target = ScriptRef<OrvexEngine::RenderTexture>;

    ScriptRef<OrvexEngine::Component> reference;   // none: the camera stands in
    ScriptRef<OrvexEngine::Shader> blurShader;
    ScriptRef<OrvexEngine::Material> blurMaterial;
    ScriptRef<OrvexEngine::Shader> compositeShader;
    ScriptRef<OrvexEngine::Material> compositeMaterial;
    HeightBlurResolution resolution;
    float blurSpread;
    float intensity;
    float heightScaleDivisor;
    bool alternateComposite;
    float sourceAspect;
    float texelUnit;
    float nearClip;
    float farClip;
    float fieldOfView;
    float cameraAspect;

    // Pass indices of the composite shader.
    static constexpr int32_t kMixPass = 0;
    static constexpr int32_t kAlternateFinalPass = 1;
    static constexpr int32_t kAlternateMixPass = 2;
    static constexpr int32_t kAboveReferencePass = 3;
    static constexpr int32_t kFinalPass = 4;
    static constexpr int32_t kBelowReferencePass = 5;
    static constexpr int32_t kCopyPass = 6;
    // The blur shader's combining pass.
    static constexpr int32_t kCombinePass = 2;

    void ctor();
    virtual void setUp();
    virtual void findShaders();
    virtual void createMaterials();
    virtual bool isSupported();
    virtual bool checkSupport();
    virtual void releaseMaterials();
    virtual void OnRenderImage(const Target& source, const Target& destination);
    virtual void blurInto(const Target& source, const Target& destination, int32_t iterations, int32_t pass, float spread);
    virtual void frustumBlit(const ScriptRef<OrvexEngine::Texture>& source, const Target& destination,
                             const ScriptRef<OrvexEngine::Material>& material, int32_t pass);
    virtual void Main() {}

private:
    void setOffsets(float x, float y);
    void blurLayer(const Target& b, const Target& a, const Target& c, int32_t pass);
    void Start() { setUp(); }
    void OnDisable() { releaseMaterials(); }
};

}  // namespace SecondaryGame
