/*
 * Prepares everything a JPEG needs besides its pixel blocks: quantisation and Huffman tables, the
 * lookup of coefficient bits, the bit writer and the header segments. The constructor only checks
 * arguments, allocates and derives the scale. Encode, in JpegEncoderBlocks.cpp, then fills the
 * tables and calls the segment writers in file order before coding the blocks. Header bytes and
 * scan bits go to the same output, and the partly filled byte lives in bitBuffer and bitPosition
 * between calls. The tables written to the header are the ones used for coding, so a decoder can
 * undo each step.
 */
#include "Managed/MeshKit/JpegEncoder.h"

#include "Managed/MeshKit/JpegByteBuffer.h"
#include "Managed/MeshKit/JpegPixelSource.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <initializer_list>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// The zigzag position of each natural index (row * 8 + column).
constexpr int32_t kZigzag[64] = {
    0,  1,  5,  6,  14, 15, 27, 28, 2,  4,  7,  13, 16, 26, 29, 42, 3,  8,  12, 17, 25, 30,
    41, 43, 9,  11, 18, 24, 31, 40, 44, 53, 10, 19, 23, 32, 39, 45, 52, 54, 20, 22, 33, 38,
    46, 51, 55, 60, 21, 34, 37, 47, 50, 56, 59, 61, 35, 36, 48, 49, 57, 58, 62, 63};

