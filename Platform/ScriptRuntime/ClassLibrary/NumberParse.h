// Parse and TryParse of float, double, long, uint and bool. Without a culture the current one
// gives the separators; the styles say which parts the text may have.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CultureInfo.h"

#include <cstdint>

// Parse raises ArgumentNullException for null, FormatException for text the styles do not
// allow and OverflowException for a value outside the type; TryParse answers false (and 0) there.
namespace System::Single {
using Globalization::CultureInfo;
using Globalization::NumberStyles;
float Parse(const ScriptRef<ScriptString>& s);
float Parse(const ScriptRef<ScriptString>& s, const ScriptRef<CultureInfo>& provider);
float Parse(const ScriptRef<ScriptString>& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider);
bool TryParse(const ScriptRef<ScriptString>& s, float& result);
bool TryParse(const ScriptRef<ScriptString>& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, float& result);
}  // namespace System::Single

namespace System::Double {
using Globalization::CultureInfo;
using Globalization::NumberStyles;
double Parse(const ScriptRef<ScriptString>& s);
double Parse(const ScriptRef<ScriptString>& s, const ScriptRef<CultureInfo>& provider);
double Parse(const ScriptRef<ScriptString>& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider);
bool TryParse(const ScriptRef<ScriptString>& s, double& result);
bool TryParse(const ScriptRef<ScriptString>& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, double& result);
}  // namespace System::Double

namespace System::Int64 {
int64_t Parse(const ScriptRef<ScriptString>& s);
bool TryParse(const ScriptRef<ScriptString>& s, int64_t& result);
}  // namespace System::Int64

namespace System::UInt32 {
using Globalization::CultureInfo;
using Globalization::NumberStyles;
// Integer or hexadecimal (NumberStyles.HexNumber: digits 0-9, a-f, A-F without a prefix).
uint32_t Parse(const ScriptRef<ScriptString>& s, NumberStyles styles = NumberStyles::Integer);
bool TryParse(const ScriptRef<ScriptString>& s, NumberStyles styles, const ScriptRef<CultureInfo>& provider, uint32_t& result);
}  // namespace System::UInt32

namespace System::Boolean {
// "True" or "False" in any case, with white space around.
bool Parse(const ScriptRef<ScriptString>& s);
bool TryParse(const ScriptRef<ScriptString>& s, bool& result);
}  // namespace System::Boolean

namespace Orvex::Script {
enum class NumberParseResult { Ok, Format, Overflow };
// The scanner and conversions under the members above, for text of any origin.
NumberParseResult ParseFloating(std::u16string_view text, System::Globalization::NumberStyles styles, char16_t decimalSeparator,
                                char16_t groupSeparator, bool single, double& result);
NumberParseResult ParseInteger(std::u16string_view text, System::Globalization::NumberStyles styles, int bits, bool isUnsigned,
                               int64_t& result);
}  // namespace Orvex::Script
