// Base-64 text as Convert.FromBase64String reads it (one UTF-16 unit per byte).
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text(data, data + size);
    std::vector<uint8_t> bytes;
    // Every four characters give at most three bytes.
    if (Orvex::Script::DecodeBase64(text, bytes) && bytes.size() > size / 4 * 3) std::abort();
    return 0;
}
