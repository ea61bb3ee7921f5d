/*
 * Works directly on raw pixel and block memory: border padding, mip chain building, and copying or
 * expanding DXT blocks. The callers supply buffers that are large enough, since the routines see
 * only dimensions and pointers. The block routines compute separate row strides for source and
 * destination, because the destination may be wider. Mip building reduces each level from the one
 * before it, using bilinear blits for width and height and averaging slice pairs for depth.
 */
#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Rounds up to whole 4-pixel blocks: 5 pixels take (5 + 3) / 4 = 2 blocks, and 0 or fewer take
// none.
size_t BlockCount(int pixels) { return (size_t)(std::max(pixels, 0) + 3) / 4; }

// Reduces one w x h slice into a w2 x h2 slice with bilinear filtering.
void ReduceSlice(const uint8_t* from, int w, int h, uint8_t* to, int w2, int h2, int format, int bytes) {
    // The views assume tightly packed rows, which is how the mip chain is stored.
    ImageReference destination(w2, h2, w2 * bytes, format, to);
    destination.BlitImage(ImageReference(w, h, w * bytes, format, const_cast<uint8_t*>(from)), kBlitModeBilinear);
}

}}  // namespace ::ORVEX_FILE_ID

void PadImageBorder(ImageReference& image, int usedWidth, int usedHeight) {
    if (image.IsEmpty()) return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // At least one used pixel is needed as the source to repeat. A used size equal to the image
    // size passes and changes nothing.
    if (usedWidth < 1 || usedWidth > width || usedHeight < 1 || usedHeight > height) return;
    const size_t bytes = (size_t)GetBytesPerPixel(image.GetFormat());
    // Columns go first, because the row copy below relies on full-width rows. In an 8 pixel wide
    // image with 5 used, column 4 is repeated into columns 5 to 7.
    for (int y = 0; y < usedHeight; ++y) {
        uint8_t* row = image.GetRowPtr(y);
        const uint8_t* edge = row + (usedWidth - 1) * bytes;
        for (int x = usedWidth; x < width; ++x) std::memcpy(row + x * bytes, edge, bytes);
    }
    // The last used row, already extended to the full width, fills every row above it.
    const uint8_t* lastUsed = image.GetRowPtr(usedHeight - 1);
    for (int y = usedHeight; y < height; ++y) std::memcpy(image.GetRowPtr(y), lastUsed, (size_t)width * bytes);
}

void CreateMipMap(uint8_t* pixels, int width, int height, int depth, int format) {
    using namespace ORVEX_FILE_ID;
    if (pixels == nullptr || width <= 0 || height <= 0 || depth <= 0 || !IsBlitterTextureFormat(format)) return;
    const int bytes = GetBytesPerPixel(format);
    const int levels = CalculateMipMapCount3D(width, height, depth);
    uint8_t* temporary = nullptr;
    uint8_t* level = pixels;
    int w = width, h = height, d = depth;
    for (int i = 0; i < levels - 1; ++i) {
        // Each side halves rounding down but stays at least 1, so 5 x 3 x 1 becomes 2 x 1 x 1 and
        // then 1 x 1 x 1.
        const int w2 = std::max(1, w / 2), h2 = std::max(1, h / 2), d2 = std::max(1, d / 2);
        const size_t sliceBytes = (size_t)bytes * w * h;
        const size_t nextSliceBytes = (size_t)bytes * w2 * h2;
        uint8_t* next = level + sliceBytes * d;
        if (d < 2) {
            ReduceSlice(level, w, h, next, w2, h2, format, bytes);
        } else {
            // The first volume level is the largest reduced slice of the chain.
            if (temporary == nullptr)
                temporary = static_cast<uint8_t*>(ORVEX_MALLOC(kMemTexture, nextSliceBytes + (size_t)bytes));
            // Each output slice averages two neighbouring input slices. With an odd depth the last
            // slice is not used: depth 3 gives one slice, made from slices 0 and 1.
            for (int s = 0; s < d2; ++s) {
                uint8_t* out = next + nextSliceBytes * s;
                ReduceSlice(level + sliceBytes * (2 * s), w, h, out, w2, h2, format, bytes);
                ReduceSlice(level + sliceBytes * (2 * s + 1), w, h, temporary, w2, h2, format, bytes);
                // The byte average rounds down, so 3 and 4 give 3.
                for (size_t k = 0; k < nextSliceBytes; ++k) out[k] = (uint8_t)((out[k] + temporary[k]) >> 1);
            }
        }
        level = next;
        w = w2;
        h = h2;
        d = d2;
    }
    ORVEX_FREE(kMemTexture, temporary);
}

void CopyCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
                          int destinationWidth, int destinationHeight, bool clearRest) {
    using namespace ORVEX_FILE_ID;
    const size_t blockBytes = (size_t)GetCompressedBlockBytes(format);
    if (blockBytes == 0 || source == nullptr || destination == nullptr) return;
    const size_t sourceRow = blockBytes * BlockCount(sourceWidth);
    const size_t destinationRow = blockBytes * BlockCount(destinationWidth);
    const size_t sourceRows = sourceHeight > 0 ? std::max<size_t>(BlockCount(sourceHeight), 1) : 0;
    const size_t destinationRows = BlockCount(destinationHeight);
    // Must come before any copying: the sizes are unsigned, so the subtractions below would wrap
    // to huge counts if the source were larger.
    if (sourceRow > destinationRow || sourceRows > destinationRows) {
        ErrorString(FormatString("Cannot copy %d x %d compressed blocks into a %d x %d image", sourceWidth, sourceHeight,
                                 destinationWidth, destinationHeight));
        return;
    }
    // For DXT1, a 5 x 5 source in a 16 x 16 destination has 2 rows of 16 bytes against 4 rows of
    // 32. Each copied row clears its last 16 bytes, and the final memset clears the remaining 64.
    for (size_t row = 0; row < sourceRows; ++row) {
        uint8_t* to = destination + row * destinationRow;
        std::memcpy(to, source + row * sourceRow, sourceRow);
        if (clearRest) std::memset(to + sourceRow, 0, destinationRow - sourceRow);
    }
    if (clearRest && destinationRows > sourceRows)
        std::memset(destination + sourceRows * destinationRow, 0, (destinationRows - sourceRows) * destinationRow);
}

void ExpandDXT1ToDXT5Blocks(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth) {
    using namespace ORVEX_FILE_ID;
    if (source == nullptr || destination == nullptr) return;
    const size_t blocksPerRow = BlockCount(width);
    const size_t destinationBlocksPerRow = BlockCount(destinationWidth);
    if (destinationBlocksPerRow < blocksPerRow) {
        ErrorString(FormatString("Cannot expand %d pixel wide DXT1 rows into %d pixel wide rows", width, destinationWidth));
        return;
    }
    // The height is not compared with anything, so the destination must have room for this many
    // block rows of 16 bytes per destination block.
    const size_t rows = BlockCount(height);
    for (size_t row = 0; row < rows; ++row) {
        const uint8_t* from = source + row * 8 * blocksPerRow;
        uint8_t* to = destination + row * 16 * destinationBlocksPerRow;
        for (size_t block = 0; block < blocksPerRow; ++block, from += 8, to += 16) {
            // A DXT5 block is 8 bytes of alpha followed by 8 bytes of colour. With all alpha bytes
            // 0xFF, both end points are 255 and each index is 7, which decodes to 255. Destination
            // blocks past the source width are left untouched.
            std::memset(to, 0xFF, 8);
            std::memcpy(to + 8, from, 8);
        }
    }
}
