// Load throughput of serialized files of many small objects through the persistent manager,
// against a raw read of the same bytes in the same run; both in MB/s, their ratio and the time per
// object (goals: a whole-file load at least 10% of the raw read, on-demand loading at least 8%).
// Two files: 50 MB of small assets, loaded object by object on demand and as a whole as a level
// loads; and a level of 20,000 game objects, each with a transform and two components.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

constexpr size_t kTargetBytes = 50u << 20;
constexpr int kValuesPerObject = 48;
constexpr int kLevelGameObjects = 20000;
const char* const kFileName = "sharedassets1.assets";
const char* const kLevelName = "level1";

struct BenchFile {
    std::string path;
    size_t size = 0;
    int objectCount = 0;
};

// The written files go when the process ends, so runs do not pile them up in the temporary folder.
struct FilesRemovedAtExit {
    std::vector<std::string> paths;
    ~FilesRemovedAtExit() {
        std::error_code ignored;
        for (const std::string& path : paths) std::filesystem::remove(path, ignored);
    }
};

void RemoveAtExit(const std::string& path) {
    static FilesRemovedAtExit files;
    files.paths.push_back(path);
}

void StartEngineObjects() {
    static const bool started = [] {
        ThreadInitializeMemory();
        OrvexTest::StartObjectModel([] {
            Object::RegisterClass(kClassTestAsset, kClassNamedObject, "TestAsset", sizeof(TestAsset),
                                  &ProduceObject<TestAsset>, false);
            Object::RegisterClass(kClassLinker, kClassComponent, "Linker", sizeof(Linker), &ProduceObject<Linker>, false);
        });
        return true;
    }();
    (void)started;
}

// Writes the objects `make` creates (each assigned a path ID in order) to a temporary file, then
// destroys them with `destroy`.
BenchFile WriteBenchFile(const char* fileName, const std::function<void(std::vector<Object*>&)>& make,
                         const std::function<void(std::vector<Object*>&)>& destroy) {
    StartEngineObjects();
    BenchFile made;
    made.path = (std::filesystem::temp_directory_path() /
                 ("orvex-load-bench-" + std::to_string(getpid()) + "-" + fileName)).string();
    std::vector<Object*> objects;
    make(objects);
    BuildObjectTable table;
    for (size_t i = 0; i < objects.size(); ++i) table.Assign(*objects[i], fileName, int(i + 1));
    dynamic_array<uint8_t> bytes(kMemSerialization);
    if (WriteSerializedFile(table, fileName, bytes) && WriteBytesToFile(bytes.data(), bytes.size(), made.path))
        RemoveAtExit(made.path);
    made.size = bytes.size();
    made.objectCount = int(objects.size());
    destroy(objects);
    return made;
}

// Small assets, each referring to the one before it.
const BenchFile& GetBenchFile() {
    static BenchFile file = WriteBenchFile(
        kFileName,
        [](std::vector<Object*>& objects) {
            const size_t perObject = 16 + sizeof(float) * kValuesPerObject + 24;
            const int count = static_cast<int>(kTargetBytes / perObject);
            TestAsset* previous = nullptr;
            for (int i = 0; i < count; ++i) {
                TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
                asset->SetName("asset");
                asset->m_Values.assign(kValuesPerObject, float(i));
                asset->m_Strong = PPtr<Object>(previous);
                objects.push_back(asset);
                previous = asset;
            }
        },
        [](std::vector<Object*>& objects) {
            for (Object* object : objects) Object::DestroySingleObject(object);
        });
    return file;
}

// Game objects with a transform, a component that refers to the transform and a mesh filter.
const BenchFile& GetLevelFile() {
    static BenchFile file = WriteBenchFile(
        kLevelName,
        [](std::vector<Object*>& objects) {
            for (int i = 0; i < kLevelGameObjects; ++i) {
                GameObject* gameObject = CreateGameObject("Level object", "Transform", "Linker", "MeshFilter", nullptr);
                objects.push_back(gameObject);
                for (int c = 0; c < gameObject->GetComponentCount(); ++c) {
                    Component* component = &gameObject->GetComponentAtIndex(c);
                    objects.push_back(component);
                    if (component->GetClassID() == kClassLinker)
                        static_cast<Linker*>(component)->m_Target = PPtr<Object>(gameObject->GetTransformPtr());
                }
            }
        },
        [](std::vector<Object*>& objects) {
            for (Object* object : objects)
                if (object->GetClassID() == kClassGameObject) DestroyObjectHighLevel(object, true);
        });
    return file;
}

