// Image-level operations of the pixel-format blitter: blit (copy, convert, resize), blit at a
// position, clear and vertical flip. They own and allocate nothing.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/PixelFormatBlitter.h"

enum BlitMode { kBlitModeNoScale = 0, kBlitModeNearest = 1, kBlitModeBilinear = 2 };
enum ClearMode { kClearColor = 1, kClearAlpha = 2, kClearColorAlpha = 3 };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// True with the overlap in result when the rectangles share at least one pixel.
bool IntersectPixelRects(PixelRect& result, const PixelRect& a, const PixelRect& b);

// False when nothing was written: an image is empty, or the blitter refuses the formats or sizes.
bool BlitImageConvert(const PixelImage& destination, const PixelImage& source, int blitMode);
// Unscaled blit of source with its first pixel at (x, y) of destination, clipped.
void BlitPixelImageAt(const PixelImage& destination, int x, int y, const PixelImage& source);
// colour is 0xAARRGGBB; selector picks kClearColor and/or kClearAlpha.
void ClearPixelImage(const PixelImage& image, uint32_t colour, int selector);
void FlipPixelImageVertical(const PixelImage& image);
