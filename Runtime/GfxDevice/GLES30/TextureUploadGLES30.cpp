/*
 * Sends texture data from memory to OpenGL ES 3.0 as 2D, cube or 3D textures. A table indexed by
 * texture format says how each format travels, and the GPU's capabilities decide whether
 * compressed data goes up as it is or is decoded first. A whole-texture upload checks its sizes
 * before it touches GL, picks one path for the entire call, binds the texture, sends the levels
 * from largest to smallest, caps the sampled mip range and records the GPU bytes. Partial 2D
 * updates share the checks and paths but leave the mip range and the recorded bytes alone.
 */
#include "Runtime/GfxDevice/GLES30/TextureUploadGLES30.h"

#include <algorithm>
#include <limits>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/TextureLevelsGLES.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxTextureSide = 1 << 16;
// A side of 65536 reaches 1 after 17 levels, so this cap leaves room for a full chain of the
// largest accepted size.
constexpr int kMaxMipLevels = 32;

TextureFormatGLES30 Native(uint32_t internalFormat, uint32_t srgb, uint32_t format, uint32_t type) {
    return {kUploadNative, internalFormat, srgb, format, type, 0};
}
// Only the target is stored, since the GL names are read from the target's own row. The target has
// to be a native format: nothing converts a second time.
TextureFormatGLES30 Converted(int target) { return {kUploadConverted, 0, 0, 0, 0, target}; }
TextureFormatGLES30 Compressed(uint32_t internalFormat, uint32_t srgb = 0) {
    return {kUploadCompressed, internalFormat, srgb, 0, 0, 0};
}

// Indexed directly by texture format. A row the constructor leaves out stays zeroed, which is
// kUploadNone, so ChoosePath refuses that format.
struct FormatTable {
    TextureFormatGLES30 rows[kTexFormatCount] = {};

