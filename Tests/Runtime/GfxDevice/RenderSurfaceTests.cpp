/*
 * Creates, binds, clears, reads back and destroys render surfaces on the test device, and checks
 * the results through pixels, GL state and log messages. The same tests run on the ES 2.0 and the
 * ES 3.0 device and branch on IsES3Device() where the two differ. A bind on ES 2.0 stays pending
 * until a clear or ApplyPendingRenderTarget needs it, so tests that look at GL directly force it
 * first. The fixture opens a frame on the shared device, collects the surfaces a test makes, and
 * destroys them after going back to the back buffer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::kBackBufferSize;
using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;
using OrvexTest::TestDevice;

// Smaller than the back buffer, so a pixel such as (8, 8) exists in both targets and its colour
// tells which one was read. A full mip chain has the levels 16, 8, 4, 2 and 1.
constexpr int kSize = 16;

using OrvexTest::IsES3Device;

// The ES 2.0 device binds a target when something first needs it, the ES 3.0 device at once.
uint32_t BackBufferFramebufferName() { return IsES3Device() ? GetDefaultFramebufferNameGLES30() : GetBackBufferFramebufferGLES20(); }

// Tests pass what they create through Keep, directly or by MakeColor and MakeDepth. A surface that
// a test destroys itself must stay out of the list, or TearDown would destroy it a second time.
class RenderSurfaceTest : public testing::Test {
protected:
    // The device is shared and tests shrink the viewport to their render texture, so it is set to
    // the whole back buffer again for each test.
    void SetUp() override {
        GfxDeviceGLES20& device = TestDevice();
        device.BeginFrame();
        device.SetViewport(0, 0, kBackBufferSize, kBackBufferSize);
    }
    // The order matters: the back buffer is bound before the surfaces go, because destroying the
    // active target makes the device switch targets and, on ES 2.0, log a warning. The GL error
    // check comes last so that it also covers the cleanup.
    void TearDown() override {
        StopGLCallRecording();
        GfxDeviceGLES20& device = TestDevice();
        BindBackBuffer();
        // Taken by reference because DestroySurface sets the caller's pointer to null.
        for (RenderSurfaceBase*& surface : m_Surfaces) device.DestroySurface(surface);
        device.EndFrame();
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    }
    // A null surface is passed on without being listed, so tests can check a refused creation
    // through the same helpers.
    RenderSurfaceBase* Keep(RenderSurfaceBase* surface) {
        if (surface) m_Surfaces.push_back(surface);
        return surface;
    }
    // Without a texture the surface is created with texture ID 0 instead of a newly issued one.
    // The last argument holds the creation flags, none here.
    RenderSurfaceBase* MakeColor(int format = kRTFormatARGB32, bool texture = true) {
        GfxDeviceGLES20& device = TestDevice();
        return Keep(device.CreateColorSurface(texture ? GfxDevice::IssueTextureId() : 0, kSize, kSize, 1, 0, kTexDim2D,
                                              format, 0));
    }
    RenderSurfaceBase* MakeDepth(int format, bool texture) {
        GfxDeviceGLES20& device = TestDevice();
        return Keep(device.CreateDepthSurface(texture ? GfxDevice::IssueTextureId() : 0, kSize, kSize, 1, kTexDim2D, format, 0));
    }
    // Binds one colour target; depth may be null. On ES 2.0 this does not touch GL yet, so a test
    // that reads pixels or framebuffer state next has to clear or call ApplyPendingRenderTarget
    // first.
    void Bind(RenderSurfaceBase* color, RenderSurfaceBase* depth) {
        RenderSurfaceBase* colors[1] = {color};
        TestDevice().BindRenderTargets(1, colors, depth, 0, -1);
    }
    void BindBackBuffer() {
        GfxDeviceGLES20& device = TestDevice();
        Bind(device.GetBackBufferColorSurface(), device.GetBackBufferDepthSurface());
    }
    // Clears colour, depth (to 1) and stencil (to 0) of the current target, within the scissor if
    // one is set. It also makes a pending target current in GL.
    void ClearTo(float r, float g, float b, float a) {
        const float color[4] = {r, g, b, a};
        TestDevice().Clear(kGfxClearAll, color, 1.0f, 0);
    }
    std::vector<RenderSurfaceBase*> m_Surfaces;
};

TEST_F(RenderSurfaceTest, ClearReachesTheBackBuffer) {
    GfxDeviceGLES20& device = TestDevice();
    ClearTo(1.0f, 0.0f, 0.0f, 1.0f);
    // Asked after the clear, because only then is the back buffer sure to be bound on ES 2.0.
    GLint framebuffer = 0;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ((uint32_t)framebuffer, OrvexTest::TestBackBufferFramebuffer());
    EXPECT_EQ((uint32_t)framebuffer, BackBufferFramebufferName());
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255)) << ReadPixel(32, 32)[0];
    // The scissor limits the second clear to the 8x8 corner: (4, 4) turns blue while (40, 40)
    // keeps the red of the first one.
    device.SetScissorRect(0, 0, 8, 8);
    ClearTo(0.0f, 0.0f, 1.0f, 1.0f);
    device.DisableScissor();
    EXPECT_TRUE(PixelNear(ReadPixel(4, 4), 0, 0, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 40), 255, 0, 0, 255));
}

TEST_F(RenderSurfaceTest, ClearReachesARenderTextureAndLeavesTheBackBuffer) {
    ClearTo(0.0f, 1.0f, 0.0f, 1.0f);
    RenderSurfaceBase* color = MakeColor();
    RenderSurfaceBase* depth = MakeDepth(kDepthFormat24, false);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(depth, nullptr);
    EXPECT_TRUE(depth->packedDepthStencil);
    Bind(color, depth);
    TestDevice().SetViewport(0, 0, kSize, kSize);
    // An alpha of 0.5 is stored as about 127.5 of 255, hence the 128 expected below.
    ClearTo(0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 0, 0, 255, 128));
    BindBackBuffer();
    // ReadPixel reads whatever framebuffer GL has bound. Without this call ES 2.0 would still have
    // the render texture bound and the pixel would be blue.
    TestDevice().ApplyPendingRenderTarget();
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 0, 255, 0, 255));
}

TEST_F(RenderSurfaceTest, SameTargetTwiceCountsOneChangeAndBindsNothingUntilNeeded) {
    GfxDeviceGLES20& device = TestDevice();
    ClearTo(0, 0, 0, 1);
    RenderSurfaceBase* color = MakeColor();
    // Taken before the first bind, so the two binds of the same target together must add exactly
    // one.
    const int before = device.GetFrameStats().GetStateChanges().renderTexture;
    Bind(color, nullptr);
    // Recording starts after the first bind, which on ES 3.0 has already called GL. What is
    // counted is the repeated bind, which must call nothing, and then the switch to the back
    // buffer.
    StartGLCallRecording();
    Bind(color, nullptr);
    EXPECT_EQ(device.GetFrameStats().GetStateChanges().renderTexture, before + 1);
    EXPECT_EQ(CountRecordedGLCalls("BindFramebuffer"), 0u);
    BindBackBuffer();
    EXPECT_EQ(CountRecordedGLCalls("BindFramebuffer"), IsES3Device() ? 1u : 0u);
    StopGLCallRecording();
}

// A colour surface of depth format exists so that it can be passed as a colour target, but it has
// no GL buffer behind it.
TEST_F(RenderSurfaceTest, DepthFormatColorSurfaceHasARecordAndNoStorage) {
    RenderSurfaceBase* color = MakeColor(kRTFormatDepth, false);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->buffer, 0u);
    EXPECT_TRUE(color->colorSurface);
    if (IsES3Device()) {
        EXPECT_TRUE(RenderSurfaceGLES30::FromHandle(color)->IsDummy());
    }
}

TEST_F(RenderSurfaceTest, UnrenderableFormatOrBadSizeGivesNoSurface) {
    OrvexTest::LogCapture log;
    if (IsES3Device()) {
        // The ES 3.0 device refuses only dimensions it has no surface for; unknown formats are RGBA8.
        EXPECT_EQ(TestDevice().CreateColorSurface(0, 4, 4, 1, 0, kTexDim3D, kRTFormatARGB32, 0), nullptr);
        EXPECT_EQ(TestDevice().CreateDepthSurface(0, 4, 4, 1, kTexDim3D, kDepthFormat16, 0), nullptr);
        // An unknown format still yields a real surface here, so it is kept for TearDown, unlike
        // the refused ones above.
        RenderSurfaceBase* unknown = Keep(TestDevice().CreateColorSurface(0, 4, 4, 1, 0, kTexDim2D, 99, 0));
        ASSERT_NE(unknown, nullptr);
        EXPECT_EQ(RenderSurfaceGLES30::FromHandle(unknown)->GetInternalFormat(), (uint32_t)GL_RGBA8);
        return;
    }
    EXPECT_EQ(MakeColor(kRTFormatARGB1555 + 2), nullptr);  // format 8 is never renderable
    // A zero width, a negative height and an unknown format are each refused on ES 2.0.
    EXPECT_EQ(TestDevice().CreateColorSurface(0, 0, 4, 1, 0, kTexDim2D, kRTFormatARGB32, 0), nullptr);
    EXPECT_EQ(TestDevice().CreateDepthSurface(0, 4, -1, 1, 0, kDepthFormat16, 0), nullptr);
    EXPECT_EQ(TestDevice().CreateColorSurface(0, 4, 4, 1, 0, kTexDim2D, 99, 0), nullptr);
}

// Each depth branch gives a texture that GL accepts and a framebuffer that is complete.
TEST_F(RenderSurfaceTest, DepthTextureOfEachFormatIsComplete) {
    // The two flags are written into the device capabilities before the surface is made, to steer
    // which depth format is chosen.
    struct Case {
        int format;
        bool stencil, depth24;
    };
    const Case cases[] = {
        {kDepthFormat24, true, true},    // packed depth-stencil
        {kDepthFormat24, false, true},   // 24-bit depth
        {kDepthFormat24, false, false},  // falls back to 16-bit
        {kDepthFormat16, true, true},
    };
    GraphicsCaps& caps = gGraphicsCaps;
    // The capabilities are global, so the forced values must be put back for the tests that
    // follow.
    const bool savedStencil = caps.stencilAvailable, savedDepth24 = caps.depth24Ext;
    for (const Case& c : cases) {
        caps.stencilAvailable = c.stencil;
        caps.depth24Ext = c.depth24;
        // A new capture for each case, so that a message is blamed on the case that caused it.
        OrvexTest::LogCapture log;
        RenderSurfaceBase* depth = MakeDepth(c.format, true);
        ASSERT_NE(depth, nullptr);
        // The ES 3.0 device's depth surfaces are all packed depth-stencil.
        EXPECT_EQ(depth->packedDepthStencil, IsES3Device() || (c.format == kDepthFormat24 && c.stencil));
        // The streamed message is evaluated only when the check fails, that is, when the log has a
        // first entry.
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR) << c.format << c.stencil << c.depth24;
        RenderSurfaceBase* color = MakeColor();
        Bind(color, depth);
        // Makes ES 2.0 attach the pair now; otherwise the status would be that of the framebuffer
        // bound before.
        TestDevice().ApplyPendingRenderTarget();
        EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE)
            << c.format << c.stencil << c.depth24;
        BindBackBuffer();
    }
    caps.stencilAvailable = savedStencil;
    caps.depth24Ext = savedDepth24;
}

TEST_F(RenderSurfaceTest, DestroyingTheActiveTargetSwitchesToTheBackBuffer) {
    GfxDeviceGLES20& device = TestDevice();
    // Not passed through Keep, since the test destroys this surface itself.
    RenderSurfaceBase* color = device.CreateColorSurface(GfxDevice::IssueTextureId(), kSize, kSize, 1, 0, kTexDim2D,
                                                         kRTFormatARGB32, 0);
    ASSERT_NE(color, nullptr);
    // Copied now because the surface cannot be asked after it is destroyed.
    const TextureID id = color->textureID;
    Bind(color, nullptr);
    // Makes the surface the bound target in GL too, not just the requested one.
    device.ApplyPendingRenderTarget();
    OrvexTest::LogCapture log;
    device.DestroySurface(color);
    EXPECT_EQ(color, nullptr);
    if (IsES3Device()) {
        // The ES 3.0 device switches silently and has no active surface while the back buffer is current.
        EXPECT_TRUE(log.Get().empty());
        EXPECT_EQ(device.GetActiveColorSurface(), nullptr);
    } else {
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "RenderTexture warning: Destroying active render texture. Switching to main context.");
        EXPECT_EQ(device.GetActiveColorSurface(), device.GetBackBufferColorSurface());
    }
    // The texture ID no longer leads to a GL texture.
    EXPECT_EQ(TextureIdMap::QueryNativeTexture(id), 0u);
    // No bind comes before this clear: the device itself must have gone back to the back buffer.
    ClearTo(1, 1, 1, 1);
    EXPECT_TRUE(PixelNear(ReadPixel(1, 1), 255, 255, 255, 255));
}

TEST_F(RenderSurfaceTest, ResolvingWrongSurfacesOnlyWarns) {
    RenderSurfaceBase* color = MakeColor();
    RenderSurfaceBase* depth = MakeDepth(kDepthFormat16, false);
    OrvexTest::LogCapture log;
    if (IsES3Device()) {
        // The ES 3.0 resolve has no warnings: a missing surface resolves nothing.
        TestDevice().ResolveColorSurfaceInto(color, nullptr);
        TestDevice().ResolveColorSurfaceInto(nullptr, color);
        EXPECT_TRUE(log.Get().empty());
        return;
    }
    TestDevice().ResolveColorSurfaceInto(depth, color);
    // Neither pointer is null and both are colour surfaces, so this call gets past the first check
    // and is reported for its buffers instead.
    TestDevice().ResolveColorSurfaceInto(color, MakeColor());
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "RenderTexture: Resolving non-color surfaces.");
    EXPECT_EQ(log.Get()[1].message, "RenderTexture: Resolving NULL buffers.");
}

TEST_F(RenderSurfaceTest, DiscardedSurfaceIsClearedWhenNextBound) {
    RenderSurfaceBase* color = MakeColor();
    Bind(color, nullptr);
    TestDevice().SetViewport(0, 0, kSize, kSize);
    ClearTo(1, 1, 0, 1);
    if (IsES3Device()) {
        // The ES 3.0 device invalidates the current target's surface at once, another one at its next bind.
        const RenderSurfaceGLES30* surface = RenderSurfaceGLES30::FromHandle(color);
        // The surface is the current target, so the discard is carried out here and leaves no
        // request behind.
        TestDevice().DiscardSurfaceContents(color);
        EXPECT_FALSE(surface->WantsDiscard());
        BindBackBuffer();
        // Now another target is current, so the request stays on the surface until the bind below
        // carries it out.
        TestDevice().DiscardSurfaceContents(color);
        EXPECT_TRUE(surface->WantsDiscard());
        Bind(color, nullptr);
        EXPECT_FALSE(surface->WantsDiscard());
        return;
    }
    TestDevice().DiscardSurfaceContents(color);
    // Leaving and coming back makes the next bind a real change of target. The pixel must then be
    // opaque black instead of the yellow drawn before the discard.
    BindBackBuffer();
    Bind(color, nullptr);
    TestDevice().ApplyPendingRenderTarget();
    EXPECT_TRUE(PixelNear(ReadPixel(3, 3), 0, 0, 0, 255));
}

TEST_F(RenderSurfaceTest, ReadbackConvertsIntoTheImageAtTheDestination) {
    ClearTo(1.0f, 0.5f, 0.25f, 1.0f);
    struct Case {
        int format, bpp;
        std::vector<int> expected;
    };
    // Expected bytes in memory order. Green 0.5 becomes 128 and blue 0.25 becomes 64; ARGB32 puts
    // alpha first, and Alpha8 keeps nothing else.
    const Case cases[] = {
        {kReadbackRGB24, 3, {255, 128, 64}},
        {kReadbackRGBA32, 4, {255, 128, 64, 255}},
        {kReadbackARGB32, 4, {255, 255, 128, 64}},
        {kReadbackAlpha8, 1, {255}},
    };
    for (const Case& c : cases) {
        const int rowBytes = 100 * c.bpp;
        // The value 7 marks bytes that readback must leave alone.
        std::vector<uint8_t> pixels((size_t)rowBytes * 4, 7);
        ImageReference image(100, 4, rowBytes, c.format, pixels.data());
        ASSERT_TRUE(TestDevice().ReadbackImage(image, 0, 0, 8, 2, 10, 1));
        // The 8x2 rectangle goes to column 10 of row 1. For RGB24 a row has 300 bytes, so it
        // starts at byte 300 + 30 = 330, and its first row ends before byte 354.
        const uint8_t* start = pixels.data() + rowBytes + 10 * c.bpp;
        for (int i = 0; i < c.bpp; ++i) EXPECT_NEAR(start[i], c.expected[i], 2) << c.format << " byte " << i;
        EXPECT_EQ(start[-1], 7) << c.format;                    // before the rectangle
        EXPECT_EQ(start[8 * c.bpp], 7) << c.format;             // after it
        EXPECT_EQ(pixels[0], 7) << c.format;                    // row 0 untouched
    }
}

TEST_F(RenderSurfaceTest, ReadbackRefusesARectangleOutsideTheImage) {
    ClearTo(0, 0, 0, 1);
    // One byte more than the image needs, as a guard: the image ends at byte 1023 and the 9 at
    // index 1024 must survive.
    std::vector<uint8_t> pixels(16 * 16 * 4 + 1, 9);
    ImageReference image(16, 16, 16 * 4, kReadbackRGBA32, pixels.data());
    struct Case {
        int width, height, destX, destY;
    };
    // In order: a column too far right, a row too many, a row too far down, a negative column, an
    // empty width, and a width of 17 in a 16 pixel image.
    const Case bad[] = {{16, 16, 1, 0}, {16, 17, 0, 0}, {16, 16, 0, 1}, {8, 8, -1, 0}, {0, 4, 0, 0}, {17, 1, 0, 0}};
    OrvexTest::LogCapture log;
    for (const Case& c : bad) EXPECT_FALSE(TestDevice().ReadbackImage(image, 0, 0, c.width, c.height, c.destX, c.destY));
    // The ES 2.0 readback reports each refusal; the ES 3.0 one only returns false.
    EXPECT_EQ(log.Get().size(), IsES3Device() ? 0u : std::size(bad));
    EXPECT_EQ(pixels.back(), 9);
    EXPECT_TRUE(TestDevice().ReadbackImage(image, 0, 0, 16, 16, 0, 0));  // the whole image fits
    EXPECT_EQ(pixels.back(), 9);
    if (IsES3Device()) return;  // the ES 3.0 readback converts into any image format the blitter has
    image = ImageReference(16, 16, 16 * 4, 2, pixels.data());  // a format readback does not write
    EXPECT_FALSE(TestDevice().ReadbackImage(image, 0, 0, 4, 4, 0, 0));
}

// A screenshot taken after a render texture is left, before anything else draws, is of the back
// buffer the device now renders to, not of the texture drawn last.
TEST_F(RenderSurfaceTest, AScreenshotAfterATargetIsLeftReadsTheBackBuffer) {
    ClearTo(0.0f, 1.0f, 0.0f, 1.0f);
    RenderSurfaceBase* color = MakeColor();
    Bind(color, nullptr);
    ClearTo(0.0f, 0.0f, 1.0f, 1.0f);
    // No ApplyPendingRenderTarget follows on purpose: CaptureScreenshot has to bring GL to the
    // requested target itself. Green means the back buffer was read, blue the texture.
    BindBackBuffer();
    uint8_t pixel[4] = {};
    ASSERT_TRUE(TestDevice().CaptureScreenshot(8, 8, 1, 1, pixel));
    EXPECT_TRUE(PixelNear({pixel[0], pixel[1], pixel[2], pixel[3]}, 0, 255, 0, 255))
        << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2]);
}

TEST_F(RenderSurfaceTest, GrabCopiesTheBackBufferIntoARenderTexture) {
    ClearTo(0.0f, 1.0f, 1.0f, 1.0f);
    RenderSurfaceBase* color = MakeColor();
    // Copies the 16x16 corner at (0, 0) of the current target, the back buffer, without a depth
    // surface.
    TestDevice().GrabIntoRenderTexture(color, nullptr, 0, 0, kSize, kSize);
    Bind(color, nullptr);
    TestDevice().ApplyPendingRenderTarget();
    EXPECT_TRUE(PixelNear(ReadPixel(5, 5), 0, 255, 255, 255));
}

// A texture that asks for mip maps made after rendering has them once its target is left: its
// 1x1 level holds what was drawn. Reading a level above 0 through a framebuffer needs OpenGL ES 3.0.
TEST_F(RenderSurfaceTest, AMipmappedRenderTextureFillsItsLevelsWhenItsTargetIsLeft) {
    if (!IsES3Device()) GTEST_SKIP() << "levels above 0 attach only under OpenGL ES 3.0";
    GfxDeviceGLES20& device = TestDevice();
    RenderSurfaceBase* color = Keep(device.CreateColorSurface(GfxDevice::IssueTextureId(), kSize, kSize, 1, 0, kTexDim2D, kRTFormatARGB32,
                                                              kSurfaceCreateMipmap | kSurfaceCreateAutoGenMips));
    ASSERT_NE(color, nullptr);
    Bind(color, nullptr);
    device.SetViewport(0, 0, kSize, kSize);
    ClearTo(1.0f, 0.0f, 1.0f, 1.0f);
    // Leaving the target is what fills the smaller levels; up to here only level 0 has been
    // cleared.
    BindBackBuffer();
    device.ApplyPendingRenderTarget();
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Level 4 of a 16 pixel texture is 16 >> 4 = 1 pixel wide, so (0, 0) is its one pixel.
    // QueryNativeTexture turns the device's texture ID into the GL name needed here.
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, TextureIdMap::QueryNativeTexture(color->textureID), 4);
    EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    EXPECT_TRUE(PixelNear(ReadPixel(0, 0), 255, 0, 255, 255));
    // The test bound its framebuffer directly in GL, unknown to the device, so the back buffer's
    // must be bound again before the device goes on.
    gGL.BindFramebuffer(GL_FRAMEBUFFER, OrvexTest::TestBackBufferFramebuffer());
    gGL.DeleteFramebuffers(1, &framebuffer);
}

TEST_F(RenderSurfaceTest, DefaultFormatsFollowTheActiveSurface) {
    GfxDeviceGLES20& device = TestDevice();
    if (IsES3Device()) {
        // The ES 3.0 device answers the base formats whatever is active.
        Bind(MakeColor(kRTFormatRGB565), nullptr);
        // The bound RGB565 surface has no influence on either answer.
        EXPECT_EQ(device.GetDefaultRenderTextureFormat(), kRTFormatARGB32);
        EXPECT_EQ(device.GetDefaultHDRRenderTextureFormat(), kRTFormatARGBHalf);
        return;
    }
    EXPECT_EQ(device.GetDefaultRenderTextureFormat(), kRTFormatARGB32);
    // Four-channel half floats do not render on this machine, so HDR falls back to the default.
    EXPECT_EQ(device.GetDefaultHDRRenderTextureFormat(),
              gGraphicsCaps.renderableFormats[kRTFormatARGBHalf] ? kRTFormatARGBHalf : kRTFormatARGB32);
    RenderSurfaceBase* color = MakeColor(kRTFormatRGB565);
    Bind(color, nullptr);
    // The answer follows the requested surface even though its bind may still be pending in GL.
    EXPECT_EQ(device.GetDefaultRenderTextureFormat(), kRTFormatRGB565);
}

}}  // namespace ::ORVEX_FILE_ID
