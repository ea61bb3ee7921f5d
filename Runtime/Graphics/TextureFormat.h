// Texture format numbers and the arithmetic that turns a width, a height and a format into bytes.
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
    kTexFormatASTC_4x4_A = 48, kTexFormatASTC_12x12_B = 59,
    kTexFormatCount = 60
};

bool IsValidTextureFormat(int format);
bool IsCompressedTextureFormat(int format);
int GetBytesPerPixel(int format);
// 0 for compressed formats: their rows are never addressed.
int GetRowBytesFromWidthAndFormat(int width, int format);
// Bytes of one image level (compressed formats count whole blocks).
int ComputeTextureSize(int width, int height, int format);
