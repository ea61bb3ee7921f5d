#include "Runtime/Terrain/SplatMaterials.h"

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

const SplatProperties& Properties() {
    static const SplatProperties properties;
    return properties;
}

void CopyTemplate(Material& material, Material* templateMaterial) {
    if (templateMaterial == nullptr) return;
    material.CopyPropertiesFromMaterial(*templateMaterial);
    material.SetShaderKeywords(templateMaterial->GetShaderKeywords());
}

}}  // namespace ::ORVEX_FILE_ID

TerrainData* SplatMaterials::GetTerrainData() const {
    Object* object = ResolveInstanceID(m_Terrain.GetInstanceID());
    return object != nullptr && object->IsDerivedFrom(kClassTerrainData) ? static_cast<TerrainData*>(object) : nullptr;
}

void SplatMaterials::Cleanup() {
    m_BasemapShader = m_FirstPassShader = m_AddPassShader = nullptr;
    for (Material*& material : m_PassMaterials) {
        DestroyTerrainObject(material);
        material = nullptr;
    }
    DestroyTerrainObject(m_BasemapMaterial);
    m_BasemapMaterial = nullptr;
    m_Template = nullptr;
}

void SplatMaterials::SetupShaders(Material* templateMaterial) {
    if (templateMaterial == m_Template && m_BasemapShader != nullptr) return;
    if (templateMaterial != m_Template) {
        Cleanup();
        m_Template = templateMaterial;
    }
    if (templateMaterial != nullptr) {
        m_FirstPassShader = templateMaterial->GetShader();
        if (m_FirstPassShader != nullptr) {
            m_AddPassShader = m_FirstPassShader->FindDependency("AddPassShader");
            m_BasemapShader = m_FirstPassShader->FindDependency("BaseMapShader");
        }
    }
    if (m_BasemapShader == nullptr) m_BasemapShader = FindTerrainShader("Diffuse");
    if (m_FirstPassShader == nullptr) m_FirstPassShader = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass");
    if (m_AddPassShader == nullptr) m_AddPassShader = FindTerrainShader("Hidden/TerrainEngine/Splatmap/Lightmap-AddPass");
    if (m_FirstPassShader == nullptr || m_AddPassShader == nullptr) {
        Shader* diffuse = FallBackToDiffuseShader();
        if (m_FirstPassShader == nullptr) m_FirstPassShader = diffuse;
        if (m_AddPassShader == nullptr) m_AddPassShader = diffuse;
    }
}

Material* SplatMaterials::GetBasemapMaterial(Material* templateMaterial) {
    using namespace ORVEX_FILE_ID;
    SetupShaders(templateMaterial);
    TerrainData* terrain = GetTerrainData();
    Texture2D* basemap = terrain != nullptr ? terrain->GetSplatDatabase().GetBasemap() : nullptr;
    const int mainTex = Properties().mainTex.index;
    if (m_BasemapMaterial == nullptr || m_BasemapMaterial->GetTexture(mainTex) == nullptr) {
        DestroyTerrainObject(m_BasemapMaterial);
        m_BasemapMaterial = CreateTerrainMaterial(m_BasemapShader);
        if (m_BasemapMaterial == nullptr) return nullptr;
        m_BasemapMaterial->SetTexture(mainTex, basemap);
    }
    if (templateMaterial != nullptr) {
        CopyTemplate(*m_BasemapMaterial, templateMaterial);
        m_BasemapMaterial->SetTexture(mainTex, basemap);
    }
    return m_BasemapMaterial;
}

Material** SplatMaterials::GetSplatMaterials(Material* templateMaterial, int& passCount) {
    using namespace ORVEX_FILE_ID;
    SetupShaders(templateMaterial);
    passCount = 0;
    TerrainData* terrain = GetTerrainData();
    if (terrain == nullptr) return m_PassMaterials;
    SplatDatabase& splats = terrain->GetSplatDatabase();
    const int layers = int(splats.GetSplatPrototypes().size());
    // Beyond the slots there is no pass to draw a layer with.
    const int count = std::min(std::max(layers, 1), 4 * kMaxPasses);
    for (int i = 0; i < count; ++i) {
        const int pass = i / 4;
        Material* material = m_PassMaterials[pass];
        if (i % 4 == 0) {
            passCount = pass + 1;
            if (material == nullptr) {
                material = CreateTerrainMaterial(pass == 0 ? m_FirstPassShader : m_AddPassShader);
                if (material == nullptr) return m_PassMaterials;
                material->SetCustomRenderQueue(material->GetActualRenderQueue() + pass);
                CopyTemplate(*material, templateMaterial);
                m_PassMaterials[pass] = material;
            }
            if (material->HasProperty(Properties().mainTex.index))
                material->SetTexture(Properties().mainTex.index, splats.GetBasemap());
            if (material->GetTag("SplatCount", true, "") != "4") break;
        }
        material->SetTexture(Properties().control.index, layers > 0 ? splats.GetAlphaTexture(pass) : nullptr);
        SetSplatTextures(*material, i % 4, i, true);
    }
    return m_PassMaterials;
}

void SplatMaterials::SetSplatTextures(Material& material, int channel, int layer, bool withNormalMaps) {
    using namespace ORVEX_FILE_ID;
    const int splat = Properties().splat[channel].index;
    const int normal = Properties().normal[channel].index;
    TerrainData* terrain = GetTerrainData();
    const std::vector<SplatPrototype>* layers = terrain != nullptr ? &terrain->GetSplatDatabase().GetSplatPrototypes() : nullptr;
    if (layers == nullptr || layer < 0 || size_t(layer) >= layers->size()) {
        if (material.HasProperty(splat)) material.SetTexture(splat, nullptr);
        if (material.HasProperty(normal)) material.SetTexture(normal, nullptr);
        return;
    }
    const SplatPrototype& prototype = (*layers)[size_t(layer)];
    const Vector3f size = terrain->GetHeightmap().GetWorldSize();
    if (material.HasProperty(splat)) {
        material.SetTexture(splat, ResolveTerrainTexture(prototype.texture));
        material.SetTextureScale(splat, size.x / prototype.tileSize.x, size.z / prototype.tileSize.y);
        material.SetTextureOffset(splat, prototype.tileOffset.x / prototype.tileSize.x,
                                  prototype.tileOffset.y / prototype.tileSize.y);
    }
    if (withNormalMaps && material.HasProperty(normal))
        material.SetTexture(normal, ResolveTerrainTexture(prototype.normalMap));
}
