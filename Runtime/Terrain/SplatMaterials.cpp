/*
 * Builds the materials that draw a terrain's layers, four to a pass, and the one that shows its
 * base map. Both getters start with the shader lookup, which destroys every material when the
 * template has changed; they then make what is missing and set its textures. Shaders, materials
 * and template are resolved from their IDs at each use, so a material destroyed elsewhere reads as
 * null and is made again. The array of pass materials belongs to this set and is refilled by each
 * request, so callers should not keep it.
 */
#include "Runtime/Terrain/SplatMaterials.h"

#include <algorithm>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainObjects.h"

namespace { namespace ORVEX_FILE_ID {

struct SplatProperties {
    Quillet::FastPropertyName mainTex{"_MainTex"};
    Quillet::FastPropertyName control{"_Control"};
    Quillet::FastPropertyName splat[4] = {Quillet::FastPropertyName("_Splat0"), Quillet::FastPropertyName("_Splat1"),
                                          Quillet::FastPropertyName("_Splat2"), Quillet::FastPropertyName("_Splat3")};
    Quillet::FastPropertyName normal[4] = {Quillet::FastPropertyName("_Normal0"), Quillet::FastPropertyName("_Normal1"),
                                           Quillet::FastPropertyName("_Normal2"), Quillet::FastPropertyName("_Normal3")};
};

// Built on first use, so no property name is looked up during static initialisation, and then
// shared by every terrain.
const SplatProperties& Properties() {
    static const SplatProperties properties;
    return properties;
}

// The copy overwrites the material's properties, so the terrain's own textures have to be set
// after it.
void CopyTemplate(Material& material, Material* templateMaterial) {
    if (templateMaterial == nullptr) return;
    material.CopyPropertiesFromMaterial(*templateMaterial);
    material.SetShaderKeywords(templateMaterial->GetShaderKeywords());
}

}}  // namespace ::ORVEX_FILE_ID

TerrainData* SplatMaterials::GetTerrainData() const { return m_Terrain.Get(); }

void SplatMaterials::Cleanup() {
    // Shaders are only forgotten, since they were found and not made here; the materials are
    // destroyed. Pointers handed out earlier by GetSplatMaterials are dead after this.
    m_BasemapShader = m_FirstPassShader = m_AddPassShader = PPtr<Shader>();
    for (PPtr<Material>& material : m_PassMaterials) {
        Object::DestroySingleObject(material.Get());
        material = PPtr<Material>();
    }
    Object::DestroySingleObject(m_BasemapMaterial.Get());
    m_BasemapMaterial = m_Template = PPtr<Material>();
}

void SplatMaterials::SetupShaders(PPtr<Material> requested) {
    // A live base map shader marks the lookup as done for this template. If that shader has gone
    // the lookup runs again but the materials stay, as only a changed template cleans them up.
    if (requested == m_Template && m_BasemapShader.Get() != nullptr) return;
    if (requested != m_Template) {
        Cleanup();
        m_Template = requested;
    }
    // Held by ID across the fallback's line: a script told of it may destroy what was found before.
    PPtr<Shader> firstPass = m_FirstPassShader, addPass = m_AddPassShader, basemap = m_BasemapShader;
    // The template's shader draws the first pass and names the other two as dependencies. One it
    // does not name comes out null and is filled in by the lookups below.
    if (Material* templateMaterial = requested.Get()) {
        Shader* shader = templateMaterial->GetShader();
        firstPass = shader;
        if (shader != nullptr) {
            addPass = shader->FindDependency("AddPassShader");
            basemap = shader->FindDependency("BaseMapShader");
        }
    }
    if (basemap.Get() == nullptr) basemap = FindTerrainShader("Diffuse");
    if (firstPass.Get() == nullptr) firstPass = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
    if (addPass.Get() == nullptr) addPass = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    if (firstPass.Get() == nullptr || addPass.Get() == nullptr) {
        Shader* diffuse = FallBackToDiffuseShader();
        if (firstPass.Get() == nullptr) firstPass = diffuse;
        if (addPass.Get() == nullptr) addPass = diffuse;
    }
    m_FirstPassShader = firstPass;
    m_AddPassShader = addPass;
    m_BasemapShader = basemap;
}

