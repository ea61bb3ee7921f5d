// What the ES 3.0 device adds: multisampled targets resolved by blits, grabs into render textures,
// and compressed formats uploaded natively or decoded in software.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;

class DeviceGLES30Test : public testing::Test {
protected:
    void SetUp() override {
        if (!OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 3.0 device only";
        Device().InvalidateState();
    }
    void TearDown() override {
        if (!OrvexTest::IsES3Device()) return;
        BindBackBuffer();
        for (RenderSurfaceHandle& surface : m_Surfaces) Device().DestroySurface(surface);
    }
    static GfxDeviceGLES30& Device() { return static_cast<GfxDeviceGLES30&>(OrvexTest::TestDevice()); }
    RenderSurfaceHandle Keep(RenderSurfaceHandle surface) {
        m_Surfaces.push_back(surface);
        return surface;
    }
    static void Bind(RenderSurfaceHandle color, RenderSurfaceHandle depth) {
        RenderSurfaceHandle colors[1] = {color};
        Device().BindRenderTargets(1, colors, depth, 0, -1);
        Device().SetViewport(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
    }
    static void BindBackBuffer() { Bind(Device().GetBackBufferColorSurface(), Device().GetBackBufferDepthSurface()); }
    static void ClearRect(int x, int y, int w, int h, float r, float g, float b) {
        const float color[4] = {r, g, b, 1.0f};
        Device().SetScissorRect(x, y, w, h);
        Device().Clear(kGfxClearColor, color, 1.0f, 0);
        Device().DisableScissor();
    }
    RenderSurfaceHandle MakeTextureTarget(int size) {
        return Keep(Device().CreateColorSurface(GfxDevice::IssueTextureId(), size, size, 1, 0, kTexDim2D, 0, 0));
    }

    std::vector<RenderSurfaceHandle> m_Surfaces;
};

TEST_F(DeviceGLES30Test, AFourSampleTargetResolvesIntoItsTexture) {
    const int size = OrvexTest::kBackBufferSize;
    RenderSurfaceHandle msaa = Keep(Device().CreateColorSurface(GfxDevice::IssueTextureId(), size, size, 4, 0, kTexDim2D, 0, 0));
    ASSERT_NE(msaa, nullptr);
    EXPECT_EQ(RenderSurfaceGLES30::FromHandle(msaa)->GetKind(), kSurfaceRenderBuffer);
    EXPECT_EQ(msaa->samples, 4);
    RenderSurfaceHandle noDepth = Keep(Device().CreateDepthSurface(0, size, size, 4, kTexDim2D, kDepthFormatNone, 0));
    Bind(msaa, noDepth);
    ClearRect(0, 0, size, size, 0.0f, 0.0f, 1.0f);
    ClearRect(0, 0, size / 2, size, 1.0f, 0.0f, 0.0f);

    RenderSurfaceHandle resolved = MakeTextureTarget(size);
    Device().ResolveColorSurfaceInto(msaa, resolved);
    Bind(resolved, noDepth);
    EXPECT_TRUE(PixelNear(ReadPixel(8, 32), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(56, 32), 0, 0, 255, 255));

    // A screenshot of the multisampled target reads through a resolve as well.
    Bind(msaa, noDepth);
    uint8_t rgba[4] = {};
    ASSERT_TRUE(Device().CaptureScreenshot(56, 8, 1, 1, rgba));
    EXPECT_TRUE(PixelNear({rgba[0], rgba[1], rgba[2], rgba[3]}, 0, 0, 255, 255));
}

TEST_F(DeviceGLES30Test, GrabCopiesTheProbedRegionIntoARenderTexture) {
    BindBackBuffer();
    const int size = OrvexTest::kBackBufferSize;
    ClearRect(0, 0, size, size, 0.0f, 1.0f, 0.0f);
    ClearRect(16, 0, 16, 16, 1.0f, 0.0f, 1.0f);
    RenderSurfaceHandle noDepth = Keep(Device().CreateDepthSurface(0, 16, 16, 1, kTexDim2D, kDepthFormatNone, 0));
    struct Case {
        int x, y;
        int r, g, b;
    };
    // From the back buffer: at the origin a direct copy; elsewhere through a temporary framebuffer.
    const Case cases[] = {{16, 0, 255, 0, 255}, {0, 32, 0, 255, 0}};
    for (const Case& c : cases) {
        RenderSurfaceHandle target = MakeTextureTarget(16);
        BindBackBuffer();
        Device().GrabIntoRenderTexture(target, nullptr, c.x, c.y, 16, 16);
        Bind(target, noDepth);
        EXPECT_TRUE(PixelNear(ReadPixel(8, 8), c.r, c.g, c.b, 255)) << c.x << "," << c.y;
    }
    // From a render texture, offset: the region, not the origin.
    RenderSurfaceHandle source = MakeTextureTarget(size);
    Bind(source, noDepth);
    ClearRect(0, 0, size, size, 0.0f, 0.0f, 1.0f);
    ClearRect(32, 32, 16, 16, 1.0f, 1.0f, 0.0f);
    RenderSurfaceHandle target = MakeTextureTarget(16);
    Device().GrabIntoRenderTexture(target, nullptr, 32, 32, 16, 16);
    Bind(target, noDepth);
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 255, 0, 255));
}

