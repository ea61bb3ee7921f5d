// Grass and small-object layers in a grid of patches, the waving-grass settings, and (in the
// file) the tree lists of the asset's tree catalog.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/XorShift128.h"
#include "Runtime/Graphics/TextureAtlas.h"
#include "Runtime/Terrain/TerrainDataRecords.h"
#include "Runtime/Terrain/TreeCatalog.h"

class Mesh;
class Texture2D;
class TerrainData;

// Render modes of a detail prototype.
enum DetailRenderMode { kDetailBillboard = 0, kDetailVertexLit = 1, kDetailGrass = 2, kDetailRenderModeCount = 3 };

// A placement draw as 0 to 1, both included.
inline float DetailUnit(uint32_t draw) { return float(draw & 0x7FFFFFu) / 8388607.0f; }

class DetailDatabase {
public:
    // A patch mesh holds at most this many vertices.
    static constexpr int kMaxPatchVertices = 50000;

    DetailDatabase(TerrainData* owner, TreeCatalog* trees) : m_Owner(owner), m_Trees(trees) {}
    ~DetailDatabase();
    DetailDatabase(const DetailDatabase&) = delete;
    DetailDatabase& operator=(const DetailDatabase&) = delete;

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
    std::vector<PPtr<Texture2D>>& GetPreloadTextureAtlasData() { return m_PreloadTextureAtlasData; }
    const ColorRGBAf& GetWavingGrassTint() const { return m_WavingGrassTint; }
    float GetWavingGrassStrength() const { return m_WavingGrassStrength; }
    float GetWavingGrassAmount() const { return m_WavingGrassAmount; }
    float GetWavingGrassSpeed() const { return m_WavingGrassSpeed; }
    Texture2D* GetAtlasTexture() const;

    // Prototype geometry and the atlas all layers draw from.
    void RefreshPrototypesIfDirty() {
        if (m_PrototypesDirty) RefreshPrototypes();
    }
    void RefreshPrototypes();
    // Each prototype's geometry; `textures` gets the texture each one draws with (or null).
    void SetupPrototypeMeshes(std::vector<Texture2D*>& textures);
    // The loading thread's part of the atlas: packed from the preload list, not yet registered.
    void BuildPreloadedAtlas();

    // Vertices and indices a patch's mesh of `mode` takes at `density`.
    void CountPatchGeometry(const DetailPatch& patch, int mode, float density, int& vertexCount, int& indexCount) const;
    // A new mesh with every object of the patch in `mode`, or null when it has none.
    Mesh* BuildPatchMesh(int x, int y, const Vector3f& terrainSize, int lightmapIndex, int mode, float density);
    // destination[first + k] = source[k] tinted: per channel (source * (tint + 1)) >> 8.
    static void TintColours(const ColorRGBA32* source, ColorRGBA32* destination, ColorRGBA32 tint, int first,
                            int count);

private:
    struct PatchGeometry;
    int CountedObjects(const DetailPatch& patch, int slot, float density, int placedVertices) const;
    void FillPatchMesh(int x, int y, const Vector3f& terrainSize, int mode, float density, PatchGeometry& geometry);
    void RemapPrototypeCoordinates(const TextureAtlasRect* rects, size_t count);
    void DestroyAtlas();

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
    XorShift128 m_Random;  // the placement generator, reseeded for every sample cell
    std::vector<PPtr<Texture2D>> m_PreloadTextureAtlasData;
    // Held by ID once registered, so whatever destroys objects first cannot leave it dangling; the
    // loading thread's atlas has no ID until the main thread registers it.
    PPtr<Texture2D> m_Atlas;
    Texture2D* m_UnregisteredAtlas = nullptr;
    std::vector<TextureAtlasRect> m_AtlasRects;
};
