// PNG encoding of images, into memory or a file.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Platform/DynamicArray.h"

class ImageReference;

// Appends the image as a PNG (rows from the last image row down, zlib level 1): RGB24, RGB565
// and BGR24 images as RGB, every other format as RGBA. True when bytes were produced; an image
// without pixels (a compressed view) is refused.
bool EncodePNG(const ImageReference& image, dynamic_array<uint8_t>& output);
// Encodes and writes the file; false when either fails.
bool SaveImageAsPNGFile(const ImageReference& image, const std::string& path);
