// Reading and writing single pixels and rectangles of image data, as texture pixel calls do.
// Row 0 is the bottom row; rows of the pointer forms are width x bytes-per-pixel apart.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/ColorRGBA32.h"

class ImageReference;

// Coordinates outside the image wrap (wrap mode 0, repeat) or clamp (any other mode).
// Alpha8, ARGB4444, RGB24, RGBA32, ARGB32, RGB565, RGBA4444, BGRA32 and the DXT formats (their
// block is decoded); other formats report an error and give white.
ColorRGBA32 GetImagePixel(const uint8_t* pixels, int width, int height, int format, int wrapMode, int x, int y);
// Alpha8 (alpha only), RGB24, RGBA32, ARGB32 and RGB565 (alpha dropped); others report an error.
void SetImagePixel(ImageReference& image, int x, int y, int wrapMode, const ColorRGBAf& colour);

// blockWidth x blockHeight colours, row by row from row y; the rectangle must lie inside the
// image. Alpha8, RGB24, RGBA32, ARGB32, RGB565, BGRA32 and the DXT formats (only the blocks the
// rectangle touches are decoded). False, with an error, otherwise.
bool GetImagePixels(const uint8_t* pixels, int width, int height, int format, int x, int y, int blockWidth,
                    int blockHeight, ColorRGBAf* colours);
// The same rectangle rules; Alpha8, RGB24, RGBA32, ARGB32 and RGB565, reading at most
// arraySize colours.
bool SetImagePixels(uint8_t* pixels, int width, int height, int format, int x, int y, int blockWidth,
                    int blockHeight, int arraySize, const ColorRGBAf* colours);
