/*
 * Keeps CPU pixel buffers and GL textures in step by copying between them and swapping red and
 * blue on the way. A texture holds a counted reference to its buffer, while the buffer points back
 * without owning. Locking a buffer that has a texture reads the texture back, and a read-write
 * unlock uploads the pixels again. A released texture's name waits in its cache for a flush, and a
 * released cache lives on until its last texture is gone. Except for creating and counting
 * buffers, the work needs the right context to be current.
 */
#include "Platform/GL/GLTextureCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"

// Names in releasedNames have no texture object any more but still exist in GL; liveTextures lists
// the objects that still point at this cache and so keep it allocated.
struct OrvexTextureCache {
    OrvexGLContext* context = nullptr;
    std::vector<uint32_t> releasedNames;
    std::vector<OrvexCacheTexture*> liveTextures;
    bool released = false;
};

struct OrvexPixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
    // Not owned: it is set while a texture lies over this buffer and cleared when that texture is
    // released.
    OrvexCacheTexture* texture = nullptr;
    int references = 1;
};

struct OrvexCacheTexture {
    OrvexTextureCache* cache = nullptr;
    OrvexPixelBuffer* buffer = nullptr;
    uint32_t name = 0;
};

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxPixelBufferSize = 8192;
constexpr GLenum kBGRA = 0x80E1;  // GL_BGRA_EXT

// Every cache not yet freed, so that a lost context's textures can be made again.
std::vector<OrvexTextureCache*>& LiveCaches() {
    static std::vector<OrvexTextureCache*> caches;
    return caches;
}

// BGRA and RGBA differ by the order of the first and third bytes, both ways.
void SwapRedAndBlue(const uint8_t* from, uint8_t* to, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, from += 4, to += 4) {
        const uint8_t b = from[0], g = from[1], r = from[2], a = from[3];
        to[0] = r;
        to[1] = g;
        to[2] = b;
        to[3] = a;
    }
}

// Uploads the whole buffer. With allocate the texture gets new storage, which a fresh name needs;
// without it the existing storage, already of the buffer's size, is overwritten.
void FillTexture(const OrvexPixelBuffer& buffer, uint32_t name, bool allocate) {
    std::vector<uint8_t> rgba(buffer.bgra.size());
    SwapRedAndBlue(buffer.bgra.data(), rgba.data(), rgba.size() / 4);
    // The caller's 2-D binding on the active texture unit is remembered and put back at the end,
    // so a fill does not disturb drawing state.
    GLint previous = 0;
    gGL.GetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    gGL.BindTexture(GL_TEXTURE_2D, name);
    // Rows are width * 4 bytes, so an alignment of 4 adds no padding and the tightly packed vector
    // matches what GL reads.
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (allocate)
        gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, buffer.width, buffer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else
        gGL.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, buffer.width, buffer.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gGL.BindTexture(GL_TEXTURE_2D, (GLuint)previous);
}

// What GL drew into the texture, through a framebuffer of its own.
void ReadTexture(OrvexPixelBuffer& buffer, uint32_t name) {
    GLint previous = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // When the framebuffer is not complete, which includes the no-op mode where the status is 0,
    // the buffer keeps the pixels it had.
    if (gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        std::vector<uint8_t> rgba(buffer.bgra.size());
        gGL.PixelStorei(GL_PACK_ALIGNMENT, 4);
        gGL.ReadPixels(0, 0, buffer.width, buffer.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        SwapRedAndBlue(rgba.data(), buffer.bgra.data(), rgba.size() / 4);
    }
    gGL.BindFramebuffer(GL_FRAMEBUFFER, (GLuint)previous);
    gGL.DeleteFramebuffers(1, &framebuffer);
}

// Frees the cache only when its owner has released it and no texture points at it. Both release
// paths end here, so whichever comes last does the freeing.
void FreeCacheIfDone(OrvexTextureCache* cache) {
    if (!cache->released || !cache->liveTextures.empty()) return;
    std::vector<OrvexTextureCache*>& caches = LiveCaches();
    // A cache is in the list from its creation until this point, so the search finds it; erasing
    // the end iterator would be undefined.
    caches.erase(std::find(caches.begin(), caches.end(), cache));
    ORVEX_DELETE(cache, kMemGfxDevice);
}

}}  // namespace ::ORVEX_FILE_ID

OrvexTextureCacheResult OrvexCreateTextureCache(OrvexGLContext* context, OrvexTextureCache** out) {
    if (out == nullptr) return kOrvexTextureCacheBadArgument;
    *out = nullptr;
    if (context == nullptr) return kOrvexTextureCacheNoContext;
    OrvexTextureCache* cache = ORVEX_NEW(OrvexTextureCache, kMemGfxDevice)();
    cache->context = context;
    ORVEX_FILE_ID::LiveCaches().push_back(cache);
    *out = cache;
    return kOrvexTextureCacheOK;
}

void OrvexReleaseTextureCache(OrvexTextureCache* cache) {
    if (cache == nullptr) return;
    // Flushed before the possible free, because the waiting names are known only to the cache.
    // Textures still live keep their names and delete them on their own release.
    OrvexFlushTextureCache(cache);
    cache->released = true;
    ORVEX_FILE_ID::FreeCacheIfDone(cache);
}

void OrvexFlushTextureCache(OrvexTextureCache* cache) {
    if (cache == nullptr) return;
    if (!cache->releasedNames.empty())
        gGL.DeleteTextures((GLsizei)cache->releasedNames.size(), cache->releasedNames.data());
    cache->releasedNames.clear();
}

