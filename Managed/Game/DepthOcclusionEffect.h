// Darkens creases and corners by an occlusion estimate from the camera's depth-and-normals
// texture, computed at a reduced size, optionally blurred in two separable steps, then combined
// with the image. One shader of five passes does all of it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; class Texture; }

namespace Game {

class DepthOcclusionEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DepthOcclusionEffect);
public:
    using Material = OrvexEngine::Material;
    using RenderTexture = OrvexEngine::RenderTexture;
    // The occlusion passes of the shader, by quality; 3 blurs and 4 combines.
    enum class SampleQuality : int32_t { Low = 0, Medium = 1, High = 2 };

    ScriptRef<OrvexEngine::Shader> occlusionShader;
    ScriptRef<OrvexEngine::Texture> noiseTexture;
    float sampleRadius;
    SampleQuality sampleQuality;
    float occlusionStrength;
    int32_t blurWidth;          // 0: no blur
    int32_t downsampleFactor;
    float distanceFalloff;
    float minimumDepth;

    void ctor();
    static ScriptRef<Material> CreateMaterial(const ScriptRef<OrvexEngine::Shader>& shader);
    static void DestroyMaterial(const ScriptRef<Material>& material);
    void CreateMaterials();

private:
    ScriptRef<Material> occlusionMaterial;
    bool isSupported;

    void Start();
    void OnEnable();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
