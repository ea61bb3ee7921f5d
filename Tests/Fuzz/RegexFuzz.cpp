// Regular-expression patterns and the texts they run over: the bytes up to the first newline
// are the pattern, the rest the input, each byte one UTF-16 unit (0xFF and the byte after it
// give one unit above U+00FF).
#include "Platform/ScriptRuntime/Text/RegexPattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace { namespace ORVEX_FILE_ID {
std::u16string Units(const uint8_t* data, size_t size) {
    std::u16string units;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 1 < size) units += char16_t(0x100 + data[++i] * 0x80);
        else units += char16_t(data[i]);
    }
    return units;
}
}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    size_t split = 0;
    while (split < size && data[split] != '\n') ++split;
    const std::u16string pattern = Units(data, split);
    const std::u16string input = split < size ? Units(data + split + 1, std::min<size_t>(size - split - 1, 4096)) : std::u16string();
    std::string error;
    const auto compiled = Orvex::Text::RegexPattern::Compile(pattern, error);
    if (!compiled) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Matches lie inside the input, in order, and never overlap.
    int32_t previousEnd = 0;
    for (const auto& m : compiled->FindAll(input)) {
        if (m.index < previousEnd || m.length < 0 || m.index + m.length > int32_t(input.size())) std::abort();
        previousEnd = m.index + m.length;
    }
    return 0;
}
