// The emulated video texture cache: BGRA pixel buffers and the RGBA textures made over them kept
// in step both ways, refused arguments, and textures, buffers and caches let go in any order.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLTextureCache.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kBGRA = 0x80E1;

class GLTextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        m_Context = OrvexCreateGLContext(2, nullptr);
        ASSERT_NE(m_Context, nullptr);
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Context));
        ASSERT_EQ(OrvexCreateTextureCache(m_Context, &m_Cache), kOrvexTextureCacheOK);
    }
    void TearDown() override {
        OrvexReleaseTextureCache(m_Cache);
        OrvexDestroyGLContext(m_Context);
    }
    OrvexCacheTexture* MakeTexture(OrvexPixelBuffer* buffer) {
        OrvexCacheTexture* texture = nullptr;
        EXPECT_EQ(OrvexCreateCacheTexture(m_Cache, buffer, GL_TEXTURE_2D, GL_RGBA, OrvexGetPixelBufferWidth(buffer),
                                          OrvexGetPixelBufferHeight(buffer), kBGRA, GL_UNSIGNED_BYTE, 0, &texture),
                  kOrvexTextureCacheOK);
        return texture;
    }
    // RGBA of one texel, read through a framebuffer.
    static std::array<uint8_t, 4> Texel(uint32_t texture, int x, int y) {
        GLuint framebuffer = 0;
        gGL.GenFramebuffers(1, &framebuffer);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        std::array<uint8_t, 4> texel{};
        gGL.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
        gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gGL.DeleteFramebuffers(1, &framebuffer);
        return texel;
    }
    static void WritePixel(OrvexPixelBuffer* buffer, int x, int y, std::array<uint8_t, 4> bgra) {
        uint8_t* pixels = OrvexLockPixelBuffer(buffer, kOrvexPixelBufferReadWrite);
        std::memcpy(pixels + size_t(y) * OrvexGetPixelBufferBytesPerRow(buffer) + size_t(x) * 4, bgra.data(), 4);
        OrvexUnlockPixelBuffer(buffer, kOrvexPixelBufferReadWrite);
    }

    OrvexGLContext* m_Context = nullptr;
    OrvexTextureCache* m_Cache = nullptr;
};

