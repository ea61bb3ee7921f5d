// Text helpers on the engine's strings (plain std::string) and zero-terminated C strings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool StringStartsWith(const std::string& text, const std::string& prefix);
bool StringStartsWith(const char* text, const char* prefix);

// Byte comparisons answering the difference of the first differing bytes, 0 when equal;
// StrICmp maps A-Z to a-z first.
int StrICmp(const char* a, const char* b);
int StrCmp(const char* a, const char* b);

long StringToInt(const char* text);
inline long StringToInt(const std::string& text) { return StringToInt(text.c_str()); }
std::string IntToString(int value);

// Optional sign, digits, then optionally "." and fraction digits; no exponent. `consumed` gets
// the number of characters read.
float StringToFloat(const char* text, size_t& consumed);

// printf-style formatting into a new string.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string ConcatCStrings(const char* a, const char* b);
std::string ConcatStrings(const std::string& string, const char* text);
std::string ToLower(const std::string& string);

// A text object of the platform (the device layer's strings), read through two questions only.
class PlatformText {
public:
    // The most bytes its UTF-8 form can take, without the terminating zero.
    virtual size_t GetMaximumUTF8Size() const = 0;
    // The zero-terminated UTF-8 form into `buffer`; false when it does not fit into `size` bytes
    // or the text has no UTF-8 form.
    virtual bool GetUTF8(char* buffer, size_t size) const = 0;

protected:
    ~PlatformText() = default;
};

// The UTF-8 text of a platform string; empty for none and for one without a UTF-8 form. The
// conversion buffer is on the stack when the maximum UTF-8 size plus 16 is below 2,000 bytes,
// else under TempAlloc.
std::string CFStringToString(const PlatformText* string);

// The non-empty pieces of the first `length` characters of `text` between separators.
std::vector<std::string> SplitString(const char* text, size_t length, char separator);

// Two lower-case hexadecimal digits per byte, high nibble first.
std::string BytesToHex(const void* bytes, size_t count);
// Reads `count` pairs of hexadecimal digits (either case) into `out`. A character that is no
// digit, or a text that ends early, is logged and answers false.
bool HexToBytes(const char* text, size_t count, void* out);
