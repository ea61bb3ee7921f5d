// The global manager of the graphics quality levels: the list of levels, the current one, and
// pushing a level's texture, anisotropy and level-of-detail values into the engine. The chosen
// level survives restarts in the preferences under "OrvexGraphicsQuality".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"

// One quality level, in memory order.
struct QualitySetting {
    std::string name = "Fastest";
    int32_t pixelLightCount = 0;
    int32_t shadows = 0;
    int32_t shadowResolution = 0;
    int32_t shadowProjection = 1;
    int32_t shadowCascades = 1;
    float shadowDistance = 15.0f;
    int32_t blendWeights = 1;
    int32_t textureQuality = 1;
    int32_t anisotropicTextures = 0;
    int32_t antiAliasing = 0;
    int32_t vSyncCount = 0;
    bool softParticles = false;
    bool softVegetation = false;
    float lodBias = 0.3f;
    int32_t maximumLODLevel = 0;
    int32_t particleRaycastBudget = 4;

    static const char* GetTypeString() { return "QualitySetting"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// What applying a level reaches in the texture, rendering and screen layers. Each layer sets its
// own entry through GetQualitySettingsServices when it starts (and clears it when it goes), so no
// layer's installation wipes another's. An empty entry is skipped.
struct QualitySettingsServices {
    // SetGlobalAnisotropicMode of the textures.
    void (*setGlobalAnisotropicMode)(int mode) = nullptr;
    // SetGlobalTextureLimit of the textures (reload: re-upload when the limit changed).
    void (*setGlobalTextureLimit)(int limit, bool reload) = nullptr;
    // The level-of-detail manager's bias and maximum level, when that manager exists.
    void (*setLevelOfDetail)(float bias, int maximumLevel) = nullptr;
    // The screen manager sets its pending (or current) resolution again, which recreates the
    // display surface with the current level's anti-aliasing.
    void (*reapplyScreenResolution)() = nullptr;
};
QualitySettingsServices& GetQualitySettingsServices();

class QualitySettings : public GlobalGameManager {
public:
    static constexpr const char* kPreferenceKey = "OrvexGraphicsQuality";
    static constexpr int kDefaultLevel = 3;  // "Good"

    explicit QualitySettings(MemoryLabel label) : GlobalGameManager(label) {}

    // Picks the level stored in the preferences, then applies it without recreating the surface.
    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    // The six default levels, "Good" current.
    void Reset() override;
    int GetClassID() const override { return kClassQualitySettings; }

    // The index is clamped to the levels and saved in the preferences.
    void SetQualityLevel(int index, bool applyExpensiveChanges);
    // Pushes the current level into the engine; with applyExpensiveChanges the display surface is
    // recreated when anti-aliasing or vertical sync differ from the level at `previous`.
    void ApplySettings(int previous, bool applyExpensiveChanges);
    void SetAnisotropicFiltering(int value);
    float GetShadowDistance() const { return GetCurrent().shadowDistance; }

    int GetQualityLevel() const { return m_CurrentQuality; }
    // The current level; the default "Good" level while the list is empty.
    const QualitySetting& GetCurrent() const;
    std::vector<QualitySetting>& GetLevels() { return m_QualitySettings; }
    int GetStrippedMaximumLODLevel() const { return m_StrippedMaximumLODLevel; }
    void SetStrippedMaximumLODLevel(int level) { m_StrippedMaximumLODLevel = level; }
    // Sets the index as stored data would, without clamping or saving.
    void SetCurrentIndexRaw(int index) { m_CurrentQuality = index; }

    // The level of the default table at `index` (0 "Fastest" .. 5 "Fantastic").
    static QualitySetting GetDefaultLevel(int index);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(QualitySettings)

private:
    // No operation that picks a level may run on an empty list: it gets the default "Good".
    void EnsureOneLevel();
    // The index clamped to 0..last.
    int ClampIndex(int index) const;

    std::vector<QualitySetting> m_QualitySettings;
    int32_t m_StrippedMaximumLODLevel = 0;
    int32_t m_CurrentQuality = kDefaultLevel;
};

// Manager 11 of the context, null before the global managers are in.
QualitySettings* GetQualitySettingsPtr();
QualitySettings& GetQualitySettings();
