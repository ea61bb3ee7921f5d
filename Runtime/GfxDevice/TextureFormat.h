// Texture format numbers and the arithmetic that turns a width, a height and a format into bytes.
// All functions are pure and thread-safe; results that would not fit 32 bits saturate at INT32_MAX,
// so a size check against a stored byte count fails instead of wrapping.
#pragma once
#include <cstdint>

enum TextureFormat {
    kTexFormatNone = 0,
    kTexFormatAlpha8 = 1, kTexFormatARGB4444 = 2, kTexFormatRGB24 = 3, kTexFormatRGBA32 = 4, kTexFormatARGB32 = 5,
    kTexFormatARGBFloat = 6, kTexFormatRGB565 = 7, kTexFormatBGR24 = 8, kTexFormatLuminanceAlpha16 = 9,
    kTexFormatDXT1 = 10, kTexFormatDXT3 = 11, kTexFormatDXT5 = 12, kTexFormatRGBA4444 = 13, kTexFormatBGRA32 = 14,
    kTexFormatPVRTC_RGB2 = 30, kTexFormatPVRTC_RGBA2 = 31, kTexFormatPVRTC_RGB4 = 32, kTexFormatPVRTC_RGBA4 = 33,
    kTexFormatETC1 = 34, kTexFormatATC_RGB = 35, kTexFormatATC_RGBA = 36,
    kTexFormatEAC_R = 41, kTexFormatEAC_R_SIGNED = 42, kTexFormatEAC_RG = 43, kTexFormatEAC_RG_SIGNED = 44,
    kTexFormatETC2_RGB = 45, kTexFormatETC2_RGBA1 = 46, kTexFormatETC2_RGBA8 = 47,
    kTexFormatASTC_4x4_A = 48, kTexFormatASTC_5x5_A = 49, kTexFormatASTC_6x6_A = 50, kTexFormatASTC_8x8_A = 51,
    kTexFormatASTC_10x10_A = 52, kTexFormatASTC_12x12_A = 53,
    kTexFormatASTC_4x4_B = 54, kTexFormatASTC_5x5_B = 55, kTexFormatASTC_6x6_B = 56, kTexFormatASTC_8x8_B = 57,
    kTexFormatASTC_10x10_B = 58, kTexFormatASTC_12x12_B = 59,
    kTexFormatCount = 60
};

bool IsValidTextureFormat(int format);
bool IsCompressedTextureFormat(int format);
int GetBytesPerPixel(int format);
// 0 for compressed formats: their rows are never addressed.
int GetRowBytesFromWidthAndFormat(int width, int format);
// Bytes of one image level. Block formats count whole blocks (ETC and EAC included, since their
// decoders read whole 4x4 blocks); PVRTC levels are sized on sides rounded up to powers of two,
// the grid its block addressing needs, and never below 8x8 (4 bits) or 16x8 (2 bits).
int ComputeTextureSize(int width, int height, int format);
// Bytes of the first levelCount levels of a mip chain, level 0 first.
int ComputeMipchainSize(int width, int height, int format, int levelCount);
int ComputeFullMipchainSize(int width, int height, int format);
// 1 + floor(log2(max(width, height, depth))); one level for a 0 x 0 x 1 image.
int CalculateMipMapCount3D(int width, int height, int depth);
// 4 for the 4x4-block formats, 1 otherwise (PVRTC and ASTC included).
int GetTextureFormatBlockEdge(int format);
// Smallest level side the format stores.
int GetTextureFormatMinimumEdge(int format);
// Bytes of one block of a 4x4-block format; 0 for every other format.
int GetCompressedBlockBytes(int format);
