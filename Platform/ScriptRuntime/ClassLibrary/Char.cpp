#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Text/UnicodeTables.h"

namespace System::Char {
using Orvex::Text::GetUnicodeCategory;
using Orvex::Text::UnicodeCategory;

bool IsDigit(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::DecimalDigitNumber; }
bool IsLetter(char16_t c) { return GetUnicodeCategory(c) <= UnicodeCategory::OtherLetter; }
bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }
bool IsUpper(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::UppercaseLetter; }
bool IsLower(char16_t c) { return GetUnicodeCategory(c) == UnicodeCategory::LowercaseLetter; }
bool IsSurrogatePair(char16_t high, char16_t low) { return high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF; }

bool IsWhiteSpace(char16_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const UnicodeCategory k = GetUnicodeCategory(c);
    return k == UnicodeCategory::SpaceSeparator || k == UnicodeCategory::LineSeparator || k == UnicodeCategory::ParagraphSeparator;
}

char16_t ToUpper(char16_t c) { return Orvex::Text::ToUpperUnit(c); }
char16_t ToLower(char16_t c) { return Orvex::Text::ToLowerUnit(c); }
char16_t ToUpperInvariant(char16_t c) { return Orvex::Text::ToUpperUnit(c); }
char16_t ToLowerInvariant(char16_t c) { return Orvex::Text::ToLowerUnit(c); }

ScriptRef<ScriptString> ConvertFromUtf32(int32_t utf32) {
    if (utf32 < 0 || utf32 > 0x10FFFF || (utf32 >= 0xD800 && utf32 <= 0xDFFF))
        RaiseSystemException("ArgumentOutOfRangeException",
                             "A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, and should not include surrogate "
                             "codepoint values (0x00d800 ~ 0x00dfff).\nParameter name: utf32");
    if (utf32 < 0x10000) {
        const char16_t unit = char16_t(utf32);
        return ScriptString::FromUtf16(&unit, 1);
    }
    const int32_t v = utf32 - 0x10000;
    const char16_t pair[2] = {char16_t(0xD800 + (v >> 10)), char16_t(0xDC00 + (v & 0x3FF))};
    return ScriptString::FromUtf16(pair, 2);
}

}  // namespace System::Char
