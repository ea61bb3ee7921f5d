/*
 * Compares, converts, formats and splits text byte by byte. Case mapping and digit tests cover
 * ASCII only, so the bytes of multi-byte UTF-8 characters pass through unchanged. FormatString
 * serves IntToString and the message that HexToBytes logs. No function keeps state between calls.
 */
#include "Runtime/Core/Platform/StringUtilities.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// FormatString puts this many bytes on the stack, so a thread that calls it needs more than 10 KiB
// of stack to spare.
constexpr size_t kFormatBufferSize = 10240;

inline unsigned char ToLowerByte(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }

// The value of one hexadecimal digit, -1 for any other character.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}}  // namespace ::ORVEX_FILE_ID

bool StringStartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StringStartsWith(const char* text, const char* prefix) {
    // strncmp stops at the terminating zero, so a text shorter than the prefix compares unequal;
    // an empty prefix matches.
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

int StrICmp(const char* a, const char* b) {
    using namespace ORVEX_FILE_ID;
    // Compared as unsigned, so bytes above 127 sort after ASCII whether or not plain char is
    // signed.
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        const int cx = ToLowerByte(*x);
        const int cy = ToLowerByte(*y);
        // Once the bytes are equal, testing one for zero covers both ends. "abc" against "ABD"
        // stops at the third byte with 'c' - 'd' = -1.
        if (cx != cy || cx == 0) return cx - cy;
    }
}

int StrCmp(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        if (*x != *y || *x == 0) return int(*x) - int(*y);
    }
}

long StringToInt(const char* text) { return std::atol(text); }

std::string IntToString(int value) { return FormatString("%i", value); }

// Leading blanks are not skipped, and digits are not required: "x" gives 0 with `consumed` 0, "-"
// gives `consumed` 1. "-2.5e3" stops at the "e" with -2.5 and `consumed` 4.
float StringToFloat(const char* text, size_t& consumed) {
    const char* p = text;
    double sign = 1.0;
    if (*p == '+' || *p == '-') {
        if (*p == '-') sign = -1.0;
        ++p;
    }
    double value = 0.0;
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10.0 + (*p - '0');
    if (*p == '.') {
        ++p;
        // The sum stays in double and is narrowed once at the end, so the small errors of the
        // repeated 0.1 steps mostly vanish in float's coarser precision.
        double weight = 0.1;
        for (; *p >= '0' && *p <= '9'; ++p, weight *= 0.1) value += (*p - '0') * weight;
    }
    consumed = static_cast<size_t>(p - text);
    return static_cast<float>(sign * value);
}

// Formats through a fixed buffer; output that does not fit is formatted again at its full
// length rather than cut off.
std::string FormatString(const char* format, ...) {
    using namespace ORVEX_FILE_ID;
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up `args`, so a second pass needs a copy taken beforehand.
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    std::string result;
    if (length < 0) {
        result.clear();
    } else if (static_cast<size_t>(length) < sizeof(buffer)) {
        // The length excludes the terminating zero: 10239 characters still fit, 10240 need the
        // second pass.
        result.assign(buffer, static_cast<size_t>(length));
    } else {
        result.resize(static_cast<size_t>(length));
        // The extra byte is for the terminating zero, which lands on the string's own terminator.
        std::vsnprintf(result.data(), result.size() + 1, format, again);
    }
    va_end(again);
    return result;
}

std::string CFStringToString(const PlatformText* string) {
    constexpr size_t kStackBufferSize = 2000;
    constexpr size_t kBufferSlack = 16;
    if (string == nullptr) return std::string();
    const size_t size = string->GetMaximumUTF8Size() + kBufferSlack;
    char stackBuffer[kStackBufferSize];
    // A maximum of 1983 makes 1999 and stays on the stack; 1984 makes 2000 and is allocated.
    char* buffer = size < kStackBufferSize ? stackBuffer : static_cast<char*>(ORVEX_MALLOC(kMemTempAlloc, size));
    if (buffer == nullptr) return std::string();
    std::string text = string->GetUTF8(buffer, size) ? std::string(buffer) : std::string();
    // The text has been copied out by now, and comparing pointers tells whether there is an
    // allocation to free.
    if (buffer != stackBuffer) ORVEX_FREE(kMemTempAlloc, buffer);
    return text;
}

std::string ConcatCStrings(const char* a, const char* b) { return std::string(a) + b; }

std::string ConcatStrings(const std::string& string, const char* text) { return string + text; }

std::string ToLower(const std::string& string) {
    using namespace ORVEX_FILE_ID;
    std::string result(string);
    for (char& c : result) c = static_cast<char>(ToLowerByte(static_cast<unsigned char>(c)));
    return result;
}

std::vector<std::string> SplitString(const char* text, size_t length, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs up to `length` itself, so that the end closes the last piece as a separator would.
    // Testing for the end first keeps text[length] unread. "a,,b" gives "a" and "b".
    for (size_t i = 0; i <= length; ++i) {
        if (i == length || text[i] == separator) {
            if (i > start) pieces.emplace_back(text + start, i - start);
            start = i + 1;
        }
    }
    return pieces;
}

std::string BytesToHex(const void* bytes, size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    std::string text(count * 2, '\0');
    for (size_t i = 0; i < count; ++i) {
        text[2 * i] = kDigits[in[i] >> 4];
        text[2 * i + 1] = kDigits[in[i] & 15];
    }
    return text;
}

bool HexToBytes(const char* text, size_t count, void* out) {
    using namespace ORVEX_FILE_ID;
    unsigned char* bytes = static_cast<unsigned char*>(out);
    for (size_t i = 0; i < count; ++i) {
        const int high = HexDigitValue(text[2 * i]);
        // After a bad first digit the second is not read: if the first was the terminating zero,
        // the next character would lie outside the text.
        const int low = high < 0 ? -1 : HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            ErrorString(FormatString("Invalid hexadecimal text at byte %zu", i));
            return false;
        }
        // 'a' and '5' give 10 * 16 + 5 = 165. Bytes stored so far stay in `out` when a later pair
        // fails.
        bytes[i] = static_cast<unsigned char>((high << 4) | low);
    }
    return true;
}
