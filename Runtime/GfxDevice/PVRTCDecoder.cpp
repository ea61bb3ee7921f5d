/*
 * Decodes PVRTC blocks to four bytes per pixel, red first. Each block holds two low-resolution
 * colours, A and B, and per-pixel modulation. For every pixel the four blocks whose centres
 * surround it are located in twiddled order and unpacked into a Quartet, both colours are
 * interpolated between those centres, and the modulation weight blends A towards B. The Quartet is
 * kept from pixel to pixel and unpacked again only when the four addresses change.
 */
#include "Runtime/GfxDevice/CompressedBlockDecoders.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

// Weights are eighths of the way from colour A to colour B.
constexpr int kNormalWeights[4] = {0, 3, 5, 8};
// Values 1 and 2 both blend half and half; DecompressPVRTC tells them apart by clearing alpha for
// value 2.
constexpr int kPunchThroughWeights[4] = {0, 4, 4, 8};

uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Four blocks P Q / R S around a pixel: colours, then per-pixel modulation values and modes.
struct Quartet {
    // After UnpackQuartet, block column 1 holds the difference from column 0, not a colour.
    int colors[2][2][2][4];  // [A or B][block row][block column][r, g, b, a]
    // Sized for two blocks of 4 rows by two blocks of up to 8 columns; 4-bit data fills only the
    // first 8 columns.
    int values[8][16];       // [row][column]
    int modes[8][16];
    // Block indices, not byte offsets; a block is 8 bytes.
    int addresses[4];
};

// Repeats the top bit below the value so that full scale stays full scale: 15 gives 30 + 1 = 31.
// Widen3 does the same from 3 bits: 7 gives 28 + 3 = 31.
int Widen4(int w) { return w * 2 + (w >> 3); }
int Widen3(int t) { return t * 4 + (t >> 1); }

// Red, green and blue on 5 bits, alpha on 4.
void UnpackColor(uint32_t c, bool colorA, int* out) {
    if (c & 0x8000) {
        out[0] = (c >> 10) & 31;
        out[1] = (c >> 5) & 31;
        const int blue = c & 31;
        // Colour A's lowest bit is the block's mode flag, masked off by the caller, so blue has 4
        // real bits and its top bit fills the gap: 30 becomes 31.
        out[2] = colorA ? (blue | (blue >> 4)) : blue;
        out[3] = 15;
    } else {
        // Three bits doubled reach at most 14; alpha 15 comes only from the opaque layout.
        out[3] = ((c >> 12) & 7) * 2;
        out[0] = Widen4((c >> 8) & 15);
        out[1] = Widen4((c >> 4) & 15);
        out[2] = colorA ? Widen3((c >> 1) & 7) : Widen4(c & 15);
    }
}

void UnpackModulation(uint32_t bits, int mode, bool twoBit, int row0, int col0, Quartet& q) {
    const int blockWidth = twoBit ? 8 : 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < blockWidth; ++x) {
            int& value = q.values[row0 + y][col0 + x];
            q.modes[row0 + y][col0 + x] = mode;
            if (!twoBit || mode == 1) {
                // Two bits per pixel; a 2-bit block in mode 1 stores only the pixels of even x + y.
                if (twoBit && ((x + y) & 1)) {
                    // A placeholder that ModulationWeight never uses as a weight; it averages the
                    // neighbours instead. Skipping without a shift lets 16 stored pixels of 2 bits
                    // fill the 32-bit word.
                    value = 0;
                    continue;
                }
                value = bits & 3;
                bits >>= 2;
            } else {
                // One bit per pixel picks an end of the weight table: 0 gives weight 0, 3 gives
                // weight 8.
                value = (bits & 1) ? 3 : 0;
                bits >>= 1;
            }
        }
}

// Interleaves the low bits, row in even and column in odd positions, then puts the longer side's
// spare bits on top. In a grid 2 rows by 8 columns, row 1 and column 5 give 3 | (2 << 2) = 11.
// Both block counts must be powers of two.
uint32_t Twiddle(uint32_t row, uint32_t column, uint32_t blocksY, uint32_t blocksX) {
    const uint32_t minimum = std::min(blocksX, blocksY);
    int n = 0;
    while ((1u << n) < minimum) ++n;
    uint32_t result = 0;
    for (int k = 0; k < n; ++k) result |= (((row >> k) & 1) << (2 * k)) | (((column >> k) & 1) << (2 * k + 1));
    const uint32_t larger = blocksY >= blocksX ? row : column;
    return result | ((larger >> n) << (2 * n));
}

void UnpackQuartet(const uint8_t* source, bool twoBit, Quartet& q) {
    const int blockWidth = twoBit ? 8 : 4;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* block = source + 8 * size_t(q.addresses[i]);
        const uint32_t modulation = ReadLE32(block);
        const uint32_t colors = ReadLE32(block + 4);
        const int blockRow = i / 2;
        const int blockColumn = i % 2;
        UnpackColor(colors & 0xFFFE, true, q.colors[0][blockRow][blockColumn]);
        UnpackColor(colors >> 16, false, q.colors[1][blockRow][blockColumn]);
        UnpackModulation(modulation, int(colors & 1), twoBit, 4 * blockRow, blockWidth * blockColumn, q);
    }
    // Keep Q - P and S - R for the interpolation.
    for (int ab = 0; ab < 2; ++ab)
        for (int row = 0; row < 2; ++row)
            for (int ch = 0; ch < 4; ++ch) q.colors[ab][row][1][ch] -= q.colors[ab][row][0][ch];
}

