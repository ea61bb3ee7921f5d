// The video texture cache: GL textures over pixel buffers, so that video frames reach GL and drawn
// frames reach the CPU without the caller copying. On the phone the texture and the buffer share
// memory; here the cache keeps them in step: a texture is filled from its buffer when it is made
// and when the buffer is unlocked after a write, and a locked buffer reads back what GL drew into
// its texture. Pixel buffers are 32-bit BGRA (the layout the phone's camera and video give); the
// texture holds the same pixels as RGBA, which GL ES renders into on every device level, and
// row 0 of a buffer is row 0 of its texture.
#pragma once
#include <cstdint>

struct OrvexGLContext;
struct OrvexTextureCache;
struct OrvexPixelBuffer;
struct OrvexCacheTexture;

// Results other than kOrvexTextureCacheOK are failures; callers print the code.
enum OrvexTextureCacheResult : int {
    kOrvexTextureCacheOK = 0,
    kOrvexTextureCacheNoContext = -6660,
    kOrvexTextureCacheBadArgument = -6661,
};

enum OrvexPixelBufferLock : uint32_t { kOrvexPixelBufferReadWrite = 0, kOrvexPixelBufferReadOnly = 1 };

// A cache for the context's textures: fails without a context.
OrvexTextureCacheResult OrvexCreateTextureCache(OrvexGLContext* context, OrvexTextureCache** out);
// Releasing the cache releases nothing it made: textures and buffers are released by their owners.
void OrvexReleaseTextureCache(OrvexTextureCache* cache);
// Deletes the GL names of the cache's released textures (GL may read a texture until then).
void OrvexFlushTextureCache(OrvexTextureCache* cache);

// A zeroed BGRA buffer; null for a size below 1 or above 8192.
OrvexPixelBuffer* OrvexCreatePixelBuffer(int width, int height);
// Counted: each retain needs a release; the last release frees the buffer.
void OrvexRetainPixelBuffer(OrvexPixelBuffer* buffer);
void OrvexReleasePixelBuffer(OrvexPixelBuffer* buffer);
int OrvexGetPixelBufferWidth(const OrvexPixelBuffer* buffer);
int OrvexGetPixelBufferHeight(const OrvexPixelBuffer* buffer);
int OrvexGetPixelBufferBytesPerRow(const OrvexPixelBuffer* buffer);
// The pixels, with what GL drew into the buffer's texture read back (the texture's context, or
// one sharing with it, current); an unlock after a read-write lock fills the texture from them.
uint8_t* OrvexLockPixelBuffer(OrvexPixelBuffer* buffer, OrvexPixelBufferLock lock);
void OrvexUnlockPixelBuffer(OrvexPixelBuffer* buffer, OrvexPixelBufferLock lock);

// A 2-D texture over the buffer (one plane; GL_TEXTURE_2D only). The internal format may be
// GL_RGBA or GL_BGRA_EXT, the format must be GL_BGRA_EXT and the type GL_UNSIGNED_BYTE, the size
// the buffer's. The texture keeps the buffer alive; a buffer has one texture at a time.
OrvexTextureCacheResult OrvexCreateCacheTexture(OrvexTextureCache* cache, OrvexPixelBuffer* buffer, uint32_t target,
                                                uint32_t internalFormat, int width, int height, uint32_t format,
                                                uint32_t type, int plane, OrvexCacheTexture** out);
uint32_t OrvexGetCacheTextureName(const OrvexCacheTexture* texture);
// The name stays with the cache until its next flush (or the cache's release), as GL may still
// read it.
void OrvexReleaseCacheTexture(OrvexCacheTexture* texture);

// After the context was lost (OrvexDropGLContext, with the new context current): every live texture
// of the context's caches gets a new name in the new context, filled from its buffer, and the
// released names are forgotten. Callers read the names again with OrvexGetCacheTextureName.
void OrvexRecreateCacheTextures(OrvexGLContext* context);
