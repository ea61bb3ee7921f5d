// What the ES 3.0 device adds: multisampled targets resolved by blits, grabs into render textures,
// and compressed formats uploaded natively or decoded in software.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::ReadPixel;

// Runs on the ES 3.0 device alone and owns the surfaces handed to Keep, which are destroyed after
// each test even when an assertion ends the body early.
class DeviceGLES30Test : public testing::Test {
protected:
    void SetUp() override {
        if (!OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 3.0 device only";
        // Tests here also call GL directly, so the device must not rely on state it remembers from
        // an earlier one.
        Device().InvalidateState();
    }
    void TearDown() override {
        // GoogleTest still runs TearDown after a skip in SetUp, so the check is repeated before
        // Device() casts to a type the device may not have.
        if (!OrvexTest::IsES3Device()) return;
        // The back buffer is bound first so that no surface is destroyed while it is the current
        // render target.
        BindBackBuffer();
        for (RenderSurfaceHandle& surface : m_Surfaces) Device().DestroySurface(surface);
    }
    // The cast is unchecked and holds only where IsES3Device() is true.
    static GfxDeviceGLES30& Device() { return static_cast<GfxDeviceGLES30&>(OrvexTest::TestDevice()); }
    RenderSurfaceHandle Keep(RenderSurfaceHandle surface) {
        m_Surfaces.push_back(surface);
        return surface;
    }
    static void Bind(RenderSurfaceHandle color, RenderSurfaceHandle depth) {
        RenderSurfaceHandle colors[1] = {color};
        Device().BindRenderTargets(1, colors, depth, 0, -1);
        // The viewport has the back buffer's size even for 16x16 targets. Clears and pixel reads
        // do not depend on it, but a draw into a smaller target would be scaled for the larger
        // area.
        Device().SetViewport(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
    }
    static void BindBackBuffer() { Bind(Device().GetBackBufferColorSurface(), Device().GetBackBufferDepthSurface()); }
    // GL clears obey the scissor rectangle and ignore the viewport, so the scissor is what limits
    // the area. It is switched off again so that later full clears and draws are not cut.
    static void ClearRect(int x, int y, int w, int h, float r, float g, float b) {
        const float color[4] = {r, g, b, 1.0f};
        Device().SetScissorRect(x, y, w, h);
        Device().Clear(kGfxClearColor, color, 1.0f, 0);
        Device().DisableScissor();
    }
    // One sample and a texture ID give a target that can be resolved or grabbed into.
    RenderSurfaceHandle MakeTextureTarget(int size) {
        return Keep(Device().CreateColorSurface(GfxDevice::IssueTextureId(), size, size, 1, 0, kTexDim2D, 0, 0));
    }

    std::vector<RenderSurfaceHandle> m_Surfaces;
};

TEST_F(DeviceGLES30Test, AFourSampleTargetResolvesIntoItsTexture) {
    const int size = OrvexTest::kBackBufferSize;
    RenderSurfaceHandle msaa = Keep(Device().CreateColorSurface(GfxDevice::IssueTextureId(), size, size, 4, 0, kTexDim2D, 0, 0));
    ASSERT_NE(msaa, nullptr);
    // Although a texture ID was issued, the four-sample surface is a renderbuffer, so its pixels
    // reach a texture only through a resolve.
    EXPECT_EQ(RenderSurfaceGLES30::FromHandle(msaa)->GetKind(), kSurfaceRenderBuffer);
    EXPECT_EQ(msaa->samples, 4);
    // Binding takes a depth handle even when no depth is wanted. This one has format none and the
    // same sample count as the colour target.
    RenderSurfaceHandle noDepth = Keep(Device().CreateDepthSurface(0, size, size, 4, kTexDim2D, kDepthFormatNone, 0));
    Bind(msaa, noDepth);
    ClearRect(0, 0, size, size, 0.0f, 0.0f, 1.0f);
    // The second clear covers the left half of the first: x = 8 becomes red and x = 56 stays blue,
    // so a resolve that shifts, mirrors or drops part of the image shows.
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
    // A magenta square at x 16 to 31, y 0 to 15 on green makes the two regions below tell
    // themselves apart by colour.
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
        // The grab reads from whatever target is bound, and the previous turn left its own target
        // bound, so the back buffer is bound again each time.
        BindBackBuffer();
        Device().GrabIntoRenderTexture(target, nullptr, c.x, c.y, 16, 16);
        Bind(target, noDepth);
        // Pixel (8, 8) of the target comes from the region's start plus 8: (24, 8) lies in the
        // magenta square, (8, 40) in the green.
        EXPECT_TRUE(PixelNear(ReadPixel(8, 8), c.r, c.g, c.b, 255)) << c.x << "," << c.y;
    }
    // From a render texture, offset: the region, not the origin.
    RenderSurfaceHandle source = MakeTextureTarget(size);
    Bind(source, noDepth);
    ClearRect(0, 0, size, size, 0.0f, 0.0f, 1.0f);
    // Yellow covers 32 to 47 on both axes. Target pixel (8, 8) should come from (40, 40), which is
    // yellow; a grab that ignored the offset would read (8, 8), which is blue.
    ClearRect(32, 32, 16, 16, 1.0f, 1.0f, 0.0f);
    RenderSurfaceHandle target = MakeTextureTarget(16);
    Device().GrabIntoRenderTexture(target, nullptr, 32, 32, 16, 16);
    Bind(target, noDepth);
    EXPECT_TRUE(PixelNear(ReadPixel(8, 8), 255, 255, 0, 255));
}

TEST_F(DeviceGLES30Test, GrabIntoAMultisampledSurfaceIsRefused) {
    RenderSurfaceHandle msaa = Keep(Device().CreateColorSurface(0, 16, 16, 4, 0, kTexDim2D, 0, 0));
    // The capture starts after the surface is made, so the single expected message can come only
    // from the grab.
    OrvexTest::LogCapture log;
    Device().GrabIntoRenderTexture(msaa, nullptr, 0, 0, 16, 16);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported");
}

// Counts live allocations under the graphics device label. Comparing two counts shows a leaked or
// doubly freed record, provided nothing else allocates under that label in between.
int GfxAllocations() { return GetMemoryManager().GetAllocator(kMemGfxDevice)->GetNumberOfAllocations(); }

// A shell rebuild deletes its GL buffers, makes new ones (often under the same names) and updates
// the engine surfaces: the old records go, and the shell's new objects are left alone.
TEST_F(DeviceGLES30Test, ShellSurfaceRebuildReleasesTheOldRecordAndKeepsTheShellsObjects) {
    // Taken before any surface record exists, so that the count after destruction must return to
    // it.
    const int baseline = GfxAllocations();
    GLuint texture = 0, renderbuffer = 0, framebuffer = 0;
    auto makeShellBuffers = [&] {
        gGL.GenTextures(1, &texture);
        gGL.GenRenderbuffers(1, &renderbuffer);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        gGL.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 16, 16);
        gGL.GenFramebuffers(1, &framebuffer);
    };
    // The shell owns these names: only this lambda deletes them, and the engine records merely
    // refer to them.
    auto deleteShellBuffers = [&] {
        gGL.DeleteTextures(1, &texture);
        gGL.DeleteRenderbuffers(1, &renderbuffer);
        gGL.DeleteFramebuffers(1, &framebuffer);
    };
    makeShellBuffers();
    // A null first argument makes a new record. The rebuilds below pass the existing one instead
    // and go on with the pointer returned, which need not be the same.
    RenderSurfaceBase* color = CreateColorSurfaceGLES30(nullptr, texture, 0, 16, 16, true, 1, true);
    RenderSurfaceBase* depth = CreateDepthSurfaceGLES30(nullptr, 0, renderbuffer, 16, 16, true, 1, true);
    CreateFramebufferGLES30(color, depth, framebuffer);
    // The engine's ID must survive every rebuild, while the native texture behind it is replaced.
    const TextureID id = color->textureID;
    const int built = GfxAllocations();
    // Needs a recording started just before the calls under check, and ends it, so each use pairs
    // with its own StartGLCallRecording().
    auto expectNoDeletions = [](const char* when) {
        for (const char* call : {"DeleteTextures", "DeleteRenderbuffers", "DeleteFramebuffers"})
            EXPECT_EQ(CountRecordedGLCalls(call), 0u) << call << " " << when;
        StopGLCallRecording();
    };
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        deleteShellBuffers();
        makeShellBuffers();
        // Recording starts after the shell has deleted and remade its buffers, so its own
        // deletions are not counted against the engine.
        StartGLCallRecording();
        color = CreateColorSurfaceGLES30(color, texture, 0, 16, 16, true, 1, true);
        depth = CreateDepthSurfaceGLES30(depth, 0, renderbuffer, 16, 16, true, 1, true);
        CreateFramebufferGLES30(color, depth, framebuffer);
        expectNoDeletions("at a rebuild");
        // Three rounds at a constant count show that each update releases as much as it allocates.
        EXPECT_EQ(GfxAllocations(), built) << "rebuild " << rebuild;
        EXPECT_EQ(color->textureID, id);
        EXPECT_EQ(TextureIdMap::QueryNativeTexture(id), texture);
    }
    StartGLCallRecording();
    DestroyColorSurfaceGLES30(color);
    DestroyDepthSurfaceGLES30(depth);
    expectNoDeletions("at destruction");
    EXPECT_EQ(GfxAllocations(), baseline);
    // Once the record is gone its ID maps to 0, so it cannot lead to a texture name that the shell
    // may reuse.
    EXPECT_EQ(TextureIdMap::QueryNativeTexture(id), 0u);
    // The names are still the shell's to delete after the engine's records are gone.
    deleteShellBuffers();
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
}

