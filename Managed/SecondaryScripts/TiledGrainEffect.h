// Film grain over the frame: a grid of 64-pixel tiles, each a random and about half the time
// mirrored window of a repeating grain texture, mixed into the picture by the shader.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; class Texture; }

namespace SecondaryGame {

class TiledGrainEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TiledGrainEffect);
public:
    ScriptRef<OrvexEngine::Shader> grainShader;
    ScriptRef<OrvexEngine::Texture> grainTexture;
    ScriptRef<OrvexEngine::Material> grainMaterial;
    float intensity;
    float intensityOffset;   // pushed away from zero in the direction of intensity's sign

    void ctor();
    virtual void setUp();
    virtual void findShader();
    virtual void createMaterial();
    virtual bool isSupported();
    virtual bool checkSupport();
    virtual void releaseMaterial();
    virtual void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                               const ScriptRef<OrvexEngine::RenderTexture>& destination);
    static void drawGrainTiles(const ScriptRef<OrvexEngine::RenderTexture>& source, const ScriptRef<OrvexEngine::RenderTexture>& destination,
                               const ScriptRef<OrvexEngine::Material>& material, const ScriptRef<OrvexEngine::Texture>& grain, int32_t pass);
    virtual void Main() {}

private:
    void Start() { setUp(); }
    void OnDisable() { releaseMaterial(); }
};

}  // namespace SecondaryGame
