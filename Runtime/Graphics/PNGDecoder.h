// PNG decoding from memory into ARGB32 pixels (row 0 the bottom of the picture).
#pragma once
#include <cstddef>
#include <cstdint>

class ImageDecodeTarget;

// Every colour type and bit depth arrives as 8-bit A, R, G, B: 16-bit samples keep their high
// byte, palettes and grey expand to RGB, a tRNS chunk becomes alpha, images without alpha get
// 255; a gAMA chunk is corrected to screen gamma 2.0. False for anything that is not a whole,
// valid PNG, for pictures that are too large, or when the target refuses.
bool DecodePNG(const uint8_t* bytes, size_t size, ImageDecodeTarget& target);
