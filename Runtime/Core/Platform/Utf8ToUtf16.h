// UTF-8 to UTF-16 conversion for the font rasteriser and the audio kit's names and tags, and
// the strict reverse for the device layer's strings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

template <typename T>
class dynamic_array;

enum Utf8ConversionResult { kUtf8ConversionOK = 0, kUtf8SourceExhausted = 1, kUtf8TargetExhausted = 2, kUtf8SourceIllegal = 3 };

// Converts as far as it can and leaves both cursors at the first unconverted byte and unit.
Utf8ConversionResult Utf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd,
                                 uint16_t*& target, uint16_t* targetEnd, bool lenient);

// Lenient conversion into `output`, which has room for `byteCount` units. Answers false with
// a count of 0 on illegal input; a sequence cut off at the end still answers true.
bool Utf8ToUtf16Buffer(const char* bytes, size_t byteCount, uint16_t* output, size_t& unitCount);

// Lenient conversion of `text` into `units`, sized to the units written; answers as
// Utf8ToUtf16Buffer does.
bool Utf8ToUtf16String(const std::string& text, dynamic_array<uint16_t>& units);

// Strict UTF-16 to UTF-8 into `output` of `size` bytes, zero-terminated; false on a lone
// surrogate or when the text and its zero do not fit.
bool Utf16ToUtf8Buffer(const uint16_t* units, size_t unitCount, char* output, size_t size);
