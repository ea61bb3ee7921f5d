// Software decoding of compressed texture formats into 4-byte RGBA pixels.
#pragma once
#include <cstdint>

// Decodes a width x height level into destWidth x destHeight RGBA32 pixels (the size rounded up
// to multiples of 4); false for formats it cannot decode.
bool DecompressNativeTextureFormat(int format, int width, int height, const uint8_t* source, int destWidth,
                                   int destHeight, uint8_t* destination);
