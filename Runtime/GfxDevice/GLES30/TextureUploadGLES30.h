// Texture uploads of the OpenGL ES 3.0 device: each format is uploaded as it is, converted on the
// CPU into another uncompressed format, or, when compressed, uploaded compressed where the GPU has
// the format and decoded on the CPU into RGBA32 otherwise.
#pragma once
#include <cstddef>
#include <cstdint>

using TextureID = int32_t;

enum TextureUploadKindGLES30 { kUploadNone = 0, kUploadNative, kUploadConverted, kUploadCompressed };

struct TextureFormatGLES30 {
    int kind;
    uint32_t internalFormat;
    uint32_t srgbInternalFormat;  // 0: none
    uint32_t format, type;
    int convertTo;
};

const TextureFormatGLES30& GetTextureFormatGLES30(int format);
const char* GetTextureFormatFamilyName(int format);

void UploadTexture2DGLES30(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width,
                           int height, int format, int mipCount, int skipMipLevels, int colorSpace);
void UploadTextureSubData2DGLES30(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
                                  int width, int height, int format);
void UploadTextureCubeGLES30(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize, int format,
                             int mipCount, int colorSpace);
void UploadTexture3DGLES30(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height, int depth,
                           int format, int mipCount);
