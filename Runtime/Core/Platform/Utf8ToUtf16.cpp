#include "Runtime/Core/Platform/Utf8ToUtf16.h"

#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"
#include "Runtime/Core/Platform/DynamicArray.h"

Utf8ConversionResult Utf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd,
                                 uint16_t*& target, uint16_t* targetEnd, bool lenient) {
    return static_cast<Utf8ConversionResult>(
        Orvex::Text::ConvertUtf8ToUtf16(source, sourceEnd, target, targetEnd, lenient));
}

bool Utf8ToUtf16Buffer(const char* bytes, size_t byteCount, uint16_t* output, size_t& unitCount) {
    const uint8_t* source = reinterpret_cast<const uint8_t*>(bytes);
    uint16_t* target = output;
    if (Utf8ToUtf16(source, source + byteCount, target, output + byteCount, true) == kUtf8SourceIllegal) {
        unitCount = 0;
        return false;
    }
    unitCount = static_cast<size_t>(target - output);
    return true;
}

bool Utf8ToUtf16String(const std::string& text, dynamic_array<uint16_t>& units) {
    units.resize(text.size());
    size_t count = 0;
    const bool ok = Utf8ToUtf16Buffer(text.data(), text.size(), units.data(), count);
    units.resize(count);
    return ok;
}

bool Utf16ToUtf8Buffer(const uint16_t* units, size_t unitCount, char* output, size_t size) {
    if (size == 0) return false;
    const uint16_t* source = units;
    uint8_t* target = reinterpret_cast<uint8_t*>(output);
    uint8_t* const end = target + size - 1;
    if (Orvex::Text::ConvertUtf16ToUtf8(source, units + unitCount, target, end, false) != Orvex::Text::ConversionResult::Ok)
        return false;
    *target = 0;
    return true;
}
