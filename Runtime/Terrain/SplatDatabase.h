// The ground's texture layers, their weight textures and the resolutions of both, and the
// low-resolution base map blended from them for distant ground.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Terrain/TerrainDataRecords.h"

class TerrainData;
struct ColorRGBAf;

class SplatDatabase {
public:
    explicit SplatDatabase(TerrainData* owner) : m_Owner(owner) {}
    ~SplatDatabase();
    SplatDatabase(const SplatDatabase&) = delete;
    SplatDatabase& operator=(const SplatDatabase&) = delete;

    static const char* GetTypeString() { return "SplatDatabase"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_Splats);
        TRANSFER(m_AlphaTextures);
        TRANSFER(m_AlphamapResolution);
        TRANSFER(m_BaseMapResolution);
    }

    // The passes draw at most this many layers.
    static constexpr int kMaxLayers = 128;
    // The largest weight-texture and base-map side a file may ask for.
    static constexpr int kMaxResolution = 2048;

    // Null when the counts read from a file can be drawn and their textures made; otherwise why not.
    const char* Validate() const;
    // Drops the layers and weight textures and restores the default resolutions.
    void Clear();

    // Blends every layer into the base map; `upload` also hands it to the device. Runs on the
    // loading thread too, where nothing is registered or uploaded. What it has to tell is logged
    // once it is done: a script told of a line may destroy the asset, and this database with it.
    void RecalculateBasemap(bool upload);
    // True when the base map was out of date and has been rebuilt.
    bool UpdateBasemapIfDirty();
    // Registers a base map made on the loading thread and uploads it.
    void UploadBasemap();
    // Every layer's weight, layer-interleaved per alpha texel; the first weight texture's width
    // becomes the alpha-map resolution when they disagree. False, with no weights, when they would
    // not fit in memory. Logged once they are gathered, as the base map's lines are.
    bool GetAlphamaps(std::vector<uint8_t>& weights);
    // Gives every group of four layers a weight texture (layer 0 everywhere at first), destroyed
    // with the asset; nothing when `awakeMode` says the loading thread ran.
    void CreateMissingAlphaTextures(int awakeMode);
    Texture2D* CreateAlphaTexture(const ColorRGBAf& colour);
    static void FillTexture(Texture2D& texture, const ColorRGBAf& colour);

    Texture2D* GetAlphaTexture(int index) const;
    // The base map, or null (also once something else destroyed it).
    Texture2D* GetBasemap() const;
    bool IsBasemapDirty() const { return m_BaseMapDirty; }
    void SetBasemapDirty() { m_BaseMapDirty = true; }

    std::vector<SplatPrototype>& GetSplatPrototypes() { return m_Splats; }
    const std::vector<SplatPrototype>& GetSplatPrototypes() const { return m_Splats; }
    std::vector<PPtr<Texture2D>>& GetAlphaTextures() { return m_AlphaTextures; }
    int GetAlphamapResolution() const { return m_AlphamapResolution; }
    void SetAlphamapResolution(int resolution) { m_AlphamapResolution = resolution; }
    int GetBaseMapResolution() const { return m_BaseMapResolution; }
    void SetBaseMapResolution(int resolution) { m_BaseMapResolution = resolution; }
    TerrainData* GetOwner() const { return m_Owner; }

private:
    struct PendingLines;
    void MakeBasemap(bool upload, PendingLines& lines);
    bool GatherAlphamaps(std::vector<uint8_t>& weights, PendingLines& lines);
    int GetOwnerInstanceID() const;
    // Null when the resolution and every layer's tiling give finite fixed-point steps; else why not.
    const char* CheckBasemapInputs() const;
    void DestroyBasemap();
    // The base map sized for the resolution, made when missing; null when it cannot be.
    Texture2D* PrepareBasemapTexture();

    std::vector<SplatPrototype> m_Splats;
    std::vector<PPtr<Texture2D>> m_AlphaTextures;
    // Made on the loading thread the base map has no instance ID and only this pointer holds it;
    // once registered it is reached through its ID, as the object model may destroy it first.
    Texture2D* m_UnregisteredBaseMap = nullptr;
    PPtr<Texture2D> m_BaseMap;
    // The weight textures made here rather than read; they go with the asset.
    std::vector<PPtr<Texture2D>> m_CreatedAlphaTextures;
    TerrainData* m_Owner;
    int m_AlphamapResolution = 512;
    int m_BaseMapResolution = 512;
    bool m_BaseMapDirty = true;
};
