/*
 * Splits the text of a device or script file into numbered lines of words and reads numbers from
 * single words. Splitting stops at the first line with a NUL byte or invalid UTF-8, after logging
 * its number. The number readers log nothing, leaving the message to the caller, and change
 * `value` only on success.
 */
#include "Platform/Device/DeviceTextLines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"

namespace { namespace ORVEX_FILE_ID {

// The carriage return counts as blank, so files with CRLF line ends give the same words.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Every text a line gives reaches scripts as a string, which a byte outside UTF-8 leaves empty:
// a word typed into the keyboard would take the whole field's text with it.
bool IsUTF8(const std::string& word) {
    std::vector<uint16_t> units(word.size());
    const uint8_t* source = reinterpret_cast<const uint8_t*>(word.data());
    uint16_t* target = units.data();
    return Utf8ToUtf16(source, source + word.size(), target, target + units.size(), false) == kUtf8ConversionOK;
}

}}  // namespace ::ORVEX_FILE_ID

// Returns false in every case, so a caller can log and fail in one return statement.
bool DeviceTextLineError(const char* fileKind, int line, const std::string& what) {
    ErrorString(FormatString("%s line %i: %s", fileKind, line, what.c_str()));
    return false;
}

bool SplitDeviceTextLines(const std::string& text, const char* fileKind, std::vector<DeviceTextLine>& lines) {
    using namespace ORVEX_FILE_ID;
    lines.clear();
    int number = 0;
    // Editors that save UTF-8 with a byte-order mark put it before the first line's first word.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // With `<=` the text after the last newline is a line too. Text ending in a newline gives one
    // more empty line, which is dropped below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Blank and comment lines count as well, so errors name the line an editor shows.
        ++number;
        DeviceTextLine line{number, {}};
        size_t i = start;
        while (i < end) {
            if (text[i] == '\0') return DeviceTextLineError(fileKind, number, "contains a NUL byte");
            if (IsBlank(text[i])) { ++i; continue; }
            size_t wordEnd = i;
            while (wordEnd < end && !IsBlank(text[wordEnd])) {
                if (text[wordEnd] == '\0') return DeviceTextLineError(fileKind, number, "contains a NUL byte");
                ++wordEnd;
            }
            line.words.emplace_back(text, i, wordEnd - i);
            i = wordEnd;
        }
        // '#' matters only at the start of the first word; in `scale 2 # big` it is an ordinary
        // word.
        if (!line.words.empty() && line.words[0][0] != '#') {
            for (const std::string& word : line.words)
                if (!IsUTF8(word)) return DeviceTextLineError(fileKind, number, "is not UTF-8 text");
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return true;
}

bool ReadDeviceInt(const std::string& word, int64_t& value) {
    if (word.empty()) return false;
    // strtoll sets errno on overflow but never clears it, so an old error would fail a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(word.c_str(), &end, 10);
    // The whole word must be used: "12px" stops at the 'p' and is refused.
    if (errno != 0 || end != word.c_str() + word.size()) return false;
    value = parsed;
    return true;
}

bool ReadDeviceFloat(const std::string& word, float& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(word.c_str(), &end);
    // strtod also accepts "inf" and "nan", which are refused here.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(parsed)) return false;
    // This limit lies just below the largest float, so the cast cannot overflow.
    if (std::fabs(parsed) > 3.0e38) return false;
    value = static_cast<float>(parsed);
    return true;
}
