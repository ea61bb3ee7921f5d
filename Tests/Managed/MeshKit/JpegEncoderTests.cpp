/*
 * The JPEG encoder is tested from its tables up to whole files. TablesAt prepares an encoder whose
 * tables and bit writer can be used without a full encode, and Written reads back the bytes it has
 * put out. Whole images go through MakeImage, Encode and Decode, where libjpeg acts as an
 * independent reader, and the decoded samples are compared with the source colours. Exact bit
 * sequences are checked separately, by comparing what ProcessBlock writes with a sequence
 * assembled by hand.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Managed/MeshKit/JpegByteBuffer.h"
#include "Managed/MeshKit/JpegEncoder.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::JpegBitCode;
using MeshKit::JpegByteBuffer;
using MeshKit::JpegEncoder;
using OrvexEngine::Color;
using Pixels = ScriptRef<ScriptArrayOf<Color>>;

// Bytes ahead of the coded image data: the two-byte start marker and five segments with their
// markers, 2 + 18 + 134 + 19 + 420 + 14 = 607.
constexpr size_t kHeaderSize = 607;

// Three bytes per pixel with no row padding, so pixel (x, y) starts at (y * width + x) * 3.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;   // rows from the top
};

// The manager has to stay the first member: libjpeg only holds a pointer to it, and OnDecodeError
// casts that pointer back to the whole struct to reach the jump buffer.
struct DecodeError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires its error_exit handler not to return, and its default one ends the process.
// Jumping back turns a bad file into a false result, so one failed decode does not stop the test
// run.
[[noreturn]] void OnDecodeError(j_common_ptr info) { std::longjmp(reinterpret_cast<DecodeError*>(info->err)->jump, 1); }

// No C++ object lives between the jump point and the library's calls.
bool DecodeInto(const uint8_t* data, unsigned long size, jpeg_decompress_struct& info, DecodeError& error, Decoded& out) {
    // The error manager must be in place before jpeg_create_decompress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnDecodeError;
    // setjmp returns 0 when first called and 1 when OnDecodeError jumps here. The decoder's memory
    // is then released, but out may already hold a size and some rows, so its content counts only
    // when the result is true.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // The output format has to be chosen between reading the header, which sets a default, and
    // starting the decompression, which acts on it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is settled by jpeg_start_decompress, so it is read only after that call.
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    // jpeg_read_scanlines advances output_scanline itself, which moves the row pointer and ends
    // the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool Decode(const std::vector<uint8_t>& file, Decoded& out) {
    // Both structs live in this frame, outside the function that calls setjmp, so their contents
    // are still defined after a longjmp into it.
    jpeg_decompress_struct info;
    DecodeError error;
    return DecodeInto(file.data(), static_cast<unsigned long>(file.size()), info, error, out);
}

// Pixels in texture order (bottom row first) from a colour of (x, row from the top).
Pixels MakeImage(int32_t width, int32_t height, const std::function<Color(int32_t, int32_t)>& colourAt) {
    // In an image 2 wide and 3 high, pixel (1, 0) of the top row goes to index 1 + 2 * 2 = 5, the
    // last element.
    Pixels pixels = ScriptArrayOf<Color>::Create(width * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) (*pixels)[x + (height - 1 - y) * width] = colourAt(x, y);
    return pixels;
}

std::vector<uint8_t> Encode(const Pixels& pixels, int32_t width, int32_t height, float quality) {
    ScriptRef<JpegEncoder> encoder = New<JpegEncoder>(pixels, width, height, quality);
    // Encode has to come before GetBytes, which otherwise gives a single zero byte and logs an
    // error.
    encoder->Encode();
    ScriptRef<ScriptArrayOf<uint8_t>> bytes = encoder->GetBytes();
    return std::vector<uint8_t>(&(*bytes)[0], &(*bytes)[0] + bytes->GetLength());
}

// The 1x1 image only satisfies the constructor. The quantisation tables come from the scale factor
// that the constructor derived from quality.
ScriptRef<JpegEncoder> TablesAt(float quality) {
    ScriptRef<JpegEncoder> encoder = New<JpegEncoder>(ScriptArrayOf<Color>::Create(1), 1, 1, quality);
    encoder->InitHuffmanTables();
    encoder->InitCategoryNumbers();
    encoder->InitQuantTables(encoder->scaleFactor);
    return encoder;
}

// Only completed bytes appear here; bits still waiting in bitBuffer do not. At least one byte must
// have been written, because element 0 is addressed.
std::vector<uint8_t> Written(const ScriptRef<JpegEncoder>& encoder) {
    ScriptRef<ScriptArrayOf<uint8_t>> bytes = encoder->output->GetAllBytes();
    return std::vector<uint8_t>(&(*bytes)[0], &(*bytes)[0] + bytes->GetLength());
}

TEST(JpegEncoderTest, QualityScalesTheQuantisationTables) {
    // Quality is held to 1..100, then below 50 the scale is 5000 / quality and from there on 200 -
    // 2 * quality: 10 gives 500, 75 gives 50, and 0.5 counts as 1 and gives 5000.
    const struct { float quality; int32_t scale; } cases[] = {{50, 100}, {100, 0}, {75, 50}, {0, 5000}, {-3, 5000}, {0.5f, 5000}, {250, 0}, {10, 500}};
    for (const auto& c : cases) EXPECT_EQ(New<JpegEncoder>(ScriptArrayOf<Color>::Create(1), 1, 1, c.quality)->scaleFactor, c.scale) << c.quality;

    // Quality 50 is scale 100 percent, so the base tables come through unchanged.
    ScriptRef<JpegEncoder> base = TablesAt(50);
    // Natural index 8 (row 1, column 0) sits at zigzag place 2.
    EXPECT_EQ((*base->lumQuant)[0], 16);
    EXPECT_EQ((*base->lumQuant)[1], 11);
    EXPECT_EQ((*base->lumQuant)[2], 12);
    EXPECT_EQ((*base->chromQuant)[63], 99);
    // Divisors are stored as reciprocals, so quantising multiplies; the entry 16 appears with a
    // further factor of 8.
    EXPECT_FLOAT_EQ((*base->lumDivisors)[0], 1.0f / (16 * 8));
    ScriptRef<JpegEncoder> finest = TablesAt(100);
    ScriptRef<JpegEncoder> coarsest = TablesAt(0);
    // Entries are clamped to 1..255. Scale 0 would turn them all into 0, and scale 5000 turns 16
    // into 800.
    for (int32_t i = 0; i < 64; ++i) {
        EXPECT_EQ((*finest->lumQuant)[i], 1);
        EXPECT_EQ((*finest->chromQuant)[i], 1);
        EXPECT_EQ((*coarsest->lumQuant)[i], 255);
    }
}

TEST(JpegEncoderTest, ValuesCodeTheirCategoryAndOnesComplementBits) {
    ScriptRef<JpegEncoder> e = TablesAt(50);
    const struct { int32_t value, category, code; } cases[] = {{3, 2, 3}, {-3, 2, 0}, {-1, 1, 0}, {1, 1, 1}, {-32767, 15, 0}, {32767, 15, 32767}, {0, 0, 0}};
    for (const auto& c : cases) {
        // Both tables are indexed by value + 32767, so -32767 is at index 0. A negative value is
        // coded as value + 2^category - 1: -3 in category 2 gives -3 + 3 = 0.
        EXPECT_EQ((*e->categories)[32767 + c.value], c.category) << c.value;
        EXPECT_EQ((*e->bitCodes)[32767 + c.value].length, c.category) << c.value;
        EXPECT_EQ((*e->bitCodes)[32767 + c.value].code, c.code) << c.value;
    }
}

TEST(JpegEncoderTest, HuffmanCodesAreCanonicalAndComplete) {
    ScriptRef<JpegEncoder> e = TablesAt(50);
    // An AC symbol holds the run of zeros in its high four bits and the size of the value in its
    // low four. 0x00 ends the block and 0xF0 stands for sixteen zeros.
    const struct { ScriptRef<ScriptArrayOf<JpegBitCode>> table; int32_t symbol, length, code; } cases[] = {
        {e->lumDcTable, 0, 2, 0b00},   {e->lumDcTable, 1, 3, 0b010},  {e->lumDcTable, 6, 4, 0b1110},
        {e->lumDcTable, 11, 9, 0x1FE}, {e->chromDcTable, 0, 2, 0b00}, {e->chromDcTable, 3, 3, 0b110},
        {e->lumAcTable, 0x00, 4, 0b1010}, {e->lumAcTable, 0x01, 2, 0b00}, {e->lumAcTable, 0xF0, 11, 0x7F9},
        {e->chromAcTable, 0x00, 2, 0b00}, {e->chromAcTable, 0xF0, 10, 0x3FA}};
    for (const auto& c : cases) {
        EXPECT_EQ((*c.table)[c.symbol].length, c.length) << c.symbol;
        EXPECT_EQ((*c.table)[c.symbol].code, c.code) << c.symbol;
    }
    // Every run/size symbol an AC coefficient can need has a code.
    for (const auto& table : {e->lumAcTable, e->chromAcTable})
        for (int32_t run = 0; run < 16; ++run)
            for (int32_t size = 1; size <= 10; ++size) EXPECT_GT((*table)[run * 16 + size].length, 0) << run << "/" << size;
}

TEST(JpegEncoderTest, BitsFillBytesFromTheTopAndStuffAByteOfOnes) {
    ScriptRef<JpegEncoder> e = TablesAt(50);
    // 101 and 11001 join to 10111001, which is 0xB9. The next two codes make 0xFF, which must be
    // followed by a zero byte so that a decoder does not take it for a marker.
    e->WriteBits(JpegBitCode{3, 0b101});
    e->WriteBits(JpegBitCode{5, 0b11001});
    e->WriteBits(JpegBitCode{4, 0b1111});
    e->WriteBits(JpegBitCode{4, 0b1111});
    e->WriteBits(JpegBitCode{2, 0b01});
    EXPECT_EQ(Written(e), (std::vector<uint8_t>{0xB9, 0xFF, 0x00}));
    // bitPosition counts down from 7, the top bit. The two bits 01 leave it at 5, with 01000000 =
    // 0x40 waiting in the buffer.
    EXPECT_EQ(e->bitPosition, 5);
    EXPECT_EQ(e->bitBuffer, 0x40);
}

TEST(JpegEncoderTest, TheFileHasItsMarkerSegmentsInOrder) {
    const std::vector<uint8_t> file = Encode(MakeImage(1, 1, [](int32_t, int32_t) { return Color(0.2f, 0.6f, 0.4f, 1); }), 1, 1, 80);
    ASSERT_GT(file.size(), kHeaderSize + 2);
    // Each length counts its own two bytes but not the marker's: the segment at 20 ends at 20 + 2
    // + 132 = 154, where the next one starts.
    const struct { size_t at; uint8_t marker; int32_t length; } segments[] = {
        {2, 0xE0, 16}, {20, 0xDB, 132}, {154, 0xC0, 17}, {173, 0xC4, 418}, {593, 0xDA, 12}};
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    for (const auto& s : segments) {
        EXPECT_EQ(file[s.at], 0xFF) << s.at;
        EXPECT_EQ(file[s.at + 1], s.marker) << s.at;
        EXPECT_EQ(file[s.at + 2] * 256 + file[s.at + 3], s.length) << s.at;
    }
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 6, file.begin() + 11), (std::vector<uint8_t>{'J', 'F', 'I', 'F', 0}));
    EXPECT_EQ(file[11], 1);
    EXPECT_EQ(file[12], 1);
    EXPECT_EQ(file[24], 0x00);   // DQT: table 0, then table 1 after its 64 entries
    EXPECT_EQ(file[89], 0x01);
    EXPECT_EQ(file[159] * 256 + file[160], 1);   // height, then width
    EXPECT_EQ(file[161] * 256 + file[162], 1);
    EXPECT_EQ(file[file.size() - 2], 0xFF);
    EXPECT_EQ(file[file.size() - 1], 0xD9);
    // One flat block per component: a DC code and its bits, then end-of-block, in a few bytes.
    EXPECT_LE(file.size() - kHeaderSize - 2, 6u);
}

TEST(JpegEncoderTest, AFlatImageDecodesToItsColour) {
    const Color colour(0.8f, 0.3f, 0.1f, 1);
    // Neither size is a multiple of the 8-pixel block, so blocks reach past the image; filling
    // them with another colour could show in the visible pixels.
    for (const int32_t size : {1, 10}) {
        Decoded decoded;
        ASSERT_TRUE(Decode(Encode(MakeImage(size, size, [&](int32_t, int32_t) { return colour; }), size, size, 100), decoded));
        ASSERT_EQ(decoded.width, size);
        ASSERT_EQ(decoded.height, size);
        for (size_t i = 0; i < decoded.rgb.size(); i += 3) {
            EXPECT_NEAR(decoded.rgb[i], 204, 2) << i;
            EXPECT_NEAR(decoded.rgb[i + 1], 76.5, 2) << i;
            EXPECT_NEAR(decoded.rgb[i + 2], 25.5, 2) << i;
        }
    }
}

// A picture's samples are 8 bits: channels beyond 0..1 (a bright colour, an infinity) or no
// number at all encode as their nearest end, rather than raising or coding categories the
// baseline tables do not hold.
TEST(JpegEncoderTest, ChannelsOutsideTheUnitRangeEncodeAsTheirNearestEnd) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct { Color colour; uint8_t r, g, b; } cases[] = {
        {Color(3, -2, 0.5f, 1), 255, 0, 128}, {Color(60, 60, 60, 1), 255, 255, 255}, {Color(inf, -inf, nan, 1), 255, 0, 0},
    };
    for (const auto& c : cases) {
        // A bright block beside a dark one: the step between their DC terms is the largest there is.
        const Pixels pixels = MakeImage(16, 8, [&](int32_t x, int32_t) { return x < 8 ? Color(0, 0, 0, 1) : c.colour; });
        Decoded decoded;
        ASSERT_TRUE(Decode(Encode(pixels, 16, 8, 100), decoded)) << c.colour.r;
        // Pixel 12 of the top row lies inside the second block, away from the edge shared with the
        // dark one.
        const size_t bright = 3 * 12;
        EXPECT_NEAR(decoded.rgb[bright], c.r, 3) << c.colour.r;
        EXPECT_NEAR(decoded.rgb[bright + 1], c.g, 3) << c.colour.r;
        EXPECT_NEAR(decoded.rgb[bright + 2], c.b, 3) << c.colour.r;
        EXPECT_NEAR(decoded.rgb[0], 0, 3) << c.colour.r;
    }
}

TEST(JpegEncoderTest, ATestImageDecodesCloseToItsSource) {
    // 37 = 4 * 8 + 5 and 23 = 2 * 8 + 7, so the last column and the last row of blocks are only
    // partly covered by the image.
    constexpr int32_t w = 37, h = 23;
    // Gradients with a bright square near the top left, so flipped rows or columns would show.
    auto colourAt = [](int32_t x, int32_t y) {
        const bool square = x >= 2 && x < 12 && y >= 2 && y < 9;
        return square ? Color(1, 1, 1, 1) : Color(x / float(w), y / float(h), 0.5f + 0.4f * std::sin(x * 0.3f + y * 0.2f), 1);
    };
    const struct { float quality; double minPsnr; } cases[] = {{100.0f, 40.0}, {75.0f, 28.0}};
    for (const auto& c : cases) {
        Decoded decoded;
        ASSERT_TRUE(Decode(Encode(MakeImage(w, h, colourAt), w, h, c.quality), decoded));
        ASSERT_EQ(decoded.width, w);
        ASSERT_EQ(decoded.height, h);
        double squared = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const Color s = colourAt(x, y);
                const float source[3] = {s.r, s.g, s.b};
                for (int32_t k = 0; k < 3; ++k) {
                    const double d = decoded.rgb[(y * w + x) * 3 + k] - source[k] * 255.0;
                    squared += d * d;
                }
            }
        // The squared error is averaged over every channel sample. 40 dB allows a mean of about
        // 6.5, 28 dB about 103.
        const double psnr = 10 * std::log10(255.0 * 255.0 / (squared / (w * h * 3)));
        EXPECT_GT(psnr, c.minPsnr) << c.quality;
    }
}

// The bits ProcessBlock writes for a block whose only non-zero coefficient is 1 at one zigzag
// place: divisors of 0 silence every other coefficient of an uneven block.
std::pair<std::vector<uint8_t>, int32_t> CodedSingleCoefficient(int32_t zigzagPlace) {
    ScriptRef<JpegEncoder> e = TablesAt(100);
    auto uneven = [] {
        ScriptRef<ScriptArrayOf<float>> samples = ScriptArrayOf<float>::Create(64);
        // A fixed formula gives the same block on every call, with values from -100 to 99, so the
        // coefficients measured in one block hold for the next.
        for (int32_t i = 0; i < 64; ++i) (*samples)[i] = float(((uint32_t(i) * 1103515245u + 12345u) >> 16) % 200) - 100;
        return samples;
    };
    ScriptRef<ScriptArrayOf<float>> ones = ScriptArrayOf<float>::Create(64);
    for (int32_t i = 0; i < 64; ++i) (*ones)[i] = 1;
    // Divisors of 1 leave the coefficients unscaled. Their reciprocals can then serve as divisors
    // that bring a chosen coefficient to 1.
    ScriptRef<ScriptArrayOf<float>> raw = e->ForwardDctQuantize(uneven(), ones);
    ScriptRef<ScriptArrayOf<float>> divisors = ScriptArrayOf<float>::Create(64);
    for (int32_t i = 0; i < 64; ++i)
        if ((*e->zigzag)[i] == zigzagPlace) {
            // A zero coefficient could not be scaled to 1, and its reciprocal would be infinite.
            EXPECT_NE((*raw)[i], 0);
            (*divisors)[i] = 1 / (*raw)[i];
        }
    e->output = New<JpegByteBuffer>();
    // A fresh block is passed, so nothing the first transform did to its input matters. With a
    // previous DC of 0 and a DC divisor of 0, the DC difference is 0 too.
    e->ProcessBlock(uneven(), divisors, 0, e->lumDcTable, e->lumAcTable);
    // The bit position is returned with the bytes so that codings whose unfinished last byte
    // differs in length do not compare equal.
    return {Written(e), e->bitPosition};
}

std::pair<std::vector<uint8_t>, int32_t> CodedSequence(std::initializer_list<int32_t> acSymbols, bool endOfBlock) {
    ScriptRef<JpegEncoder> e = TablesAt(100);
    e->output = New<JpegByteBuffer>();
    // DC category 0 has no value bits, so the AC codes follow at once.
    e->WriteBits((*e->lumDcTable)[0]);
    for (const int32_t symbol : acSymbols) e->WriteBits((*e->lumAcTable)[symbol]);
    // The value 1 is a single bit, written after the last symbol because that is the only one with
    // a size other than 0.
    e->WriteBits((*e->bitCodes)[32767 + 1]);
    if (endOfBlock) e->WriteBits((*e->lumAcTable)[0x00]);
    return {Written(e), e->bitPosition};
}

TEST(JpegEncoderTest, LongZeroRunsUseTheSixteenZeroCodeAndAFullBlockHasNoEndCode) {
    // Twenty zeros: one sixteen-zeros code, then run 4 of size 1, then end-of-block.
    EXPECT_EQ(CodedSingleCoefficient(21), CodedSequence({0xF0, 0x41}, true));
    // Sixty-two zeros before the last place: three sixteen-zeros codes, run 14, no end code.
    EXPECT_EQ(CodedSingleCoefficient(63), CodedSequence({0xF0, 0xF0, 0xF0, 0xE1}, false));
}

TEST(JpegEncoderTest, BytesBeforeEncodingAreOneZeroAndAnError) {
    ScriptRef<JpegEncoder> encoder = New<JpegEncoder>(ScriptArrayOf<Color>::Create(4), 2, 2, 50);
    // The capture has to exist before GetBytes is called, or the error would go unrecorded.
    OrvexTest::LogCapture log;
    ScriptRef<ScriptArrayOf<uint8_t>> bytes = encoder->GetBytes();
    ASSERT_EQ(bytes->GetLength(), 1);
    EXPECT_EQ((*bytes)[0], 0);
    EXPECT_TRUE(MeshKitTests::Logged(log, "GetBytes"));
    encoder->Encode();
    // The header alone is 607 bytes, so passing 600 shows that a real file has replaced the
    // placeholder.
    EXPECT_GT(encoder->GetBytes()->GetLength(), 600);
}

// A frame of no rows or columns, or more than its 16-bit header holds, is no file a decoder opens.
TEST(JpegEncoderTest, ASizeOutsideOneTo65535IsRefusedAsAnArgumentError) {
    // Width is checked before height, so a size with both out of range names width.
    const struct { int32_t width, height; const char* parameter; } cases[] = {
        {0, 0, "width"}, {128, 0, "height"}, {0, 128, "width"}, {-8, -8, "width"}, {8, -1, "height"}, {65536, 1, "width"},
    };
    for (const auto& c : cases) {
        std::string raised;
        try {
            New<JpegEncoder>(ScriptArrayOf<Color>::Create(1), c.width, c.height, 50);
        } catch (const ScriptException& e) {
            // If nothing is raised the string stays empty and the comparison below fails, so no
            // separate check is needed.
            raised = std::string(e.GetException()->GetClass()->name) + ": " + ToUtf8(e.GetException()->get_Message());
        }
        EXPECT_EQ(raised, std::string("ArgumentOutOfRangeException: Argument is out of range.\nParameter name: ") + c.parameter)
            << c.width << "x" << c.height;
    }
    // The largest size a frame header holds is taken.
    EXPECT_NO_THROW(New<JpegEncoder>(ScriptArrayOf<Color>::Create(1), 65535, 65535, 50));
}

}}  // namespace ::ORVEX_FILE_ID
