/*
 * Converts text between native and managed strings. The creation functions turn unusable input
 * into a null reference and pass it through OrEmpty, so their callers need no null check. The way
 * back tries a plain ASCII copy on the stack first and falls back to the full UTF-8 conversion.
 */
#include "Runtime/Mono/ScriptingStrings.h"


namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kFastPathLength = 256;

ScriptRef<ScriptString> OrEmpty(ScriptRef<ScriptString> text) {
    return text ? text : ScriptString::FromUtf8("");
}
}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptString> CreateScriptingString(const char* text) {
    using namespace ORVEX_FILE_ID;
    return OrEmpty(text ? ScriptString::FromUtf8(text) : nullptr);
}

ScriptRef<ScriptString> CreateScriptingStringFromStdString(const std::string& text) {
    return ORVEX_FILE_ID::OrEmpty(ScriptString::FromUtf8(text));
}

ScriptRef<ScriptString> CreateScriptingStringFromUTF16(const char16_t* text, int32_t length) {
    using namespace ORVEX_FILE_ID;
    // A length of 0 is valid; a negative length or null text gives the empty string.
    return OrEmpty(text && length >= 0 ? ScriptString::FromUtf16(text, length) : nullptr);
}

ScriptRef<ScriptString> CreateScriptingStringWithLength(const char* text, size_t byteCount) {
    using namespace ORVEX_FILE_ID;
    // The view carries the length, so the text needs no terminator.
    return OrEmpty(text ? ScriptString::FromUtf8(std::string_view(text, byteCount)) : nullptr);
}

std::string ScriptingStringToCpp(const ScriptString* text) {
    using namespace ORVEX_FILE_ID;
    if (!text) return std::string();
    const int32_t length = text->GetLength();
    if (length <= kFastPathLength) {
        // There is no room for a terminator at 256 units, so the string is built from the explicit
        // length.
        char buffer[kFastPathLength];
        if (UTF16ToASCII(buffer, text->GetChars(), size_t(length))) return std::string(buffer, size_t(length));
    }
    // Reached for 257 units or more, or after a unit such as 0x00E9 (233) stopped the copy; the
    // partial buffer is dropped and the whole text converted.
    return text->ToUtf8();
}

int32_t ScriptingStringLength(const ScriptString* text) { return text ? text->GetLength() : 0; }

bool IsASCII(const char16_t* units, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (units[i] >= 128) return false;
    return true;
}

bool UTF16ToASCII(char* destination, const char16_t* units, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (units[i] >= 128) return false;
        destination[i] = static_cast<char>(units[i]);
    }
    return true;
}
