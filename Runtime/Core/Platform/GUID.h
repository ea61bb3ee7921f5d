// 128-bit identifiers as four 32-bit words, and their text form.
#pragma once
#include <cstdint>
#include <string>

// Fills 16 bytes with a new identifier.
using GUIDGenerator = void (*)(uint8_t bytes[16]);

// The device layer installs its seeded generator here; null restores the default, which
// yields the same sequence in every run.
void SetGUIDGenerator(GUIDGenerator generator);

// Fills four words from the installed generator's 16 bytes.
void GenerateGUID(uint32_t words[4]);

// 32 lower-case hexadecimal digits, 8 per word, each word least significant nibble first.
std::string GUIDToString(const uint32_t words[4]);
