// The one UTF-8 / UTF-16 converter of the system; the script runtime's strings and the
// engine's text conversion both go through it.
#pragma once
#include <cstdint>

namespace Orvex::Text {

enum class ConversionResult { Ok = 0, SourceExhausted = 1, TargetExhausted = 2, SourceIllegal = 3 };

// Converts as far as it can; both cursors stop at the first unconverted byte and unit.
// Lenient mode writes U+FFFD for surrogate and out-of-range code points instead of failing.
ConversionResult ConvertUtf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd,
                                    uint16_t*& target, uint16_t* targetEnd, bool lenient);

// The reverse direction. A lone surrogate is illegal in strict mode and U+FFFD in lenient mode.
ConversionResult ConvertUtf16ToUtf8(const uint16_t*& source, const uint16_t* sourceEnd,
                                    uint8_t*& target, uint8_t* targetEnd, bool lenient);

}  // namespace Orvex::Text
