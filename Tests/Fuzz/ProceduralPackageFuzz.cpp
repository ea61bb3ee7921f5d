#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralPackage.h"

// A graph package as the kit's linker reads it: a package that reads writes back to the same
// bytes, and the linker takes it and links it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProceduralPackage package;
    std::string error;
    if (!ReadProceduralPackage(data, size, package, &error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = WriteProceduralPackage(package);
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
    PkLinkerContext* context = nullptr;
    PkLinkerHandle* linker = nullptr;
    if (PkLinkerContextCreate(&context, kPkLinkerVersion, kPkLinkerTarget) != kPkOk) std::abort();
    if (PkLinkerHandleCreate(&linker, context) != kPkOk) std::abort();
    // Twice, so that every UID of the second copy is renamed.
    for (int copy = 0; copy < 2; ++copy)
        if (PkLinkerPushPackage(linker, data, size) != kPkOk) std::abort();
    const void* linked = nullptr;
    size_t linkedSize = 0;
    const int result = PkLinkerLink(linker, &linked, &linkedSize);
    if (result != kPkOk && !package.graphs.empty()) std::abort();
    PkLinkerHandleRelease(linker);
    PkLinkerContextRelease(context);
    return 0;
}
