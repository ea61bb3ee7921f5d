// Parses arbitrary text as a user defaults file. What parses must write back to text that
// parses again to as many entries; a refusal hands back nothing and says why.
#include <cstdlib>
#include <string>

#include "Platform/Device/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    UserDefaultsMap values;
    std::string error;
    if (!ParseUserDefaultsText(text, values, error)) {
        if (!values.empty() || error.empty()) std::abort();
        return 0;
    }
    UserDefaultsMap again;
    if (!ParseUserDefaultsText(WriteUserDefaultsText(values), again, error) || again.size() != values.size()) std::abort();
    return 0;
}