    FormatTable() {
        rows[1] = Native(GL_ALPHA, 0, GL_ALPHA, GL_UNSIGNED_BYTE);
        rows[2] = rows[13] = Native(GL_RGBA4, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
        // The second value is the sRGB storage. Rows with 0 there, such as the RGB565 one, keep
        // their linear storage even when sRGB is asked for.
        rows[3] = Native(GL_RGB8, GL_SRGB8, GL_RGB, GL_UNSIGNED_BYTE);
        rows[4] = Native(GL_RGBA8, GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE);
        rows[5] = Converted(kTexFormatRGBA32);
        rows[6] = Native(GL_RGBA16F, 0, GL_RGBA, GL_HALF_FLOAT);
        rows[7] = Native(GL_RGB565, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
        rows[8] = Converted(kTexFormatRGB24);
        rows[9] = Native(GL_LUMINANCE_ALPHA, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE);
        rows[10] = Compressed(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_S3TC_DXT1_EXT);
        rows[11] = Compressed(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT);
        rows[12] = Compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT);
        // BGRA32 has no ES 3.0 upload of its own: it is swizzled into RGBA32.
        rows[14] = Converted(kTexFormatRGBA32);
        rows[30] = Compressed(GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG);
        rows[31] = Compressed(GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG);
        rows[32] = Compressed(GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG);
        rows[33] = Compressed(GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG);
        // ETC2 RGB reads ETC1 data unchanged.
        rows[34] = Compressed(GL_COMPRESSED_RGB8_ETC2);
        rows[35] = Compressed(GL_ATC_RGB_AMD);
        rows[36] = Compressed(GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD);
        rows[37] = Converted(kTexFormatRGBA32);
        rows[41] = Compressed(GL_COMPRESSED_R11_EAC);
        rows[42] = Compressed(GL_COMPRESSED_SIGNED_R11_EAC);
        rows[43] = Compressed(GL_COMPRESSED_RG11_EAC);
        rows[44] = Compressed(GL_COMPRESSED_SIGNED_RG11_EAC);
        rows[45] = Compressed(GL_COMPRESSED_RGB8_ETC2);
        rows[46] = Compressed(GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2);
        rows[47] = Compressed(GL_COMPRESSED_RGBA8_ETC2_EAC);
        const uint32_t astc[6] = {GL_COMPRESSED_RGBA_ASTC_4x4_KHR, GL_COMPRESSED_RGBA_ASTC_5x5_KHR,
                                  GL_COMPRESSED_RGBA_ASTC_6x6_KHR, GL_COMPRESSED_RGBA_ASTC_8x8_KHR,
                                  GL_COMPRESSED_RGBA_ASTC_10x10_KHR, GL_COMPRESSED_RGBA_ASTC_12x12_KHR};
        // Two runs of six formats share the same block sizes: i = 2 fills rows 50 and 56 with the
        // 6x6 format.
        for (int i = 0; i < 6; ++i) rows[48 + i] = rows[54 + i] = Compressed(astc[i]);
    }
};

const FormatTable& Table() {
    // Built on first use and kept until the process ends, so references to its rows can be held
    // freely.
    static const FormatTable table;
    return table;
}

enum UploadPath { kPathNative, kPathConverted, kPathCompressed, kPathDecompressed, kPathRefused };

// The path of one upload call; its warning goes to the log once.
UploadPath ChoosePath(int format) {
    // Callers choose once per upload and pass the result down, so a cube map logs one warning
    // instead of one per face and level. The capability array is read only for formats whose table
    // row says compressed, which keeps the index inside the table.
    const TextureFormatGLES30& row = GetTextureFormatGLES30(format);
    switch (row.kind) {
        case kUploadCompressed:
            if (gGraphicsCaps.textureFormats[format]) return kPathCompressed;
            PrintConsole("WARNING: %s compressed texture format not supported, decompressing!\n",
                         GetTextureFormatFamilyName(format));
            return kPathDecompressed;
        case kUploadConverted:
            PrintConsole("WARNING: no native support for texture format %d, converting to %d!\n", format, row.convertTo);
            return kPathConverted;
        case kUploadNative: return kPathNative;
        default:
            ErrorString(FormatString("Format not supported: %d!", format));
            return kPathRefused;
    }
}

// sRGB storage only where the device has sRGB textures.
uint32_t InternalFormat(const TextureFormatGLES30& row, bool srgb) {
    return srgb && gGraphicsCaps.srgbTextures && row.srgbInternalFormat != 0 ? row.srgbInternalFormat : row.internalFormat;
}

bool WantsSRGB(int colorSpace) { return colorSpace == 1 || colorSpace == 2; }

// Halves once per level and never falls below 1: a side of 5 gives 5, 2, 1, 1. The shift count
// stops at 31 because shifting a 32-bit int by 32 or more is undefined.
int LevelSide(int side, int level) { return std::max(side >> std::min(level, 31), 1); }

// The bytes the chain reads; false when the sizes are unusable or the data is too short.
bool CheckChain(int width, int height, int format, int levels, const uint8_t* data, size_t dataSize, size_t& total) {
    total = 0;
    // Format 0 is refused like the out-of-range ones. Zero levels pass and give a total of 0.
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide || levels < 0 ||
        levels > kMaxMipLevels || format <= 0 || format >= kTexFormatCount) {
        ErrorString(FormatString("Texture upload of %d x %d, %d levels, format %d refused", width, height, levels, format));
        return false;
    }
    // With 4-byte pixels, a 4 x 4 texture of 3 levels adds up to 64 + 16 + 4 = 84 bytes.
    for (int level = 0; level < levels; ++level)
        total += (size_t)ComputeTextureSize(LevelSide(width, level), LevelSide(height, level), format);
    // Null data has no length to compare. The 3D upload passes null on purpose, to have only its
    // sizes checked.
    if (data != nullptr && total > dataSize) {
        ErrorString(FormatString("Texture data of %zu bytes is shorter than its %zu-byte mip chain", dataSize, total));
        return false;
    }
    return true;
}