// Draws the texture over the bound target with a program of its own and reads the centre.
std::array<int, 4> SampleTexture(TextureID texture) {
    // Clip positions from -1 to 1 become texture coordinates from 0 to 1: the centre (0, 0)
    // samples (0.5, 0.5).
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
    // An attribute location takes effect at the next link, so it must be set before LinkProgram.
    // Location 0 matches the pointer set up below.
    gGL.BindAttribLocation(program, 0, "p");
    gGL.LinkProgram(program);
    gGL.UseProgram(program);
    gGL.ActiveTexture(GL_TEXTURE0);
    gGL.BindTexture(GL_TEXTURE_2D, TextureIdMap::QueryNativeTexture(texture));
    // GL's default minification filter reads mip levels, and a texture with level 0 alone would
    // then be incomplete and sample as black. Nearest filtering also keeps neighbouring texels out
    // of the result.
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGL.Uniform1i(gGL.GetUniformLocation(program, "t"), 0);
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // With no array buffer bound, the pointer below is read as a memory address. ES 3.0 allows
    // that only while vertex array 0 is bound.
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.EnableVertexAttribArray(0);
    gGL.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gGL.DisableVertexAttribArray(0);
    gGL.UseProgram(0);
    gGL.DeleteProgram(program);
    gGL.DeleteShader(vs);
    gGL.DeleteShader(fs);
    // The calls above went past the device, so its remembered program, texture and buffer bindings
    // no longer match GL.
    OrvexTest::TestDevice().InvalidateState();
    return ReadPixel(32, 32);
}

