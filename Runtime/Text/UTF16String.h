// Text as 16-bit code units, the form text layout and the generator cache work on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class UTF16String {
public:
    UTF16String() = default;
    // Converted leniently; invalid UTF-8 gives the empty string.
    explicit UTF16String(const std::string& utf8);
    UTF16String(const uint16_t* units, int length) : m_Units(units, units + length) {}

    const uint16_t* data() const { return m_Units.data(); }
    int length() const { return int(m_Units.size()); }
    bool operator==(const UTF16String& other) const { return m_Units == other.m_Units; }

private:
    std::vector<uint16_t> m_Units;
};
