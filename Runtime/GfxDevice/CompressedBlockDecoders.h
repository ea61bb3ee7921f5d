// Block decoders beneath DecompressNativeTextureFormat. A 4x4 block decodes into 16 RGBA32
// pixels, row-major, row 0 first.
#pragma once
#include <cstdint>

void DecodeDXT1Block(const uint8_t* block, uint8_t* rgba);
void DecodeDXT3Block(const uint8_t* block, uint8_t* rgba);
void DecodeDXT5Block(const uint8_t* block, uint8_t* rgba);

// An 8-byte ETC2 colour block (ETC1 blocks are a subset). With punch-through the differential
// bit is the opaque bit.
void DecodeETC2ColorBlock(const uint8_t* block, bool punchThrough, uint8_t* rgba);
// An 8-byte EAC block into the alpha bytes only.
void DecodeEACAlphaBlock(const uint8_t* block, uint8_t* rgba);

// A whole PVRTC level of power-of-two sides into rows destRowPixels pixels apart.
void DecompressPVRTC(const uint8_t* source, int width, int height, bool twoBit, uint8_t* destination,
                     int destRowPixels);
