// Parses arbitrary text as a user defaults file. A refusal says why; what it hands back, whole or
// the entries of its undamaged lines, must write back to text that parses again to as many entries.
#include <cstdlib>
#include <string>

#include "Platform/Device/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    UserDefaultsMap values;
    std::string error;
    if (!ParseUserDefaultsText(text, values, error) && error.empty()) std::abort();
    UserDefaultsMap again;
    if (!ParseUserDefaultsText(WriteUserDefaultsText(values), again, error) || again.size() != values.size()) std::abort();
    return 0;
}
