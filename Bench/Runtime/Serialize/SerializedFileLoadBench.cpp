// Load throughput of a 50 MB serialized file of many small objects through the persistent
// manager, against a raw read of the same bytes; both in MB/s, and the ratio (goal: 25% or more).
// Two ways in: object by object on demand, and the whole file at once as a level loads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

constexpr size_t kTargetBytes = 50u << 20;
constexpr int kValuesPerObject = 48;
const char* const kFileName = "sharedassets1.assets";

struct BenchFile {
    std::string path;
    size_t size = 0;
    int objectCount = 0;
};

// Written once: small assets, each referring to the one before it.
const BenchFile& GetBenchFile() {
    static BenchFile file = [] {
        ThreadInitializeMemory();
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        Object::RegisterClass(kClassTestAsset, kClassNamedObject, "TestAsset", sizeof(TestAsset),
                              &ProduceObject<TestAsset>, false);
        Object::InitializeAllClasses();
        BenchFile made;
        made.path = (std::filesystem::temp_directory_path() / ("orvex-load-bench-" + std::to_string(getpid()))).string();
        BuildObjectTable table;
        std::vector<Object*> objects;
        const size_t perObject = 16 + sizeof(float) * kValuesPerObject + 24;
        const int count = static_cast<int>(kTargetBytes / perObject);
        TestAsset* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
            asset->SetName("asset");
            asset->m_Values.assign(kValuesPerObject, float(i));
            asset->m_Strong = PPtr<Object>(previous);
            table.Assign(*asset, kFileName, i + 1);
            objects.push_back(asset);
            previous = asset;
        }
        dynamic_array<uint8_t> bytes(kMemSerialization);
        if (WriteSerializedFile(table, kFileName, bytes)) WriteBytesToFile(bytes.data(), bytes.size(), made.path);
        made.size = bytes.size();
        made.objectCount = count;
        for (Object* object : objects) Object::DestroySingleObject(object);
        return made;
    }();
    return file;
}

double RawReadSeconds(const BenchFile& file, std::vector<uint8_t>& buffer) {
    const auto start = std::chrono::steady_clock::now();
    File in;
    if (in.Open(file.path, kFileRead)) in.Read(buffer.data(), buffer.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    const double megabytes = double(file.size) * double(state.iterations()) / (1024.0 * 1024.0);
    state.counters["load_MBps"] = megabytes / loadSeconds;
    state.counters["raw_MBps"] = megabytes / rawSeconds;
    state.counters["load_to_raw"] = rawSeconds / loadSeconds;
    state.counters["objects"] = file.objectCount;
}
BENCHMARK(BM_LoadAllObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole file as a level loads it: read with preallocated IDs, then registered and awakened
// in load order.
void BM_LoadWholeFile(benchmark::State& state) {
    const BenchFile& file = GetBenchFile();
    std::vector<uint8_t> buffer(file.size);
    double rawSeconds = 0.0;
    double loadSeconds = 0.0;
    for (auto _ : state) {
        rawSeconds += RawReadSeconds(file, buffer);
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kFileName, file.path);
        const auto start = std::chrono::steady_clock::now();
        LoadProgress progress;
        GetPersistentManager().LoadFileOnLoadingThread(kFileName, nullptr, nullptr, -1, true, progress);
        GetPersistentManager().IntegrateEverything();
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        dynamic_array<Object*> loaded(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassTestAsset, &loaded, false);
        for (Object* object : loaded) Object::DestroySingleObject(object);
        DestroyPersistentManager();
        state.ResumeTiming();
    }
    const double megabytes = double(file.size) * double(state.iterations()) / (1024.0 * 1024.0);
    state.counters["load_MBps"] = megabytes / loadSeconds;
    state.counters["raw_MBps"] = megabytes / rawSeconds;
    state.counters["load_to_raw"] = rawSeconds / loadSeconds;
    state.counters["objects"] = file.objectCount;
}
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}}  // namespace ::ORVEX_FILE_ID