// Bilinear between block centres, leaving the sum scaled by 4 * w. The shifts then widen to 8
// bits: in 4-bit data, colour 31 gives 496 >> 1 = 248, plus 7 is 255, and alpha 15 gives 240 + 15
// = 255.
void Interpolate(const Quartet& q, int ab, int uq, int vq, bool twoBit, int* out) {
    const int w = twoBit ? 8 : 4;
    for (int ch = 0; ch < 4; ++ch) {
        const int t1 = q.colors[ab][0][0][ch] * w + uq * q.colors[ab][0][1][ch];
        const int t2 = q.colors[ab][1][0][ch] * w + uq * q.colors[ab][1][1][ch];
        int c = t1 * 4 + vq * (t2 - t1);
        if (ch < 3) {
            c >>= twoBit ? 2 : 1;
            out[ch] = c + (c >> 5);
        } else {
            if (twoBit) c >>= 1;
            out[ch] = c + (c >> 4);
        }
    }
}

int ModulationWeight(const Quartet& q, int u, int v, bool twoBit) {
    const int value = q.values[v][u];
    const int mode = q.modes[v][u];
    if (!twoBit) return mode ? kPunchThroughWeights[value] : kNormalWeights[value];
    if (mode == 0 || ((u + v) & 1) == 0) return kNormalWeights[value];
    // DecompressPVRTC keeps u in 4..11 and v in 2..5 for 2-bit data, so all four neighbours lie
    // inside the Quartet. They have even u + v, so their values were stored.
    const int sum = kNormalWeights[q.values[v - 1][u]] + kNormalWeights[q.values[v + 1][u]] +
                    kNormalWeights[q.values[v][u - 1]] + kNormalWeights[q.values[v][u + 1]];
    return (sum + 2) / 4;
}

}}  // namespace ::ORVEX_FILE_ID

void DecompressPVRTC(const uint8_t* source, int width, int height, bool twoBit, uint8_t* destination,
                     int destRowPixels) {
    using namespace ORVEX_FILE_ID;
    const int blockWidth = twoBit ? 8 : 4;
    const uint32_t blocksX = uint32_t(std::max(2, width / blockWidth));
    const uint32_t blocksY = uint32_t(std::max(2, height / 4));
    Quartet q{};
    // No block has index -1, so the first pixel always unpacks.
    for (int& a : q.addresses) a = -1;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = destination + size_t(y) * size_t(destRowPixels) * 4;
        for (int x = 0; x < width; ++x) {
            // Steps back half a block to find the upper left centre; the mask wraps at the edges
            // and needs power-of-two sizes. In 4-bit data of width 8, x = 0 gives 6 / 4 = block 1,
            // whose right neighbour wraps to block 0.
            const uint32_t bx = uint32_t((x - blockWidth / 2) & (width - 1)) / uint32_t(blockWidth);
            const uint32_t by = uint32_t((y - 2) & (height - 1)) / 4;
            const uint32_t bx1 = (bx + 1) & (blocksX - 1);
            const uint32_t by1 = (by + 1) & (blocksY - 1);
            const int addresses[4] = {
                int(Twiddle(by, bx, blocksY, blocksX)), int(Twiddle(by, bx1, blocksY, blocksX)),
                int(Twiddle(by1, bx, blocksY, blocksX)), int(Twiddle(by1, bx1, blocksY, blocksX))};
            if (!std::equal(addresses, addresses + 4, q.addresses)) {
                std::copy(addresses, addresses + 4, q.addresses);
                UnpackQuartet(source, twoBit, q);
            }
            // Position within the Quartet: 4-bit columns 0, 1, 2, 3 map to 4, 5, 2, 3, which makes
            // uq run 0..3 from the left block's centre.
            const int u = twoBit ? ((x & 7) | ((~x & 4) << 1)) : ((x & 3) | ((~x & 2) << 1));
            const int v = (y & 3) | ((~y & 2) << 1);
            const int uq = u - blockWidth / 2;
            const int vq = v - 2;
            int a[4];
            int b[4];
            Interpolate(q, 0, uq, vq, twoBit, a);
            Interpolate(q, 1, uq, vq, twoBit, b);
            const int m = ModulationWeight(q, u, v, twoBit);
            uint8_t* p = row + 4 * x;
            for (int ch = 0; ch < 4; ++ch) p[ch] = uint8_t((a[ch] * 8 + (b[ch] - a[ch]) * m) >> 3);
            if (!twoBit && q.modes[v][u] == 1 && q.values[v][u] == 2) p[3] = 0;
        }
    }
}
