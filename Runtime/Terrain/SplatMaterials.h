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
    // The template is held by ID: the lookup may log, and a script told of it may destroy the template.
    void SetupShaders(PPtr<Material> requested);
    Material* GetBasemapMaterial(PPtr<Material> requested);
    // The pass materials (kMaxPasses slots) with `passCount` of them in use.
    Material** GetSplatMaterials(PPtr<Material> requested, int& passCount);
    // Layer `layer`'s texture, tiling and normal map into channel `channel`'s properties, or clears them.
    void SetSplatTextures(Material& material, int channel, int layer, bool withNormalMaps);

private:
    TerrainData* GetTerrainData() const;

    // Held by ID: the object model may destroy any of them before this set goes.
    PPtr<TerrainData> m_Terrain;
    PPtr<Shader> m_BasemapShader;
    PPtr<Shader> m_FirstPassShader;
    PPtr<Shader> m_AddPassShader;
    PPtr<Material> m_PassMaterials[kMaxPasses];
    PPtr<Material> m_BasemapMaterial;
    PPtr<Material> m_Template;
    // The pass materials resolved for the last request.
    Material* m_Resolved[kMaxPasses] = {};
};