// One block repeated over a 4x4-block image, level 0 only.
std::vector<uint8_t> RepeatBlock(const std::vector<uint8_t>& block, int blocks) {
    std::vector<uint8_t> data;
    // The count is the total, not the number per side: the 8x8 PVRTC case repeats its 8-byte block
    // 4 times for 32 bytes.
    for (int i = 0; i < blocks; ++i) data.insert(data.end(), block.begin(), block.end());
    return data;
}

// One square image: width serves as its height too, and blocks must cover the whole of it. When
// decoded is true the device lacks the format and the upload goes through the software decoder.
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
    // Both paths need a representative: ETC2 must be native and PVRTC must not be, or the table
    // below would no longer exercise the decoder.
    ASSERT_TRUE(gGraphicsCaps.textureFormats[kTexFormatETC2_RGB]);
    ASSERT_FALSE(gGraphicsCaps.textureFormats[kTexFormatPVRTC_RGB4]);
    // In the ETC2 case red is 15 x 17 = 255 and stays at 255 after the +2, while green and blue go
    // from 0 to 2.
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
        // The tolerance of 8 leaves room for rounding in the decoders and in the target's own
        // precision.
        EXPECT_TRUE(PixelNear(pixel, c.r, c.g, c.b, 255, 8)) << pixel[0] << " " << pixel[1] << " " << pixel[2];
        Device().DeleteTexture(texture);
    }
}

