// orvex-databuilder --out DIR: writes a player's data folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "Managed/ManagedLibrary.h"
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
    const bool built = RunDataFolderBuild(folder);
    if (built) std::printf("data folder written to %s\n", folder.c_str());
    return built ? 0 : 1;
}
