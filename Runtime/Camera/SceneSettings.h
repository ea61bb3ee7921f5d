// The level manager that carries a level's occlusion data: the kit's data block, the renderers
// its static objects name and its portals.
#pragma once
#include <memory>
#include <vector>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

class Renderer;
namespace OcclusionKit {
class Data;
}

class SceneSettings : public LevelGameManager {
public:
    explicit SceneSettings(MemoryLabel label);
    ~SceneSettings() override;

    int GetClassID() const override { return kClassSceneSettings; }
    void FinishLoad(int awakeMode) override;

    const OcclusionKit::Data* GetOcclusionData() const { return m_OcclusionData.get(); }
    // Takes the block as the kit would load it; false (and nothing kept) when the kit refuses it.
    bool SetOcclusionBytes(const std::vector<uint8_t>& bytes);
    std::vector<PPtr<Renderer>>& GetPVSObjectsArray() { return m_PVSObjectsArray; }
    const std::vector<PPtr<Renderer>>& GetPVSObjectsArray() const { return m_PVSObjectsArray; }
    const std::vector<PPtr<Object>>& GetPVSPortalsArray() const { return m_PVSPortalsArray; }
    std::vector<PPtr<Object>>& GetPVSPortalsArray() { return m_PVSPortalsArray; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(SceneSettings)

private:
    std::unique_ptr<OcclusionKit::Data> m_OcclusionData;
    std::vector<PPtr<Renderer>> m_PVSObjectsArray;
    std::vector<PPtr<Object>> m_PVSPortalsArray;
};

// Null when the level has none.
SceneSettings* GetSceneSettingsPtr();
