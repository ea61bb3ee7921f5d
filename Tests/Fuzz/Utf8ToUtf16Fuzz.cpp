#include "Runtime/Core/Platform/Utf8ToUtf16.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint16_t> units(size + 1);
    size_t count = 0;
    const bool ok = Utf8ToUtf16Buffer(reinterpret_cast<const char*>(data), size, units.data(), count);
    // The buffer form never writes more units than bytes, and a failure reports none.
    if (count > size || (!ok && count != 0)) std::abort();
    return 0;
}