// The example quantisation tables of the standard, natural order.
constexpr int32_t kBaseLumQuant[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24,  40,  57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35,  55,  64,
    81, 104, 113, 92, 49, 64, 78,  87,  103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int32_t kBaseChromQuant[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The example Huffman tables of the standard: code counts by length (entry 0 unused), then the
// symbols in code order.
constexpr std::initializer_list<int32_t> kLumDcBits = {0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::initializer_list<int32_t> kChromDcBits = {0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
// Both DC tables share these twelve symbols, the bit counts a DC difference may need.
constexpr std::initializer_list<int32_t> kDcValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The counts add up to 162, the number of symbols below. In a symbol the high four bits are the
// run of zeros before a coefficient and the low four its bit count.
constexpr std::initializer_list<int32_t> kLumAcBits = {0, 0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::initializer_list<int32_t> kLumAcValues = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr std::initializer_list<int32_t> kChromAcBits = {0, 0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr std::initializer_list<int32_t> kChromAcValues = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

// The scale factors of the forward DCT, a[0] = 1 and a[k] = sqrt(2) cos(k pi / 16).
constexpr float kDctScale[8] = {1.0f, 1.387039845f, 1.306562965f, 1.175875602f, 1.0f, 0.785694958f, 0.541196100f, 0.275899379f};

// Added to a signed value to index the lookup arrays: -32767 lands on 0 and 32767 on 65534, which
// is why they have 65535 entries.
constexpr int32_t kValueOffset = 32767;

// The frame header holds each dimension in 16 bits, and a frame of no rows or columns opens in no
// decoder.
constexpr int32_t kMaxDimension = 65535;

// Raises a script exception naming the argument, so a bad size stops the constructor before it
// allocates anything.
void CheckDimension(int32_t value, const char* name) {
    if (value < 1 || value > kMaxDimension)
        RaiseSystemException("ArgumentOutOfRangeException", std::string("Argument is out of range.\nParameter name: ") + name);
}

ScriptRef<ScriptArrayOf<int32_t>> IntArray(std::initializer_list<int32_t> values) {
    ScriptRef<ScriptArrayOf<int32_t>> array = ScriptArrayOf<int32_t>::Create(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (const int32_t v : values) (*array)[i++] = v;
    return array;
}

// Entries of the base table i scaled by s, limited to [1, 255], at their zigzag positions.
void ScaleQuantTable(const int32_t (&base)[64], int32_t s, ScriptArrayOf<int32_t>& out) {
    for (int32_t i = 0; i < 64; ++i) {
        // Adding 50 before dividing by 100 rounds to nearest. A base of 16 at scale 50 gives 850 /
        // 100, floored to 8; at scale 0 it gives 0, which the lower limit lifts to 1 so that no
        // divisor is zero.
        int32_t t = static_cast<int32_t>(OrvexEngine::Mathf::Floor((static_cast<float>(base[i] * s) + 50) / 100));
        if (t < 1) t = 1;
        if (t > 255) t = 255;
        // Stored in zigzag order because WriteDqt sends the array as it stands.
        out[kZigzag[i]] = t;
    }
}

// Folds the quantiser and the scaling left over by the fast DCT into one factor per coefficient,
// so quantising takes a single multiplication. The result is in natural order while quant is in
// zigzag order, hence the lookup. With a quantiser of 16 the DC factor is 1 / 128: a flat block of
// 64s sums to 4096 and becomes 32.
void FillDivisors(ScriptArrayOf<int32_t>& quant, ScriptArrayOf<float>& divisors) {
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t c = 0; c < 8; ++c) {
            const int32_t k = r * 8 + c;
            divisors[k] = 1.0f / (static_cast<float>(quant[kZigzag[k]]) * kDctScale[r] * kDctScale[c] * 8.0f);
        }
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {


// Leaves the encoder ready for Encode but writes no output. The code tables made here are only
// placeholders, since InitHuffmanTables replaces them.
void JpegEncoder::ctor(const ScriptRef<ScriptArrayOf<Color>>& pixels, int32_t width, int32_t height, float quality) {
    ORVEX_FILE_ID::CheckDimension(width, "width");
    ORVEX_FILE_ID::CheckDimension(height, "height");
    zigzag = ScriptArrayOf<int32_t>::Create(64);
    for (int32_t i = 0; i < 64; ++i) (*zigzag)[i] = ORVEX_FILE_ID::kZigzag[i];
    lumQuant = ScriptArrayOf<int32_t>::Create(64);
    chromQuant = ScriptArrayOf<int32_t>::Create(64);
    lumDivisors = ScriptArrayOf<float>::Create(64);
    chromDivisors = ScriptArrayOf<float>::Create(64);
    lumDcTable = ScriptArrayOf<JpegBitCode>::Create(256);
    chromDcTable = ScriptArrayOf<JpegBitCode>::Create(256);
    lumAcTable = ScriptArrayOf<JpegBitCode>::Create(256);
    chromAcTable = ScriptArrayOf<JpegBitCode>::Create(256);
    lumDcBits = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kLumDcBits);
    lumDcValues = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kDcValues);
    lumAcBits = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kLumAcBits);
    lumAcValues = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kLumAcValues);
    chromDcBits = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kChromDcBits);
    chromDcValues = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kDcValues);
    chromAcBits = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kChromAcBits);
    chromAcValues = ORVEX_FILE_ID::IntArray(ORVEX_FILE_ID::kChromAcValues);
    bitCodes = ScriptArrayOf<JpegBitCode>::Create(65535);
    categories = ScriptArrayOf<int32_t>::Create(65535);
    output = New<JpegByteBuffer>();
    block = ScriptArrayOf<int32_t>::Create(64);
    yBlock = ScriptArrayOf<float>::Create(64);
    cbBlock = ScriptArrayOf<float>::Create(64);
    crBlock = ScriptArrayOf<float>::Create(64);
    image = New<JpegPixelSource>(pixels, width, height);
    // Bit 7 is the next to be filled, which means the current byte is empty.
    bitPosition = 7;
    // Qualities below 1 (a fraction, zero, a negative value or NaN) act as 1.
    if (!(quality >= 1)) quality = 1;
    if (quality > 100) quality = 100;
    // Gives a percentage for the base tables: quality 1 gives 5000, 25 gives 200, 50 gives 100, 75
    // gives 50 and 100 gives 0. The limits above keep the division away from zero and the result
    // from going negative.
    scaleFactor = quality < 50 ? static_cast<int32_t>(5000 / quality) : static_cast<int32_t>(200 - quality * 2);
}

// Builds canonical codes indexed by symbol: codes of one length are consecutive, and moving to the
// next length appends a zero bit. For the luminance DC table, symbol 0 gets 00; the counter goes
// to 1 and doubles to 2, so symbols 1 to 5 get 010 to 110 and symbol 6 gets 1110. The decoder
// rebuilds the same codes from the counts and symbols in the header, so this numbering can't be
// changed alone.
ScriptRef<ScriptArrayOf<JpegBitCode>> JpegEncoder::ComputeHuffmanTable(const Ints& bits, const Ints& values) {
    Codes table = ScriptArrayOf<JpegBitCode>::Create(256);
    int32_t code = 0;
    int32_t p = 0;
    for (int32_t k = 1; k <= 16; ++k) {
        for (int32_t n = 0; n < (*bits)[k]; ++n) (*table)[(*values)[p++] & 0xFF] = JpegBitCode{k, code++};
        code *= 2;
    }
    return table;
}

void JpegEncoder::InitHuffmanTables() {
    lumDcTable = ComputeHuffmanTable(lumDcBits, lumDcValues);
    chromDcTable = ComputeHuffmanTable(chromDcBits, chromDcValues);
    lumAcTable = ComputeHuffmanTable(lumAcBits, lumAcValues);
    chromAcTable = ComputeHuffmanTable(chromAcBits, chromAcValues);
}

// Fills, for each nonzero value, the number of bits its magnitude needs and the bits to send. In
// category 3, the values 4 to 7 are sent as they are, and -7 to -4 as 0 to 3, so a leading zero
// bit marks a negative number. Zero gets no entry here: ProcessBlock codes it as an equal DC or as
// part of a run.
void JpegEncoder::InitCategoryNumbers() {
    for (int32_t n = 1; n <= 15; ++n) {
        const int32_t low = 1 << (n - 1);
        const int32_t high = 1 << n;
        for (int32_t v = low; v < high; ++v) {
            (*categories)[ORVEX_FILE_ID::kValueOffset + v] = n;
            (*bitCodes)[ORVEX_FILE_ID::kValueOffset + v] = JpegBitCode{n, v};
        }
        for (int32_t v = -(high - 1); v <= -low; ++v) {
            (*categories)[ORVEX_FILE_ID::kValueOffset + v] = n;
            (*bitCodes)[ORVEX_FILE_ID::kValueOffset + v] = JpegBitCode{n, high - 1 + v};
        }
    }
}

// The divisors are computed from the scaled tables, so both tables must be scaled first.
void JpegEncoder::InitQuantTables(int32_t scale) {
    ORVEX_FILE_ID::ScaleQuantTable(ORVEX_FILE_ID::kBaseLumQuant, scale, *lumQuant);
    ORVEX_FILE_ID::ScaleQuantTable(ORVEX_FILE_ID::kBaseChromQuant, scale, *chromQuant);
    ORVEX_FILE_ID::FillDivisors(*lumQuant, *lumDivisors);
    ORVEX_FILE_ID::FillDivisors(*chromQuant, *chromDivisors);
}

void JpegEncoder::WriteByte(int32_t value) { output->WriteByte(static_cast<uint8_t>(value & 0xFF)); }

// Segment lengths, markers and dimensions are big-endian in JPEG.
void JpegEncoder::WriteWord(int32_t value) {
    WriteByte((value >> 8) & 0xFF);
    WriteByte(value & 0xFF);
}

// Appends the code's bits from the highest down, filling each output byte from bit 7. Codes don't
// start on byte boundaries: after a 3-bit code into an empty byte, bitPosition is 4 and the next
// code continues there.
void JpegEncoder::WriteBits(JpegBitCode c) {
    for (int32_t bit = c.length - 1; bit >= 0; --bit) {
        if ((c.code >> bit) & 1) bitBuffer |= 1 << bitPosition;
        if (--bitPosition >= 0) continue;
        // A data byte of all ones is followed by a zero so no marker is read into it.
        WriteByte(bitBuffer);
        if (bitBuffer == 0xFF) WriteByte(0);
        bitPosition = 7;
        bitBuffer = 0;
    }
}

// Completes the last byte with one bits. With bitPosition at 4 five bits are free, so the code is
// five bits of value 31. Without this the bits still in bitBuffer would never reach the output.
void JpegEncoder::WriteFill() { WriteBits(JpegBitCode{bitPosition + 1, (1 << (bitPosition + 1)) - 1}); }

void JpegEncoder::WriteApp0() {
    WriteWord(0xFFE0);
    // A segment's length counts its own two bytes but not the marker: 2 + 5 + 2 + 1 + 4 + 2 = 16.
    WriteWord(16);
    for (const int32_t b : std::initializer_list<int32_t>{'J', 'F', 'I', 'F', 0}) WriteByte(b);
    WriteByte(1);
    WriteByte(1);
    // Unit 0 makes the two densities that follow a bare 1:1 pixel aspect ratio; the closing two
    // zeros mean no thumbnail.
    WriteByte(0);
    WriteWord(1);
    WriteWord(1);
    WriteByte(0);
    WriteByte(0);
}

void JpegEncoder::WriteDqt() {
    WriteWord(0xFFDB);
    // 2 + 2 * (1 + 64): each table is preceded by a byte holding its precision and number.
    WriteWord(132);
    WriteByte(0);
    for (int32_t i = 0; i < 64; ++i) WriteByte((*lumQuant)[i]);
    WriteByte(1);
    for (int32_t i = 0; i < 64; ++i) WriteByte((*chromQuant)[i]);
}

// Height comes before width in this segment. Its length is 2 + 1 + 2 + 2 + 1 + 3 * 3 = 17.
void JpegEncoder::WriteSof0(int32_t width, int32_t height) {
    WriteWord(0xFFC0);
    WriteWord(17);
    WriteByte(8);
    WriteWord(height);
    WriteWord(width);
    WriteByte(3);
    for (const int32_t component : {1, 2, 3}) {
        WriteByte(component);
        // One horizontal and one vertical sample for each component, so the scan must hold one Y,
        // one Cb and one Cr block in turn, as EncodeImage writes them.
        WriteByte(0x11);
        // Y uses quantisation table 0, both chroma components table 1, matching the numbers in
        // WriteDqt.
        WriteByte(component == 1 ? 0 : 1);
    }
}

// The high four bits of classAndId choose DC (0) or AC (1), the low four the table number. Counts
// start at entry 1, as codes of length 0 don't exist.
void JpegEncoder::WriteHuffmanSpec(int32_t classAndId, const Ints& bits, const Ints& values) {
    WriteByte(classAndId);
    for (int32_t k = 1; k <= 16; ++k) WriteByte((*bits)[k]);
    for (int32_t i = 0; i < values->GetLength(); ++i) WriteByte((*values)[i]);
}

void JpegEncoder::WriteDht() {
    WriteWord(0xFFC4);
    // 2 + 2 * (1 + 16 + 12) + 2 * (1 + 16 + 162) = 418. A change to the symbol lists must change
    // this number too.
    WriteWord(418);
    WriteHuffmanSpec(0x00, lumDcBits, lumDcValues);
    WriteHuffmanSpec(0x10, lumAcBits, lumAcValues);
    WriteHuffmanSpec(0x01, chromDcBits, chromDcValues);
    WriteHuffmanSpec(0x11, chromAcBits, chromAcValues);
}

void JpegEncoder::WriteSos() {
    WriteWord(0xFFDA);
    // 2 + 1 + 3 * 2 + 3 = 12.
    WriteWord(12);
    WriteByte(3);
    for (const int32_t component : {1, 2, 3}) {
        WriteByte(component);
        // DC table number in the high four bits, AC in the low four.
        WriteByte(component == 1 ? 0x00 : 0x11);
    }
    // Baseline values: the scan covers coefficients 0 to 63 at full precision.
    WriteByte(0);
    WriteByte(0x3F);
    WriteByte(0);
}

}  // namespace MeshKit

