#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"

// An entry's "__info": read with and without its names; what reads with names also reads without.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    uint32_t time = 0;
    std::vector<std::string> names;
    const bool withNames = ParseEntryInfo(text, time, &names);
    const uint32_t namedTime = time;
    if (withNames && (!ParseEntryInfo(text, time, nullptr) || time != namedTime)) std::abort();
    return 0;
}
