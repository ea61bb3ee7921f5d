// JPEG decoding from memory into RGB24 pixels (row 0 the bottom of the picture).
#pragma once
#include <cstddef>
#include <cstdint>

class ImageDecodeTarget;

// False when the bytes are no JPEG the library decodes, the picture is too large, it has other
// than 1 or 3 colour components, or the target refuses it. A truncated file decodes as far as
// it goes. Library messages go to the console.
bool DecodeJPEG(const uint8_t* bytes, size_t size, ImageDecodeTarget& target);