// Scripts see the constructor, Encode and GetBytes; the steps between them are not registered. Of
// the fields, only isDone is public.
ORVEX_REGISTER(MeshKit::JpegEncoder, MeshKit::kMeshKitImage, "", "JpegEncoder") {
    c.field(ORVEX_FIELD(Private, zigzag)).field(ORVEX_FIELD(Private, lumQuant)).field(ORVEX_FIELD(Private, chromQuant))
     .field(ORVEX_FIELD(Private, lumDivisors)).field(ORVEX_FIELD(Private, chromDivisors))
     .field(ORVEX_FIELD(Private, lumDcTable)).field(ORVEX_FIELD(Private, chromDcTable))
     .field(ORVEX_FIELD(Private, lumAcTable)).field(ORVEX_FIELD(Private, chromAcTable))
     .field(ORVEX_FIELD(Private, lumDcBits)).field(ORVEX_FIELD(Private, lumDcValues))
     .field(ORVEX_FIELD(Private, lumAcBits)).field(ORVEX_FIELD(Private, lumAcValues))
     .field(ORVEX_FIELD(Private, chromDcBits)).field(ORVEX_FIELD(Private, chromDcValues))
     .field(ORVEX_FIELD(Private, chromAcBits)).field(ORVEX_FIELD(Private, chromAcValues))
     .field(ORVEX_FIELD(Private, bitCodes)).field(ORVEX_FIELD(Private, categories)).field(ORVEX_FIELD(Private, output))
     .field(ORVEX_FIELD(Private, block)).field(ORVEX_FIELD(Private, yBlock)).field(ORVEX_FIELD(Private, cbBlock))
     .field(ORVEX_FIELD(Private, crBlock)).field(ORVEX_FIELD(Private, image)).field(ORVEX_FIELD(Private, bitBuffer))
     .field(ORVEX_FIELD(Private, bitPosition)).field(ORVEX_FIELD(Public, isDone)).field(ORVEX_FIELD(Private, scaleFactor))
     .ctor(ORVEX_METHOD(Public, ctor), {"pixels", "width", "height", "quality"})
     .method(ORVEX_METHOD(Public, Encode)).method(ORVEX_METHOD(Public, GetBytes));
}
