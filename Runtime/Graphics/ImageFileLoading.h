// JPEG and PNG bytes into a Texture2D's image 0, level 0 (row 0 the bottom of the picture).
#pragma once
#include <cstddef>
#include <cstdint>

class Texture2D;

// JPEG first, then PNG; when both fail the texture becomes the 8 x 8 error image (a red question
// mark on white), which still counts as loaded. Then the texture is optionally made non-readable,
// its mips rebuilt and uploaded. False only when the texture could not be set up at all.
// The compress request has no effect: the devices do no runtime compression.
bool LoadImageIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool compress, bool makeNonReadable);
// RGB24 textures; the texture takes the picture's size (keeping its mip setting) when it differs.
bool LoadJPEGIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool compress);
// ARGB32 textures, sized the same way.
bool LoadPNGIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool compress);