TEST_F(DeviceGLES30Test, AFailedSoftwareDecodeNamesItsLevelAndUploadsClearedPixels) {
    // ATC has no software decoder.
    const bool atc = gGraphicsCaps.textureFormats[kTexFormatATC_RGBA];
    // Turning the capability off sends the upload down the software path even on hardware that
    // supports the format. The flag is global, so it is put back below before any result is
    // checked.
    gGraphicsCaps.textureFormats[kTexFormatATC_RGBA] = false;
    const size_t base = ComputeTextureSize(8, 8, kTexFormatATC_RGBA);
    // Holds two levels back to back, 8x8 and then 4x4, to match the mip count of 2 in the upload.
    const std::vector<uint8_t> blocks(base + ComputeTextureSize(4, 4, kTexFormatATC_RGBA), 0xAB);
    const TextureID texture = GfxDevice::IssueTextureId();
    std::vector<std::string> messages;
    {
        OrvexTest::LogCapture log;
        Device().UploadTexture2D(texture, kTexDim2D, blocks.data(), blocks.size(), 8, 8, kTexFormatATC_RGBA, 2, 0, 0, 0, 0);
        // Updates level 0 alone, hence the first base bytes. Its failure gives the third message,
        // which names no level.
        Device().UploadTextureSubData2D(texture, blocks.data(), base, 0, 0, 0, 8, 8, kTexFormatATC_RGBA, 0);
        for (const auto& entry : log.Get()) messages.push_back(entry.message);
    }
    gGraphicsCaps.textureFormats[kTexFormatATC_RGBA] = atc;
    EXPECT_EQ(messages, (std::vector<std::string>{"Decompressing level 0 failed!", "Decompressing level 1 failed!",
                                                  "Decompressing texture data failed!"}));
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    BindBackBuffer();
    // The tolerance is 0 and alpha is expected to be 0 too: a failed decode must leave cleared
    // texels, not the 0xAB input or stray memory.
    EXPECT_TRUE(PixelNear(SampleTexture(texture), 0, 0, 0, 0, 0));
    Device().DeleteTexture(texture);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

const uint16_t* MakeTwoStreamQuadIndices() {
    // Static storage keeps the returned pointer valid after the call. The two triangles share the
    // diagonal from corner 0 to corner 2.
    static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    return indices;
}

// Positions in stream 0 and colours in stream 1 of a GLES3VBO, two triangles over the left half.
GLES3VBO* MakeTwoStreamQuad() {
    // x runs from -1 to 0, the left half of the target. Tests therefore read (16, 32) inside the
    // quad and (48, 32) outside it.
    const float positions[4][3] = {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}};
    const uint32_t colors[4] = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
    std::vector<uint8_t> bytes(sizeof(positions) + sizeof(colors));
    std::memcpy(bytes.data(), positions, sizeof(positions));
    std::memcpy(bytes.data() + sizeof(positions), colors, sizeof(colors));
    VertexSubmission submission;
    // Each entry gives stream, offset within the vertex, format and component count. Both offsets
    // are 0 because each channel has a stream to itself.
    submission.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    submission.channels[kShaderChannelColor] = {1, 0, kChannelFormatColor, 4};
    submission.streams[0].channelMask = 1u << kShaderChannelVertex;
    submission.streams[0].stride = 12;
    submission.streams[1].channelMask = 1u << kShaderChannelColor;
    // Stream 1 starts after 4 positions of 12 bytes, at byte 48, and its 4 colours end the buffer
    // at byte 64.
    submission.streams[1].offset = (uint32_t)sizeof(positions);
    submission.streams[1].stride = 4;
    submission.buffer = bytes.data();
    submission.bufferSize = bytes.size();
    submission.vertexCount = 4;
    GLES3VBO* vbo = static_cast<GLES3VBO*>(OrvexTest::TestDevice().CreateVBO());
    // The vertex bytes are local and vanish on return, so everything later draws need has to be
    // taken during this call. The caller must hand the returned buffer to DeleteVBO.
    vbo->SubmitVertices(submission);
    vbo->SubmitIndices({MakeTwoStreamQuadIndices(), 6, 1u << kPrimitiveTriangles});
    return vbo;
}

