/*
 * Builds PNG and JPEG files in memory, decodes them into an Image through an ImageDecodeToImage
 * target and compares the pixels, and sends images through the PNG encoder and back. Files store
 * the top row first while a decoded image has it at the highest y, so expectations often flip y.
 * PNG files decode to ARGB32 and JPEG files to RGB24. JPEG results are compared within a tolerance
 * because the format is lossy. Failures come back as false, and the console or log captures hold
 * the messages that go with them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/JPEGDecoder.h"
#include "Runtime/Graphics/PNGDecoder.h"
#include "Runtime/Graphics/PNGEncoder.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/ImageFileFixtures.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PNGFixture;

// The fixed seed gives the same bytes on each call within a run, and noise makes swapped channels,
// pixels or rows show. It goes row by row through GetRowPtr, so padding between rows is left
// alone.
void FillPattern(const ImageReference& image, unsigned seed) {
    std::srand(seed);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int i = 0; i < image.GetWidth() * GetBytesPerPixel(image.GetFormat()); ++i)
            image.GetRowPtr(y)[i] = uint8_t(std::rand());
}

// The target refers to the caller's image and lasts only for this call. An empty vector reaches
// the decoder as size 0 with a pointer that may be null.
bool DecodePNGToImage(const std::vector<uint8_t>& bytes, Image& image) {
    ImageDecodeToImage target(image);
    return DecodePNG(bytes.data(), bytes.size(), target);
}

bool DecodeJPEGToImage(const std::vector<uint8_t>& bytes, Image& image) {
    ImageDecodeToImage target(image);
    return DecodeJPEG(bytes.data(), bytes.size(), target);
}

// Pixel (x, y) of an image as 4 bytes in the order the format stores them.
std::vector<int> PixelAt(const ImageReference& image, int x, int y) {
    // An ARGB32 pixel comes back as alpha, red, green, blue and an RGB24 pixel as three values, so
    // vectors from different formats need reordering before they are compared.
    const int bpp = GetBytesPerPixel(image.GetFormat());
    const uint8_t* p = image.GetRowPtr(y) + x * bpp;
    return std::vector<int>(p, p + bpp);
}

TEST(PNGCodec, EncodedImagesDecodeToTheSamePixels) {
    for (int format : {kTexFormatRGBA32, kTexFormatARGB32, kTexFormatRGB24}) {
        // An odd width and height with different values show a mix-up of the two sides or of row
        // lengths.
        Image source(7, 5, format);
        FillPattern(source, unsigned(format));
        dynamic_array<uint8_t> bytes;
        ASSERT_TRUE(EncodePNG(source, bytes)) << format;
        Image decoded;
        ASSERT_TRUE(DecodePNGToImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), decoded));
        ASSERT_EQ(decoded.GetFormat(), kTexFormatARGB32);
        ASSERT_EQ(decoded.GetWidth(), 7);
        ASSERT_EQ(decoded.GetHeight(), 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const std::vector<int> s = PixelAt(source, x, y);
                const std::vector<int> d = PixelAt(decoded, x, y);
                // The expected pixel is the source rearranged to alpha first. RGB24 has no alpha
                // of its own, so the decoder has to supply 255.
                std::vector<int> argb;
                if (format == kTexFormatRGBA32) argb = {s[3], s[0], s[1], s[2]};
                if (format == kTexFormatARGB32) argb = s;
                if (format == kTexFormatRGB24) argb = {255, s[0], s[1], s[2]};
                ASSERT_EQ(d, argb) << format << " at " << x << "," << y;
            }
        // Encoding the decoded image again gives the same file.
        dynamic_array<uint8_t> again;
        ASSERT_TRUE(EncodePNG(decoded, again));
        // RGB24 is left out because its decoded form has gained an alpha channel, so the second
        // file need not match the first. The four-iterator form of equal also compares the
        // lengths.
        if (format != kTexFormatRGB24) {
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin(), again.end()));
        }
    }
}

TEST(PNGCodec, FirstFileRowIsTheTopImageRow) {
    PNGFixture f;
    f.width = 1;
    f.height = 3;
    f.colorType = 0;
    // One grey sample per row, listed from the top of the file down: 10 has to appear at y = 2 and
    // 30 at y = 0.
    f.samples = {10, 20, 30};
    Image decoded;
    ASSERT_TRUE(DecodePNGToImage(OrvexTest::WritePNG(f), decoded));
    EXPECT_EQ(PixelAt(decoded, 0, 2), (std::vector<int>{255, 10, 10, 10}));
    EXPECT_EQ(PixelAt(decoded, 0, 0), (std::vector<int>{255, 30, 30, 30}));

    // The encoder writes the last image row first.
    dynamic_array<uint8_t> bytes;
    ASSERT_TRUE(EncodePNG(decoded, bytes));
    Image again;
    ASSERT_TRUE(DecodePNGToImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), again));
    // If the encoder started with image row 0, the picture would come back upside down and this
    // pixel would be 30.
    EXPECT_EQ(PixelAt(again, 0, 2), (std::vector<int>{255, 10, 10, 10}));
}

TEST(PNGCodec, EncodesRGB565AsRGB) {
    // One pixel with red at its maximum and one with green, at 2 bytes each, which makes the row
    // of 4 bytes passed below.
    uint16_t pixels[2] = {0xF800, 0x07E0};
    const ImageReference source(2, 1, 4, kTexFormatRGB565, pixels);
    dynamic_array<uint8_t> bytes;
    ASSERT_TRUE(EncodePNG(source, bytes));
    ASSERT_GT(bytes.size(), 26u);
    // The offset is 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4 each for width and
    // height, and 1 for bit depth, 25 in all. The size assertion above keeps this index in range.
    EXPECT_EQ(bytes[25], 2);  // IHDR colour type: RGB
    uint8_t rgb[6] = {};
    ImageReference expected(2, 1, 6, kTexFormatRGB24, rgb);
    // The expected RGB comes from the engine's own blit, so the encoder must widen 5 and 6 bit
    // channels the same way as BlitImage does.
    expected.BlitImage(source);
    Image decoded;
    ASSERT_TRUE(DecodePNGToImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), decoded));
    EXPECT_EQ(PixelAt(decoded, 0, 0), (std::vector<int>{255, rgb[0], rgb[1], rgb[2]}));
    EXPECT_EQ(PixelAt(decoded, 1, 0), (std::vector<int>{255, rgb[3], rgb[4], rgb[5]}));

    // A view without pixels (a compressed format) has nothing to encode.
    dynamic_array<uint8_t> none;
    EXPECT_FALSE(EncodePNG(ImageReference(4, 4, 0, kTexFormatDXT1, pixels), none));
    EXPECT_TRUE(none.empty());
}

TEST(PNGCodec, SavesFiles) {
    OrvexTest::TemporaryFolder folder;
    Image source(3, 2, kTexFormatRGB24);
    FillPattern(source, 5);
    ASSERT_TRUE(SaveImageAsPNGFile(source, folder.Join("shot.png")));
    std::ifstream in(folder.Join("shot.png"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image decoded;
    ASSERT_TRUE(DecodePNGToImage(bytes, decoded));
    // Red is at index 1 in the decoded ARGB32 pixel and at index 0 in the RGB24 source.
    EXPECT_EQ(PixelAt(decoded, 2, 1)[1], PixelAt(source, 2, 1)[0]);
    OrvexTest::LogCapture log;
    // The folder is never created, so the file cannot be opened and the save must report failure.
    EXPECT_FALSE(SaveImageAsPNGFile(source, folder.Join("missing/shot.png")));
    // A save that fails part way leaves the earlier shot under the name whole.
    if (access("/dev/full", W_OK) != 0) return;
    // The link sends writes to the temporary name onto the full device, so the file opens but
    // cannot be written. This relies on the save using the final name plus .tmp; with another
    // temporary name it would succeed and the check below would fail.
    ASSERT_EQ(symlink("/dev/full", folder.Join("shot.png.tmp").c_str()), 0);
    // A different size and seed make sure that a replaced file could not match the earlier bytes.
    Image other(5, 4, kTexFormatRGB24);
    FillPattern(other, 9);
    EXPECT_FALSE(SaveImageAsPNGFile(other, folder.Join("shot.png")));
    std::ifstream again(folder.Join("shot.png"), std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), bytes);
}

// The expected pixels run from the left of the top row as alpha, red, green, blue, and only as
// many as are listed get checked.
struct ColourTypeCase {
    const char* name;
    PNGFixture fixture;
    std::vector<std::vector<int>> argbTopRow;
};

// Samples are the packed bytes of the file, not one value per pixel: at 2 bits, four pixels share
// a byte. The colour types are PNG's own numbers: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6
// RGBA.
PNGFixture Fixture(int width, int height, int bitDepth, int colorType, std::vector<uint8_t> samples) {
    PNGFixture f;
    f.width = width;
    f.height = height;
    f.bitDepth = bitDepth;
    f.colorType = colorType;
    f.samples = std::move(samples);
    return f;
}

TEST(PNGCodec, DecodesEveryColourTypeToARGB32) {
    PNGFixture palette = Fixture(4, 1, 2, 3, {0x19});  // indices 0, 1, 2, 1
    palette.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    // There are two alpha values for three palette colours; PNG treats entries past the end of the
    // list as opaque, so index 2 gets 255.
    palette.transparency = {0, 128};
    PNGFixture colourKey = Fixture(2, 1, 8, 2, {0, 0, 0, 100, 150, 200});
    // For RGB the key is three 16-bit values, hence six bytes. All zero means black, so the first
    // pixel turns transparent and the second stays opaque.
    colourKey.transparency = {0, 0, 0, 0, 0, 0};
    PNGFixture gamma = Fixture(1, 1, 8, 0, {100});
    // The chunk stores gamma times 100000. Grey 100 then becomes 255 * (100 / 255) ^ (1 / 2),
    // about 159.7, which the last case expects as 160.
    gamma.gamma = 100000;  // file gamma 1.0 against screen gamma 2.0
    // 16-bit samples reduce to their high byte, so 0x1234 becomes 0x12. The 1-bit byte 0xA0 starts
    // with the bits 1, 0, 1, 0, giving white, black, white, black.
    const ColourTypeCase cases[] = {
        {"palette with tRNS", palette, {{0, 255, 0, 0}, {128, 0, 255, 0}, {255, 0, 0, 255}, {128, 0, 255, 0}}},
        {"16-bit grey", Fixture(2, 1, 16, 0, {0x12, 0x34, 0xAB, 0xCD}),
         {{255, 0x12, 0x12, 0x12}, {255, 0xAB, 0xAB, 0xAB}}},
        {"1-bit grey", Fixture(4, 1, 1, 0, {0xA0}),
         {{255, 255, 255, 255}, {255, 0, 0, 0}, {255, 255, 255, 255}, {255, 0, 0, 0}}},
        {"grey and alpha", Fixture(1, 1, 8, 4, {100, 50}), {{50, 100, 100, 100}}},
        {"RGB colour key", colourKey, {{0, 0, 0, 0}, {255, 100, 150, 200}}},
        {"16-bit RGBA", Fixture(1, 1, 16, 6, {1, 2, 3, 4, 5, 6, 7, 8}), {{7, 1, 3, 5}}},
        {"no gAMA, no correction", Fixture(1, 1, 8, 0, {100}), {{255, 100, 100, 100}}},
        {"gAMA corrected", gamma, {{255, 160, 160, 160}}},
    };
    for (const ColourTypeCase& c : cases) {
        Image decoded;
        ASSERT_TRUE(DecodePNGToImage(OrvexTest::WritePNG(c.fixture), decoded)) << c.name;
        ASSERT_EQ(decoded.GetFormat(), kTexFormatARGB32) << c.name;
        const int top = decoded.GetHeight() - 1;
        for (size_t x = 0; x < c.argbTopRow.size(); ++x) {
            const std::vector<int> actual = PixelAt(decoded, int(x), top);
            // A difference of 1 is allowed so that rounding in the gamma and 16-bit steps does not
            // matter.
            for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(actual[ch], c.argbTopRow[x][ch], 1) << c.name << " pixel " << x;
        }
    }
}

TEST(PNGCodec, InterlacedFilesDecodeLikePlainOnes) {
    // PNG interlacing works in 8 x 8 blocks, so 11 x 9 leaves partly filled blocks at the right
    // and bottom edges.
    std::vector<uint8_t> samples(size_t(11) * 9 * 3);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = uint8_t(i * 7);
    PNGFixture plain = Fixture(11, 9, 8, 2, samples);
    PNGFixture interlaced = plain;
    interlaced.interlaced = true;
    Image a, b;
    ASSERT_TRUE(DecodePNGToImage(OrvexTest::WritePNG(plain), a));
    ASSERT_TRUE(DecodePNGToImage(OrvexTest::WritePNG(interlaced), b));
    for (int y = 0; y < 9; ++y) EXPECT_EQ(std::memcmp(a.GetRowPtr(y), b.GetRowPtr(y), 11 * 4), 0) << y;
    // Comparing the two images alone would miss a mistake they share, so one pixel is checked
    // against its samples: the second pixel of the first file row uses samples 3, 4 and 5.
    EXPECT_EQ(PixelAt(a, 1, 8), (std::vector<int>{255, 3 * 7, 4 * 7, 5 * 7}));
}

TEST(PNGCodec, RefusesBrokenAndOversizedFiles) {
    const std::vector<uint8_t> good = OrvexTest::WritePNG(Fixture(4, 4, 8, 2, std::vector<uint8_t>(48, 77)));
    std::vector<uint8_t> badCrc = good;
    // The last 12 bytes are the IEND chunk and the 4 before them the checksum of IDAT, so this
    // flips a bit in the stored checksum and leaves the pixel data intact.
    badCrc[good.size() - 14] ^= 0x40;  // inside the IDAT chunk
    std::vector<uint8_t> badSignature = good;
    badSignature[1] = 'Q';
    PNGFixture zero = Fixture(0, 1, 8, 0, {});
    // The cut files end at different stages: before any byte, one byte short of the 8 byte
    // signature, halfway through, and just before the closing chunk.
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 7),
        std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)),
        std::vector<uint8_t>(good.begin(), good.end() - 12),  // no IEND
        badCrc,
        badSignature,
        OrvexTest::WritePNG(zero),
    };
    OrvexTest::ConsoleCapture console;
    for (size_t i = 0; i < broken.size(); ++i) {
        Image image;
        EXPECT_FALSE(DecodePNGToImage(broken[i], image)) << i;
    }
    Image unused;
    ImageDecodeToImage target(unused);
    EXPECT_FALSE(DecodePNG(nullptr, 100, target));

    // Sides past the limit are refused before any pixels are allocated, also when a one-row file
    // claims them.
    for (const auto& [width, height] : {std::pair{20000, 1}, std::pair{10001, 1}, std::pair{1, 10001}}) {
        // A new capture for each size means that the count of one below belongs to this file
        // alone. A side of 10001 must be refused in either direction.
        OrvexTest::LogCapture log;
        PNGFixture huge = Fixture(width, 1, 8, 0, std::vector<uint8_t>(size_t(width), 1));
        huge.height = height;
        Image image;
        EXPECT_FALSE(DecodePNGToImage(OrvexTest::WritePNG(huge), image)) << width << " x " << height;
        EXPECT_TRUE(image.IsEmpty());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("too large to load"), std::string::npos);
    }
}

// Rows are listed top first, as the file writers take them. Red and green step by 16 and wrap at
// 256, so a 32 pixel wide image repeats its red ramp from x = 16.
std::vector<uint8_t> Gradient(int width, int height) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgb.insert(rgb.end(), {uint8_t(x * 16), uint8_t(y * 16), uint8_t(128)});
    return rgb;
}

TEST(JPEGCodec, DecodesColourAndGreyWithinTolerance) {
    const std::vector<uint8_t> rgb = Gradient(16, 12);
    Image colour;
    ASSERT_TRUE(DecodeJPEGToImage(OrvexTest::WriteJPEG(16, 12, 3, rgb, 100), colour));
    ASSERT_EQ(colour.GetFormat(), kTexFormatRGB24);
    ASSERT_EQ(colour.GetWidth(), 16);
    ASSERT_EQ(colour.GetHeight(), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::vector<int> p = PixelAt(colour, x, 11 - y);  // first file row on top
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(p[ch], rgb[(y * 16 + x) * 3 + ch], 6) << x << "," << y;
        }

    std::vector<uint8_t> grey(8 * 8);
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = uint8_t(i * 4);
    Image decoded;
    ASSERT_TRUE(DecodeJPEGToImage(OrvexTest::WriteJPEG(8, 8, 1, grey, 100), decoded));
    // Image row 7 is the first file row, so x = 3 is sample 3 with the value 12. A grey file still
    // decodes to three channels, which must be equal.
    const std::vector<int> p = PixelAt(decoded, 3, 7);
    EXPECT_NEAR(p[0], 12, 4);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[0], p[2]);
}

TEST(JPEGCodec, DecodesProgressiveFilesAndSkipsMarkers) {
    OrvexTest::JPEGOptions options;
    options.progressive = true;
    options.applicationMarkerBytes = 3000;
    const std::vector<uint8_t> rgb = Gradient(16, 16);
    Image image;
    ASSERT_TRUE(DecodeJPEGToImage(OrvexTest::WriteJPEG(16, 16, 3, rgb, 100, options), image));
    // Row 15 is the first file row, where pixel 5 was written as red 80, green 0 and blue 128.
    const std::vector<int> p = PixelAt(image, 5, 15);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(p[ch], rgb[5 * 3 + ch], 6);
}

TEST(JPEGCodec, TruncatedFilesEndAtAFakeMarker) {
    const std::vector<uint8_t> full = OrvexTest::WriteJPEG(32, 32, 3, Gradient(32, 32), 90);
    // Three quarters of the file keeps the header and part of the pixel data. The decoder then
    // reports success with a warning, and the test asks only for the full width, not for
    // particular pixels.
    const std::vector<uint8_t> cut(full.begin(), full.begin() + long(full.size() * 3 / 4));
    OrvexTest::ConsoleCapture console;
    Image image;
    EXPECT_TRUE(DecodeJPEGToImage(cut, image));
    EXPECT_EQ(image.GetWidth(), 32);
    EXPECT_NE(console.Text().find("Premature end of JPEG file"), std::string::npos) << console.Text();

    // Cut inside a long marker: skipping it runs into the end, which ends the stream cleanly.
    OrvexTest::JPEGOptions options;
    options.applicationMarkerBytes = 3000;
    const std::vector<uint8_t> marked = OrvexTest::WriteJPEG(8, 8, 3, Gradient(8, 8), 90, options);
    // The cut comes before the image header has been read, so unlike the case above there is no
    // picture to return and the result is false.
    EXPECT_FALSE(DecodeJPEGToImage(std::vector<uint8_t>(marked.begin(), marked.begin() + 1000), image));
}

TEST(JPEGCodec, LibraryErrorsReturnToTheCaller) {
    OrvexTest::ConsoleCapture console;
    Image image;
    // Not a JPEG: the library's fatal error comes back as false, with its message on the console.
    EXPECT_FALSE(DecodeJPEGToImage(OrvexTest::WritePNG(Fixture(1, 1, 8, 0, {1})), image));
    EXPECT_NE(console.Text().find("Not a JPEG file"), std::string::npos) << console.Text();
    EXPECT_FALSE(DecodeJPEGToImage({}, image));
    ImageDecodeToImage target(image);
    EXPECT_FALSE(DecodeJPEG(nullptr, 0, target));
    // Four components (CMYK) are refused.
    EXPECT_FALSE(DecodeJPEGToImage(OrvexTest::WriteJPEG(8, 8, 4, std::vector<uint8_t>(256, 9), 90), image));
    EXPECT_TRUE(image.IsEmpty());

    // A header claiming 10,001 x 10,001 pixels is refused before any pixels are allocated.
    std::vector<uint8_t> huge = OrvexTest::WriteJPEG(8, 8, 3, Gradient(8, 8), 90);
    // Looks for the baseline frame header, marker FF C0. After it come 2 length bytes and 1
    // precision byte, then the height at offsets 5 and 6 and the width at 7 and 8, high byte
    // first, so 10001 is stored as 0x27, 0x11. The loop bound keeps offset 8 inside the file.
    for (size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 10001 >> 8;
            huge[i + 6] = 10001 & 255;
            huge[i + 7] = 10001 >> 8;
            huge[i + 8] = 10001 & 255;
            break;
        }
    // Created after the earlier failures, so the single message counted below comes from the
    // oversized header.
    OrvexTest::LogCapture log;
    EXPECT_FALSE(DecodeJPEGToImage(huge, image));
    EXPECT_TRUE(image.IsEmpty());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("too large to load"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
