// Software decoding of compressed texture formats into 4-byte RGBA pixels.
#pragma once
#include <cstdint>

// Decodes one level of width x height pixels into RGBA32 rows destWidth pixels apart.
// Block formats (DXT1/3/5, ETC1, ETC2) decode whole 4x4 blocks, clipped to destWidth x
// destHeight; PVRTC (power-of-two sides only) decodes width x height pixels and needs
// destWidth >= width. The source holds ComputeTextureSize bytes. False, with nothing written,
// for formats without a decoder and for sizes the decoder cannot address.
bool DecompressNativeTextureFormat(int format, int width, int height, const uint8_t* source, int destWidth,
                                   int destHeight, uint8_t* destination);
