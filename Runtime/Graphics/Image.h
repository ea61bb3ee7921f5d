// An image that owns its pixel buffer (16-byte aligned, 16 bytes of slack, texture memory label),
// and the small image operations several texture paths share.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/ImageReference.h"

class Image : public ImageReference {
public:
    Image() = default;
    // Pixel contents are undefined.
    Image(int width, int height, int format);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // New size and format; keeps the buffer when it is big enough (or, with exactSize, exactly the
    // same size). Pixel contents are not preserved.
    void SetImage(int width, int height, int format, bool exactSize);
    // Converts in place to another size or format through BlitImage.
    void ReformatImage(int width, int height, int format, int blitMode = kBlitModeNoScale);

private:
    void Allocate(int width, int height, int format);
    void FreeBuffer();
};

// Extends the used top-left region (usedWidth x usedHeight) over the whole image.
void PadImageBorder(ImageReference& image, int usedWidth, int usedHeight);
// Fills levels 1..n-1 of an uncompressed (volume) mip chain stored level after level from level 0.
void CreateMipMap(uint8_t* pixels, int width, int height, int depth, int format);
// Copies the block rows of a 4x4-block image into a destination with at least as many blocks per
// row and block rows; with clearRest the rest of the destination is zeroed.
void CopyCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight, uint8_t* destination,
                          int destinationWidth, int destinationHeight, bool clearRest);
// Turns DXT1 blocks into opaque DXT5 blocks; destination block rows hold destinationWidth pixels.
void ExpandDXT1ToDXT5Blocks(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth);
