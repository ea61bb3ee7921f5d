/*
 * Converts between UTF-8 and the UTF-16 units the string keeps.
 */
#include "Platform/Device/DeviceString.h"

#include <cstring>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"

DeviceString DeviceString::FromUTF8(const char* text) {
    if (text == nullptr) return DeviceString();
    const size_t length = std::strlen(text);
    dynamic_array<uint16_t> units(kMemString);
    // One unit per byte is always enough: a character of one to three bytes takes one unit, one of
    // four bytes takes two.
    units.resize(length);
    const uint8_t* source = reinterpret_cast<const uint8_t*>(text);
    uint16_t* target = units.data();
    if (Utf8ToUtf16(source, source + length, target, units.data() + length, false) != kUtf8ConversionOK)
        return DeviceString();
    // The converter moved `target` past the last unit written; "é" has two bytes but keeps one
    // unit.
    return DeviceString(std::u16string(units.begin(), units.begin() + (target - units.data())));
}

bool DeviceString::GetUTF8(char* buffer, size_t size) const {
    return Utf16ToUtf8Buffer(reinterpret_cast<const uint16_t*>(m_Units.data()), m_Units.size(), buffer, size);
}
