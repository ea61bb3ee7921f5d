// The encoder's pixel blocks: colour conversion, the forward DCT with quantisation, the Huffman
// coding of each block and the entry points that run the whole file.
#include "Managed/MeshKit/JpegByteBuffer.h"
#include "Managed/MeshKit/JpegEncoder.h"
#include "Managed/MeshKit/JpegPixelSource.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Must equal the offset with which InitCategoryNumbers fills the tables.
constexpr int32_t kValueOffset = 32767;

// A channel as an 8-bit sample: values past 0..1 take their nearest end and no number is 0, so a
// block's coefficients stay within the categories the baseline tables code.
float Sample(float channel) { return !(channel > 0) ? 0.0f : channel < 1 ? channel * 255 : 255.0f; }

// One pass of the scaled DCT of Arai, Agui and Nakajima over eight values `stride` apart.
void Dct8(float* d, int32_t stride) {
    float* const p[8] = {d, d + stride, d + 2 * stride, d + 3 * stride, d + 4 * stride, d + 5 * stride, d + 6 * stride, d + 7 * stride};
    // Sums of mirrored inputs lead to the even coefficients, differences to the odd ones. All
    // eight inputs are read before the first is overwritten.
    const float t0 = *p[0] + *p[7], t7 = *p[0] - *p[7];
    const float t1 = *p[1] + *p[6], t6 = *p[1] - *p[6];
    const float t2 = *p[2] + *p[5], t5 = *p[2] - *p[5];
    const float t3 = *p[3] + *p[4], t4 = *p[3] - *p[4];

    const float t10 = t0 + t3, t13 = t0 - t3, t11 = t1 + t2, t12 = t1 - t2;
    *p[0] = t10 + t11;
    *p[4] = t10 - t11;
    const float z1 = (t12 + t13) * 0.707106781f;
    *p[2] = t13 + z1;
    *p[6] = t13 - z1;

    const float s10 = t4 + t5, s11 = t5 + t6, s12 = t6 + t7;
    // A term shared by z2 and z4, which saves a multiplication in the rotation.
    const float z5 = (s10 - s12) * 0.382683433f;
    const float z2 = 0.541196100f * s10 + z5;
    const float z4 = 1.306562965f * s12 + z5;
    const float z3 = s11 * 0.707106781f;
    const float z11 = t7 + z3, z13 = t7 - z3;
    *p[5] = z13 + z2;
    *p[3] = z13 - z2;
    *p[1] = z11 + z4;
    *p[7] = z11 - z4;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Mathf;

// The tables must exist before EncodeImage uses them. The pixel source is released at the end, so
// another picture takes a new encoder.
void JpegEncoder::Encode() {
    isDone = false;
    InitHuffmanTables();
    InitCategoryNumbers();
    InitQuantTables(scaleFactor);
    EncodeImage();
    isDone = true;
    image = nullptr;
}

// Hands out a fresh copy on each call.
ScriptRef<ScriptArrayOf<uint8_t>> JpegEncoder::GetBytes() {
    if (!isDone) {
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8("JpegEncoder: GetBytes was called before Encode finished a file"));
        return ScriptArrayOf<uint8_t>::Create(1);
    }
    return output->GetAllBytes();
}

// Starts a new output and writes the segments in the order a decoder needs: tables and frame
// before the scan that refers to them.
void JpegEncoder::EncodeImage() {
    output = New<JpegByteBuffer>();
    bitBuffer = 0;
    bitPosition = 7;
    WriteWord(0xFFD8);
    WriteApp0();
    WriteDqt();
    WriteSof0(image->width, image->height);
    WriteDht();
    WriteSos();
    // Each component predicts its DC from its own previous block, and the first from zero, as the
    // decoder does.
    float yDc = 0, cbDc = 0, crDc = 0;
    bitBuffer = 0;
    bitPosition = 7;
    // Blocks at the right and bottom may reach past the image: 10 by 10 pixels take four blocks.
    for (int32_t ys = 0; ys < image->height; ys += 8)
        for (int32_t xs = 0; xs < image->width; xs += 8) {
            ConvertBlock(xs, ys);
            yDc = ProcessBlock(yBlock, lumDivisors, yDc, lumDcTable, lumAcTable);
            cbDc = ProcessBlock(cbBlock, chromDivisors, cbDc, chromDcTable, chromAcTable);
            crDc = ProcessBlock(crBlock, chromDivisors, crDc, chromDcTable, chromAcTable);
        }
    // The last bits must be out before the end marker, which bypasses the bit buffer.
    WriteFill();
    WriteWord(0xFFD9);
    isDone = true;
}

