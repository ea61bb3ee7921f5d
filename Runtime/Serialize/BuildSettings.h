// The global manager that records the levels of the build, the build-wide capability switches
// and the engine version the data was built with. Read from "mainData"; read-only afterwards.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"

class BuildSettings : public GlobalGameManager {
public:
    explicit BuildSettings(MemoryLabel label);

    int GetClassID() const override { return kClassBuildSettings; }
    void FinishLoad(int awakeMode) override;

    // Empty for an index out of range.
    std::string GetLevelFileName(int index) const;
    // The level path's last component without its extension.
    std::string GetLevelName(int index) const;
    // -1 when no level has the name (compared without regard to ASCII case).
    int FindLevelIndex(const std::string& name) const;
    int GetLevelCount() const { return int(levels.size()); }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(BuildSettings)

    std::vector<std::string> levels;
    bool hasRenderTexture = true;
    bool hasShadows = true;
    bool hasSoftShadows = true;
    bool hasLocalLightShadows = true;
    bool enableDynamicBatching = true;
    bool isDebugBuild = true;
    bool usesOnMouseEvents = true;
    std::string m_Version = "1.6.0";
    std::vector<std::pair<int32_t, uint32_t>> runtimeClassHashes;
    // The packed form of m_Version.
    uint32_t versionNumber = 0;

private:
    // Carried through unchanged: this engine gives them no meaning.
    uint8_t m_ReservedFlags[7] = {};
    std::string m_ReservedText;
    std::vector<std::string> m_SceneFileNames;
};

BuildSettings& GetBuildSettings();
BuildSettings* GetBuildSettingsIfLoaded();
