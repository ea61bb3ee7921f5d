// Film noise over the image: a tiled grain at a random offset every frame and tiled scratches
// that jump to a new place at a limited rate, each at a random strength.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; class Texture; }

namespace Game {

class FilmGrainEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FilmGrainEffect);
public:
    using Material = OrvexEngine::Material;
    using RenderTexture = OrvexEngine::RenderTexture;

    ScriptRef<OrvexEngine::Texture> grainPattern;
    ScriptRef<OrvexEngine::Texture> scratchPattern;
    ScriptRef<OrvexEngine::Shader> basicNoiseShader;
    ScriptRef<OrvexEngine::Shader> colorNoiseShader;
    bool grayscale;
    float grainMinimum;
    float grainMaximum;
    float grainScale;      // screen pixels per grain-texture pixel
    float scratchMinimum;
    float scratchMaximum;
    float scratchRate;     // moves per second, on average
    float scratchWobble;

    void ctor();
    ScriptRef<Material> get_material();
    void SanitizeParameters();

private:
    ScriptRef<Material> basicNoiseMaterial;
    ScriptRef<Material> colorNoiseMaterial;
    bool colorFallback;
    float scratchTimeRemaining;
    float scratchOffsetX;
    float scratchOffsetY;

    void Start();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
