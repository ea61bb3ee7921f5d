// The materials that draw one terrain's splat layers, four per pass, and the one that shows its
// base map; made on demand from the template material the scene terrain gives.
#pragma once
#include "Runtime/Core/Objects/PPtr.h"

class Material;
class Shader;
class TerrainData;

class SplatMaterials {
public:
    static constexpr int kMaxPasses = 32;

    explicit SplatMaterials(PPtr<TerrainData> terrain) : m_Terrain(terrain) {}
    ~SplatMaterials() { Cleanup(); }
    SplatMaterials(const SplatMaterials&) = delete;
    SplatMaterials& operator=(const SplatMaterials&) = delete;

    // Forgets the shaders and the template and destroys every material made.
    void Cleanup();
    void SetupShaders(Material* templateMaterial);
    Material* GetBasemapMaterial(Material* templateMaterial);
    // The pass materials (kMaxPasses slots) with `passCount` of them in use.
    Material** GetSplatMaterials(Material* templateMaterial, int& passCount);
    // Layer `layer`'s texture, tiling and normal map into channel `channel`'s properties, or clears them.
    void SetSplatTextures(Material& material, int channel, int layer, bool withNormalMaps);

private:
    TerrainData* GetTerrainData() const;

    PPtr<TerrainData> m_Terrain;
    Shader* m_BasemapShader = nullptr;
    Shader* m_FirstPassShader = nullptr;
    Shader* m_AddPassShader = nullptr;
    Material* m_PassMaterials[kMaxPasses] = {};
    Material* m_BasemapMaterial = nullptr;
    Material* m_Template = nullptr;
};
