/*
 * Uploads small textures and reads single texels back to see which source bytes ended up in which
 * level. The fixture's tests take an id from NewTexture, upload a byte buffer to it and let
 * ReadTexel attach a level to a temporary framebuffer; TearDown deletes the ids. Refusals and
 * software decoding are also judged by the captured log or console text. The two tests without the
 * fixture check the format choice and the compressed sizes by themselves. Some tests change the
 * global gGraphicsCaps, which outlives them, so they save the old value and put it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/GLES20/TextureUploadGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GeometryTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PixelNear;
using OrvexTest::TestDevice;

// Reads one texel of a texture level through a framebuffer it is attached to.
std::array<int, 4> ReadTexel(TextureID texture, int level, int x, int y, GLenum target = GL_TEXTURE_2D) {
    GLuint framebuffer = 0;
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, TextureIdMap::QueryNativeTexture(texture), level);
    // Stays at -1 if the framebuffer is incomplete; no colour channel reads as -1, so the caller's
    // comparison fails instead of using undefined pixels.
    std::array<int, 4> texel = {-1, -1, -1, -1};
    if (gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) texel = OrvexTest::ReadPixel(x, y);
    // The test back buffer is bound again before the delete, because GL falls back to framebuffer
    // 0 when the bound one is deleted.
    gGL.BindFramebuffer(GL_FRAMEBUFFER, OrvexTest::TestBackBufferFramebuffer());
    gGL.DeleteFramebuffers(1, &framebuffer);
    return texel;
}

// A mip chain of RGBA32 levels from size x size, level k all of colour k.
std::vector<uint8_t> SolidChain(int size, int levels, const uint8_t (*colors)[4]) {
    std::vector<uint8_t> data;
    // The size halves down to 1 and stays there. Size 2 with 2 levels gives 4 pixels of colour 0
    // and 1 of colour 1, 20 bytes in all; colors must have at least as many rows as there are
    // levels.
    for (int k = 0; k < levels; ++k, size = std::max(size / 2, 1))
        for (int p = 0; p < size * size; ++p) data.insert(data.end(), colors[k], colors[k] + 4);
    return data;
}

class TextureUploadTest : public OrvexTest::GeometryDrawTest {
protected:
    void TearDown() override {
        // Runs before the base class tears down. The list also holds ids whose upload was refused
        // and which never got a GL texture.
        for (TextureID texture : m_Textures) TestDevice().DeleteTexture(texture);
        GeometryDrawTest::TearDown();
    }
    TextureID NewTexture() {
        // This reserves an id; the GL texture comes with a successful upload, so a refused one
        // still maps to native texture 0.
        m_Textures.push_back(GfxDevice::IssueTextureId());
        return m_Textures.back();
    }
    std::vector<TextureID> m_Textures;
};

TEST(TextureUploadFormats, FallbacksAndSoftwareDecoding) {
    struct Case {
        int format;
        int upload;
        bool compressed, decompress;
    };
    // Reordered channels, as in ARGB32, change the upload format but set neither flag. The table
    // expects a device that takes DXT1 natively but has neither PVRTC nor ATC, which are decoded
    // to RGBA32.
    const Case cases[] = {
        {kTexFormatRGBA32, kTexFormatRGBA32, false, false}, {kTexFormatARGB32, kTexFormatRGBA32, false, false},
        {kTexFormatBGR24, kTexFormatRGB24, false, false},   {kTexFormatLuminanceAlpha16, kTexFormatAlpha8, false, false},
        {kTexFormatDXT1, kTexFormatDXT1, true, false},      {kTexFormatPVRTC_RGB4, kTexFormatRGBA32, false, true},
        {kTexFormatATC_RGBA, kTexFormatRGBA32, false, true},
    };
    OrvexTest::ConsoleCapture console;
    for (const Case& c : cases) {
        bool compressed = false, decompress = false;
        EXPECT_EQ(GetUploadFormat(c.format, compressed, decompress), c.upload) << c.format;
        EXPECT_EQ(compressed, c.compressed) << c.format;
        EXPECT_EQ(decompress, c.decompress) << c.format;
    }
    // The whole text is compared, so the warnings must come in table order, one for each decoded
    // case, and the other formats must print nothing.
    EXPECT_EQ(console.Text(), "WARNING: PVRTC texture format is not supported, decompressing texture\n"
                              "WARNING: ATC texture format is not supported, decompressing texture\n");
}

TEST(TextureUploadFormats, CompressedImageSizes) {
    struct Case {
        int format, width, height, bytes;
    };
    // PVRTC has a minimum of 32 bytes: 4x4 at 4 bits is 8 bytes but counts as 32, while 32x32
    // gives 32 * 32 * 4 / 8 = 512. The others round up to 4x4 blocks: DXT1 at 1x1 is one block of
    // 8 bytes, DXT3 at 8x8 is 4 * 16 = 64, and ETC1 at 6x6 is 4 * 8 = 32.
    const Case cases[] = {
        {kTexFormatPVRTC_RGB2, 4, 4, 32},   {kTexFormatPVRTC_RGBA2, 32, 32, 256}, {kTexFormatPVRTC_RGB4, 4, 4, 32},
        {kTexFormatPVRTC_RGBA4, 32, 32, 512}, {kTexFormatDXT1, 1, 1, 8},          {kTexFormatDXT3, 8, 8, 64},
        {kTexFormatETC1, 6, 6, 32},
    };
    for (const Case& c : cases) {
        int glFormat = 0, bytes = 0;
        GetCompressedImageInfo(c.format, false, c.width, c.height, glFormat, bytes);
        EXPECT_EQ(bytes, c.bytes) << c.format;
        EXPECT_GT(glFormat, 0) << c.format;
        // The level size the source advances by holds what is uploaded.
        EXPECT_GE(ComputeTextureSize(c.width, c.height, c.format), c.bytes) << c.format;
    }
    int glFormat = 0, bytes = 0;
    GetCompressedImageInfo(kTexFormatPVRTC_RGB4, true, 8, 8, glFormat, bytes);
    // -1 says that the format has no sRGB form, the case that the refusal test below meets in an
    // upload.
    EXPECT_EQ(glFormat, -1);
}

TEST_F(TextureUploadTest, NativeAndConvertedLevelsHoldTheirPixels) {
    GfxDeviceGLES20& device = TestDevice();
    const TextureID rgba = NewTexture();
    const uint8_t rgbaData[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40};
    device.UploadTexture2D(rgba, kTexDim2D, rgbaData, sizeof(rgbaData), 2, 2, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    EXPECT_TRUE(PixelNear(ReadTexel(rgba, 0, 0, 0), 255, 0, 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadTexel(rgba, 0, 1, 1), 10, 20, 30, 40, 0));

    const TextureID argb = NewTexture();
    // The bytes are in the order A, R, G, B, so 40 has to come back as alpha. The tolerance of 0
    // allows no rounding.
    const uint8_t argbData[4] = {40, 200, 100, 50};
    device.UploadTexture2D(argb, kTexDim2D, argbData, sizeof(argbData), 1, 1, kTexFormatARGB32, 1, 0, 0, 0, 0);
    EXPECT_TRUE(PixelNear(ReadTexel(argb, 0, 0, 0), 200, 100, 50, 40, 0));

    const TextureID bgr = NewTexture();
    const uint8_t bgrData[3 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // 3 wide: rows of 9 bytes, unpadded
    device.UploadTexture2D(bgr, kTexDim2D, bgrData, sizeof(bgrData), 3, 1, kTexFormatBGR24, 1, 0, 0, 0, 0);
    // Texel 2 starts at byte 6, so 7, 8, 9 is read as 9, 8, 7 once red and blue are swapped. RGB24
    // stores no alpha, which reads as 255.
    EXPECT_TRUE(PixelNear(ReadTexel(bgr, 0, 2, 0), 9, 8, 7, 255, 0));

    // A sub-image in another format is converted too.
    const uint8_t patch[4] = {255, 9, 8, 7};
    // Replaces the green texel at column 1, row 0 of the RGBA32 texture; the patch's leading 255
    // is its alpha.
    device.UploadTextureSubData2D(rgba, patch, sizeof(patch), 0, 1, 0, 1, 1, kTexFormatARGB32, 0);
    EXPECT_TRUE(PixelNear(ReadTexel(rgba, 0, 1, 0), 9, 8, 7, 255, 0));
}

TEST_F(TextureUploadTest, SkippedAndOversizedLevelsShiftTheChain) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 2.0 upload's level limit and maximum-level parameter";
    const uint8_t colors[8][4] = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255},
                                  {5, 0, 0, 255}, {6, 0, 0, 255}, {7, 0, 0, 255}, {8, 0, 0, 255}};
    // 128 halves to 1 in 8 levels, and source level k has red k + 1, so a red value tells which
    // source level was uploaded.
    const std::vector<uint8_t> chain = SolidChain(128, 8, colors);
    const TextureID skipped = NewTexture();
    TestDevice().UploadTexture2D(skipped, kTexDim2D, chain.data(), chain.size(), 128, 128, kTexFormatRGBA32, 8, 0, 2,
                                 0, 0);
    GLint maxLevel = 0;
    // Reads the parameter from the texture that the upload left bound. It follows the chain as
    // passed in, 8 - 1 = 7, and is not lowered by the two skipped levels.
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, &maxLevel);
    EXPECT_EQ(maxLevel, 7);
    // Source level 2, 32x32 with red 3, becomes GL level 0, and source level 7, 1x1 with red 8,
    // becomes GL level 5.
    EXPECT_EQ(ReadTexel(skipped, 0, 0, 0)[0], 3);
    EXPECT_EQ(ReadTexel(skipped, 5, 0, 0)[0], 8);

    const int limit = gGraphicsCaps.textureSizeLimit;
    // With a limit of 64 the 128x128 level does not fit, so the chain starts at source level 1,
    // whose red is 2, though no skip was asked for.
    gGraphicsCaps.textureSizeLimit = 64;
    const TextureID dropped = NewTexture();
    TestDevice().UploadTexture2D(dropped, kTexDim2D, chain.data(), chain.size(), 128, 128, kTexFormatRGBA32, 8, 0, 0,
                                 0, 0);
    gGraphicsCaps.textureSizeLimit = limit;
    EXPECT_EQ(ReadTexel(dropped, 0, 0, 0)[0], 2);
}

TEST_F(TextureUploadTest, OddSizedConvertedMipsKeepTheirRows) {
    // A 5x3 ARGB32 chain: 5x3, 2x1, 1x1. Every pixel's red is its column.
    std::vector<uint8_t> chain;
    // Blue holds the row, so a wrong row stride shows up as well as a wrong column. Sizes halve
    // rounding down, and the levels take 60, 8 and 4 bytes.
    for (const auto& size : {std::pair{5, 3}, std::pair{2, 1}, std::pair{1, 1}})
        for (int y = 0; y < size.second; ++y)
            for (int x = 0; x < size.first; ++x) chain.insert(chain.end(), {255, (uint8_t)(10 * x), 0, (uint8_t)y});
    const TextureID texture = NewTexture();
    TestDevice().UploadTexture2D(texture, kTexDim2D, chain.data(), chain.size(), 5, 3, kTexFormatARGB32, 3, 0, 0, 0, 0);
    EXPECT_TRUE(PixelNear(ReadTexel(texture, 0, 4, 2), 40, 0, 2, 255, 0));
    // Level 1 starts at byte 60, right after the 5x3 level; its second pixel has red 10.
    EXPECT_TRUE(PixelNear(ReadTexel(texture, 1, 1, 0), 10, 0, 0, 255, 0));
}

TEST_F(TextureUploadTest, BadUploadsAreRefusedWithAnError) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 2.0 refusals: the ES 3.0 device uploads 3-D textures and sRGB blocks";
    GfxDeviceGLES20& device = TestDevice();
    // 16 bytes are exactly a 2x2 RGBA32 image, so the first upload can't be refused for its size.
    const uint8_t data[16] = {};
    OrvexTest::LogCapture log;
    const TextureID wrongDimension = NewTexture();
    device.UploadTexture2D(wrongDimension, kTexDim3D, data, sizeof(data), 2, 2, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // An ASSERT, as the next line indexes the first entry and must not run on an empty log.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Incorrect texture dimension! (dimension = 3)");
    EXPECT_EQ(TextureIdMap::QueryNativeTexture(wrongDimension), 0u);

    // Levels that need more bytes than the data holds are not read.
    log.Clear();
    const TextureID shortData = NewTexture();
    // 4x4 needs 64 bytes and the row of 1 << 20 pixels needs 4 MiB, against the 16 given. The cube
    // needs 64 for each face, and its size argument is per face. One message is expected from each
    // call.
    device.UploadTexture2D(shortData, kTexDim2D, data, sizeof(data), 4, 4, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    device.UploadTexture2D(shortData, kTexDim2D, data, sizeof(data), 1 << 20, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    device.UploadTextureCube(shortData, data, sizeof(data), 4, kTexFormatRGBA32, 1, 0, 0);
    EXPECT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(TextureIdMap::QueryNativeTexture(shortData), 0u);

    // A natively compressed format without an sRGB form.
    log.Clear();
    const bool pvrtc = gGraphicsCaps.textureFormats[kTexFormatPVRTC_RGB4];
    // Claims native support, so that the blocks aren't decoded to RGBA32 and the upload reaches
    // the sRGB check.
    gGraphicsCaps.textureFormats[kTexFormatPVRTC_RGB4] = true;
    const TextureID srgb = NewTexture();
    // 8x8 at 4 bits per pixel is 32 bytes, enough to pass the size check.
    std::vector<uint8_t> blocks(32, 0);
    device.UploadTexture2D(srgb, kTexDim2D, blocks.data(), blocks.size(), 8, 8, kTexFormatPVRTC_RGB4, 1, 0, 0, 0, 1);
    // Restored before the ASSERT, which leaves the test when it fails and would otherwise keep the
    // changed support flag for later tests.
    gGraphicsCaps.textureFormats[kTexFormatPVRTC_RGB4] = pvrtc;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Format not supported: 32!");

    log.Clear();
    // One RGBA32 texel needs 4 of the 16 bytes, so the refusal is about the 3D texture and not the
    // size.
    device.UploadTexture3D(srgb, data, sizeof(data), 1, 1, 1, kTexFormatRGBA32, 1, 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "3D textures are not supported by OpenGLES!");
}

TEST_F(TextureUploadTest, AFailedSoftwareDecodeUploadsClearedPixels) {
    if (OrvexTest::IsES3Device()) GTEST_SKIP() << "the ES 2.0 decode fallback's messages; DeviceGLES30Test has the ES 3.0 one";
    // ATC has no software decoder.
    GfxDeviceGLES20& device = TestDevice();
    const bool atc = gGraphicsCaps.textureFormats[kTexFormatATC_RGBA];
    // Turned off so that a device with native ATC takes the decoding path too.
    gGraphicsCaps.textureFormats[kTexFormatATC_RGBA] = false;
    // Holds both levels in full, so the upload isn't refused as too short. The filler is not zero,
    // so zeros read back can't be the source bytes passed through.
    std::vector<uint8_t> blocks(ComputeTextureSize(6, 6, kTexFormatATC_RGBA) + ComputeTextureSize(3, 3, kTexFormatATC_RGBA), 0xAB);
    const TextureID texture = NewTexture();
    OrvexTest::ConsoleCapture console;
    device.UploadTexture2D(texture, kTexDim2D, blocks.data(), blocks.size(), 6, 6, kTexFormatATC_RGBA, 2, 0, 0, 0, 0);
    gGraphicsCaps.textureFormats[kTexFormatATC_RGBA] = atc;
    EXPECT_NE(console.Text().find("WARNING: ATC texture format is not supported, decompressing texture\n"),
              std::string::npos);
    EXPECT_NE(console.Text().find("Texture format 36 could not be decompressed"), std::string::npos);
    // The last texel of each level, 6x6 and 3x3, is checked: clearing has to reach the end of
    // both, alpha included.
    EXPECT_TRUE(PixelNear(ReadTexel(texture, 0, 5, 5), 0, 0, 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadTexel(texture, 1, 2, 2), 0, 0, 0, 0, 0));
}

TEST_F(TextureUploadTest, WithTheReuploadQuirkAReuploadFinishesOncePerFrame) {
    GfxDeviceGLES20& device = TestDevice();
    const bool quirk = gGraphicsCaps.finishBeforeReuploadQuirk;
    gGraphicsCaps.finishBeforeReuploadQuirk = true;
    const uint8_t texel[4] = {1, 2, 3, 4};
    const TextureID texture = NewTexture();
    // Empties the record first, so that Finish calls from setup or earlier tests aren't counted.
    ClearRecordedGLCalls();
    StartGLCallRecording();
    device.UploadTexture2D(texture, kTexDim2D, texel, 4, 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);  // first upload
    EXPECT_EQ(CountRecordedGLCalls("Finish"), 0u);
    device.UploadTexture2D(texture, kTexDim2D, texel, 4, 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // The second re-upload in the same frame must not add another Finish.
    device.UploadTexture2D(texture, kTexDim2D, texel, 4, 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // The ES 3.0 device has no re-upload rule.
    const size_t perFrame = OrvexTest::IsES3Device() ? 0 : 1;
    EXPECT_EQ(CountRecordedGLCalls("Finish"), perFrame);
    device.EndFrame();
    device.BeginFrame();
    // After the frame change the first re-upload finishes again, and a sub-image update counts as
    // one.
    device.UploadTextureSubData2D(texture, texel, 4, 0, 0, 0, 1, 1, kTexFormatRGBA32, 0);
    // The record was not cleared in between, so the count is the sum of both frames: 1 + 1 = 2, or
    // 0 on ES 3.0.
    EXPECT_EQ(CountRecordedGLCalls("Finish"), 2 * perFrame);
    StopGLCallRecording();
    gGraphicsCaps.finishBeforeReuploadQuirk = quirk;
}

TEST_F(TextureUploadTest, CubeFacesEachGetTheirOwnChain) {
    const uint8_t colors[6][4] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255},
                                  {40, 0, 0, 255}, {50, 0, 0, 255}, {60, 0, 0, 255}};
    std::vector<uint8_t> data;
    for (const auto& color : colors) {
        // Level 1 has the face's red plus one, such as 10 and 11 for face 0, so the 12 levels of
        // the cube all differ and a mix-up of faces or levels shows.
        const uint8_t chain[2][4] = {{color[0], 0, 0, 255}, {(uint8_t)(color[0] + 1), 0, 0, 255}};
        const std::vector<uint8_t> face = SolidChain(2, 2, chain);
        data.insert(data.end(), face.begin(), face.end());
    }
    // The upload takes the size of one face's chain, not of the whole buffer: 16 + 4 = 20 of the
    // 120 bytes. Faces lie one after another, each with its levels together.
    const size_t faceBytes = data.size() / 6;
    const TextureID cube = NewTexture();
    TestDevice().UploadTextureCube(cube, data.data(), faceBytes, 2, kTexFormatRGBA32, 2, 0, 0);
    for (int face = 0; face < 6; ++face) {
        // The six face targets have consecutive GL values from POSITIVE_X, in the order in which
        // the data was appended.
        EXPECT_EQ(ReadTexel(cube, 0, 1, 1, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face)[0], colors[face][0]);
        EXPECT_EQ(ReadTexel(cube, 1, 0, 0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face)[0], colors[face][0] + 1);
    }
}

}}  // namespace ::ORVEX_FILE_ID
