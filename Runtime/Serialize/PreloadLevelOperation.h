// Loads a level and the assets its shared asset file lists on the preload thread, then
// activates the level on the main thread. Without a level path it only loads the shared
// assets and integrates them.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Serialize/PreloadManagerOperation.h"

class PreloadLevelOperation : public PreloadManagerOperation {
public:
    enum LoadMode {
        kLoadLevel = 0,
        kLoadLevelAdditive = 1,
        kLoadGlobalManagers = 2,
        kLoadLevelAdditiveAsync = 5,
    };

    PreloadLevelOperation(const std::string& levelPath, const std::string& sharedAssetPath, int levelIndex,
                          LoadMode mode, bool loadSynchronously);

    bool IsDone() override { return m_Done.load(std::memory_order_acquire); }
    float GetProgress() override { return std::atomic_ref<float>(m_Progress).load(std::memory_order_relaxed); }
    int GetPriority() override { return m_Priority.load(std::memory_order_relaxed); }
    void SetPriority(int priority) override { m_Priority.store(priority, std::memory_order_relaxed); }
    bool GetAllowActivation() override { return m_AllowActivation.load(std::memory_order_acquire); }
    void SetAllowActivation(bool allow) override { m_AllowActivation.store(allow, std::memory_order_release); }

    void RunOnLoadingThread() override;
    void ActivateOnMainThread() override;
    bool NeedsMainThreadActivation() const override { return !m_LevelPath.empty(); }
    bool LoadsSynchronously() const override { return m_LoadSynchronously; }

    // Emptied by the activation.
    const std::vector<int>& GetPreloadList() const { return m_PreloadList; }

private:
    void ReadPreloadList();
    void CopyPreloadList(const Object* object);
    // The path IDs of the level's objects that this mode loads, in table order.
    void SelectLevelObjects(std::vector<int>& pathIDs);
    void Finish(float progress);

    std::atomic<int> m_Priority{0};
    std::atomic<bool> m_Done{false};
    float m_Progress = 0.0f;
    std::atomic<bool> m_AllowActivation{true};
    std::vector<int> m_PreloadList;
    int m_LevelIndex;
    std::string m_LevelPath;
    std::string m_SharedAssetPath;
    LoadMode m_LoadMode;
    bool m_LoadSynchronously;
    AwakeFromLoadQueue m_Buckets;
};
