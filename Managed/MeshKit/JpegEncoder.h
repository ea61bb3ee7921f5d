// Writes an array of colours as a baseline JPEG file in the JFIF 1.01 layout: 8-bit Y, Cb and Cr
// without subsampling in one interleaved scan, fixed Huffman tables and quantisation tables
// scaled by a quality from 1 to 100. The file is built in memory.
#pragma once
#include "Managed/MeshKit/JpegBitCode.h"
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class JpegByteBuffer;
class JpegPixelSource;

class JpegEncoder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JpegEncoder);
public:
    using Color = OrvexEngine::Color;
    using Ints = ScriptRef<ScriptArrayOf<int32_t>>;
    using Floats = ScriptRef<ScriptArrayOf<float>>;
    using Codes = ScriptRef<ScriptArrayOf<JpegBitCode>>;

    Ints zigzag;
    Ints lumQuant;
    Ints chromQuant;
    Floats lumDivisors;
    Floats chromDivisors;
    Codes lumDcTable;
    Codes chromDcTable;
    Codes lumAcTable;
    Codes chromAcTable;
    Ints lumDcBits;
    Ints lumDcValues;
    Ints lumAcBits;
    Ints lumAcValues;
    Ints chromDcBits;
    Ints chromDcValues;
    Ints chromAcBits;
    Ints chromAcValues;
    Codes bitCodes;
    Ints categories;
    ScriptRef<JpegByteBuffer> output;
    Ints block;
    Floats yBlock;
    Floats cbBlock;
    Floats crBlock;
    ScriptRef<JpegPixelSource> image;
    int32_t bitBuffer;
    int32_t bitPosition;
    bool isDone;
    int32_t scaleFactor;

    void ctor(const ScriptRef<ScriptArrayOf<Color>>& pixels, int32_t width, int32_t height, float quality);

    // Tables, bit output and markers.
    void InitHuffmanTables();
    Codes ComputeHuffmanTable(const Ints& bits, const Ints& values);
    void InitCategoryNumbers();
    void InitQuantTables(int32_t scale);
    void WriteByte(int32_t value);
    void WriteWord(int32_t value);
    void WriteBits(JpegBitCode code);
    void WriteApp0();
    void WriteDqt();
    void WriteSof0(int32_t width, int32_t height);
    void WriteDht();
    void WriteSos();

    // Blocks and entry points.
    void Encode();
    // One zero byte, with an error in the log, until a file has been written.
    ScriptRef<ScriptArrayOf<uint8_t>> GetBytes();
    void EncodeImage();
    void ConvertBlock(int32_t xStart, int32_t yStart);
    Floats ForwardDctQuantize(const Floats& samples, const Floats& divisors);
    float ProcessBlock(const Floats& samples, const Floats& divisors, float previousDc, const Codes& dcTable, const Codes& acTable);

private:
    void WriteHuffmanSpec(int32_t classAndId, const Ints& bits, const Ints& values);
    void WriteFill();
};

}  // namespace MeshKit
