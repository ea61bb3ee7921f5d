// Runs each core service once and reports what it did, until the player exists.
#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"
#include "Runtime/EngineLibrary.h"

#include <cstdio>
#include <cstring>

int main() {
    if (OrvexEngineAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    const char text[] = "Orvex \xE2\x9C\x93";
    uint16_t units[sizeof text];
    size_t count = 0;
    const bool converted = Utf8ToUtf16Buffer(text, std::strlen(text), units, count);
    std::printf("text: converted %zu UTF-8 bytes to %zu UTF-16 units (%s)\n",
                std::strlen(text), count, converted ? "ok" : "failed");
    return converted ? 0 : 1;
}
