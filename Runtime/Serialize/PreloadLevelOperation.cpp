#include "Runtime/Serialize/PreloadLevelOperation.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadData.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kLoadedProgress = 0.9f;
constexpr int kPreloadDataPathID = 1;

// Without a player loop the level's objects still come alive, so that none is lost.
void RegisterAndAwaken(AwakeFromLoadQueue& buckets) {
    buckets.RegisterAll();
    PersistentManager::AwakeBuckets(buckets);
}

}}  // namespace ::ORVEX_FILE_ID

PreloadLevelOperation::PreloadLevelOperation(const std::string& levelPath, const std::string& sharedAssetPath,
                                             int levelIndex, LoadMode mode, bool loadSynchronously)
    : m_LevelIndex(levelIndex),
      m_LevelPath(levelPath),
      m_SharedAssetPath(sharedAssetPath),
      m_LoadMode(mode),
      m_LoadSynchronously(loadSynchronously),
      m_Buckets(kMemDefault) {}

void PreloadLevelOperation::Finish(float progress) {
    std::atomic_ref<float>(m_Progress).store(progress, std::memory_order_relaxed);
    m_Done.store(true, std::memory_order_release);
}

void PreloadLevelOperation::CopyPreloadList(const Object* object) {
    if (object == nullptr || !object->IsDerivedFrom(kClassPreloadData)) return;
    const PreloadData& preload = static_cast<const PreloadData&>(*object);
    m_PreloadList.reserve(preload.m_Assets.size());
    for (const PPtr<Object>& asset : preload.m_Assets) m_PreloadList.push_back(asset.GetInstanceID());
}

void PreloadLevelOperation::ReadPreloadList() {
    PersistentManager& manager = GetPersistentManager();
    // The persistent manager's lock keeps a file's objects from being forgotten and freed; the
    // object lock keeps a loaded one from being freed by a collection of unused assets, which
    // destroys objects under that lock alone. A thread-loaded one is out of a collection's reach.
    manager.Lock();
    const int id = manager.IDForPathAndPathID(m_SharedAssetPath, ORVEX_FILE_ID::kPreloadDataPathID);
    Object::LockObjectMutex();
    const Object* loaded = Object::IDToPointerNoLock(id);
    CopyPreloadList(loaded);
    Object::UnlockObjectMutex();
    if (loaded == nullptr) CopyPreloadList(manager.LoadObjectOnLoadingThread(id));
    manager.Unlock();
}

void PreloadLevelOperation::SelectLevelObjects(std::vector<int>& pathIDs) {
    SerializedFile* file = GetPersistentManager().GetSerializedFile(m_LevelPath);
    if (file == nullptr) return;
    std::vector<int> live;
    file->ListLiveObjects(live);
    const bool additive = (m_LoadMode & ~4) == kLoadLevelAdditive;
    for (int pathID : live) {
        const int classID = file->ClassIDOf(pathID);
        if (Object::IsDerivedFromClassID(classID, kClassGlobalGameManager)) continue;
        if (additive && Object::IsDerivedFromClassID(classID, kClassLevelGameManager) && classID != kClassLightmapSettings)
            continue;
        pathIDs.push_back(pathID);
    }
}

void PreloadLevelOperation::RunOnLoadingThread() {
    const LevelLoadingServices& services = GetLevelLoadingServices();
    PersistentManager& manager = GetPersistentManager();
    if (services.proceduralLoadStarted != nullptr) services.proceduralLoadStarted();
    if (!m_SharedAssetPath.empty()) ReadPreloadList();
    std::vector<int> levelPathIDs;
    if (!m_LevelPath.empty()) {
        manager.Lock();
        SelectLevelObjects(levelPathIDs);
        manager.Unlock();
    }
    LoadProgress progress(&m_Progress, ORVEX_FILE_ID::kLoadedProgress,
                          int(m_PreloadList.size() + levelPathIDs.size()));
    progress.Publish();
    manager.LoadObjectListOnLoadingThread(m_PreloadList.data(), int(m_PreloadList.size()), progress);
    if (m_LevelPath.empty()) {
        manager.WaitForIntegration();
        if (services.proceduralWaitForCompletion != nullptr) services.proceduralWaitForCompletion(progress);
        Finish(1.0f);
        return;
    }
    if (!m_SharedAssetPath.empty()) manager.LoadFileOnLoadingThread(m_SharedAssetPath, nullptr, nullptr, -1, false, progress);
    manager.WaitForIntegration();
    std::vector<int> levelIDs(levelPathIDs.size(), 0);
    manager.Lock();
    manager.LoadFileOnLoadingThread(m_LevelPath, levelPathIDs.data(), levelIDs.data(), int(levelPathIDs.size()), true,
                                    progress);
    manager.MoveToBuckets(m_Buckets);
    manager.Unlock();
    if (services.proceduralWaitForCompletion != nullptr) services.proceduralWaitForCompletion(progress);
    std::atomic_ref<float>(m_Progress).store(ORVEX_FILE_ID::kLoadedProgress, std::memory_order_relaxed);
}

void PreloadLevelOperation::ActivateOnMainThread() {
    using namespace ORVEX_FILE_ID;
    const LevelLoadingServices& services = GetLevelLoadingServices();
    if (services.uploadPendingTextures != nullptr) services.uploadPendingTextures();
    if (m_LevelPath.empty()) {
        GetPersistentManager().IntegrateEverything();
    } else if (m_LoadMode == kLoadLevel) {
        if (services.loadLevel != nullptr)
            services.loadLevel(m_LevelIndex, m_LevelPath, m_Buckets);
        else
            RegisterAndAwaken(m_Buckets);
    } else if (m_LoadMode == kLoadGlobalManagers) {
        if (services.loadGlobalManagersFromBuckets != nullptr)
            services.loadGlobalManagersFromBuckets(m_Buckets);
        else
            RegisterAndAwaken(m_Buckets);
    } else if (services.loadLevelAdditive != nullptr) {
        services.loadLevelAdditive(m_LevelPath, m_Buckets);
    } else {
        RegisterAndAwaken(m_Buckets);
    }
    std::vector<int>().swap(m_PreloadList);
    m_Buckets = AwakeFromLoadQueue(kMemDefault);
    Finish(1.0f);
}
