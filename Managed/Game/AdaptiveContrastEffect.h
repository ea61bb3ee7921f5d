// Measures each frame's mean brightness, lets a remembered brightness follow it smoothly, and
// adjusts the image's contrast by the remembered value.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; }

namespace Game {

class AdaptiveContrastEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AdaptiveContrastEffect);
public:
    using Material = OrvexEngine::Material;
    using RenderTexture = OrvexEngine::RenderTexture;
    using Shader = OrvexEngine::Shader;
    using AdaptationTextures = ScriptArrayOf<ScriptRef<RenderTexture>>;

private:
    // The previous and the current remembered value, 1 x 1 each, swapping roles every frame.
    ScriptRef<AdaptationTextures> adaptationTextures;
public:
    ScriptRef<Shader> luminanceShader;
private:
    ScriptRef<Material> luminanceMaterial;
public:
    ScriptRef<Shader> reduceShader;
private:
    ScriptRef<Material> reduceMaterial;
public:
    ScriptRef<Shader> adaptShader;
private:
    ScriptRef<Material> adaptMaterial;
public:
    ScriptRef<Shader> applyShader;
private:
    ScriptRef<Material> applyMaterial;
public:
    float adaptationRate;  // share of the difference followed per frame at 30 frames a second
    float lowerLimit;
    float upperLimit;
private:
    int32_t activeAdaptIndex;

public:
    void ctor();
    ScriptRef<Material> get_luminanceMaterial();
    ScriptRef<Material> get_reduceMaterial();
    ScriptRef<Material> get_adaptMaterial();
    ScriptRef<Material> get_applyMaterial();
    ScriptRef<RenderTexture> AdaptationTexture(int32_t index) { return adaptationTextures->Get(index); }
    int32_t get_activeAdaptIndex() const { return activeAdaptIndex; }

private:
    void Start();
    void OnEnable();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
    void UpdateAdaptation(const ScriptRef<RenderTexture>& measured);
};

}  // namespace Game