TEST_F(DeviceGLES30Test, GrabIntoAMultisampledSurfaceIsRefused) {
    RenderSurfaceHandle msaa = Keep(Device().CreateColorSurface(0, 16, 16, 4, 0, kTexDim2D, 0, 0));
    OrvexTest::LogCapture log;
    Device().GrabIntoRenderTexture(msaa, nullptr, 0, 0, 16, 16);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported");
}

// Draws the texture over the bound target with a program of its own and reads the centre.
std::array<int, 4> SampleTexture(TextureID texture) {
    const char* vertex = "#version 300 es\nin vec2 p;\nout vec2 uv;\nvoid main(){ uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }\n";
    const char* fragment = "#version 300 es\nprecision mediump float;\nuniform sampler2D t;\nin vec2 uv;\nout vec4 c;\nvoid main(){ c = texture(t, uv); }\n";
    auto compile = [](GLenum type, const char* text) {
        const GLuint shader = gGL.CreateShader(type);
        gGL.ShaderSource(shader, 1, &text, nullptr);
        gGL.CompileShader(shader);
        return shader;
    };
    const GLuint program = gGL.CreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    gGL.AttachShader(program, vs);
    gGL.AttachShader(program, fs);
    gGL.BindAttribLocation(program, 0, "p");
    gGL.LinkProgram(program);
    gGL.UseProgram(program);
    gGL.ActiveTexture(GL_TEXTURE0);
    gGL.BindTexture(GL_TEXTURE_2D, TextureIdMap::QueryNativeTexture(texture));
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGL.Uniform1i(gGL.GetUniformLocation(program, "t"), 0);
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.EnableVertexAttribArray(0);
    gGL.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gGL.DisableVertexAttribArray(0);
    gGL.UseProgram(0);
    gGL.DeleteProgram(program);
    gGL.DeleteShader(vs);
    gGL.DeleteShader(fs);
    OrvexTest::TestDevice().InvalidateState();
    return ReadPixel(32, 32);
}

// One block repeated over a 4x4-block image, level 0 only.
std::vector<uint8_t> RepeatBlock(const std::vector<uint8_t>& block, int blocks) {
    std::vector<uint8_t> data;
    for (int i = 0; i < blocks; ++i) data.insert(data.end(), block.begin(), block.end());
    return data;
}

struct CompressedCase {
    const char* name;
    int format;
    int width;
    std::vector<uint8_t> block;
    int blocks;
    bool decoded;
    int r, g, b;
};

TEST_F(DeviceGLES30Test, CompressedBlocksUploadNativelyOrThroughTheDecoder) {
    ASSERT_TRUE(gGraphicsCaps.textureFormats[kTexFormatETC2_RGB]);
    ASSERT_FALSE(gGraphicsCaps.textureFormats[kTexFormatPVRTC_RGB4]);
    const CompressedCase cases[] = {
        // ETC individual mode: both halves base colour (15, 0, 0) x 17, every pixel modifier +2.
        {"ETC2", kTexFormatETC2_RGB, 4, {0xFF, 0x00, 0x00, 0x00, 0, 0, 0, 0}, 1, false, 255, 2, 2},
        // ASTC void-extent block: one constant colour of four UNORM16 channels.
        {"ASTC", kTexFormatASTC_4x4_A, 4,
         {0xFC, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}, 1, false, 0, 255, 0},
        // PVRTC 4-bit: colour A opaque red, all modulation 0, the same block over 8x8.
        {"PVRTC", kTexFormatPVRTC_RGB4, 8, {0, 0, 0, 0, 0x00, 0xFC, 0x00, 0xFC}, 4, true, 255, 0, 0},
    };
    for (const CompressedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> data = RepeatBlock(c.block, c.blocks);
        const TextureID texture = GfxDevice::IssueTextureId();
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), data.size(), c.width, c.width, c.format, 1, 0, 0, 0, 0);
        EXPECT_EQ(gGraphicsCaps.textureFormats[c.format], !c.decoded);
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
        BindBackBuffer();
        const std::array<int, 4> pixel = SampleTexture(texture);
        EXPECT_TRUE(PixelNear(pixel, c.r, c.g, c.b, 255, 8)) << pixel[0] << " " << pixel[1] << " " << pixel[2];
        Device().DeleteTexture(texture);
    }
}

}}  // namespace ::ORVEX_FILE_ID