// Identity transforms, no culling, depth or blending, and the fixed-function program; then black.
void PrepareFixedFunctionDraw(GfxDeviceGLES30& device) {
    const Matrix4x4f identity;
    device.SetWorldMatrix(&identity[0]);
    device.SetViewMatrix(&identity[0]);
    device.SetProjectionMatrix(identity);
    RasterStateDesc raster;
    raster.cull = kCullOff;
    device.SetRasterState(device.CreateRasterState(raster));
    DepthStateDesc depth;
    depth.writeEnable = 0;
    depth.compareFunc = kFuncDisabled;
    device.SetDepthState(device.CreateDepthState(depth));
    device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
    // A null program for each shader type is what selects the fixed-function program.
    GpuProgram* none[kShaderTypeCount] = {};
    const GpuProgramParameters* noParams[kShaderTypeCount] = {};
    const uint8_t* noValues[kShaderTypeCount] = {};
    device.SetShaders(none, noParams, noValues);
}

GLint BoundVertexArray() {
    // GL leaves the value alone if the query fails, so -1 stays distinct from array 0.
    GLint bound = -1;
    gGL.GetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    return bound;
}

// Counts the vertex-array binds that reach GL while it lives.
class VertexArrayBindCounter {
public:
    VertexArrayBindCounter() : m_Original(gGL3.BindVertexArray) {
        // A GL entry point is a plain function without an object, so the hook finds the real
        // function and the count in statics. Two counters alive at once would share them, so only
        // one may exist at a time. The original is stored before the hook is installed.
        s_Original = m_Original;
        s_Count = 0;
        gGL3.BindVertexArray = &Count;
    }
    ~VertexArrayBindCounter() { gGL3.BindVertexArray = m_Original; }
    int Get() const { return s_Count; }

private:
    static void GL_APIENTRY Count(GLuint array) {
        ++s_Count;
        // Forwarding keeps the bind real, so draws made while counting still produce the right
        // pixels.
        s_Original(array);
    }
    static inline PFNGLBINDVERTEXARRAYPROC s_Original = nullptr;
    static inline int s_Count = 0;
    PFNGLBINDVERTEXARRAYPROC m_Original;
};

TEST_F(DeviceGLES30Test, VertexArraysAreCachedPerBindingsUntilTheCacheIsFull) {
    BindBackBuffer();
    PrepareFixedFunctionDraw(Device());
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    GLES3VBO* vbo = MakeTwoStreamQuad();
    ChannelBindingSet withColor;
    withColor.Bind(kShaderChannelVertex, 1);
    withColor.Bind(kShaderChannelColor, 2);
    vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    // The second draw has the same bindings and finds the array the first one made.
    EXPECT_EQ(vbo->GetCachedVertexArrayCount(), 1);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(48, 32), 0, 0, 0, 255));
    // The buffer's array stays bound for its next draw.
    EXPECT_NE(BoundVertexArray(), 0);

    // Other bindings, another vertex array; past eight the draws set attributes one by one.
    for (int input = 3; input < 3 + 8; ++input) {
        ChannelBindingSet other = withColor;
        other.Bind(kShaderChannelVertex, input);
        vbo->DrawIndexed(other, 0, 6, kPrimitiveTriangles, 0, 4);
    }
    EXPECT_EQ(vbo->GetCachedVertexArrayCount(), GLES3VBO::kVertexArrayCacheSize);
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    ChannelBindingSet positionsOnly;
    positionsOnly.Bind(kShaderChannelVertex, 1);
    const float white[4] = {1, 1, 1, 1};
    Device().SetColor(white);
    // The cache is full, so this new set of bindings has its attributes set directly. No channel
    // feeds the colour input, so the quad takes the white device colour, not the green in stream
    // 1.
    vbo->DrawIndexed(positionsOnly, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 255, 255, 255));

    // New vertices empty the cache.
    OrvexTest::TestDevice().DeleteVBO(vbo);
    vbo = MakeTwoStreamQuad();
    // Submitting vertices and indices makes no vertex array; that waits for the first draw.
    EXPECT_EQ(vbo->GetCachedVertexArrayCount(), 0);
    OrvexTest::TestDevice().DeleteVBO(vbo);
}