// One level of the chosen path into `target`; the bytes it takes on the GPU.
size_t UploadLevel(GLenum target, int level, UploadPath path, int format, bool srgb, int w, int h, const uint8_t* source,
                   WorkBuffer& work) {
    const TextureFormatGLES30& row = GetTextureFormatGLES30(format);
    // Callers return early on kPathRefused, so the default case is the native path.
    switch (path) {
        case kPathCompressed: {
            const int bytes = ComputeTextureSize(w, h, format);
            // GL rejects the call unless the byte count is exactly what the format and size imply,
            // so it is computed per level and not taken from the remaining data.
            gGL.CompressedTexImage2D(target, level, InternalFormat(row, srgb), w, h, 0, bytes, source);
            return (size_t)bytes;
        }
        case kPathDecompressed: {
            bool decoded = false;
            const uint8_t* pixels = DecodeLevel(format, source, w, h, work, false, decoded);
            // A failed decode is logged but the level is still defined, so the chain has no gap
            // that would make the texture incomplete.
            if (!decoded) ErrorString(FormatString("Decompressing level %d failed!", level));
            const GLenum internalFormat = srgb && gGraphicsCaps.srgbTextures ? GL_SRGB8_ALPHA8 : GL_RGBA8;
            gGL.TexImage2D(target, level, internalFormat, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            // Counted on the sides RoundUp4 gives, not on w and h: a 2 x 2 level counts as 4 * 4 *
            // 4 = 64 bytes.
            return (size_t)RoundUp4(w) * RoundUp4(h) * 4;
        }
        case kPathConverted: {
            const int to = row.convertTo;
            const TextureFormatGLES30& target2 = GetTextureFormatGLES30(to);
            // The pixels are in the target's layout from here on, so the storage, format, type and
            // byte count all come from the target and not from the source format.
            const uint8_t* pixels = ConvertLevel(format, to, source, w, h, work);
            gGL.TexImage2D(target, level, InternalFormat(target2, srgb), w, h, 0, target2.format, target2.type, pixels);
            return (size_t)GetRowBytesFromWidthAndFormat(w, to) * h;
        }
        default:
            gGL.TexImage2D(target, level, InternalFormat(row, srgb), w, h, 0, row.format, row.type, source);
            return (size_t)ComputeTextureSize(w, h, format);
    }
}

// Uploads `levels` levels of a chain starting at the base size; the GPU bytes.
size_t UploadLevels(GLenum target, UploadPath path, int format, bool srgb, int width, int height, int levels,
                    const uint8_t* data) {
    // One buffer serves all levels. Each level may overwrite the last one's pixels because GL has
    // read client memory by the time TexImage2D returns.
    WorkBuffer work;
    size_t total = 0;
    for (int level = 0; level < levels; ++level) {
        const int w = LevelSide(width, level), h = LevelSide(height, level);
        total += UploadLevel(target, level, path, format, srgb, w, h, data, work);
        // The step is the size in the source format, whatever the path: converted or decoded
        // pixels differ in size from what the data holds. Null stays null.
        if (data) data += ComputeTextureSize(w, h, format);
    }
    return total;
}

// The cast is unchecked, so this code may run only while the real device is a GfxDeviceGLES20 or
// derives from it.
GfxDeviceGLES20& Device() { return static_cast<GfxDeviceGLES20&>(GetRealGfxDevice()); }

void BindForUpload(TextureID texture, int dimension) {
    GfxDeviceGLES20& device = Device();
    // The native texture has to exist before it is bound, as a first upload arrives with only an
    // id.
    device.GetOrCreateNativeTexture(texture);
    device.SetTexture(kShaderFragment, 0, 0, texture, dimension, std::numeric_limits<float>::infinity());
    // Rows are tightly packed. A row of three RGB24 pixels is 9 bytes, and GL's default alignment
    // of 4 would step 12 and skew the image.
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Register(TextureID texture, size_t bytes) {
    // The old entry goes first, so uploading the same texture again replaces its size instead of
    // adding a second one.
    UnregisterExternalAllocation(TextureAllocationId(texture));
    RegisterExternalAllocation(TextureAllocationId(texture), bytes, nullptr, __FILE__, __LINE__);
}

}}  // namespace ::ORVEX_FILE_ID

