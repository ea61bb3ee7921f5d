// Engine version texts packed into one 32-bit number that orders versions.
#pragma once
#include <cstdint>

// major[.minor[.fix]][letter number], e.g. "4.5.5p3" gives 0x0455A003. Characters that are
// not where a digit or letter belongs are not read; an empty text gives 0.
uint32_t VersionStringToNumber(const char* text);
