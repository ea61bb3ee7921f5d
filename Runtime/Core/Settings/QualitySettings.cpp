#include "Runtime/Core/Settings/QualitySettings.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/PlatformServices.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kLevelMetaFlags = 0x800;

QualitySettingsServices s_Services;

struct DefaultLevelRow {
    const char* name;
    int32_t pixelLightCount, shadows, shadowResolution, shadowCascades;
    float shadowDistance;
    int32_t blendWeights, textureQuality, anisotropicTextures, antiAliasing, vSyncCount;
    bool softParticles, softVegetation;
    float lodBias;
    int32_t particleRaycastBudget;
};

constexpr DefaultLevelRow kDefaultLevels[] = {
    {"Fastest", 0, 0, 0, 1, 15.0f, 1, 1, 0, 0, 0, false, false, 0.3f, 4},
    {"Fast", 0, 0, 0, 1, 20.0f, 2, 0, 0, 0, 0, false, false, 0.4f, 16},
    {"Simple", 1, 1, 0, 1, 20.0f, 2, 0, 1, 0, 0, false, false, 0.7f, 64},
    {"Good", 2, 2, 1, 2, 40.0f, 2, 0, 1, 0, 1, false, true, 1.0f, 256},
    {"Beautiful", 3, 2, 2, 2, 70.0f, 4, 0, 2, 2, 1, true, true, 1.5f, 1024},
    {"Fantastic", 4, 2, 2, 4, 150.0f, 4, 0, 2, 2, 1, true, true, 2.0f, 4096},
};
constexpr int kDefaultLevelCount = int(sizeof(kDefaultLevels) / sizeof(kDefaultLevels[0]));

// 0 or 1 → 0, 2 or 3 → 2, 4 to 7 → 4, 8 and above → 8.
int32_t SnapAntiAliasing(int32_t samples) {
    if (samples >= 8) return 8;
    if (samples >= 4) return 4;
    if (samples >= 2) return 2;
    return 0;
}

// Clamped to 1..4, where 3 becomes 2.
int32_t SnapOneTwoFour(int32_t value) {
    value = std::clamp(value, 1, 4);
    return value == 3 ? 2 : value;
}

void Repair(QualitySetting& level) {
    level.pixelLightCount = std::max(level.pixelLightCount, 0);
    level.shadows = std::clamp(level.shadows, 0, 2);
    level.shadowResolution = std::clamp(level.shadowResolution, 0, 3);
    level.shadowProjection = std::clamp(level.shadowProjection, 0, 1);
    level.shadowCascades = SnapOneTwoFour(level.shadowCascades);
    level.antiAliasing = SnapAntiAliasing(level.antiAliasing);
    if (!(level.shadowDistance >= 0.0f)) level.shadowDistance = 0.0f;
    level.blendWeights = SnapOneTwoFour(level.blendWeights);
    level.textureQuality = std::clamp(level.textureQuality, 0, 10);
    level.anisotropicTextures = std::clamp(level.anisotropicTextures, 0, 3);
    level.vSyncCount = std::clamp(level.vSyncCount, 0, 2);
    if (!(level.lodBias > 0.0f)) level.lodBias = 0.0f;
    level.maximumLODLevel = std::clamp(level.maximumLODLevel, 0, 7);
}

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void QualitySetting::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    transfer.SetVersion(2);
    transfer.Transfer(name, "name", kLevelMetaFlags);
    transfer.Transfer(pixelLightCount, "pixelLightCount", kLevelMetaFlags);
    transfer.Transfer(shadows, "shadows", kLevelMetaFlags);
    transfer.Transfer(shadowResolution, "shadowResolution", kLevelMetaFlags);
    transfer.Transfer(shadowProjection, "shadowProjection", kLevelMetaFlags);
    transfer.Transfer(shadowCascades, "shadowCascades", kLevelMetaFlags);
    transfer.Transfer(shadowDistance, "shadowDistance", kLevelMetaFlags);
    transfer.Transfer(blendWeights, "blendWeights", kLevelMetaFlags);
    transfer.Transfer(textureQuality, "textureQuality", kLevelMetaFlags);
    transfer.Transfer(anisotropicTextures, "anisotropicTextures", kLevelMetaFlags);
    transfer.Transfer(antiAliasing, "antiAliasing", kLevelMetaFlags);
    transfer.Transfer(softParticles, "softParticles", kLevelMetaFlags);
    transfer.Transfer(softVegetation, "softVegetation", kLevelMetaFlags | 0x1);
    transfer.Align();
    transfer.Transfer(vSyncCount, "vSyncCount", kLevelMetaFlags);
    transfer.Transfer(lodBias, "lodBias", kLevelMetaFlags);
    transfer.Transfer(maximumLODLevel, "maximumLODLevel", kLevelMetaFlags);
    transfer.Transfer(particleRaycastBudget, "particleRaycastBudget", kLevelMetaFlags);
    transfer.Align();
}

QualitySettingsServices& GetQualitySettingsServices() { return ORVEX_FILE_ID::s_Services; }

