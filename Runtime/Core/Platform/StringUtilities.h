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

// The non-empty pieces of the first `length` characters of `text` between separators.
std::vector<std::string> SplitString(const char* text, size_t length, char separator);

// Two lower-case hexadecimal digits per byte, high nibble first.
std::string BytesToHex(const void* bytes, size_t count);
// Reads `count` pairs of hexadecimal digits (either case) into `out`. A character that is no
// digit, or a text that ends early, is logged and answers false.
bool HexToBytes(const char* text, size_t count, void* out);
