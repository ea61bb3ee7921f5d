/*
 * Runs encoded pictures through LoadImageIntoTexture and checks both copies of the result: the
 * pixels held by the texture object and the texels read back from the uploaded texture. Pictures
 * come from the PNG and JPEG writers in the fixtures, so expected colours can be worked out from
 * the coordinates. The tests cover plain loads, undecodable data, size limits, and textures that
 * start out compressed, cube shaped or without pixels. File rows run from the top while image rows
 * run from the bottom, so expected rows are mirrored throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/ImageFileLoading.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/ImageFileFixtures.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

class ImageFileLoadingTest : public OrvexTest::TextureObjectTest {
protected:
    // Returns the loader's own result, which the tests expect to be true even when the bytes
    // cannot be decoded. A test must therefore look at size, format or pixels to tell a picture
    // from the error image.
    bool Load(Texture2D& texture, const std::vector<uint8_t>& bytes, bool makeNonReadable = false) {
        return LoadImageIntoTexture(texture, bytes.data(), bytes.size(), false, makeNonReadable);
    }
};

// Bytes of pixel (x, y) of image 0, level 0.
std::vector<int> DataPixel(const Texture2D& texture, int x, int y) {
    // Rows follow each other without padding, so pixel (2, 3) of an 8-wide ARGB32 texture starts
    // at (3 * 8 + 2) * 4 = 104. The bytes come back in the order the format stores them, alpha
    // first for ARGB32.
    const int bpp = GetBytesPerPixel(texture.GetTextureFormat());
    const uint8_t* p = texture.GetRawImageData() + (size_t(y) * texture.GetDataWidth() + x) * bpp;
    return std::vector<int>(p, p + bpp);
}

// Unlike DataPixel, this looks at the uploaded texture and takes its channels as RGBA whatever the
// texture's format, so it also works once the pixels have been dropped.
void ExpectTexel(const Texture2D& texture, int x, int y, std::array<int, 4> rgba, int tolerance) {
    const std::array<int, 4> texel = OrvexTest::ReadTextureTexel(texture.GetTextureID(), 0, x, y);
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_NEAR(texel[ch], rgba[ch], tolerance) << "texel " << x << "," << y << " channel " << ch;
}

// An 8 x 4 RGBA PNG, top row first: red increases along x, green down the rows.
std::vector<uint8_t> PatternPNG(uint8_t blue = 90) {
    // The fixture's defaults already mean 8-bit RGBA. Alpha falls by one per column, so a swap of
    // alpha with another channel shows up. Blue is a parameter so that two pictures of equal size
    // can be told apart.
    OrvexTest::PNGFixture f;
    f.width = 8;
    f.height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            f.samples.insert(f.samples.end(), {uint8_t(x * 30), uint8_t(y * 60), blue, uint8_t(255 - x)});
    return OrvexTest::WritePNG(f);
}

TEST_F(ImageFileLoadingTest, PNGLoadsUploadsAndReadsBack) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(Load(*texture, PatternPNG()));
    EXPECT_EQ(texture->GetTextureFormat(), kTexFormatARGB32);
    EXPECT_EQ(texture->GetDataWidth(), 8);
    EXPECT_EQ(texture->GetDataHeight(), 4);
    // The first file row is the last image row.
    EXPECT_EQ(DataPixel(*texture, 2, 3), (std::vector<int>{253, 60, 0, 90}));
    // Image row 0 is file row 3, so green is 3 * 60 = 180, and alpha leads with 255 - 2 = 253.
    EXPECT_EQ(DataPixel(*texture, 2, 0), (std::vector<int>{253, 60, 180, 90}));
    ASSERT_TRUE(texture->IsUploaded());
    ExpectTexel(*texture, 2, 3, {60, 0, 90, 253}, 2);
    ExpectTexel(*texture, 7, 0, {210, 180, 90, 248}, 2);
}

TEST_F(ImageFileLoadingTest, JPEGLoadsAsRGB24WithinTolerance) {
    // Both ramps stay within a byte: red ends at 7 * 32 = 224 and green at 200 - 7 * 20 = 60.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) rgb.insert(rgb.end(), {uint8_t(x * 32), uint8_t(200 - y * 20), 64});
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(Load(*texture, OrvexTest::WriteJPEG(8, 8, 3, rgb, 100)));
    EXPECT_EQ(texture->GetTextureFormat(), kTexFormatRGB24);
    ASSERT_EQ(texture->GetDataWidth(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // JPEG is lossy even at quality 100, so values are compared with a margin. File row y
            // sits at image row 7 - y.
            const std::vector<int> p = DataPixel(*texture, x, 7 - y);
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(p[ch], rgb[(y * 8 + x) * 3 + ch], 6) << x << "," << y;
        }
    ExpectTexel(*texture, 1, 7, {32, 200, 64, 255}, 8);
    // Image row 0 is file row 7: red 6 * 32 = 192, green 200 - 140 = 60. RGB24 holds no alpha, so
    // the texel reads as opaque.
    ExpectTexel(*texture, 6, 0, {192, 60, 64, 255}, 8);
}

// Covers no bytes at all, a JPEG start followed by junk, a colour space the loader does not take,
// and a header that promises far more rows than the data holds. All of them must end in the same 8
// x 8 RGB24 picture.
TEST_F(ImageFileLoadingTest, UndecodableBytesGiveTheErrorImage) {
    OrvexTest::LogCapture log;
    std::vector<uint8_t> huge = [] {
        OrvexTest::PNGFixture f;
        f.width = 5000;
        f.height = 5000;
        f.colorType = 0;
        f.samples.assign(5000, 1);  // a one-row file claiming 25 million pixels
        return OrvexTest::WritePNG(f);
    }();
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3},
        OrvexTest::WriteJPEG(4, 4, 4, std::vector<uint8_t>(64, 200), 90),  // CMYK
        huge,
    };
    for (const std::vector<uint8_t>& bytes : inputs) {
        Texture2D* texture = NewTexture();
        // Starts with another size and format, so the checks below pass only if the load really
        // replaced both.
        ASSERT_TRUE(texture->InitTexture(16, 16, kTexFormatDXT5, 0));
        ASSERT_TRUE(Load(*texture, bytes));
        ASSERT_EQ(texture->GetTextureFormat(), kTexFormatRGB24);
        ASSERT_EQ(texture->GetDataWidth(), 8);
        ASSERT_EQ(texture->GetDataHeight(), 8);
        // Top row "..XXXX..", bottom row "...XX...".
        EXPECT_EQ(DataPixel(*texture, 2, 7), (std::vector<int>{255, 0, 0}));
        EXPECT_EQ(DataPixel(*texture, 1, 7), (std::vector<int>{255, 255, 255}));
        EXPECT_EQ(DataPixel(*texture, 3, 0), (std::vector<int>{255, 0, 0}));
        EXPECT_EQ(DataPixel(*texture, 2, 0), (std::vector<int>{255, 255, 255}));
        ExpectTexel(*texture, 5, 7, {255, 0, 0, 255}, 0);
        ExpectTexel(*texture, 0, 3, {255, 255, 255, 255}, 0);
    }
}

// A 5,000 x 4,000 picture, top row first: a 16-pixel square of its own colour in each corner,
// grey elsewhere.
std::vector<uint8_t> CornerPicture(int width, int height) {
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3, 128);
    const uint8_t corners[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int corner = 0; corner < 4; ++corner) {
        // Even corners lie left and the first two lie on top: for 5,000 x 4,000, corner 1 starts
        // at (4984, 0) and corner 2 at (0, 3984). Both sides must be at least 16, or the squares
        // would start outside the buffer.
        const int left = corner % 2 == 0 ? 0 : width - 16;
        const int top = corner < 2 ? 0 : height - 16;
        for (int y = top; y < top + 16; ++y)
            for (int x = left; x < left + 16; ++x)
                std::copy(corners[corner], corners[corner] + 3, rgb.begin() + (ptrdiff_t(y) * width + x) * 3);
    }
    return rgb;
}

// Sides up to the texture's limit of 10,000 load, as large as the file says; one pixel more is the
// texture's own refusal and the error image.
TEST_F(ImageFileLoadingTest, PicturesUpToTenThousandASideLoadAndWiderOnesAreRefused) {
    const int width = 5000, height = 4000;
    const std::vector<uint8_t> rgb = CornerPicture(width, height);
    OrvexTest::PNGFixture png;
    png.width = width;
    png.height = height;
    png.colorType = 2;
    png.samples = rgb;
    // PNG is lossless and must match exactly, while JPEG gets a margin of 8.
    const struct { const char* name; std::vector<uint8_t> bytes; int tolerance; } files[] = {
        {"PNG", OrvexTest::WritePNG(png), 0},
        {"JPEG", OrvexTest::WriteJPEG(width, height, 3, rgb, 95), 8},
    };
    for (const auto& file : files) {
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(Load(*texture, file.bytes)) << file.name;
        ASSERT_EQ(texture->GetDataWidth(), width) << file.name;
        ASSERT_EQ(texture->GetDataHeight(), height) << file.name;
        const int bpp = GetBytesPerPixel(texture->GetTextureFormat());
        // Image row 0 is the bottom of the picture.
        const struct { int x, y; std::array<int, 3> rgb; } corners[] = {
            {0, height - 1, {255, 0, 0}}, {width - 1, height - 1, {0, 255, 0}},
            {0, 0, {0, 0, 255}}, {width - 1, 0, {255, 255, 255}}, {width / 2, height / 2, {128, 128, 128}}};
        for (const auto& corner : corners) {
            const std::vector<int> p = DataPixel(*texture, corner.x, corner.y);
            // Takes the last three bytes of the pixel, which are the colour in both formats seen
            // here: from byte 0 in RGB24, and from byte 1 in ARGB32, where alpha comes first.
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(p[size_t(bpp - 3 + ch)], corner.rgb[size_t(ch)], file.tolerance)
                    << file.name << " " << corner.x << "," << corner.y << " channel " << ch;
        }
    }

    // Only the width passes the limit; the heights of 1 and 8 are small, so the refusal can come
    // from nothing else.
    OrvexTest::PNGFixture wide;
    wide.width = 10001;
    wide.height = 1;
    wide.colorType = 2;
    wide.samples.assign(size_t(wide.width) * 3, 50);
    const std::vector<uint8_t> tooWide[] = {OrvexTest::WritePNG(wide),
                                            OrvexTest::WriteJPEG(10001, 8, 3, std::vector<uint8_t>(10001 * 8 * 3, 50), 90)};
    for (const std::vector<uint8_t>& bytes : tooWide) {
        // A fresh capture for each file keeps the count below from including messages of the file
        // before.
        OrvexTest::LogCapture log;
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(Load(*texture, bytes));
        EXPECT_EQ(texture->GetDataWidth(), 8);
        EXPECT_EQ(DataPixel(*texture, 3, 0), (std::vector<int>{255, 0, 0}));
        // Counts this one message and ignores others. Exactly one is expected, because setting up
        // the 8 x 8 error image afterwards must not be refused too.
        size_t refusals = 0;
        for (const auto& message : log.Get()) refusals += message.message == "Texture has out of range width / height";
        EXPECT_EQ(refusals, 1u);
    }
}

// A texture that cannot take the picture's size refuses the decode instead of being written past
// its old pixels: an 8 x 4 picture does not fit a cube map, which then shows the error image.
TEST_F(ImageFileLoadingTest, ATextureThatRefusesThePictureSizeGetsTheErrorImage) {
    OrvexTest::LogCapture log;
    Cubemap* cube = New<Cubemap>(kClassCubemap);
    // Cube faces must be square, which 8 x 4 is not. The error image is 8 x 8, so it can be set
    // up, and the cube must still have its six faces afterwards.
    ASSERT_TRUE(cube->InitTexture(2, 2, kTexFormatRGBA32, 0, 6));
    ASSERT_TRUE(Load(*cube, PatternPNG()));
    EXPECT_EQ(cube->GetTextureFormat(), kTexFormatRGB24);
    EXPECT_EQ(cube->GetDataWidth(), 8);
    EXPECT_EQ(cube->GetImageCount(), 6);
    EXPECT_EQ(DataPixel(*cube, 3, 0), (std::vector<int>{255, 0, 0}));
}

TEST_F(ImageFileLoadingTest, CompressedTexturesTakeTheImageAndCanDropTheirPixels) {
    Texture2D* texture = NewTexture();
    ASSERT_TRUE(texture->InitTexture(32, 32, kTexFormatDXT5, kTextureInitMipMap));
    // With the last argument true the pixels are released after the upload, so the colour can only
    // be checked through the texel. The mip map setting of the old DXT5 texture survives the
    // change to ARGB32.
    ASSERT_TRUE(Load(*texture, PatternPNG(), true));
    EXPECT_EQ(texture->GetTextureFormat(), kTexFormatARGB32);
    EXPECT_EQ(texture->GetDataWidth(), 8);
    EXPECT_TRUE(texture->HasMipMap());
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->IsDataDiscarded());
    EXPECT_FALSE(texture->HasImageData());
    ExpectTexel(*texture, 2, 3, {60, 0, 90, 253}, 2);
}

// A texture that dropped its pixels takes a second picture of its own size and format: the
// decode has nowhere to write until the texture is set up again.
TEST_F(ImageFileLoadingTest, ATextureWithoutPixelsTakesAPictureOfItsOwnSize) {
    auto greyJPEG = [](uint8_t value) {
        return OrvexTest::WriteJPEG(8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, value), 100);
    };
    // The two pictures of a pair differ only in colour, blue 90 against 200 or grey 40 against
    // 220. If the second load left the first upload in place, the texel check would fail.
    const struct { const char* name; std::vector<uint8_t> first, second; std::array<int, 4> texel; int tolerance; }
        files[] = {
            {"PNG", PatternPNG(), PatternPNG(200), {60, 0, 200, 253}, 2},
            {"JPEG", greyJPEG(40), greyJPEG(220), {220, 220, 220, 255}, 8},
        };
    for (const auto& file : files) {
        Texture2D* texture = NewTexture();
        ASSERT_TRUE(Load(*texture, file.first, true)) << file.name;
        // Without this the second load could write into pixels that were still there, and the case
        // would not be tested.
        ASSERT_FALSE(texture->HasImageData()) << file.name;
        ASSERT_TRUE(Load(*texture, file.second)) << file.name;
        EXPECT_EQ(texture->GetDataWidth(), 8) << file.name;
        ExpectTexel(*texture, 2, 3, file.texel, file.tolerance);
    }
}

}}  // namespace ::ORVEX_FILE_ID