// Each cached vertex array keeps whether its bindings feed the colour input: a fixed-function draw
// of the same buffer takes its vertex colours through one array and the device colour through
// the other, turn by turn.
TEST_F(DeviceGLES30Test, EachCachedVertexArrayKeepsWhetherItFeedsVertexColours) {
    BindBackBuffer();
    PrepareFixedFunctionDraw(Device());
    const float white[4] = {1, 1, 1, 1};
    Device().SetColor(white);
    GLES3VBO* vbo = MakeTwoStreamQuad();
    ChannelBindingSet withColor;
    withColor.Bind(kShaderChannelVertex, 1);
    withColor.Bind(kShaderChannelColor, 2);
    ChannelBindingSet positionsOnly;
    positionsOnly.Bind(kShaderChannelVertex, 1);
    // The first turn creates both arrays and the second reuses them. If the colour flag belonged
    // to the buffer and not to the array, a reused array would draw with the other one's colour
    // source.
    for (int turn = 0; turn < 2; ++turn) {
        ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
        vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255)) << "turn " << turn;
        ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
        vbo->DrawIndexed(positionsOnly, 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 255, 255, 255)) << "turn " << turn;
    }
    // Still 2 after four draws, so the second turn did run on cached arrays.
    EXPECT_EQ(vbo->GetCachedVertexArrayCount(), 2);
    OrvexTest::TestDevice().DeleteVBO(vbo);
}

// A lock that finds its stream's buffer still in use by this frame's draw moves to the next slot:
// the next draw reads the new slot through a vertex array of its own and marks that slot drawn.
TEST_F(DeviceGLES30Test, ALockedStreamDrawsFromItsNextSlotThroughItsOwnVertexArray) {
    BindBackBuffer();
    PrepareFixedFunctionDraw(Device());
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    GLES3VBO* vbo = MakeTwoStreamQuad();
    ChannelBindingSet withColor;
    withColor.Bind(kShaderChannelVertex, 1);
    withColor.Bind(kShaderChannelColor, 2);
    vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255));

    LockedStream locked;
    // Stream 1 holds the colours. The draw above used its slot 0 in this frame, so the lock moves
    // on to slot 1.
    ASSERT_TRUE(vbo->LockStream(locked, 1));
    EXPECT_EQ(vbo->GetCurrentSlot(1), 1);
    uint32_t* colors = static_cast<uint32_t*>(locked.data);
    // Stream 1 has a stride of 4 bytes, so one uint32_t step is one vertex.
    for (uint32_t i = 0; i < locked.vertexCount; ++i) colors[i] = 0xFF0000FFu;  // red
    vbo->UnlockStream(1);
    vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 0, 0, 255));
    // The bindings are the same, but a vertex array records the buffers it reads, so the new slot
    // needs a second one.
    EXPECT_EQ(vbo->GetCachedVertexArrayCount(), 2);
    const uint32_t frame = GetBufferManagerGLES30().GetFrame();
    ASSERT_NE(vbo->GetStreamStorage(1, 1), nullptr);
    EXPECT_EQ(vbo->GetStreamStorage(1, 1)->GetLastRenderFrame(), frame);
    // The positions were not locked and stay in slot 0, which the second draw marks along with the
    // new colour slot.
    EXPECT_EQ(vbo->GetStreamStorage(0, 0)->GetLastRenderFrame(), frame);
    OrvexTest::TestDevice().DeleteVBO(vbo);
}

