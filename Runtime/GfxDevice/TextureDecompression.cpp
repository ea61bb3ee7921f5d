/*
 * Turns one compressed image level into RGBA32 rows, choosing the path by format number. PVRTC
 * levels go whole to DecompressPVRTC once their sides are checked. DXT and ETC levels are walked
 * block by block: each is decoded into a 64-byte scratch array, and the part that fits the
 * destination is copied out.
 */
#include "Runtime/GfxDevice/TextureDecompression.h"

#include <algorithm>
#include <cstring>

#include "Runtime/GfxDevice/CompressedBlockDecoders.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

void DecodeBlock(int format, const uint8_t* block, uint8_t* rgba) {
    switch (format) {
        case kTexFormatDXT1: DecodeDXT1Block(block, rgba); break;
        case kTexFormatDXT3: DecodeDXT3Block(block, rgba); break;
        case kTexFormatDXT5: DecodeDXT5Block(block, rgba); break;
        case kTexFormatETC2_RGBA1: DecodeETC2ColorBlock(block, true, rgba); break;
        // The 16-byte block holds the alpha half first and the colour half at byte 8. Alpha is
        // decoded last, so its values stand over whatever the colour decoder left in rgba.
        case kTexFormatETC2_RGBA8:
            DecodeETC2ColorBlock(block + 8, false, rgba);
            DecodeEACAlphaBlock(block, rgba);
            break;
        default: DecodeETC2ColorBlock(block, false, rgba); break;  // ETC1, ETC2_RGB
    }
}

// For the formats that reach DecodeBlockRows this must agree with GetCompressedBlockBytes, which
// sizes the source.
int BlockBytes(int format) {
    return format == kTexFormatDXT3 || format == kTexFormatDXT5 || format == kTexFormatETC2_RGBA8 ? 16 : 8;
}

// Rows of 4x4 blocks, each written at its pixel position and clipped to the destination.
void DecodeBlockRows(int format, int width, int height, const uint8_t* source, int destWidth, int destHeight,
                     uint8_t* destination) {
    const int blocksX = (width + 3) / 4;
    const int blocksY = (height + 3) / 4;
    const size_t pitch = size_t(destWidth) * 4;
    const int blockBytes = BlockBytes(format);
    uint8_t rgba[16 * 4];
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            // Blocks are indexed by the source width, not the destination's: width 10 has 3 blocks
            // per row, so by 1, bx 2 is block 5.
            const uint8_t* block = source + (size_t(by) * size_t(blocksX) + size_t(bx)) * size_t(blockBytes);
            // With destWidth 6, bx 1 keeps 2 columns and bx 2 gives -2 and is skipped. The source
            // width does not clip: width 5 into destWidth 8 fills all 8 columns, the last block's
            // padding included.
            const int columns = std::min(4, destWidth - 4 * bx);
            const int rows = std::min(4, destHeight - 4 * by);
            if (columns <= 0 || rows <= 0) continue;
            DecodeBlock(format, block, rgba);
            for (int y = 0; y < rows; ++y)
                std::memcpy(destination + size_t(4 * by + y) * pitch + size_t(bx) * 16, rgba + 16 * y,
                            size_t(columns) * 4);
        }
}

}}  // namespace ::ORVEX_FILE_ID

bool DecompressNativeTextureFormat(int format, int width, int height, const uint8_t* source, int destWidth,
                                   int destHeight, uint8_t* destination) {
    using namespace ORVEX_FILE_ID;
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0 || destWidth <= 0) return false;
    switch (format) {
        case kTexFormatPVRTC_RGB2:
        case kTexFormatPVRTC_RGBA2:
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4:
            // The block addressing wraps with masks: other sides would read outside the level.
            if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height) || destWidth < width) return false;
            // The comparison picks out the 2-bit formats, which are numbered below the 4-bit ones.
            // destHeight plays no part here, so the destination needs room for height rows.
            DecompressPVRTC(source, width, height, format <= kTexFormatPVRTC_RGBA2, destination, destWidth);
            return true;
        case kTexFormatDXT1:
        case kTexFormatDXT3:
        case kTexFormatDXT5:
        case kTexFormatETC1:
        case kTexFormatETC2_RGB:
        case kTexFormatETC2_RGBA1:
        case kTexFormatETC2_RGBA8:
            DecodeBlockRows(format, width, height, source, destWidth, destHeight, destination);
            return true;
        default:
            return false;
    }
}