TEST_F(GLTextureCacheTest, AVideoFrameWrittenIntoTheBufferIsWhatTheTextureShows) {
    OrvexPixelBuffer* buffer = OrvexCreatePixelBuffer(4, 2);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(OrvexGetPixelBufferBytesPerRow(buffer), 16);
    WritePixel(buffer, 1, 0, {10, 20, 30, 40});  // blue, green, red, alpha
    OrvexCacheTexture* texture = MakeTexture(buffer);
    const uint32_t name = OrvexGetCacheTextureName(texture);
    ASSERT_NE(name, 0u);
    EXPECT_EQ(Texel(name, 1, 0), (std::array<uint8_t, 4>{30, 20, 10, 40}));
    EXPECT_EQ(Texel(name, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    // The next frame: row 1 of the buffer is row 1 of the texture.
    WritePixel(buffer, 3, 1, {255, 0, 0, 255});
    EXPECT_EQ(Texel(name, 3, 1), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    // A read-only lock sends nothing back.
    uint8_t* pixels = OrvexLockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
    pixels[0] = 99;
    OrvexUnlockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
    EXPECT_EQ(Texel(name, 0, 0)[2], 0);
    OrvexReleaseCacheTexture(texture);
    OrvexReleasePixelBuffer(buffer);
    // The name goes with the flush, once GL is done with it.
    EXPECT_EQ(gGL.IsTexture(name), GL_TRUE);
    OrvexFlushTextureCache(m_Cache);
    EXPECT_EQ(gGL.IsTexture(name), GL_FALSE);
}

TEST_F(GLTextureCacheTest, WhatGLDrawsIntoTheTextureIsReadFromTheBuffer) {
    OrvexPixelBuffer* buffer = OrvexCreatePixelBuffer(8, 8);
    OrvexCacheTexture* texture = MakeTexture(buffer);
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, OrvexGetCacheTextureName(texture), 0);
    ASSERT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    gGL.ClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    gGL.Clear(GL_COLOR_BUFFER_BIT);
    // Reading back keeps the caller's framebuffer bound.
    const uint8_t* pixels = OrvexLockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
    GLint bound = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ((GLuint)bound, framebuffer);
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[2], 255);
    EXPECT_EQ(pixels[8 * 8 * 4 - 1], 255);
    OrvexUnlockPixelBuffer(buffer, kOrvexPixelBufferReadOnly);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gGL.DeleteFramebuffers(1, &framebuffer);
    // The texture keeps its buffer: the owner may let go of the buffer first.
    OrvexReleasePixelBuffer(buffer);
    OrvexReleaseCacheTexture(texture);
}

TEST_F(GLTextureCacheTest, ArgumentsTheCacheCannotServeAreRefused) {
    EXPECT_EQ(OrvexCreatePixelBuffer(0, 4), nullptr);
    EXPECT_EQ(OrvexCreatePixelBuffer(4, 8193), nullptr);
    OrvexTextureCache* none = nullptr;
    EXPECT_EQ(OrvexCreateTextureCache(nullptr, &none), kOrvexTextureCacheNoContext);
    EXPECT_EQ(none, nullptr);
    OrvexPixelBuffer* buffer = OrvexCreatePixelBuffer(4, 4);
    struct Case {
        uint32_t target, internalFormat;
        int width, height;
        uint32_t format, type;
        int plane;
    };
    const Case refused[] = {
        {GL_TEXTURE_CUBE_MAP, GL_RGBA, 4, 4, kBGRA, GL_UNSIGNED_BYTE, 0},
        {GL_TEXTURE_2D, GL_RGB, 4, 4, kBGRA, GL_UNSIGNED_BYTE, 0},
        {GL_TEXTURE_2D, GL_RGBA, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, 0},
        {GL_TEXTURE_2D, GL_RGBA, 4, 4, kBGRA, GL_UNSIGNED_SHORT_5_6_5, 0},
        {GL_TEXTURE_2D, GL_RGBA, 8, 4, kBGRA, GL_UNSIGNED_BYTE, 0},
        {GL_TEXTURE_2D, GL_RGBA, 4, 4, kBGRA, GL_UNSIGNED_BYTE, 1},
    };
    for (const Case& c : refused) {
        OrvexCacheTexture* texture = reinterpret_cast<OrvexCacheTexture*>(1);
        EXPECT_EQ(OrvexCreateCacheTexture(m_Cache, buffer, c.target, c.internalFormat, c.width, c.height, c.format,
                                          c.type, c.plane, &texture),
                  kOrvexTextureCacheBadArgument);
        EXPECT_EQ(texture, nullptr);
    }
    // One texture per buffer at a time; BGRA is accepted as the internal format too.
    OrvexCacheTexture* first = nullptr;
    ASSERT_EQ(OrvexCreateCacheTexture(m_Cache, buffer, GL_TEXTURE_2D, kBGRA, 4, 4, kBGRA, GL_UNSIGNED_BYTE, 0, &first),
              kOrvexTextureCacheOK);
    OrvexCacheTexture* second = nullptr;
    EXPECT_EQ(OrvexCreateCacheTexture(m_Cache, buffer, GL_TEXTURE_2D, GL_RGBA, 4, 4, kBGRA, GL_UNSIGNED_BYTE, 0, &second),
              kOrvexTextureCacheBadArgument);
    OrvexReleaseCacheTexture(first);
    OrvexReleasePixelBuffer(buffer);
}

TEST_F(GLTextureCacheTest, ACacheReleasedBeforeItsTextureGoesWithTheTexture) {
    OrvexTextureCache* cache = nullptr;
    ASSERT_EQ(OrvexCreateTextureCache(m_Context, &cache), kOrvexTextureCacheOK);
    OrvexPixelBuffer* buffer = OrvexCreatePixelBuffer(2, 2);
    OrvexCacheTexture* texture = nullptr;
    ASSERT_EQ(OrvexCreateCacheTexture(cache, buffer, GL_TEXTURE_2D, GL_RGBA, 2, 2, kBGRA, GL_UNSIGNED_BYTE, 0, &texture),
              kOrvexTextureCacheOK);
    const uint32_t name = OrvexGetCacheTextureName(texture);
    OrvexReleaseTextureCache(cache);
    EXPECT_EQ(gGL.IsTexture(name), GL_TRUE);  // still the texture's
    OrvexReleaseCacheTexture(texture);
    EXPECT_EQ(gGL.IsTexture(name), GL_FALSE);
    OrvexReleasePixelBuffer(buffer);
}

// A lost context takes the cache's textures: each live one comes back under a new name with its
// buffer's pixels, and names released before the loss are never deleted in the new context, where
// the same numbers name what was made since. A context not current when lost comes back as well.
TEST_F(GLTextureCacheTest, TexturesOfALostContextComeBackFromTheirBuffers) {
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current);
        OrvexPixelBuffer* buffer = OrvexCreatePixelBuffer(4, 2);
        WritePixel(buffer, 1, 0, {10, 20, 30, 40});
        OrvexCacheTexture* texture = MakeTexture(buffer);
        OrvexPixelBuffer* other = OrvexCreatePixelBuffer(2, 2);
        OrvexReleaseCacheTexture(MakeTexture(other));
        OrvexReleasePixelBuffer(other);
        if (!current) {
            ASSERT_TRUE(OrvexMakeContextCurrent(nullptr));
        }
        ASSERT_TRUE(OrvexDropGLContext(m_Context));
        EXPECT_EQ(OrvexGetCurrentContext(), current ? m_Context : nullptr);
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Context));
        const uint32_t name = OrvexGetCacheTextureName(texture);
        ASSERT_EQ(gGL.IsTexture(name), GL_TRUE);
        EXPECT_EQ(Texel(name, 1, 0), (std::array<uint8_t, 4>{30, 20, 10, 40}));
        // Writes after the loss still reach the texture.
        WritePixel(buffer, 2, 1, {0, 255, 0, 255});
        EXPECT_EQ(Texel(name, 2, 1), (std::array<uint8_t, 4>{0, 255, 0, 255}));
        GLuint made[4] = {};
        gGL.GenTextures(4, made);
        for (GLuint madeName : made) {
            gGL.BindTexture(GL_TEXTURE_2D, madeName);
            gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        gGL.BindTexture(GL_TEXTURE_2D, 0);
        OrvexFlushTextureCache(m_Cache);
        for (GLuint madeName : made) EXPECT_EQ(gGL.IsTexture(madeName), GL_TRUE) << madeName;
        EXPECT_EQ(gGL.IsTexture(name), GL_TRUE);
        gGL.DeleteTextures(4, made);
        OrvexReleaseCacheTexture(texture);
        OrvexReleasePixelBuffer(buffer);
        OrvexFlushTextureCache(m_Cache);
        EXPECT_EQ(gGL.IsTexture(name), GL_FALSE);
    }
}

}}  // namespace ::ORVEX_FILE_ID
