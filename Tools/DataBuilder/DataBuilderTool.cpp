// orvex-databuilder --out DIR: writes a player's data folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kUsageError = 2;

int Usage() {
    std::fprintf(stderr, "usage: orvex-databuilder --out DIR\n");
    return kUsageError;
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            folder = argv[++i];
        else
            return Usage();
    }
    if (folder.empty()) return Usage();
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    ThreadInitializeMemory();
    Object::StaticInitialize();
    Object::InitializeAllClasses();
    InitializeMessageIdentifiers();
    Object::CallInitializeClass();
    // The scripts and stubs come from the compiled-in script images.
    const bool built = InitializeMonoFromMain({folder}, folder) && BuildDataFolder(folder);
    Object::CleanupAllClasses();
    CleanupMono();
    Object::StaticDestroy();
    ReleaseMessageIdentifiers();
    EventManager::StaticDestroy();
    ThreadCleanupMemory();
    if (built) std::printf("data folder written to %s\n", folder.c_str());
    return built ? 0 : 1;
}
