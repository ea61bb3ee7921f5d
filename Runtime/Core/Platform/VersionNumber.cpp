#include "Runtime/Core/Platform/VersionNumber.h"

namespace { namespace ORVEX_FILE_ID {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One digit at `p` (0 when there is none), advancing past it.
uint32_t ReadDigit(const char*& p) {
    if (!IsDigit(*p)) return 0;
    return static_cast<uint32_t>(*p++ - '0');
}

uint32_t ReleaseType(char letter) {
    switch (letter | 0x20) {
        case 'd': return 2;
        case 'a': return 4;
        case 'b': return 6;
        case 'f': return 8;
        case 'r': return 8;
        case 'p': return 10;
        default: return 0;
    }
}

}}  // namespace ::ORVEX_FILE_ID

uint32_t VersionStringToNumber(const char* text) {
    using namespace ORVEX_FILE_ID;
    if (text == nullptr || *text == '\0') return 0;
    const char* p = text;
    uint32_t tens = 0;
    if (IsDigit(p[0]) && IsDigit(p[1]) && p[1] != '9') tens = ReadDigit(p);
    const uint32_t units = ReadDigit(p);
    uint32_t minor = 0;
    uint32_t fix = 0;
    if (*p == '.') {
        ++p;
        minor = ReadDigit(p);
        if (*p == '.') {
            ++p;
            fix = ReadDigit(p);
        }
    }
    uint32_t type = 8;
    uint32_t number = 0;
    if (*p != '\0') {
        type = IsLetter(*p) ? ReleaseType(*p) : 0;
        ++p;
        for (int i = 0; i < 3 && IsDigit(*p); ++i) number = number * 10 + ReadDigit(p);
    }
    return (tens << 28) | (units << 24) | (minor << 20) | (fix << 16) | (type << 12) |
           ((number / 100) << 8) | (((number / 10) % 10) << 4) | (number % 10);
}
