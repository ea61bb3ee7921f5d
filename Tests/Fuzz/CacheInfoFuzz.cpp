#include <cstdlib>
#include <string>

#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"

// The cache's "__info": a valid reading always has its expiry.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CacheInfo info = ParseCacheInfo(std::string(reinterpret_cast<const char*>(data), size));
    if (info.valid && !info.hasExpiry) std::abort();
    return 0;
}