const TextureFormatGLES30& GetTextureFormatGLES30(int format) {
    static const TextureFormatGLES30 kNoEntry = {};
    // An out-of-range format gets a zeroed row, whose kind is kUploadNone, so callers can look up
    // a format before they validate it.
    return format >= 0 && format < kTexFormatCount ? ORVEX_FILE_ID::Table().rows[format] : kNoEntry;
}

const char* GetTextureFormatFamilyName(int format) {
    // Serves the decompression warning. The result is never null, so it can be printed directly.
    if (format >= 10 && format <= 12) return "DXT";
    if (format >= 30 && format <= 33) return "PVRTC";
    if (format == 34) return "ETC1";
    if (format == 35 || format == 36) return "ATC";
    if (format >= 41 && format <= 44) return "EAC";
    if (format >= 45 && format <= 47) return "ETC2";
    return "UNKNOWN";
}

void UploadTexture2DGLES30(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width,
                           int height, int format, int mipCount, int skipMipLevels, int colorSpace) {
    using namespace ORVEX_FILE_ID;
    size_t chainBytes = 0;
    if (dimension != kTexDim2D) {
        ErrorString(FormatString("Incorrect texture dimension! (dimension = %d)", dimension));
        return;
    }
    // The whole chain is checked, skipped levels included, and before the bind, so a refused
    // upload leaves the texture as it was.
    if (!CheckChain(width, height, format, mipCount, data, dataSize, chainBytes)) return;
    const UploadPath path = ChoosePath(format);
    if (path == kPathRefused) return;
    BindForUpload(texture, kTexDim2D);
    // At least the smallest level is kept: with 5 mips a skip of 9 becomes 4. With no mips the
    // skip is 0.
    const int skip = std::clamp(skipMipLevels, 0, std::max(mipCount - 1, 0));
    // The skipped levels still lie at the front of the data, so the pointer moves past them at
    // their full sizes.
    for (int level = 0; level < skip && data; ++level)
        data += ComputeTextureSize(LevelSide(width, level), LevelSide(height, level), format);
    const int levels = mipCount - skip;
    // The first kept level becomes GL level 0. A 256 x 256 texture with 9 mips and a skip of 2 is
    // uploaded as 64 x 64 with 7 levels.
    const size_t total = UploadLevels(GL_TEXTURE_2D, path, format, WantsSRGB(colorSpace), LevelSide(width, skip),
                                      LevelSide(height, skip), levels, data);
    // GL's default maximum level is 1000, and with mip filtering a chain that ends early would
    // count as incomplete. Seven levels set 6 here.
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(levels - 1, 0));
    Register(texture, total);
}

void UploadTextureSubData2DGLES30(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
                                  int width, int height, int format) {
    using namespace ORVEX_FILE_ID;
    size_t bytes = 0;
    if (data == nullptr || !CheckChain(width, height, format, 1, data, dataSize, bytes)) return;
    // Tested before BindForUpload, which would create a native texture with no storage to update.
    if (GetRealGfxDevice().GetNativeTextureName(texture) == 0) return;
    const UploadPath path = ChoosePath(format);
    if (path == kPathRefused) return;
    BindForUpload(texture, kTexDim2D);
    const TextureFormatGLES30& row = GetTextureFormatGLES30(format);
    WorkBuffer work;
    switch (path) {
        case kPathCompressed:
            // The region is checked as a chain of one level, so bytes is exactly the image size GL
            // expects. mipLevel counts GL levels, which start after any mips skipped by the full
            // upload.
            gGL3.CompressedTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, row.internalFormat, (GLsizei)bytes, data);
            break;
        case kPathDecompressed: {
            bool decoded = false;
            const uint8_t* pixels = DecodeLevel(format, data, width, height, work, false, decoded);
            if (!decoded) ErrorString("Decompressing texture data failed!");
            gGL.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            break;
        }
        case kPathConverted: {
            const TextureFormatGLES30& to = GetTextureFormatGLES30(row.convertTo);
            gGL.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, to.format, to.type,
                              ConvertLevel(format, row.convertTo, data, width, height, work));
            break;
        }
        default: gGL.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, row.format, row.type, data); break;
    }
}

