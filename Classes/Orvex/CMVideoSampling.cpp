/*
 * Puts one decoded frame at a time into a GL texture and returns its name. Initialization sets up
 * either the texture cache or a pair of plain textures, and sampling repeats the same availability
 * test to pick its route. The struct carries the textures from frame to frame, so it must be
 * initialized before the first sample.
 */
#include "Classes/Orvex/CMVideoSampling.h"

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/GlesHelper.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLTextureCache.h"
#include "Platform/Media/VideoAsset.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kBGRA = 0x80E1;  // GL_BGRA_EXT

}}  // namespace ::ORVEX_FILE_ID

void CMVideoSampling_Initialize(CMVideoSampling* sampling) {
    *sampling = CMVideoSampling{};
    if (CanUseCVTextureCache()) {
        sampling->cvTextureCache = CreateCVTextureCache();
    } else {
        gGL.GenTextures(2, sampling->glTex);
        ORVEX_CHECK_GLES();
    }
}

void CMVideoSampling_Uninitialize(CMVideoSampling* sampling) {
    ReleaseCVTexture(sampling->cvTextureCacheTexture);
    sampling->cvTextureCacheTexture = nullptr;
    if (sampling->cvTextureCache != nullptr) ReleaseCVTextureCache(sampling->cvTextureCache);
    sampling->cvTextureCache = nullptr;
    if (sampling->glTex[0] != 0) {
        gGL.DeleteTextures(2, sampling->glTex);
        ORVEX_CHECK_GLES();
        sampling->glTex[0] = sampling->glTex[1] = 0;
    }
}

uint32_t CMVideoSampling_SampleBuffer(CMVideoSampling* sampling, MediaSampleBuffer* buffer, int width, int height) {
    using namespace ORVEX_FILE_ID;
    OrvexPixelBuffer* image = buffer->imageBuffer;
    uint32_t texture = 0;
    if (CanUseCVTextureCache()) {
        // The previous frame's texture goes before the new one is made, so one cache texture is
        // held at a time; a name returned earlier must not be used past this point.
        ReleaseCVTexture(sampling->cvTextureCacheTexture);
        FlushCVTextureCache(sampling->cvTextureCache);
        sampling->cvTextureCacheTexture =
            CreateTextureFromCVTextureCache(sampling->cvTextureCache, image, width, height, kBGRA, GL_RGBA, GL_UNSIGNED_BYTE);
        texture = GetGLTextureFromCVTexture(sampling->cvTextureCacheTexture);
    } else {
        const uint8_t* pixels = OrvexLockPixelBuffer(image, kOrvexPixelBufferReadOnly);
        gGL.BindTexture(GL_TEXTURE_2D, sampling->glTex[1]);
        ORVEX_CHECK_GLES();
        gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kBGRA, GL_UNSIGNED_BYTE, pixels);
        ORVEX_CHECK_GLES();
        OrvexUnlockPixelBuffer(image, kOrvexPixelBufferReadOnly);
        // The swap keeps the newest frame in slot 0 and leaves the older texture to be overwritten
        // next. With names {5, 6}, the first frame fills 6 and leaves {6, 5}; the second fills 5.
        const uint32_t filled = sampling->glTex[1];
        sampling->glTex[1] = sampling->glTex[0];
        sampling->glTex[0] = filled;
        texture = filled;
    }
    gGL.BindTexture(GL_TEXTURE_2D, texture);
    ORVEX_CHECK_GLES();
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    ORVEX_CHECK_GLES();
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    ORVEX_CHECK_GLES();
    // GL ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmap filter.
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    ORVEX_CHECK_GLES();
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ORVEX_CHECK_GLES();
    gGL.BindTexture(GL_TEXTURE_2D, 0);
    ORVEX_CHECK_GLES();
    return texture;
}

uint32_t CMVideoSampling_LastSampledTexture(const CMVideoSampling* sampling) {
    // In cache mode the plain slots stay 0, so a failed frame reads as 0 here.
    return sampling->cvTextureCacheTexture != nullptr ? GetGLTextureFromCVTexture(sampling->cvTextureCacheTexture)
                                                      : sampling->glTex[0];
}
