// The scene's baked lightmaps, how they are meant to be used, and its light-probe set. Renderers
// read the device texture IDs of a lightmap set from a table built at load and at every append.
#pragma once
#include <array>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/TextureIDRegistry.h"

class Texture2D;

// Only referenced here: names the reference's type in the serialized form.
struct LightProbes {
    static const char* GetClassStringStatic() { return "LightProbes"; }
};

struct LightmapData {
    PPtr<Texture2D> m_Lightmap;
    PPtr<Texture2D> m_IndirectLightmap;
    PPtr<Texture2D> m_ThirdLightmap;  // not serialized; nothing fills it

    static const char* GetTypeString() { return "LightmapData"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Lightmap, "m_Lightmap");
        transfer.Transfer(m_IndirectLightmap, "m_IndirectLightmap");
    }
};

enum LightmapsMode { kSingleLightmapsMode = 0, kDualLightmapsMode = 1, kDirectionalLightmapsMode = 2 };

class LightmapSettings : public LevelGameManager {
public:
    static constexpr int kMaxLightmaps = 254;
    using LightmapTextureIDs = std::array<TextureID, 3>;

    explicit LightmapSettings(MemoryLabel label) : LevelGameManager(label) {}

    // Builds the ID table; a level loaded additively hands its lightmaps to the scene's manager.
    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassLightmapSettings; }

    void RebuildLightmapIDs();
    // Appends up to the limit (the excess is reported and dropped), then rebuilds the ID table.
    void AppendLightmaps(const std::vector<LightmapData>& lightmaps);
    const std::vector<LightmapTextureIDs>& GetLightmapTextureIDs() const { return m_LightmapIDs; }

    const std::vector<LightmapData>& GetLightmaps() const { return m_Lightmaps; }
    void SetLightmaps(const std::vector<LightmapData>& lightmaps);
    int GetLightmapsMode() const { return m_LightmapsMode; }
    void SetLightmapsMode(int mode) { m_LightmapsMode = mode; }
    bool UseDualLightmapsInForward() const { return m_LightmapsMode == kDualLightmapsMode && m_UseDualLightmapsInForward; }
    void SetUseDualLightmapsInForward(bool use) { m_UseDualLightmapsInForward = use; }
    int GetBakedColorSpace() const { return m_BakedColorSpace; }
    Object* GetLightProbes() const;
    void SetLightProbes(int instanceID) { m_LightProbes.SetInstanceID(instanceID); }

    // The additive load's step: warn when the modes differ (the current one stays), append.
    void MergeLoadedLevel(const LightmapSettings& loaded);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(LightmapSettings)

private:

    std::vector<LightmapTextureIDs> m_LightmapIDs;
    PPtr<LightProbes> m_LightProbes;
    std::vector<LightmapData> m_Lightmaps;
    int32_t m_LightmapsMode = kDualLightmapsMode;
    int32_t m_BakedColorSpace = 0;
    bool m_UseDualLightmapsInForward = false;
};

// Level manager 20, null before a scene is in.
LightmapSettings* GetLightmapSettingsPtr();
LightmapSettings& GetLightmapSettings();
