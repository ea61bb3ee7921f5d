/*
 * Builds identifiers from sixteen bytes supplied by the script host and prints them as hyphenated
 * hexadecimal text.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstdio>

namespace System {

Guid Guid::NewGuid() {
    uint8_t bytes[16] = {};
    GetScriptHost().newGuid(bytes);
    return FromBytes(bytes);
}

Guid Guid::FromBytes(const uint8_t bytes[16]) {
    Guid g{};
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // overflow a signed int: 78 56 34 12 gives 0x12345678.
    g.a = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    g.b = int16_t(bytes[4] | bytes[5] << 8);
    g.c = int16_t(bytes[6] | bytes[7] << 8);
    for (int i = 0; i < 8; ++i) g.d[i] = bytes[8 + i];
    return g;
}

ScriptRef<ScriptString> Guid::ToString() const {
    char text[37];
    // Without the 16-bit cast a negative b would sign-extend and print eight digits: -1 must give
    // ffff.
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", uint32_t(a), unsigned(uint16_t(b)),
                  unsigned(uint16_t(c)), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return ScriptString::FromUtf8(text);
}

}  // namespace System

// ToString is not registered: an invoke would hand it the box, not the value; boxed Guids
// format through FormatScriptValue.
ORVEX_REGISTER(System::Guid, kCoreLibraryImage, "System", "Guid") { c.method(ORVEX_STATIC_METHOD(Public, NewGuid)); }
