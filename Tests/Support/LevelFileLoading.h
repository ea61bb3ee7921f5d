// Objects of a file read on the loading thread, then handed over as a level load hands them to
// the main thread, which finishes them in instance order.
#pragma once
#include <map>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace OrvexTest {

// The instance IDs of the objects by their path IDs.
inline std::map<int, int> LoadAsLevel(const char* file, std::vector<int> pathIDs) {
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> ids(pathIDs.size(), 0);
    LoadProgress progress;
    manager.Lock();
    manager.LoadFileOnLoadingThread(file, pathIDs.data(), ids.data(), int(ids.size()), true, progress);
    AwakeFromLoadQueue buckets(kMemDefault);
    manager.MoveToBuckets(buckets);
    manager.Unlock();
    buckets.RegisterAll();
    PersistentManager::AwakeBuckets(buckets);
    std::map<int, int> byPathID;
    for (size_t i = 0; i < pathIDs.size(); ++i) byPathID[pathIDs[i]] = ids[i];
    return byPathID;
}

}  // namespace OrvexTest
