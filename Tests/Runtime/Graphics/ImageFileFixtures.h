// Image files for decoder tests, written by the tests themselves: PNGs of any colour type, bit
// depth, palette, transparency, gamma and interlace (chunks written directly over zlib), and
// JPEGs from libjpeg's compressor. Rows are given top of the picture first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace OrvexTest {

struct PNGFixture {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colorType = 6;
    bool interlaced = false;  // Adam7; only for whole-byte pixels
    std::vector<uint8_t> palette;       // PLTE: RGB triples
    std::vector<uint8_t> transparency;  // tRNS as stored
    uint32_t gamma = 0;                 // gAMA times 100000; 0 writes none
    std::vector<uint8_t> samples;       // packed rows without filter bytes (plain files may stop early)
};

std::vector<uint8_t> WritePNG(const PNGFixture& fixture);

struct JPEGOptions {
    bool progressive = false;
    size_t applicationMarkerBytes = 0;  // an APP15 marker of this many bytes before the image
};

// components 1 (grey), 3 (RGB) or 4 (CMYK); no chroma subsampling.
std::vector<uint8_t> WriteJPEG(int width, int height, int components, const std::vector<uint8_t>& samples,
                               int quality, const JPEGOptions& options = JPEGOptions());

}  // namespace OrvexTest
