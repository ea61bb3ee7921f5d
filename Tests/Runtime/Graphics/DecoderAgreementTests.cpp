/*
 * Feeds the same random compressed blocks to the software decoder and to the GL device, and
 * compares the results channel by channel. The device side uploads the blocks as a texture, draws
 * it at one texel per pixel into a framebuffer and reads that back. SavedState brackets the draw,
 * so that bindings made behind the device's back do not outlive it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/TextureDecompression.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// One row of 64 blocks, each 4 x 4 pixels, makes an image of 256 x 4.
constexpr int kBlocks = 64;
constexpr int kWidth = 4 * kBlocks;

// The GL state this test changes, put back afterwards for the device's caches.
struct SavedState {
    GLint texture = 0, program = 0, framebuffer = 0, arrayBuffer = 0, activeTexture = 0;
    GLint viewport[4] = {};
    SavedState() {
        gGL.GetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The 2D texture binding belongs to the active unit, so the old unit is recorded first and
        // unit 0 selected before its binding is read.
        gGL.ActiveTexture(GL_TEXTURE0);
        gGL.GetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        gGL.GetIntegerv(GL_CURRENT_PROGRAM, &program);
        gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        gGL.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        gGL.GetIntegerv(GL_VIEWPORT, viewport);
    }
    ~SavedState() {
        // Rebinding must come before the unit is switched back, or the texture saved from unit 0
        // would land on another unit.
        gGL.BindTexture(GL_TEXTURE_2D, GLuint(texture));
        gGL.ActiveTexture(GLenum(activeTexture));
        gGL.UseProgram(GLuint(program));
        gGL.BindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
        gGL.BindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
        gGL.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
};

// A failed compile is recorded but still returns the shader: ASSERT macros cannot be used in a
// function that returns a value.
GLuint Compile(GLenum kind, const char* text) {
    const GLuint shader = gGL.CreateShader(kind);
    gGL.ShaderSource(shader, 1, &text, nullptr);
    gGL.CompileShader(shader);
    GLint ok = 0;
    gGL.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    EXPECT_EQ(ok, GL_TRUE);
    return shader;
}

// Mesa's own decoding of one row of blocks: drawn texel for texel into an RGBA8 framebuffer.
std::vector<uint8_t> DeviceDecode(GLenum glFormat, const std::vector<uint8_t>& blocks) {
    // Declared first and so destroyed last: the old bindings return only after the temporary
    // objects below are deleted.
    SavedState saved;
    std::vector<uint8_t> rgba(size_t(kWidth) * 4 * 4, 0);
    GLuint source = 0, target = 0, framebuffer = 0;
    gGL.GenTextures(1, &source);
    gGL.BindTexture(GL_TEXTURE_2D, source);
    gGL.CompressedTexImage2D(GL_TEXTURE_2D, 0, glFormat, kWidth, 4, 0, GLsizei(blocks.size()), blocks.data());
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, without which the
    // texture would be incomplete. Nearest filtering also keeps neighbouring texels from blending.
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGL.GenTextures(1, &target);
    gGL.BindTexture(GL_TEXTURE_2D, target);
    gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));

    const GLuint vertex = Compile(GL_VERTEX_SHADER,
                                  "attribute vec2 p; varying vec2 uv;\n"
                                  "void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }\n");
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER,
                                    "precision highp float; uniform sampler2D t; varying vec2 uv;\n"
                                    "void main() { gl_FragColor = texture2D(t, uv); }\n");
    const GLuint program = gGL.CreateProgram();
    gGL.AttachShader(program, vertex);
    gGL.AttachShader(program, fragment);
    // An attribute location takes effect at the next link, so it has to be bound before
    // LinkProgram.
    gGL.BindAttribLocation(program, 0, "p");
    gGL.LinkProgram(program);
    gGL.UseProgram(program);
    gGL.Uniform1i(gGL.GetUniformLocation(program, "t"), 0);
    // The target is still bound to unit 0 from its creation. The source must replace it, or the
    // shader would sample the texture being drawn into.
    gGL.BindTexture(GL_TEXTURE_2D, source);
    // With no array buffer bound, GL takes the pointer below as client memory instead of a buffer
    // offset.
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    // The strip covers the whole viewport and uv runs from 0 to 1, so pixel centres fall on texel
    // centres: pixel 0 samples u = 0.5 / 256. Row 0 of the readback is the first uploaded row,
    // which matches the software output.
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    gGL.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    gGL.EnableVertexAttribArray(0);
    gGL.Disable(GL_BLEND);
    gGL.Viewport(0, 0, kWidth, 4);
    gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gGL.DisableVertexAttribArray(0);
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(0, 0, kWidth, 4, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    gGL.DeleteProgram(program);
    gGL.DeleteShader(vertex);
    gGL.DeleteShader(fragment);
    gGL.DeleteFramebuffers(1, &framebuffer);
    gGL.DeleteTextures(1, &source);
    gGL.DeleteTextures(1, &target);
    return rgba;
}

// Random blocks reach every mode; the software decoder must give the device's pixels.
TEST(DecoderAgreement, RandomBlocksDecodeAsTheDeviceDecodesThem) {
    OrvexTest::StartTextureWorld();
    struct Case {
        const char* name;
        int format;
        GLenum glFormat;
        int tolerance;  // DXT interpolation rounds differently between decoders
    };
    const Case cases[] = {
        {"ETC1", kTexFormatETC1, 0x8D64, 0},           {"ETC2 RGB", kTexFormatETC2_RGB, 0x9274, 0},
        {"ETC2 RGBA1", kTexFormatETC2_RGBA1, 0x9276, 0}, {"ETC2 RGBA8", kTexFormatETC2_RGBA8, 0x9278, 0},
        {"DXT1", kTexFormatDXT1, 0x83F1, 1},           {"DXT3", kTexFormatDXT3, 0x83F2, 1},
        {"DXT5", kTexFormatDXT5, 0x83F3, 1},
    };
    // The fixed seed gives the same blocks on every run, so a mismatch can be reproduced.
    std::mt19937 random(20);
    for (const Case& c : cases) {
        std::vector<uint8_t> blocks(size_t(ComputeTextureSize(kWidth, 4, c.format)));
        for (uint8_t& b : blocks) b = uint8_t(random());
        // Bit 1 of byte 3 selects differential mode, where base plus delta can overflow. ETC1 does
        // not define that case and ETC2 uses it for its extra modes, so the bit is cleared.
        if (c.format == kTexFormatETC1)
            for (size_t i = 0; i < blocks.size(); i += 8) blocks[i + 3] &= 0xFD;  // ETC1 blocks: individual mode only
        std::vector<uint8_t> software(size_t(kWidth) * 4 * 4);
        ASSERT_TRUE(DecompressNativeTextureFormat(c.format, kWidth, 4, blocks.data(), kWidth, 4, software.data()));
        const std::vector<uint8_t> device = DeviceDecode(c.glFormat, blocks);
        // A failed draw leaves a nearly uniform image, whereas random blocks give many byte
        // values.
        ASSERT_GT(std::set<uint8_t>(device.begin(), device.end()).size(), 16u) << c.name << ": nothing was drawn";
        int mismatches = 0;
        // Stops after eight mismatches per format to keep a broken decoder's output short.
        for (size_t i = 0; i < software.size() && mismatches < 8; ++i)
            if (std::abs(int(software[i]) - int(device[i])) > c.tolerance) {
                // Turns the byte index into a position: i = 1030 is pixel 257, so x = 1, y = 1,
                // channel 2.
                ADD_FAILURE() << c.name << " pixel " << i / 4 % kWidth << "," << i / 4 / kWidth << " channel " << i % 4
                              << ": " << int(software[i]) << " against the device's " << int(device[i]);
                ++mismatches;
            }
    }
}

}}  // namespace ::ORVEX_FILE_ID
