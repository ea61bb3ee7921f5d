// System.Guid: new identifiers from the host (the device layer's seeded stream) and their text.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace System {
struct Guid {
    int32_t a;
    int16_t b;
    int16_t c;
    uint8_t d[8];

    static Guid NewGuid();
    // The sixteen bytes in the runtime's order: a, b and c little-endian, then d.
    static Guid FromBytes(const uint8_t bytes[16]);
    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case.
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Guid) == 16);
}  // namespace System
