// The shell's video texture-cache functions: GL textures over pixel buffers without a copy, for
// readable render targets of the display connections and for video textures. Opaque pointers,
// as the surface records keep them.
#pragma once
#include <cstdint>

// Set at start-up: the system offers the cache (version 5.0 and later).
bool CanUseCVTextureCache();
// A cache for the GL context of the main display's surface; null when unavailable, or when it
// fails ("Error at CVOpenGLESTextureCacheCreate: %d").
void* CreateCVTextureCache();
void FlushCVTextureCache(void* cache);
void ReleaseCVTextureCache(void* cache);
// A 2-D texture over the image buffer; null when unavailable, without both pointers, or on a
// failure ("Error at CVOpenGLESTextureCacheCreateTextureFromImage: %d").
void* CreateTextureFromCVTextureCache(void* cache, void* image, int width, int height, uint32_t format,
                                      uint32_t internalFormat, uint32_t type);
// The texture's GL name; 0 when unavailable or null.
uint32_t GetGLTextureFromCVTexture(void* texture);
void ReleaseCVTexture(void* texture);
// A 32-bit BGRA pixel buffer the cache can make textures from.
void* CreatePixelBufferForCVTextureCache(int width, int height);
void ReleaseCVPixelBuffer(void* pixelBuffer);
// A pixel buffer of the size and a texture over it (internal format GL_RGBA, format GL_BGRA_EXT,
// unsigned bytes), so that what GL draws into the texture can be read from the buffer.
void* CreateReadableRTFromCVTextureCache(void* cache, int width, int height, void** pixelBuffer);
