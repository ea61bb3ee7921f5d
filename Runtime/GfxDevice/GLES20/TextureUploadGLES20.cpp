/*
 * Moves CPU-side texture data into GL textures for 2D textures, 2D sub-rectangles and cube maps.
 * Each upload picks the format that goes to GL with GetUploadFormat, checks with CheckChain that
 * the caller's buffer covers the levels, binds the texture through the device, then passes the
 * pixels through software decoding, conversion or neither. The two full uploads share LevelPixels
 * and UploadLevel for each level and replace the texture's memory record around the work. The
 * sub-rectangle path only updates a texture that already has a GL name. Format choices rest on the
 * static tables here together with the support flags in gGraphicsCaps, so those flags must be
 * filled in before any upload.
 */
#include "Runtime/GfxDevice/GLES20/TextureUploadGLES20.h"

#include <algorithm>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Stands for "no GL value". UploadLevel and the sub-image path test for < 1, so this and the zeros
// of kNoEntry are refused alike.
constexpr int kNone = -1;
// Sides beyond this are refused before any size arithmetic.
constexpr int kMaxTextureSide = 1 << 16;
// A side of 65536 reaches 1 after 16 halvings, so a full chain has 17 levels and stays below this
// limit.
constexpr int kMaxMipLevels = 32;

// Returned for format values outside every table. With fallback 0, GetUploadFormat turns such a
// format into RGBA32.
const TextureFormatGLES20 kNoEntry = {0, 0, 0, 0};
// Indexed directly by format value, so the order of the rows is part of the data and the last row
// must be the one for kTexFormatBGRA32. Rows with kNone in the GL columns always go through their
// fallback; the half-float row uses its fallback only when the GPU lacks support.
const TextureFormatGLES20 kFormats[] = {
    {0, 0, 0, 0},
    {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 0},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 0},
    {GL_RGB, GL_SRGB_EXT, GL_UNSIGNED_BYTE, 0},
    {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_UNSIGNED_BYTE, 0},
    {kNone, kNone, kNone, kTexFormatRGBA32},
    {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_HALF_FLOAT_OES, kTexFormatRGBA32},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 0},
    {kNone, kNone, kNone, kTexFormatRGB24},
    {kNone, kNone, kNone, kTexFormatAlpha8},
    {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_S3TC_DXT1_NV, kNone, 0},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_NV, kNone, 0},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_NV, kNone, 0},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 0},
    {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 0},
};
// Shared by the format values 15 to 29: no GL format in either colour space, and fallback 0 leads
// to RGBA32.
const TextureFormatGLES20 kUnsupported = {kNone, kNone, kNone, 0};
// Indexed by format minus kTexFormatPVRTC_RGB2, so the rows must follow the order of the format
// values up to kTexFormatATC_RGBA. The sRGB column is kNone, which makes UploadLevel refuse these
// formats when sRGB is asked for.
const TextureFormatGLES20 kCompressedFormats[] = {
    {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, kNone, kNone, 0},
    {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, kNone, kNone, 0},
    {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, kNone, kNone, 0},
    {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, kNone, kNone, 0},
    {GL_ETC1_RGB8_OES, kNone, kNone, 0},
    {GL_ATC_RGB_AMD, kNone, kNone, 0},
    {GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD, kNone, kNone, 0},
};

// Returns the pixels to hand to GL for one level. When no conversion is needed this is the source
// pointer itself, without a copy, so the caller's data must outlive the GL call. Both upload loops
// treat null as the signal to stop.
const uint8_t* LevelPixels(int format, int upload, bool decompress, const uint8_t* source, int w, int h,
                           WorkBuffer& work, bool swapDxt) {
    if (decompress) {
        bool decoded = false;
        const uint8_t* pixels = DecodeLevel(format, source, w, h, work, swapDxt, decoded);
        if (!decoded) ErrorString(FormatString("Texture format %d could not be decompressed", format));
        return pixels;
    }
    // Compressed data the GPU supports also leaves here, since GetUploadFormat then returns the
    // format unchanged.
    if (format == upload) return source;
    return ConvertLevel(format, upload, source, w, h, work);
}