Material* SplatMaterials::GetBasemapMaterial(PPtr<Material> requested) {
    using namespace ORVEX_FILE_ID;
    SetupShaders(requested);
    Material* templateMaterial = requested.Get();
    TerrainData* terrain = GetTerrainData();
    Texture2D* basemap = terrain != nullptr ? terrain->GetSplatDatabase().GetBasemap() : nullptr;
    const int mainTex = Properties().mainTex.index;
    Material* material = m_BasemapMaterial.Get();
    // Without a template the texture is set only when the material is made, so a material whose
    // main texture reads as null is replaced to pick up the current base map.
    if (material == nullptr || material->GetTexture(mainTex) == nullptr) {
        Object::DestroySingleObject(material);
        material = CreateTerrainMaterial(m_BasemapShader.Get());
        m_BasemapMaterial = material;
        if (material == nullptr) return nullptr;
        material->SetTexture(mainTex, basemap);
    }
    // The template is copied on every request, so its edits show here at once; the copy may
    // replace the main texture, hence the base map is set again. Pass materials take the copy only
    // when they are made.
    if (templateMaterial != nullptr) {
        CopyTemplate(*material, templateMaterial);
        material->SetTexture(mainTex, basemap);
    }
    return material;
}

Material** SplatMaterials::GetSplatMaterials(PPtr<Material> requested, int& passCount) {
    using namespace ORVEX_FILE_ID;
    SetupShaders(requested);
    Material* templateMaterial = requested.Get();
    passCount = 0;
    // Every slot is resolved before the first return, so the array holds no pointer from an
    // earlier request.
    for (int pass = 0; pass < kMaxPasses; ++pass) m_Resolved[pass] = m_PassMaterials[pass].Get();
    TerrainData* terrain = GetTerrainData();
    if (terrain == nullptr) return m_Resolved;
    SplatDatabase& splats = terrain->GetSplatDatabase();
    const int layers = int(splats.GetSplatPrototypes().size());
    // Beyond the slots there is no pass to draw a layer with.
    const int count = std::min(std::max(layers, 1), 4 * kMaxPasses);
    // Six layers give two passes: layers 0 to 3 fill pass 0, layers 4 and 5 the first two channels
    // of pass 1. With no layers the count is still 1, so one pass is made and its first channel
    // cleared.
    for (int i = 0; i < count; ++i) {
        const int pass = i / 4;
        Material* material = m_Resolved[pass];
        if (i % 4 == 0) {
            passCount = pass + 1;
            if (material == nullptr) {
                material = CreateTerrainMaterial(pass == 0 ? m_FirstPassShader.Get() : m_AddPassShader.Get());
                // The passes before the failed one remain usable, so the count stops at them.
                if (material == nullptr) {
                    passCount = pass;
                    return m_Resolved;
                }
                // Later passes sort after earlier ones: with a shader queue of 2000, pass 2 gets
                // 2002.
                material->SetCustomRenderQueue(material->GetActualRenderQueue() + pass);
                CopyTemplate(*material, templateMaterial);
                m_PassMaterials[pass] = m_Resolved[pass] = material;
            }
            if (material->HasProperty(Properties().mainTex.index))
                material->SetTexture(Properties().mainTex.index, splats.GetBasemap());
            // The tag tells whether the shader takes four layers a pass. Any other shader gets the
            // base map alone, and no further pass follows.
            if (material->GetTag("SplatCount", true, "") != "4") break;
        }
        // One weight texture serves four layers, so its index is the pass number.
        material->SetTexture(Properties().control.index, layers > 0 ? splats.GetAlphaTexture(pass) : nullptr);
        SetSplatTextures(*material, i % 4, i, true);
    }
    return m_Resolved;
}

void SplatMaterials::SetSplatTextures(Material& material, int channel, int layer, bool withNormalMaps) {
    using namespace ORVEX_FILE_ID;
    const int splat = Properties().splat[channel].index;
    const int normal = Properties().normal[channel].index;
    TerrainData* terrain = GetTerrainData();
    const std::vector<SplatPrototype>* layers = terrain != nullptr ? &terrain->GetSplatDatabase().GetSplatPrototypes() : nullptr;
    // Also reached with layer 0 when the terrain has no layers; old textures are cleared so that
    // they do not go on being drawn.
    if (layers == nullptr || layer < 0 || size_t(layer) >= layers->size()) {
        if (material.HasProperty(splat)) material.SetTexture(splat, nullptr);
        if (material.HasProperty(normal)) material.SetTexture(normal, nullptr);
        return;
    }
    const SplatPrototype& prototype = (*layers)[size_t(layer)];
    const Vector3f size = terrain->GetHeightmap().GetWorldSize();
    if (material.HasProperty(splat)) {
        material.SetTexture(splat, ResolveTerrainTexture(prototype.texture));
        // The scale is the number of tiles across the terrain: 500 units with a tile of 25 repeat
        // 20 times. The offset becomes a fraction of a tile, so 5 units give 0.2. The tile's y
        // runs along the world's z.
        material.SetTextureScale(splat, size.x / prototype.tileSize.x, size.z / prototype.tileSize.y);
        material.SetTextureOffset(splat, prototype.tileOffset.x / prototype.tileSize.x,
                                  prototype.tileOffset.y / prototype.tileSize.y);
    }
    if (withNormalMaps && material.HasProperty(normal))
        material.SetTexture(normal, ResolveTerrainTexture(prototype.normalMap));
}