void UploadTextureCubeGLES30(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize, int format,
                             int mipCount, int colorSpace) {
    using namespace ORVEX_FILE_ID;
    size_t faceBytes = 0;
    if (!CheckChain(faceSize, faceSize, format, mipCount, data, faceDataSize, faceBytes)) return;
    const UploadPath path = ChoosePath(format);
    if (path == kPathRefused) return;
    BindForUpload(texture, kTexDimCUBE);
    size_t total = 0;
    // The six face targets have consecutive values: +X, -X, +Y, -Y, +Z, -Z. The data holds the
    // faces in that order, each with its own full mip chain.
    for (int face = 0; face < 6; ++face) {
        total += UploadLevels(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, path, format, WantsSRGB(colorSpace), faceSize,
                              faceSize, mipCount, data);
        // Faces lie faceDataSize apart, which may exceed the bytes the chain uses. Only one face's
        // size is checked, so the caller must supply six of them.
        if (data) data += faceDataSize;
    }
    gGL.TexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, std::max(mipCount - 1, 0));
    Register(texture, total);
}

void UploadTexture3DGLES30(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height, int depth,
                           int format, int mipCount) {
    using namespace ORVEX_FILE_ID;
    const TextureFormatGLES30& row = GetTextureFormatGLES30(format);
    if (row.kind == kUploadCompressed || IsCompressedTextureFormat(format)) {
        ErrorString("Compressed 3D textures are not supported!");
        return;
    }
    size_t sliceBytes = 0;
    // The chain check sees a single slice per level, so its total is too small for a volume. The
    // length test is done below with the depth included.
    if (depth <= 0 || depth > kMaxTextureSide || !CheckChain(width, height, format, mipCount, nullptr, 0, sliceBytes)) return;
    size_t needed = 0;
    // Depth halves along with the other sides: 4 x 4 x 4 with 4-byte pixels and 2 levels needs 64
    // * 4 + 16 * 2 = 288 bytes.
    for (int level = 0; level < mipCount; ++level)
        needed += (size_t)ComputeTextureSize(LevelSide(width, level), LevelSide(height, level), format) * LevelSide(depth, level);
    if (data != nullptr && needed > dataSize) {
        ErrorString(FormatString("Texture data of %zu bytes is shorter than its %zu-byte mip chain", dataSize, needed));
        return;
    }
    const UploadPath path = ChoosePath(format);
    if (path == kPathRefused) return;
    BindForUpload(texture, kTexDim3D);
    // Compressed formats were turned away above, so the path is native or converted here and one
    // TexImage3D call serves both.
    const int to = path == kPathConverted ? row.convertTo : format;
    const TextureFormatGLES30& target = GetTextureFormatGLES30(to);
    WorkBuffer work;
    size_t total = 0;
    for (int level = 0; level < mipCount; ++level) {
        const int w = LevelSide(width, level), h = LevelSide(height, level), d = LevelSide(depth, level);
        const size_t sourceSlice = (size_t)ComputeTextureSize(w, h, format);
        const size_t targetSlice = (size_t)GetRowBytesFromWidthAndFormat(w, to) * h;
        const uint8_t* pixels = data;
        if (path == kPathConverted && data) {
            // GL takes a level as one block, while ConvertLevel handles one slice at a time.
            // Slices are converted into a buffer of their own and copied, so that work can hold
            // the growing volume.
            uint8_t* volume = work.Get(targetSlice * d);
            WorkBuffer slice;
            for (int z = 0; z < d; ++z) {
                const uint8_t* converted = ConvertLevel(format, to, data + z * sourceSlice, w, h, slice);
                std::copy(converted, converted + targetSlice, volume + z * targetSlice);
            }
            pixels = volume;
        }
        gGL3.TexImage3D(GL_TEXTURE_3D, level, target.internalFormat, w, h, d, 0, target.format, target.type, pixels);
        total += targetSlice * d;
        if (data) data += sourceSlice * d;
    }
    gGL.TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAX_LEVEL, std::max(mipCount - 1, 0));
    Register(texture, total);
}