// Uploads one level; false (with the error logged) when the format has no GL format.
bool UploadLevel(GLenum target, int level, int upload, bool compressed, bool srgb, int w, int h, const uint8_t* pixels) {
    if (compressed) {
        int glFormat = 0, bytes = 0;
        GetCompressedImageInfo(upload, srgb, w, h, glFormat, bytes);
        if (glFormat < 1) {
            ErrorString(FormatString("Format not supported: %u!", (unsigned)upload));
            return false;
        }
        // Compressed uploads carry an explicit byte count and no pixel type, which is why the type
        // column of those table rows is kNone.
        gGL.CompressedTexImage2D(target, level, (GLenum)glFormat, w, h, 0, bytes, pixels);
        return true;
    }
    const TextureFormatGLES20& info = GetTextureFormatGLES20(upload);
    const int glFormat = srgb ? info.srgbFormat : info.linearFormat;
    if (glFormat < 1) {
        ErrorString(FormatString("Format not supported: %u!", (unsigned)upload));
        return false;
    }
    // ES 2.0 wants the internal format to equal the pixel format, so both arguments normally share
    // one value. BGRA32 is the exception: the data is described as BGRA while the storage is
    // requested as GL_RGBA.
    const GLint internalFormat = upload == kTexFormatBGRA32 ? GL_RGBA : glFormat;
    gGL.TexImage2D(target, level, internalFormat, w, h, 0, (GLenum)glFormat, (GLenum)info.type, pixels);
    return true;
}

// Both 1 and 2 select the srgbFormat column; every other value selects linearFormat.
bool IsSRGB(int colorSpace) { return colorSpace == 1 || colorSpace == 2; }

// Bytes of a chain of `levels` levels from (width, height), halving down to 1; false when the sides
// or the level count are out of range.
bool ChainSize(int width, int height, int format, int levels, uint64_t& outBytes) {
    outBytes = 0;
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide || levels > kMaxMipLevels)
        return false;
    // Each side is clamped to 1 on its own, so an 8x2 texture with 3 levels is summed as 8x2, 4x1
    // and 2x1. The upload loops must step the same way, or they would read past the size checked
    // here.
    for (int k = 0; k < levels; ++k) {
        outBytes += (uint64_t)ComputeTextureSize(width, height, format);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return true;
}