OrvexPixelBuffer* OrvexCreatePixelBuffer(int width, int height) {
    using namespace ORVEX_FILE_ID;
    if (width < 1 || height < 1 || width > kMaxPixelBufferSize || height > kMaxPixelBufferSize) return nullptr;
    OrvexPixelBuffer* buffer = ORVEX_NEW(OrvexPixelBuffer, kMemGfxDevice)();
    buffer->width = width;
    buffer->height = height;
    // The product is taken in size_t; the largest buffer, 8192 x 8192, takes 268435456 bytes. The
    // vector is not resized afterwards, so a locked pointer stays good as long as the buffer
    // lives.
    buffer->bgra.assign(size_t(width) * size_t(height) * 4, 0);
    return buffer;
}

void OrvexRetainPixelBuffer(OrvexPixelBuffer* buffer) {
    if (buffer != nullptr) ++buffer->references;
}

void OrvexReleasePixelBuffer(OrvexPixelBuffer* buffer) {
    // A buffer starts at 1 and its texture makes that 2. If the creator releases first, the count
    // drops to 1 and the texture's release brings it to 0 and frees the pixels.
    if (buffer == nullptr || --buffer->references > 0) return;
    ORVEX_DELETE(buffer, kMemGfxDevice);
}

int OrvexGetPixelBufferWidth(const OrvexPixelBuffer* buffer) { return buffer ? buffer->width : 0; }
int OrvexGetPixelBufferHeight(const OrvexPixelBuffer* buffer) { return buffer ? buffer->height : 0; }
int OrvexGetPixelBufferBytesPerRow(const OrvexPixelBuffer* buffer) { return buffer ? buffer->width * 4 : 0; }

uint8_t* OrvexLockPixelBuffer(OrvexPixelBuffer* buffer, OrvexPixelBufferLock) {
    if (buffer == nullptr) return nullptr;
    // The read-back happens for both kinds of lock: a caller that changes a few pixels uploads the
    // whole buffer at unlock, and stale pixels would overwrite what GL drew.
    if (buffer->texture != nullptr) ORVEX_FILE_ID::ReadTexture(*buffer, buffer->texture->name);
    return buffer->bgra.data();
}

void OrvexUnlockPixelBuffer(OrvexPixelBuffer* buffer, OrvexPixelBufferLock lock) {
    // A read-only lock promises that nothing changed, so the upload is skipped; writes made under
    // it do not reach the texture.
    if (buffer == nullptr || lock == kOrvexPixelBufferReadOnly || buffer->texture == nullptr) return;
    ORVEX_FILE_ID::FillTexture(*buffer, buffer->texture->name, false);
}

OrvexTextureCacheResult OrvexCreateCacheTexture(OrvexTextureCache* cache, OrvexPixelBuffer* buffer, uint32_t target,
                                                uint32_t internalFormat, int width, int height, uint32_t format,
                                                uint32_t type, int plane, OrvexCacheTexture** out) {
    using namespace ORVEX_FILE_ID;
    if (out == nullptr) return kOrvexTextureCacheBadArgument;
    *out = nullptr;
    // A released cache can still be allocated because of its live textures, but it accepts no new
    // ones. Either internal format passes the test and neither changes the upload, which is RGBA
    // in both cases.
    if (cache == nullptr || cache->released || buffer == nullptr || buffer->texture != nullptr ||
        target != GL_TEXTURE_2D || (internalFormat != GL_RGBA && internalFormat != kBGRA) || format != kBGRA ||
        type != GL_UNSIGNED_BYTE || plane != 0 || width != buffer->width || height != buffer->height)
        return kOrvexTextureCacheBadArgument;
    OrvexCacheTexture* texture = ORVEX_NEW(OrvexCacheTexture, kMemGfxDevice)();
    texture->cache = cache;
    texture->buffer = buffer;
    gGL.GenTextures(1, &texture->name);
    FillTexture(*buffer, texture->name, true);
    ++buffer->references;
    buffer->texture = texture;
    cache->liveTextures.push_back(texture);
    *out = texture;
    return kOrvexTextureCacheOK;
}

uint32_t OrvexGetCacheTextureName(const OrvexCacheTexture* texture) { return texture ? texture->name : 0; }

void OrvexReleaseCacheTexture(OrvexCacheTexture* texture) {
    using namespace ORVEX_FILE_ID;
    if (texture == nullptr) return;
    // The cache pointer is copied out because the texture is deleted before the cache is used
    // again below.
    OrvexTextureCache* cache = texture->cache;
    cache->releasedNames.push_back(texture->name);
    std::erase(cache->liveTextures, texture);
    // Cleared before the reference is dropped, since that release may free the buffer.
    texture->buffer->texture = nullptr;
    OrvexReleasePixelBuffer(texture->buffer);
    ORVEX_DELETE(texture, kMemGfxDevice);
    // The owner of a released cache will not flush it again, so the name is deleted at once; the
    // cache itself goes with its last texture.
    if (cache->released) {
        OrvexFlushTextureCache(cache);
        FreeCacheIfDone(cache);
    }
}

void OrvexRecreateCacheTextures(OrvexGLContext* context) {
    for (OrvexTextureCache* cache : ORVEX_FILE_ID::LiveCaches()) {
        if (cache->context != context) continue;
        // The names waiting for a flush went with the old context; deleting them now could delete
        // what the new context has made under the same numbers.
        cache->releasedNames.clear();
        for (OrvexCacheTexture* texture : cache->liveTextures) {
            gGL.GenTextures(1, &texture->name);
            // The pixels come from the CPU copy, so anything GL drew after the last lock is lost
            // with the old context.
            ORVEX_FILE_ID::FillTexture(*texture->buffer, texture->name, true);
        }
    }
}
