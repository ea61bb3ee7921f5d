// Load throughput of serialized files of many small objects through the persistent manager,
// each against a raw read of the same bytes just before it (both from the page cache); both in MB/s,
// the median of the repetitions' ratios and the time per object (goals: a whole-file load at least
// 25% of the raw read, on-demand loading at least 15%, the level at least 12% and its destruction
// within 1.5 times its load).
// Two files: 50 MB of small assets, loaded object by object on demand and as a whole as a level
// loads; and a level of 20,000 game objects, each with a transform and two components.
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "Bench/Support/PairedRatio.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectPool.h"
#include "Runtime/Core/Objects/PPtr.h"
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

// A small asset as the engine's own are: the tests' asset (a name, 48 values and a reference to
// another asset) without its record of each awake, a heap block an object that is the tests' own
// and no part of a load.
constexpr int kClassBenchAsset = 217;

class BenchAsset : public TestAsset {
public:
    explicit BenchAsset(MemoryLabel label) : TestAsset(label) {}
    int GetClassID() const override { return kClassBenchAsset; }
    void FinishLoad(int) override {}
};

constexpr size_t kTargetBytes = 50u << 20;
constexpr int kValuesPerObject = 48;
constexpr int kLevelGameObjects = 20000;
const char* const kFileName = "sharedassets1.assets";
const char* const kLevelName = "level1";