// Guards the pointer stepping of the uploads: once it returns true, `available` covers all
// `levels` levels in the source format. Callers pass 0 for a null data pointer, so missing data is
// refused by the same size comparison.
bool CheckChain(int width, int height, int format, int levels, size_t available, uint64_t& outBytes) {
    if (!ChainSize(width, height, format, levels, outBytes)) {
        ErrorString(FormatString("Texture of %dx%d with %d levels is out of range", width, height, levels));
        return false;
    }
    if (!IsValidTextureFormat(format)) {
        ErrorString(FormatString("Texture format %d is not valid", format));
        return false;
    }
    if (outBytes > available) {
        ErrorString(FormatString("Texture data holds %zu bytes, its levels need %llu", (size_t)available,
                                 (unsigned long long)outBytes));
        return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// The returned reference points into static tables and stays valid. Each range test keeps its
// index inside its table, and negative or unknown values end at kNoEntry.
const TextureFormatGLES20& GetTextureFormatGLES20(int format) {
    using namespace ORVEX_FILE_ID;
    if (format >= 0 && format <= kTexFormatBGRA32) return kFormats[format];
    if (format >= 15 && format <= 29) return kUnsupported;
    if (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatATC_RGBA) return kCompressedFormats[format - kTexFormatPVRTC_RGB2];
    return kNoEntry;
}

// Both outputs describe the data after the choice: `compressed` tells whether GL gets compressed
// blocks, `decompress` whether LevelPixels must decode first. They are never both true. A DXT1
// texture without GPU support gives compressed = false, decompress = true and RGBA32 as the
// result.
int GetUploadFormat(int format, bool& compressed, bool& decompress) {
    compressed = IsCompressedTextureFormat(format);
    decompress = false;
    const TextureFormatGLES20& info = GetTextureFormatGLES20(format);
    const bool flagged = format >= 0 && format < kTexFormatFlagCount && gGraphicsCaps.textureFormats[format];
    // A table entry alone is not enough; the capability flag for the format must be set too. The
    // range test comes first because it protects the array index.
    if (info.linearFormat > 0 && flagged) return format;
    const int upload = info.fallback != 0 ? info.fallback : kTexFormatRGBA32;
    if (compressed) {
        compressed = false;
        decompress = true;
        if (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatPVRTC_RGBA4)
            PrintConsole("WARNING: PVRTC texture format is not supported, decompressing texture\n");
        else if (format >= kTexFormatDXT1 && format <= kTexFormatDXT5)
            PrintConsole("WARNING: DXT texture format is not supported, decompressing texture\n");
        else if (format == kTexFormatETC1)
            PrintConsole("WARNING: ETC texture format is not supported, decompressing texture\n");
        else if (format == kTexFormatATC_RGB || format == kTexFormatATC_RGBA)
            PrintConsole("WARNING: ATC texture format is not supported, decompressing texture\n");
    }
    return upload;
}

void GetCompressedImageInfo(int uploadFormat, bool srgb, int width, int height, int& outGLFormat, int& outByteSize) {
    const TextureFormatGLES20& info = GetTextureFormatGLES20(uploadFormat);
    outGLFormat = srgb ? info.srgbFormat : info.linearFormat;
    // Sides are rounded up to whole 4x4 blocks, so small mip levels still take a full block. A 5x5
    // DXT1 level has 2 * 2 = 4 blocks, or 32 bytes; a 1x1 level takes 8.
    const int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (uploadFormat) {
        case kTexFormatDXT1:
        case kTexFormatATC_RGB:
        case kTexFormatETC1: outByteSize = blocks * 8; break;
        case kTexFormatDXT3:
        case kTexFormatDXT5:
        case kTexFormatATC_RGBA: outByteSize = blocks * 16; break;
        case kTexFormatPVRTC_RGB2:
        // PVRTC has a minimum data size: 16x8 pixels at 2 bits and 8x8 at 4 bits. A 4x4 level
        // therefore takes 32 bytes in either variant.
        case kTexFormatPVRTC_RGBA2: outByteSize = (2 * std::max(width, 16) * std::max(height, 8) + 7) / 8; break;
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4: outByteSize = (4 * std::max(width, 8) * std::max(height, 8) + 7) / 8; break;
        default: outByteSize = 0; break;
    }
}

void UploadTexture2DGLES20(GfxDeviceGLES20& device, TextureID texture, int dimension, const uint8_t* data,
                           size_t dataSize, int width, int height, int format, int mipCount, int skipMipLevels,
                           int colorSpace) {
    using namespace ORVEX_FILE_ID;
    if (dimension != kTexDim2D) {
        ErrorString(FormatString("Incorrect texture dimension! (dimension = %d)", dimension));
        return;
    }
    uint64_t totalBytes = 0;
    // Runs before any GL or memory-record change, so refused input leaves the existing texture as
    // it was. With no mips there is nothing to measure and totalBytes stays 0.
    if (mipCount > 0 && !CheckChain(width, height, format, mipCount, data != nullptr ? dataSize : 0, totalBytes)) return;
    bool compressed = false, decompress = false;
    const int upload = GetUploadFormat(format, compressed, decompress);

    UnregisterExternalAllocation(TextureAllocationId(texture));
    // The GL name has to exist before SetTexture binds it, and the binding has to come before the
    // parameter and image calls, which act on the bound texture.
    device.GetOrCreateNativeTexture(texture);
    device.SetTexture(kShaderFragment, 0, 0, texture, kTexDim2D, 0.0f);
    // Rows are tightly packed. With GL's default alignment of 4, a 3-pixel RGB24 row of 9 bytes
    // would be read as 12 and the image would shear.
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int last = mipCount - 1;
    // Clamped so that at least the smallest level survives: with mipCount 4 and skipMipLevels 6,
    // base is 3 and only level 3 is uploaded, as GL level 0.
    const int base = std::min(last, skipMipLevels);
    if (gGraphicsCaps.maxLevelExt) gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, last);
    if (last < 0) {
        RegisterExternalAllocation(TextureAllocationId(texture), 0, nullptr, __FILE__, __LINE__);
        return;
    }

    WorkBuffer work;
    const bool srgb = IsSRGB(colorSpace);
    const bool swapDxt = decompress && (format == kTexFormatDXT3 || format == kTexFormatDXT5);
    const uint8_t* source = data;
    int w = width, h = height, dropped = 0;
    for (int k = 0; k <= last; ++k) {
        const uint8_t* levelSource = source;
        const int levelWidth = w, levelHeight = h;
        // The source moves on before the skip tests, because skipped levels still occupy space in
        // the data.
        source += ComputeTextureSize(w, h, format);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        if (k < base) continue;
        // Levels above the GPU's size limit are left out and the rest renumbered to start at GL
        // level 0. With a limit of 2048 and no skipping, a 4096x4096 texture drops level 0 and its
        // 2048x2048 level becomes GL level 0. Sizes never grow along the chain, so no gap can
        // appear between uploaded levels.
        if (levelWidth > gGraphicsCaps.textureSizeLimit || levelHeight > gGraphicsCaps.textureSizeLimit) {
            ++dropped;
            continue;
        }
        const uint8_t* pixels = LevelPixels(format, upload, decompress, levelSource, levelWidth, levelHeight, work, swapDxt);
        if (pixels == nullptr) break;
        if (!UploadLevel(GL_TEXTURE_2D, k - base - dropped, upload, compressed, srgb, levelWidth, levelHeight, pixels)) break;
    }
    // Also reached after a break, so a texture whose upload stopped early still gets its memory
    // record.
    RegisterExternalAllocation(TextureAllocationId(texture), (size_t)totalBytes, nullptr, __FILE__, __LINE__);
}

// Replaces a rectangle of one existing level. `data` holds just that rectangle, hence the check
// for a single level of width by height. The memory record is left alone because the storage does
// not change size.
void UploadTextureSubData2DGLES20(GfxDeviceGLES20& device, TextureID texture, const uint8_t* data, size_t dataSize,
                                  int mipLevel, int x, int y, int width, int height, int format, int colorSpace) {
    using namespace ORVEX_FILE_ID;
    bool compressed = false, decompress = false;
    const int upload = GetUploadFormat(format, compressed, decompress);
    if (TextureIdMap::QueryNativeTexture(texture) == 0) return;
    // Tests the source format, so formats that would be decoded in software are refused as well.
    if (IsCompressedTextureFormat(format)) {
        ErrorString(FormatString("Sub-image updates of compressed texture format %d are not supported", format));
        return;
    }
    uint64_t bytes = 0;
    if (!CheckChain(width, height, format, 1, data != nullptr ? dataSize : 0, bytes)) return;
    device.SetTexture(kShaderFragment, 0, 0, texture, kTexDim2D, 0.0f);
    // TexSubImage2D writes to the texture bound on the active unit, so unit 0, where the texture
    // was just set, is selected explicitly.
    gGL.ActiveTexture(GL_TEXTURE0);
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    WorkBuffer work;
    const uint8_t* pixels = format == upload ? data : ConvertLevel(format, upload, data, width, height, work);
    if (pixels == nullptr) return;
    const TextureFormatGLES20& info = GetTextureFormatGLES20(upload);
    const int glFormat = IsSRGB(colorSpace) ? info.srgbFormat : info.linearFormat;
    if (glFormat < 1) {
        ErrorString(FormatString("Format not supported: %u!", (unsigned)upload));
        return;
    }
    gGL.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, (GLenum)glFormat, (GLenum)info.type, pixels);
}