double RawReadSeconds(const BenchFile& file, std::vector<uint8_t>& buffer) {
    const auto start = std::chrono::steady_clock::now();
    File in;
    if (in.Open(file.path, kFileRead)) in.Read(buffer.data(), buffer.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportLoad(benchmark::State& state, const BenchFile& file, double rawSeconds, double loadSeconds) {
    const double megabytes = double(file.size) * double(state.iterations()) / (1024.0 * 1024.0);
    state.counters["load_MBps"] = megabytes / loadSeconds;
    state.counters["raw_MBps"] = megabytes / rawSeconds;
    state.counters["load_to_raw"] = rawSeconds / loadSeconds;
    state.counters["objects"] = file.objectCount;
    state.counters["ns_per_object"] = 1e9 * loadSeconds / (double(file.objectCount) * double(state.iterations()));
}

void BM_RawRead(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    std::vector<uint8_t> buffer(file.size);
    for (auto _ : state) {
        RawReadSeconds(file, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_LoadAllObjects(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    std::vector<uint8_t> buffer(file.size);
    double rawSeconds = 0.0;
    double loadSeconds = 0.0;
    std::vector<Object*> loaded;
    loaded.reserve(size_t(file.objectCount));
    for (auto _ : state) {
        rawSeconds += RawReadSeconds(file, buffer);
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kFileName, file.path);
        const auto start = std::chrono::steady_clock::now();
        for (int pathID = 1; pathID <= file.objectCount; ++pathID) {
            const int id = GetPersistentManager().IDForPathAndPathID(kFileName, pathID);
            Object* object = Object::IDToPointer(id);
            if (object == nullptr) object = LoadPersistentObject(id);
            loaded.push_back(object);
        }
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        for (Object* object : loaded) Object::DestroySingleObject(object);
        loaded.clear();
        DestroyPersistentManager();
        state.ResumeTiming();
    }
    ReportLoad(state, file, rawSeconds, loadSeconds);
}
BENCHMARK(BM_LoadAllObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole file as a level loads it: read with preallocated IDs, then registered and awakened in
// load order; `destroy` runs untimed after each load.
void LoadWholeFile(benchmark::State& state, const BenchFile& file, const char* fileName, void (*destroy)()) {
    std::vector<uint8_t> buffer(file.size);
    double rawSeconds = 0.0;
    double loadSeconds = 0.0;
    for (auto _ : state) {
        rawSeconds += RawReadSeconds(file, buffer);
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(fileName, file.path);
        const auto start = std::chrono::steady_clock::now();
        LoadProgress progress;
        GetPersistentManager().LoadFileOnLoadingThread(fileName, nullptr, nullptr, -1, true, progress);
        GetPersistentManager().IntegrateEverything();
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        destroy();
        DestroyPersistentManager();
        state.ResumeTiming();
    }
    ReportLoad(state, file, rawSeconds, loadSeconds);
}

void DestroyLoaded(int classID, bool highLevel) {
    dynamic_array<Object*> loaded(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(classID, &loaded, false);
    for (Object* object : loaded) {
        if (highLevel)
            DestroyObjectHighLevel(object, true);
        else
            Object::DestroySingleObject(object);
    }
}

void BM_LoadWholeFile(benchmark::State& state) {
    LoadWholeFile(state, GetBenchFile(), kFileName, [] { DestroyLoaded(kClassTestAsset, false); });
}
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLevelOfGameObjects(benchmark::State& state) {
    LoadWholeFile(state, GetLevelFile(), kLevelName, [] { DestroyLoaded(kClassGameObject, true); });
}
BENCHMARK(BM_LoadLevelOfGameObjects)->Unit(benchmark::kMillisecond)->Iterations(5);

}}  // namespace ::ORVEX_FILE_ID
