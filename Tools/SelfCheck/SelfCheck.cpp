// Runs each core service once and reports what it did, until the player exists.
#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"
#include "Runtime/EngineLibrary.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

bool CheckMemory() {
    void* temp = ORVEX_MALLOC(kMemTempAlloc, 1000);
    void* gfx = ORVEX_MALLOC_ALIGNED(kMemTexture, 4096, 64);
    const bool ok = temp && gfx && reinterpret_cast<uintptr_t>(gfx) % 64 == 0;
    ORVEX_FREE(kMemTexture, gfx);
    ORVEX_FREE(kMemTempAlloc, temp);
    std::string overview;
    ReportMemoryOverview(overview);
    std::printf("memory: temp and texture blocks allocated and freed (%s)\n%s\n", ok ? "ok" : "failed", overview.c_str());
    return ok;
}

int SumJob(void* data) {
    static_cast<std::atomic<int>*>(data)->fetch_add(1);
    return 0;
}

bool CheckJobs() {
    CreateJobScheduler();
    std::atomic<int> done{0};
    const int jobs = 64;
    JobScheduler* scheduler = GetJobScheduler();
    const int group = scheduler->BeginGroup(jobs);
    for (int i = 0; i < jobs; ++i) scheduler->SubmitJob(group, &SumJob, &done, nullptr);
    scheduler->WaitForGroup(group);
    DestroyJobScheduler();
    std::printf("jobs: %d of %d jobs ran in one group\n", done.load(), jobs);
    return done.load() == jobs;
}

bool CheckFiles() {
    char folder[] = "/tmp/orvex-selfcheck-XXXXXX";
    if (!mkdtemp(folder)) return false;
    const std::string path = std::string(folder) + "/check.txt";
    const char text[] = "written and read back";
    std::string back;
    const bool ok = WriteBytesToFile(text, std::strlen(text), path) && ReadStringFromFile(back, path) && back == text;
    std::remove(path.c_str());
    std::remove(folder);
    std::printf("files: wrote and read back %zu bytes (%s)\n", std::strlen(text), ok ? "ok" : "failed");
    return ok;
}

bool CheckText() {
    const char text[] = "Orvex \xE2\x9C\x93";
    uint16_t units[sizeof text];
    size_t count = 0;
    const bool ok = Utf8ToUtf16Buffer(text, std::strlen(text), units, count) && count == 7;
    std::printf("text: converted %zu UTF-8 bytes to %zu UTF-16 units (%s)\n", std::strlen(text), count, ok ? "ok" : "failed");
    return ok;
}

bool CheckMaths() {
    Matrix4x4f perspective, inverse, product;
    perspective.SetPerspective(60.0f, 1.5f, 0.3f, 1000.0f);
    const bool inverted = InvertMatrix4x4_Full(perspective, inverse);
    product = perspective * inverse;
    const bool ok = inverted && MatricesNearlyEqual(product, Matrix4x4f(), 1e-4f);
    std::printf("maths: perspective matrix times its inverse is the identity (%s)\n", ok ? "ok" : "failed");
    return ok;
}

}}  // namespace ::ORVEX_FILE_ID

int main() {
    using namespace ORVEX_FILE_ID;
    if (OrvexEngineAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    ThreadInitializeMemory();
    LogString("self-check: engine core started");
    bool ok = CheckMemory();
    ok = CheckJobs() && ok;
    ok = CheckFiles() && ok;
    ok = CheckText() && ok;
    ok = CheckMaths() && ok;
    ThreadCleanupMemory();
    std::printf("self-check: %s\n", ok ? "all core services answered" : "FAILED");
    return ok ? 0 : 1;
}