// Uploads six square faces stored one after another, each with its own full mip chain. Unlike the
// 2D path it skips no levels, so source level and GL level are the same number.
void UploadTextureCubeGLES20(GfxDeviceGLES20& device, TextureID texture, const uint8_t* data, size_t faceDataSize,
                             int faceSize, int format, int mipCount, int colorSpace) {
    using namespace ORVEX_FILE_ID;
    uint64_t faceBytes = 0;
    if (mipCount > 0 && !CheckChain(faceSize, faceSize, format, mipCount, data != nullptr ? faceDataSize : 0, faceBytes))
        return;
    bool compressed = false, decompress = false;
    const int upload = GetUploadFormat(format, compressed, decompress);
    UnregisterExternalAllocation(TextureAllocationId(texture));
    device.GetOrCreateNativeTexture(texture);
    device.SetTexture(kShaderFragment, 0, 0, texture, kTexDimCUBE, 0.0f);
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);

    WorkBuffer work;
    const bool srgb = IsSRGB(colorSpace);
    bool failed = false;
    for (int face = 0; face < 6 && !failed && mipCount > 0; ++face) {
        // Faces are faceDataSize apart, which may be more than the chain needs: with 96 bytes per
        // face, face 2 starts at byte 192 whatever its levels use.
        const uint8_t* source = data + (size_t)face * faceDataSize;
        int d = faceSize;
        for (int level = 0; level < mipCount; ++level) {
            const uint8_t* pixels = LevelPixels(format, upload, decompress, source, d, d, work, false);
            if (pixels == nullptr ||
                !UploadLevel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, upload, compressed, srgb, d, d, pixels)) {
                // The break leaves only the level loop; the flag ends the face loop too, so an
                // unusable format is not tried again for each face.
                failed = true;
                break;
            }
            source += ComputeTextureSize(d, d, format);
            d = std::max(d / 2, 1);
        }
    }
    // CheckChain measured one face, hence the factor of 6. With no mips faceBytes is still 0 and
    // an empty record is made.
    RegisterExternalAllocation(TextureAllocationId(texture), (size_t)(faceBytes * 6), nullptr, __FILE__, __LINE__);
}
