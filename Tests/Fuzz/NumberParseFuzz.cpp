// Number texts as scripts parse them: the first byte picks the styles, the type and the
// separators, the rest is the text (one UTF-16 unit per byte).
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using System::Globalization::NumberStyles;
    using Orvex::Script::NumberParseResult;
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    const std::u16string text(data + 1, data + size);
    constexpr NumberStyles kStyles[] = {NumberStyles::Float, NumberStyles::Any, NumberStyles::Integer, NumberStyles::HexNumber,
                                        NumberStyles::Number, NumberStyles::Currency, NumberStyles::None, NumberStyles::AllowExponent};
    const NumberStyles styles = kStyles[choice & 7];
    const bool comma = choice & 8;
    double real = 0;
    const NumberParseResult floating = Orvex::Script::ParseFloating(text, styles, comma ? u',' : u'.', comma ? u'.' : u',', choice & 16, real);
    // A single that parses fits a float.
    if (floating == NumberParseResult::Ok && (choice & 16) && std::isfinite(real) && std::fabs(real) > 3.4028234663852886e38) std::abort();
    const int bits = (choice & 32) ? 64 : 32;
    const bool isUnsigned = choice & 64;
    int64_t integer = 0;
    // An integer that parses lies inside its type.
    if (Orvex::Script::ParseInteger(text, styles, bits, isUnsigned, integer) == NumberParseResult::Ok && bits == 32 &&
        (isUnsigned ? (integer < 0 || integer > int64_t(UINT32_MAX)) : (integer < INT32_MIN || integer > INT32_MAX)))
        std::abort();
    return 0;
}
