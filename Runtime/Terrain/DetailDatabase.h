// Grass and small-object layers in a grid of patches, the waving-grass settings, and (in the
// file) the tree lists of the asset's tree catalog.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Terrain/TerrainDataRecords.h"
#include "Runtime/Terrain/TreeCatalog.h"

class TerrainData;

class DetailDatabase {
public:
    DetailDatabase(TerrainData* owner, TreeCatalog* trees) : m_Owner(owner), m_Trees(trees) {}

    static const char* GetTypeString() { return "DetailDatabase"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_Patches);
        TRANSFER(m_DetailPrototypes);
        TRANSFER(m_PatchCount);
        TRANSFER(m_PatchSamples);
        TRANSFER(m_RandomRotations);
        transfer.Transfer(m_WavingGrassTint, "WavingGrassTint");
        TRANSFER(m_WavingGrassStrength);
        TRANSFER(m_WavingGrassAmount);
        TRANSFER(m_WavingGrassSpeed);
        transfer.Transfer(m_Trees->GetInstances(), "m_TreeInstances");
        transfer.Transfer(m_Trees->GetPrototypes(), "m_TreePrototypes");
        TRANSFER(m_PreloadTextureAtlasData);
    }

    // Null when the patch grid, each patch's counts and its layer indices agree with the
    // prototypes and the patch size read; otherwise why not.
    const char* Validate() const;
    // Drops every patch, so no builder reads counts that are not there.
    void ClearPatches();

    bool IsPatchEmpty(int x, int y) const { return m_Patches[size_t(x + y * m_PatchCount)].numberOfObjects.empty(); }
    std::vector<DetailPatch>& GetPatches() { return m_Patches; }
    std::vector<DetailPrototype>& GetDetailPrototypes() { return m_DetailPrototypes; }
    int GetPatchCount() const { return m_PatchCount; }
    int GetPatchSamples() const { return m_PatchSamples; }
    void SetPatchGrid(int patchCount, int patchSamples);
    void SetPrototypesDirty() { m_PrototypesDirty = true; }
    bool ArePrototypesDirty() const { return m_PrototypesDirty; }
    TerrainData* GetOwner() const { return m_Owner; }

private:
    bool m_PrototypesDirty = true;
    std::vector<DetailPatch> m_Patches;
    std::vector<DetailPrototype> m_DetailPrototypes;
    TerrainData* m_Owner;
    TreeCatalog* m_Trees;
    int32_t m_PatchCount = 0;
    int32_t m_PatchSamples = 8;
    std::vector<Vector3f> m_RandomRotations;
    ColorRGBAf m_WavingGrassTint = ColorRGBAf(0.7f, 0.6f, 0.5f, 0.0f);
    float m_WavingGrassStrength = 0.5f;
    float m_WavingGrassAmount = 0.5f;
    float m_WavingGrassSpeed = 0.5f;
    std::vector<PPtr<Texture2D>> m_PreloadTextureAtlasData;
};