QualitySetting QualitySettings::GetDefaultLevel(int index) {
    using namespace ORVEX_FILE_ID;
    const DefaultLevelRow& row = kDefaultLevels[std::clamp(index, 0, kDefaultLevelCount - 1)];
    QualitySetting level;
    level.name = row.name;
    level.pixelLightCount = row.pixelLightCount;
    level.shadows = row.shadows;
    level.shadowResolution = row.shadowResolution;
    level.shadowCascades = row.shadowCascades;
    level.shadowDistance = row.shadowDistance;
    level.blendWeights = row.blendWeights;
    level.textureQuality = row.textureQuality;
    level.anisotropicTextures = row.anisotropicTextures;
    level.antiAliasing = row.antiAliasing;
    level.vSyncCount = row.vSyncCount;
    level.softParticles = row.softParticles;
    level.softVegetation = row.softVegetation;
    level.lodBias = row.lodBias;
    level.particleRaycastBudget = row.particleRaycastBudget;
    return level;
}

void QualitySettings::Reset() {
    using namespace ORVEX_FILE_ID;
    m_QualitySettings.clear();
    for (int i = 0; i < kDefaultLevelCount; ++i) m_QualitySettings.push_back(GetDefaultLevel(i));
    m_CurrentQuality = kDefaultLevel;
}

void QualitySettings::EnsureOneLevel() {
    if (m_QualitySettings.empty()) m_QualitySettings.push_back(GetDefaultLevel(kDefaultLevel));
}

int QualitySettings::ClampIndex(int index) const {
    return index < 0 ? 0 : std::min(index, int(m_QualitySettings.size()) - 1);
}

void QualitySettings::CheckConsistency() {
    EnsureOneLevel();
    for (QualitySetting& level : m_QualitySettings) ORVEX_FILE_ID::Repair(level);
    m_CurrentQuality = ClampIndex(m_CurrentQuality);
}

const QualitySetting& QualitySettings::GetCurrent() const {
    static const QualitySetting kFallback = GetDefaultLevel(kDefaultLevel);
    if (m_CurrentQuality < 0 || size_t(m_CurrentQuality) >= m_QualitySettings.size()) return kFallback;
    return m_QualitySettings[size_t(m_CurrentQuality)];
}

void QualitySettings::ApplySettings(int previous, bool applyExpensiveChanges) {
    using namespace ORVEX_FILE_ID;
    const QualitySetting& level = GetCurrent();
    if (s_Services.setGlobalAnisotropicMode != nullptr) s_Services.setGlobalAnisotropicMode(level.anisotropicTextures);
    if (s_Services.setGlobalTextureLimit != nullptr) s_Services.setGlobalTextureLimit(level.textureQuality, true);
    if (s_Services.setLevelOfDetail != nullptr)
        s_Services.setLevelOfDetail(level.lodBias, std::max(level.maximumLODLevel, m_StrippedMaximumLODLevel));
    if (!applyExpensiveChanges || previous < 0 || size_t(previous) >= m_QualitySettings.size()) return;
    const QualitySetting& before = m_QualitySettings[size_t(previous)];
    if (before.antiAliasing == level.antiAliasing && before.vSyncCount == level.vSyncCount) return;
    if (s_Services.reapplyScreenResolution != nullptr) s_Services.reapplyScreenResolution();
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    EnsureOneLevel();
    const int previous = m_CurrentQuality;
    m_CurrentQuality = ClampIndex(index);
    GetPlatformServices().SetPreferenceInt(kPreferenceKey, m_CurrentQuality);
    ApplySettings(previous, applyExpensiveChanges);
}

void QualitySettings::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    // Data whose list is empty has not been through the consistency hook: it gets one level.
    EnsureOneLevel();
    m_CurrentQuality = ClampIndex(GetPlatformServices().GetPreferenceInt(kPreferenceKey, m_CurrentQuality));
    ApplySettings(-1, false);
}

void QualitySettings::SetAnisotropicFiltering(int value) {
    EnsureOneLevel();
    m_CurrentQuality = ClampIndex(m_CurrentQuality);
    QualitySetting& level = m_QualitySettings[size_t(m_CurrentQuality)];
    if (level.anisotropicTextures == value) return;
    level.anisotropicTextures = value;
    CheckConsistency();
    ApplySettings(-1, false);
}

void QualitySettings::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassQualitySettings, kClassGlobalGameManager, "QualitySettings", sizeof(QualitySettings),
                          &ProduceObject<QualitySettings>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(QualitySettings, kClassQualitySettings, &QualitySettings::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void QualitySettings::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(5);
    transfer.Transfer(m_CurrentQuality, "m_CurrentQuality", kLevelMetaFlags);
    transfer.Transfer(m_QualitySettings, "m_QualitySettings", kLevelMetaFlags);
    transfer.Transfer(m_StrippedMaximumLODLevel, "m_StrippedMaximumLODLevel");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(QualitySettings)

QualitySettings* GetQualitySettingsPtr() {
    return static_cast<QualitySettings*>(GetManagerPtrFromContext(kQualitySettingsIndex));
}
QualitySettings& GetQualitySettings() { return *GetQualitySettingsPtr(); }