// What a lock wrote is what a lost context's storage is rebuilt with, and what the stream's copy
// reads back.
TEST_F(DeviceGLES30Test, WhatALockWritesOutlivesAContextLoss) {
    BindBackBuffer();
    PrepareFixedFunctionDraw(Device());
    GLES3VBO* vbo = MakeTwoStreamQuad();
    LockedStream locked;
    ASSERT_TRUE(vbo->LockStream(locked, 1));
    uint32_t* colors = static_cast<uint32_t*>(locked.data);
    for (uint32_t i = 0; i < locked.vertexCount; ++i) colors[i] = 0xFF0000FFu;  // red
    vbo->UnlockStream(1);
    size_t bytes = 0;
    const uint8_t* copy = vbo->GetStreamCopy(1, bytes);
    // 4 vertices of 4 bytes each: the copy holds stream 1 alone, without the 48 bytes of
    // positions.
    ASSERT_EQ(bytes, 16u);
    uint32_t first = 0;
    std::memcpy(&first, copy, sizeof(first));
    EXPECT_EQ(first, 0xFF0000FFu);

    // Imitates a context loss: the buffer first drops its GL names and then builds new storage
    // from what it keeps in memory. The context itself stays alive, so the draw below can check
    // the result.
    vbo->ForgetGpuNames();
    vbo->RebuildGpuStorage();
    ChannelBindingSet withColor;
    withColor.Bind(kShaderChannelVertex, 1);
    withColor.Bind(kShaderChannelColor, 2);
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    vbo->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    // Red proves that the locked data was restored; the vertices first submitted were green.
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 255, 0, 0, 255));
    OrvexTest::TestDevice().DeleteVBO(vbo);
}

// Draws of one buffer bind its array once; filling another buffer's indices, outside code and a
// state reset all leave the array intact and see array 0.
TEST_F(DeviceGLES30Test, AVertexArrayIsBoundOnlyWhenItChanges) {
    BindBackBuffer();
    PrepareFixedFunctionDraw(Device());
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    ChannelBindingSet withColor;
    withColor.Bind(kShaderChannelVertex, 1);
    withColor.Bind(kShaderChannelColor, 2);
    GLES3VBO* first = MakeTwoStreamQuad();
    GLES3VBO* second = MakeTwoStreamQuad();
    {
        VertexArrayBindCounter binds;
        for (int i = 0; i < 3; ++i) first->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
        // Setting up the new array and drawing with it share a single bind, and the two repeats
        // need none.
        EXPECT_EQ(binds.Get(), 1);
        second->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
        first->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
        // Going to the second buffer and back adds one bind each way: 1 + 1 + 1 = 3.
        EXPECT_EQ(binds.Get(), 3);
    }
    const GLint firstArray = BoundVertexArray();
    EXPECT_NE(firstArray, 0);

    // New indices for the second buffer go in on array 0, not into the first buffer's array.
    const uint16_t degenerate[6] = {0, 0, 0, 0, 0, 0};
    second->SubmitIndices({degenerate, 6, 1u << kPrimitiveTriangles});
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    first->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255));

    Device().BeginExternalRendering();
    // Outside code works on array 0, so its attribute and index bindings cannot alter a cached
    // array.
    EXPECT_EQ(BoundVertexArray(), 0);
    Device().EndExternalRendering();
    EXPECT_EQ(BoundVertexArray(), 0);
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    first->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255));
    // The same name comes back, so the cached array was bound again, not rebuilt.
    EXPECT_EQ(BoundVertexArray(), firstArray);

    // Deleting the bound array leaves array 0 bound, and the next draw binds again.
    OrvexTest::TestDevice().DeleteVBO(first);
    EXPECT_EQ(BoundVertexArray(), 0);
    ClearRect(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize, 0, 0, 0);
    // The second buffer still holds the degenerate indices from above and would draw nothing
    // without these.
    second->SubmitIndices({MakeTwoStreamQuadIndices(), 6, 1u << kPrimitiveTriangles});
    second->DrawIndexed(withColor, 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(PixelNear(ReadPixel(16, 32), 0, 255, 0, 255));
    OrvexTest::TestDevice().DeleteVBO(second);
}

}}  // namespace ::ORVEX_FILE_ID
