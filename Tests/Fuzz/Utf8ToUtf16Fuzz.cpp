#include "Runtime/Core/Platform/Utf8ToUtf16.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint16_t> units(size + 1);
    size_t count = 0;
    const bool ok = Utf8ToUtf16Buffer(reinterpret_cast<const char*>(data), size, units.data(), count);
    // The buffer form never writes more units than bytes, and a failure reports none.
    if (count > size || (!ok && count != 0)) std::abort();
    if (!ok) return 0;
    // Accepted text is well formed: its units encode back to the bytes read, and what was left
    // unread is one cut-off sequence of at most three bytes.
    std::vector<char> bytes(3 * count + 1);
    if (!Utf16ToUtf8Buffer(units.data(), count, bytes.data(), bytes.size())) std::abort();
    size_t read = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint16_t u = units[i];
        const bool pair = u >= 0xD800 && u <= 0xDBFF;
        read += u < 0x80 ? 1 : u < 0x800 ? 2 : pair ? 4 : 3;
        i += pair ? 1 : 0;
    }
    if (read > size || size - read > 3 || std::memcmp(bytes.data(), data, read) != 0) std::abort();
    return 0;
}
