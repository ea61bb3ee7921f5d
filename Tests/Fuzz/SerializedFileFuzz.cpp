// Opens arbitrary bytes as a serialized file through the persistent manager and loads every
// object it lists of the test asset class and of the core's scene and settings classes, then
// frees everything and unloads the file; then loads those objects again as a level loads them
// (preallocated IDs, load-order buckets). Loading repairs what it reads, so every hierarchy
// walk afterwards must end. A file listing objects of other classes is left alone: a link to one
// loads it, and those need services this entry doesn't start (the graphics device, audio).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Transform.h"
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
    Object::RegisterClass(kClassLinker, kClassComponent, "Linker", sizeof(Linker), &ProduceObject<Linker>, false);
    Object::InitializeAllClasses();
    InitializeMessageIdentifiers();
    Object::CallInitializeClass();
    Object::CallPostInitializeClass();
    BuildMessageTable();
    CreatePersistentManager();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("orvex-serialized-file-fuzz-" + std::to_string(getpid()))).string();
    GetPersistentManager().SetPathRedirect(kFileName, path);
    return path;
}

bool IsLoadedClass(int classID) {
    for (int loaded : {int(SerializeTest::kClassTestAsset), int(SerializeTest::kClassLinker), int(kClassGameObject), int(kClassTransform),
                       int(kClassTimeManager), int(kClassPlayerSettings), int(kClassQualitySettings)})
        if (classID == loaded) return true;
    return false;
}

// Every walk up or down a hierarchy ends, then every object goes, also those repairs created.
void WalkAndFreeEverything() {
    dynamic_array<Object*> objects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassTransform, &objects, false);
    for (Object* object : objects) {
        Transform& transform = static_cast<Transform&>(*object);
        transform.GetLocalToWorldMatrix();
        transform.SendTransformChanged(kChangePosition);
    }
    objects.clear();
    Object::FindAllDerivedObjectPointers(kClassObject, &objects, false);
    DestroyObjects(objects.data(), static_cast<int>(objects.size()));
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
    WalkAndFreeEverything();
    manager.UnloadFile(kFileName);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const std::string s_Path = StartEngine();
    OrvexTest::LogCapture log;
    if (!WriteBytesToFile(data, size, s_Path)) return 0;
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> loadedPathIDs;
    if (SerializedFile* file = manager.GetSerializedFile(kFileName)) {
        std::vector<int> pathIDs;
        file->ListLiveObjects(pathIDs);
        const auto isLoaded = [file](int pathID) { return IsLoadedClass(file->ClassIDOf(pathID)); };
        if (!std::all_of(pathIDs.begin(), pathIDs.end(), isLoaded)) pathIDs.clear();
        for (int pathID : pathIDs) {
            loadedPathIDs.push_back(pathID);
            LoadPersistentObject(manager.IDForPathAndPathID(kFileName, pathID));
        }
    }
    WalkAndFreeEverything();
    manager.UnloadFile(kFileName);
    LoadAsLevel(loadedPathIDs);
    std::filesystem::remove(s_Path);
    return 0;
}