void JpegEncoder::ConvertBlock(int32_t xs, int32_t ys) {
    // JPEG rows run from the top, the image's from the bottom.
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t p = y * 8 + x;
            // At height 10 the first JPEG row reads image row 9. JPEG row 12 would be row -3,
            // which GetPixel turns into row 0, so the edge is repeated.
            const Color c = image->GetPixel(xs + x, image->height - 1 - (ys + y));
            // White gives Y 127 and zero for both others: only Y needs the shift by 128, as Cb and
            // Cr are already centred on zero.
            const float r = ORVEX_FILE_ID::Sample(c.r), g = ORVEX_FILE_ID::Sample(c.g), b = ORVEX_FILE_ID::Sample(c.b);
            (*yBlock)[p] = 0.299f * r + 0.587f * g + 0.114f * b - 128;
            (*cbBlock)[p] = -0.16874f * r - 0.33126f * g + 0.5f * b;
            (*crBlock)[p] = 0.5f * r - 0.41869f * g - 0.08131f * b;
        }
}

// Works in place and returns the same array, so the samples are lost. Rows go first, then columns,
// with steps of 1 and 8.
ScriptRef<ScriptArrayOf<float>> JpegEncoder::ForwardDctQuantize(const Floats& samples, const Floats& divisors) {
    float* d = &(*samples)[0];
    (void)(*samples)[63];   // the bounds check for the whole block
    for (int32_t row = 0; row < 8; ++row) ORVEX_FILE_ID::Dct8(d + row * 8, 1);
    for (int32_t column = 0; column < 8; ++column) ORVEX_FILE_ID::Dct8(d + column, 8);
    for (int32_t i = 0; i < 64; ++i) d[i] = Mathf::Round(d[i] * (*divisors)[i]);
    return samples;
}

// Codes one block and returns its quantised DC, which the caller must pass back as previousDc for
// the same component's next block.
float JpegEncoder::ProcessBlock(const Floats& samples, const Floats& divisors, float previousDc, const Codes& dcTable,
                                const Codes& acTable) {
    const JpegBitCode endOfBlock = (*acTable)[0x00];
    const JpegBitCode sixteenZeros = (*acTable)[0xF0];
    ForwardDctQuantize(samples, divisors);
    // Zigzag order puts the DC at 0 and tends to gather the zeros at the end, where one code
    // covers them.
    for (int32_t i = 0; i < 64; ++i) (*block)[(*zigzag)[i]] = ScriptFloatToInt32((*samples)[i]);
    const int32_t dc = (*block)[0];
    const int32_t diff = dc - ScriptFloatToInt32(previousDc);
    if (diff == 0) {
        WriteBits((*dcTable)[0]);
    } else {
        WriteBits((*dcTable)[(*categories)[ORVEX_FILE_ID::kValueOffset + diff]]);
        WriteBits((*bitCodes)[ORVEX_FILE_ID::kValueOffset + diff]);
    }
    int32_t last = 63;
    while (last > 0 && (*block)[last] == 0) --last;
    if (last == 0) {
        WriteBits(endOfBlock);
        return static_cast<float>(dc);
    }
    // A run always stops at a nonzero value, since the one at last is nonzero. After 18 zeros, a 3
    // is sent as one sixteen-zero code, then symbol 0x22 (two zeros, two bits) and the bits 11.
    for (int32_t i = 1; i <= last; ++i) {
        const int32_t start = i;
        while (i <= last && (*block)[i] == 0) ++i;
        int32_t zeros = i - start;
        if (zeros >= 16) {
            for (int32_t n = 0; n < zeros / 16; ++n) WriteBits(sixteenZeros);
            zeros %= 16;
        }
        const int32_t v = (*block)[i];
        WriteBits((*acTable)[zeros * 16 + (*categories)[ORVEX_FILE_ID::kValueOffset + v]]);
        WriteBits((*bitCodes)[ORVEX_FILE_ID::kValueOffset + v]);
    }
    // With a nonzero coefficient 63 the decoder already has all 64 and expects no end code.
    if (last != 63) WriteBits(endOfBlock);
    return static_cast<float>(dc);
}

}  // namespace MeshKit
