// Texture uploads of the ES 2.0 device: a format the GPU takes is uploaded as it is; any other is
// converted to its fallback on the CPU, compressed formats without GPU support are decoded first.
#pragma once
#include <cstddef>
#include <cstdint>

class GfxDeviceGLES20;
using TextureID = int32_t;

// GL formats by colour space (0 or -1: no native upload), GL type and fallback format (0 none).
struct TextureFormatGLES20 {
    int linearFormat;
    int srgbFormat;
    int type;
    int fallback;
};
const TextureFormatGLES20& GetTextureFormatGLES20(int format);

// The format the data is uploaded in; `decompress` when it must be decoded in software first.
int GetUploadFormat(int format, bool& compressed, bool& decompress);
void GetCompressedImageInfo(int uploadFormat, bool srgb, int width, int height, int& outGLFormat, int& outByteSize);

void UploadTexture2DGLES20(GfxDeviceGLES20& device, TextureID texture, int dimension, const uint8_t* data,
                           size_t dataSize, int width, int height, int format, int mipCount, int skipMipLevels,
                           int colorSpace);
void UploadTextureSubData2DGLES20(GfxDeviceGLES20& device, TextureID texture, const uint8_t* data, size_t dataSize,
                                  int mipLevel, int x, int y, int width, int height, int format, int colorSpace);
void UploadTextureCubeGLES20(GfxDeviceGLES20& device, TextureID texture, const uint8_t* data, size_t faceDataSize,
                             int faceSize, int format, int mipCount, int colorSpace);
