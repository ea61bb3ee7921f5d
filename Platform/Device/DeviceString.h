// The device's platform string: immutable UTF-16 text, as the phone's frameworks keep it. A
// string made from UTF-8 that is not valid is the empty string; a string made from UTF-16 units
// may hold a lone surrogate, which has no UTF-8 form.
#pragma once
#include <cstddef>
#include <string>

#include "Runtime/Core/Platform/StringUtilities.h"

class DeviceString final : public PlatformText {
public:
    DeviceString() = default;
    explicit DeviceString(std::u16string units) : m_Units(std::move(units)) {}
    static DeviceString FromUTF8(const char* text);

    const std::u16string& GetUnits() const { return m_Units; }
    bool IsEmpty() const { return m_Units.empty(); }

    // Three bytes per unit: a surrogate pair's four bytes stay within its two units' six.
    size_t GetMaximumUTF8Size() const override { return m_Units.size() * 3; }
    bool GetUTF8(char* buffer, size_t size) const override;

private:
    std::u16string m_Units;
};
