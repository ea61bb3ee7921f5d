/*
 * Wraps the platform's texture cache behind untyped pointers, so that callers need none of its
 * types. Failures travel as values: a cache that could not be made is null, a texture asked of it
 * is then null too, and its GL name comes out as 0. The readable render target joins two of these
 * steps, a pixel buffer and a texture over it.
 */
#include "Classes/Orvex/CVTextureCache.h"

#include "Classes/Orvex/DisplayManager.h"
#include "Classes/ShellEngine.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLTextureCache.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kBGRA = 0x80E1;  // GL_BGRA_EXT

// Null when there is no main display or its context has not been created yet, so the context
// should exist before a cache is made. Asking also creates the display manager if there is none.
OrvexGLContext* MainDisplayContext() {
    DisplayConnection* main = DisplayManager::Instance().MainDisplay();
    return main != nullptr ? main->surface.context : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool CanUseCVTextureCache() { return ShellOSVersionAtLeast(kOSVersion50); }

void* CreateCVTextureCache() {
    if (!CanUseCVTextureCache()) return nullptr;
    OrvexTextureCache* cache = nullptr;
    const OrvexTextureCacheResult result = OrvexCreateTextureCache(ORVEX_FILE_ID::MainDisplayContext(), &cache);
    if (result != kOrvexTextureCacheOK) {
        PrintConsole("Error at CVOpenGLESTextureCacheCreate: %d\n", (int)result);
        return nullptr;
    }
    return cache;
}

void FlushCVTextureCache(void* cache) {
    if (CanUseCVTextureCache() && cache != nullptr) OrvexFlushTextureCache(static_cast<OrvexTextureCache*>(cache));
}

void ReleaseCVTextureCache(void* cache) { OrvexReleaseTextureCache(static_cast<OrvexTextureCache*>(cache)); }

void* CreateTextureFromCVTextureCache(void* cache, void* image, int width, int height, uint32_t format,
                                      uint32_t internalFormat, uint32_t type) {
    if (!CanUseCVTextureCache() || cache == nullptr || image == nullptr) return nullptr;
    OrvexCacheTexture* texture = nullptr;
    // The platform call takes the internal format before the size and the pixel format after it,
    // the reverse of this function's own parameter order.
    const OrvexTextureCacheResult result =
        OrvexCreateCacheTexture(static_cast<OrvexTextureCache*>(cache), static_cast<OrvexPixelBuffer*>(image),
                                GL_TEXTURE_2D, internalFormat, width, height, format, type, 0, &texture);
    if (result != kOrvexTextureCacheOK) {
        PrintConsole("Error at CVOpenGLESTextureCacheCreateTextureFromImage: %d\n", (int)result);
        return nullptr;
    }
    return texture;
}

uint32_t GetGLTextureFromCVTexture(void* texture) {
    if (!CanUseCVTextureCache() || texture == nullptr) return 0;
    return OrvexGetCacheTextureName(static_cast<OrvexCacheTexture*>(texture));
}

void ReleaseCVTexture(void* texture) { OrvexReleaseCacheTexture(static_cast<OrvexCacheTexture*>(texture)); }

void* CreatePixelBufferForCVTextureCache(int width, int height) { return OrvexCreatePixelBuffer(width, height); }

void ReleaseCVPixelBuffer(void* pixelBuffer) { OrvexReleasePixelBuffer(static_cast<OrvexPixelBuffer*>(pixelBuffer)); }

void* CreateReadableRTFromCVTextureCache(void* cache, int width, int height, void** pixelBuffer) {
    void* buffer = CreatePixelBufferForCVTextureCache(width, height);
    // The buffer is handed out before the texture is tried, so the caller receives it, and has to
    // release it, even when the returned texture is null.
    if (pixelBuffer != nullptr) *pixelBuffer = buffer;
    return CreateTextureFromCVTextureCache(cache, buffer, width, height, ORVEX_FILE_ID::kBGRA, GL_RGBA, GL_UNSIGNED_BYTE);
}