struct BenchFile {
    std::string path;
    size_t size = 0;
    int objectCount = 0;
    bool written = false;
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
            Object::RegisterClass(kClassBenchAsset, kClassTestAsset, "BenchAsset", sizeof(BenchAsset),
                                  &ProduceObject<BenchAsset>, false);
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
    std::error_code noTemporaryFolder;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(noTemporaryFolder);
    if (noTemporaryFolder) return made;
    made.path = (folder / ("orvex-load-bench-" + std::to_string(getpid()) + "-" + fileName)).string();
    std::vector<Object*> objects;
    make(objects);
    BuildObjectTable table;
    for (size_t i = 0; i < objects.size(); ++i) table.Assign(*objects[i], fileName, int(i + 1));
    dynamic_array<uint8_t> bytes(kMemSerialization);
    made.written = WriteSerializedFile(table, fileName, bytes) && WriteBytesToFile(bytes.data(), bytes.size(), made.path);
    if (made.written) RemoveAtExit(made.path);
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
            BenchAsset* previous = nullptr;
            for (int i = 0; i < count; ++i) {
                BenchAsset* asset = static_cast<BenchAsset*>(Object::Produce(kClassBenchAsset, 0, kMemBaseObject, kCreateDefault));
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

// The raw read's destination: a page-aligned mapping of its own, its pages faulted in before the
// repetitions. A heap block's offset in its page and its pages depend on what the process allocated
// before it, and moved the raw read by a third between a benchmark run alone and after the others.
class ReadBuffer {
public:
    explicit ReadBuffer(size_t size) : m_Size(size) {
        void* mapped = size == 0 ? MAP_FAILED
                                 : mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        m_Data = mapped == MAP_FAILED ? nullptr : static_cast<uint8_t*>(mapped);
    }
    ~ReadBuffer() {
        if (m_Data != nullptr) munmap(m_Data, m_Size);
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    uint8_t* data() const { return m_Data; }
    // None when the mapping failed, so the read comes up short and is reported.
    size_t size() const { return m_Data != nullptr ? m_Size : 0; }

private:
    uint8_t* m_Data = nullptr;
    size_t m_Size;
};

// The file is read from the page cache, as the load after it reads it: both warm. Negative when
// the whole file could not be read: a short read would pass for a fast one.
double RawReadSeconds(const BenchFile& file, ReadBuffer& buffer) {
    size_t read = 0;
    const double seconds = OrvexBench::SecondsOf([&] {
        File in;
        if (in.Open(file.path, kFileRead)) read = in.Read(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    });
    return file.written && read == file.size ? seconds : -1.0;
}

// Figures of a file that was not written or read, or of a load that did not load it, would be
// reported as a load's speed: the benchmark stops with the error instead.
bool Failed(benchmark::State& state, bool failed, const char* error) {
    if (failed) state.SkipWithError(error);
    return failed;
}
constexpr const char* kRawReadError = "the benchmark's file could not be written or read";
constexpr const char* kLoadError = "an object of the benchmark's file did not load";
constexpr const char* kWholeLoadError = "the benchmark's file could not be opened and listed whole";

// `rawToLoad` pairs each load with the raw read of the same bytes just before it.
void ReportLoad(benchmark::State& state, const BenchFile& file, const OrvexBench::PairedRatio& rawToLoad) {
    if (state.error_occurred()) return;
    const double megabytes = double(file.size) * double(state.iterations()) / (1024.0 * 1024.0);
    state.counters["load_MBps"] = megabytes / rawToLoad.ReferenceSeconds();
    state.counters["raw_MBps"] = megabytes / rawToLoad.MeasuredSeconds();
    rawToLoad.Report(state, "load_to_raw");
    state.counters["objects"] = file.objectCount;
    state.counters["ns_per_object"] = 1e9 * rawToLoad.ReferenceSeconds() / (double(file.objectCount) * double(state.iterations()));
}

void BM_RawRead(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    ReadBuffer buffer(file.size);
    for (auto _ : state)
        if (Failed(state, RawReadSeconds(file, buffer) < 0, kRawReadError)) break;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_LoadAllObjects(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    ReadBuffer buffer(file.size);
    OrvexBench::PairedRatio rawToLoad;
    std::vector<Object*> loaded;
    loaded.reserve(size_t(file.objectCount));
    std::vector<int> ids(size_t(file.objectCount));
    for (auto _ : state) {
        const double raw = RawReadSeconds(file, buffer);
        if (Failed(state, raw < 0, kRawReadError)) break;
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kFileName, file.path);
        // Each object is resolved as a reference to it is on the main thread: the live object,
        // else the one read from its file. A reference holds its ID, made when the object holding
        // the reference was read: the IDs are made before the timing.
        for (int pathID = 1; pathID <= file.objectCount; ++pathID)
            ids[size_t(pathID - 1)] = GetPersistentManager().IDForPathAndPathID(kFileName, pathID);
        rawToLoad.Add(raw, OrvexBench::SecondsOf([&] {
            for (int id : ids) loaded.push_back(ResolveInstanceID(id));
        }));
        state.PauseTiming();
        const bool complete = std::find(loaded.begin(), loaded.end(), nullptr) == loaded.end();
        for (Object* object : loaded) Object::DestroySingleObject(object);
        loaded.clear();
        DestroyPersistentManager();
        state.ResumeTiming();
        if (Failed(state, !complete, kLoadError)) break;
    }
    ReportLoad(state, file, rawToLoad);
}
BENCHMARK(BM_LoadAllObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each repetition of a whole file's load as a level loads it: the raw read of its bytes, the load
// (read with preallocated IDs, then registered and awakened in load order) and the destruction of
// what it loaded.
struct WholeFileTimes {
    OrvexBench::PairedRatio rawToLoad;
    OrvexBench::PairedRatio destroyToLoad;
};

WholeFileTimes LoadWholeFile(benchmark::State& state, const BenchFile& file, const char* fileName, void (*destroy)()) {
    ReadBuffer buffer(file.size);
    WholeFileTimes times;
    for (auto _ : state) {
        const double raw = RawReadSeconds(file, buffer);
        if (Failed(state, raw < 0, kRawReadError)) break;
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(fileName, file.path);
        bool complete = false;
        const double load = OrvexBench::SecondsOf([&] {
            LoadProgress progress;
            complete = !GetPersistentManager().LoadFileOnLoadingThread(fileName, nullptr, nullptr, -1, true, progress) &&
                       progress.total == file.objectCount;
            GetPersistentManager().IntegrateEverything();
        });
        const double destroyed = OrvexBench::SecondsOf(destroy);
        state.SetIterationTime(load);
        times.rawToLoad.Add(raw, load);
        times.destroyToLoad.Add(destroyed, load);
        state.PauseTiming();
        DestroyPersistentManager();
        state.ResumeTiming();
        if (Failed(state, !complete, kWholeLoadError)) break;
    }
    return times;
}

// In instance-ID order, their blocks going back to the pools a batch at a time, as a level's
// unload takes them.
void DestroyLoaded(int classID, bool highLevel) {
    dynamic_array<Object*> loaded(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(classID, &loaded, true);
    const ObjectPool::FreeScope frees;
    for (Object* object : loaded) {
        if (highLevel)
            DestroyObjectHighLevel(object, true);
        else
            Object::DestroySingleObject(object);
    }
}

void DestroyLevel() {
    DestroyLoaded(kClassGameObject, true);
}

void BM_LoadWholeFile(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    ReportLoad(state, file, LoadWholeFile(state, file, kFileName, [] { DestroyLoaded(kClassBenchAsset, false); }).rawToLoad);
}
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_LoadLevelOfGameObjects(benchmark::State& state) {
    const BenchFile& file = GetLevelFile();
    ReportLoad(state, file, LoadWholeFile(state, file, kLevelName, DestroyLevel).rawToLoad);
}
BENCHMARK(BM_LoadLevelOfGameObjects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The level's game objects destroyed as a level change destroys them, against the load that made them.
void BM_DestroyLevelOfGameObjects(benchmark::State& state) {
    const BenchFile& file = GetLevelFile();
    const WholeFileTimes times = LoadWholeFile(state, file, kLevelName, DestroyLevel);
    if (state.error_occurred()) return;
    times.destroyToLoad.Report(state, "destroy_to_load");
    state.counters["destroy_ms"] = 1e3 * times.destroyToLoad.MeasuredSeconds() / double(state.iterations());
    state.counters["load_ms"] = 1e3 * times.destroyToLoad.ReferenceSeconds() / double(state.iterations());
}
BENCHMARK(BM_DestroyLevelOfGameObjects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}}  // namespace ::ORVEX_FILE_ID
