// Opens arbitrary bytes as a serialized file through the persistent manager and loads every
// object of the test asset class it lists, then frees them and unloads the file; then loads the
// whole file again as a level loads it (preallocated IDs, load-order buckets).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kFileName = "level1";

std::string StartEngine() {
    using namespace SerializeTest;
    ThreadInitializeMemory();
    Object::StaticInitialize();
    Object::InitializeAllClasses();
    Object::RegisterClass(kClassTestAsset, kClassNamedObject, "TestAsset", sizeof(TestAsset), &ProduceObject<TestAsset>,
                          false);
    Object::InitializeAllClasses();
    CreatePersistentManager();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("orvex-serialized-file-fuzz-" + std::to_string(getpid()))).string();
    GetPersistentManager().SetPathRedirect(kFileName, path);
    return path;
}

void LoadAsLevel(std::vector<int>& pathIDs) {
    PersistentManager& manager = GetPersistentManager();
    LoadProgress progress;
    std::vector<int> ids(pathIDs.size(), 0);
    manager.LoadFileOnLoadingThread(kFileName, pathIDs.data(), ids.data(), int(pathIDs.size()), true, progress);
    AwakeFromLoadQueue buckets(kMemDefault);
    manager.MoveToBuckets(buckets);
    buckets.RegisterAll();
    PersistentManager::AwakeBuckets(buckets);
    for (int bucket = 0; bucket < AwakeFromLoadQueue::kBucketCount; ++bucket)
        for (const AwakeFromLoadQueue::Item& item : buckets.GetBucket(bucket))
            Object::DestroySingleObject(Object::IDToPointer(item.instanceID));
    manager.UnloadFile(kFileName);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const std::string s_Path = StartEngine();
    OrvexTest::LogCapture log;
    if (!WriteBytesToFile(data, size, s_Path)) return 0;
    PersistentManager& manager = GetPersistentManager();
    std::vector<Object*> loaded;
    std::vector<int> assetPathIDs;
    if (SerializedFile* file = manager.GetSerializedFile(kFileName)) {
        std::vector<int> pathIDs;
        file->ListLiveObjects(pathIDs);
        for (int pathID : pathIDs) {
            if (file->ClassIDOf(pathID) != SerializeTest::kClassTestAsset) continue;
            assetPathIDs.push_back(pathID);
            if (Object* object = LoadPersistentObject(manager.IDForPathAndPathID(kFileName, pathID)))
                loaded.push_back(object);
        }
    }
    for (Object* object : loaded) Object::DestroySingleObject(object);
    manager.UnloadFile(kFileName);
    LoadAsLevel(assetPathIDs);
    std::filesystem::remove(s_Path);
    return 0;
}
