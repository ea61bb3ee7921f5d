/*
 * Decodes ETC2 colour blocks and EAC alpha blocks into RGBA pixels. DecodeETC2ColorBlock reads the
 * block as one 64-bit value, picks a mode from its bits and hands the value to the decoder of that
 * mode; T and H modes build four paint colours and share DecodePaintColors. The colour path writes
 * all four bytes of a pixel, so DecodeEACAlphaBlock, which replaces alpha alone, has to come after
 * it on the same pixels.
 */
#include "Runtime/GfxDevice/CompressedBlockDecoders.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

constexpr int kModifierPairs[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};
constexpr int kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};
constexpr int kAlphaModifiers[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11}, {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10}, {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},  {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},  {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8},
};

// The first byte ends up in bits 63 to 56, so the bit positions used below count down from the
// start of the block.
uint64_t ReadBE64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}

// The count has to stay below 32 for the result to fit an int.
int Bits(uint64_t v, int low, int count) { return int((v >> low) & ((uint64_t(1) << count) - 1)); }
int Clamp255(int v) { return std::clamp(v, 0, 255); }
// The Extend functions repeat the top bits below the value, so the largest input maps to 255: 15 *
// 17 = 255, and for five bits 31 becomes 248 | 7.
int Extend4(int v) { return v * 17; }
int Extend5(int v) { return (v << 3) | (v >> 2); }
int Extend6(int v) { return (v << 2) | (v >> 4); }
int Extend7(int v) { return (v << 1) | (v >> 6); }
// Reads three bits as two's complement: 3 stays 3, 4 becomes -4 and 7 becomes -1.
int SignExtend3(int v) { return v >= 4 ? v - 8 : v; }

// Pixel indices are stored column by column: index i belongs to column i / 4, row i % 4.
int PixelIndex(uint64_t bits, int i) { return (Bits(bits, 16 + i, 1) << 1) | Bits(bits, i, 1); }
// Turns the column-wise index into a row-wise byte offset: index 1 is column 0, row 1, at byte 16,
// and index 4 is column 1, row 0, at byte 4.
uint8_t* PixelAt(uint8_t* rgba, int i) { return rgba + 4 * ((i % 4) * 4 + i / 4); }

// Colours may arrive out of range after a modifier or distance is added, and are clamped here;
// alpha is not clamped, and callers pass 0 or 255.
void Store(uint8_t* p, int r, int g, int b, int a) {
    p[0] = uint8_t(Clamp255(r));
    p[1] = uint8_t(Clamp255(g));
    p[2] = uint8_t(Clamp255(b));
    p[3] = uint8_t(a);
}

// Individual and differential modes: two sub-blocks, each a base colour and a modifier table.
void DecodeSubBlocks(uint64_t bits, const int base[2][3], bool transparentIndex2, uint8_t* rgba) {
    const int tables[2] = {Bits(bits, 37, 3), Bits(bits, 34, 3)};
    const bool flip = Bits(bits, 32, 1) != 0;
    for (int i = 0; i < 16; ++i) {
        const int x = i / 4;
        const int y = i % 4;
        // With flip set the sub-blocks are the top and bottom halves, otherwise the left and right
        // halves.
        const int sub = flip ? (y >= 2) : (x >= 2);
        const int index = PixelIndex(bits, i);
        uint8_t* p = PixelAt(rgba, i);
        if (transparentIndex2 && index == 2) {
            Store(p, 0, 0, 0, 0);
            continue;
        }
        const int* pair = kModifierPairs[tables[sub]];
        // The low index bit picks the magnitude and the high bit the sign: table 0 gives +2, +8,
        // -2 and -8 for indices 0 to 3.
        int modifier = (index & 1) ? pair[1] : pair[0];
        if (index & 2) modifier = -modifier;
        // In a block with transparency index 0 is the plain base colour, leaving only indices 1
        // and 3 modified.
        if (transparentIndex2 && index == 0) modifier = 0;
        Store(p, base[sub][0] + modifier, base[sub][1] + modifier, base[sub][2] + modifier, 255);
    }
}

// T and H modes: four paint colours picked by the pixel index.
void DecodePaintColors(uint64_t bits, const int paint[4][3], bool transparentIndex2, uint8_t* rgba) {
    for (int i = 0; i < 16; ++i) {
        const int index = PixelIndex(bits, i);
        uint8_t* p = PixelAt(rgba, i);
        if (transparentIndex2 && index == 2)
            Store(p, 0, 0, 0, 0);
        else
            Store(p, paint[index][0], paint[index][1], paint[index][2], 255);
    }
}

void DecodeTMode(uint64_t bits, bool transparentIndex2, uint8_t* rgba) {
    // The four red bits lie on both sides of bit 58, which is skipped.
    const int c1[3] = {Extend4((Bits(bits, 59, 2) << 2) | Bits(bits, 56, 2)), Extend4(Bits(bits, 52, 4)),
                       Extend4(Bits(bits, 48, 4))};
    const int c2[3] = {Extend4(Bits(bits, 44, 4)), Extend4(Bits(bits, 40, 4)), Extend4(Bits(bits, 36, 4))};
    // Bit 33 is skipped because it is the differential or opaque bit. Upper bits of 2 and a low
    // bit of 1 give index 5, a distance of 32.
    const int d = kDistances[(Bits(bits, 34, 2) << 1) | Bits(bits, 32, 1)];
    int paint[4][3];
    for (int ch = 0; ch < 3; ++ch) {
        paint[0][ch] = c1[ch];
        paint[1][ch] = c2[ch] + d;
        paint[2][ch] = c2[ch];
        paint[3][ch] = c2[ch] - d;
    }
    DecodePaintColors(bits, paint, transparentIndex2, rgba);
}

void DecodeHMode(uint64_t bits, bool transparentIndex2, uint8_t* rgba) {
    const int r1 = Bits(bits, 59, 4);
    const int g1 = (Bits(bits, 56, 3) << 1) | Bits(bits, 52, 1);
    const int b1 = (Bits(bits, 51, 1) << 3) | Bits(bits, 47, 3);
    const int r2 = Bits(bits, 43, 4);
    const int g2 = Bits(bits, 39, 4);
    const int b2 = Bits(bits, 35, 4);
    // The distance index's lowest bit is the order of the two base colours.
    const int order = ((r1 << 8) | (g1 << 4) | b1) >= ((r2 << 8) | (g2 << 4) | b2) ? 1 : 0;
    // Two bits are stored and the third comes from the comparison, where equal colours count as 1.
    // Stored bits 1 and 0 with order 1 give index 5, a distance of 32.
    const int d = kDistances[(Bits(bits, 34, 1) << 2) | (Bits(bits, 32, 1) << 1) | order];
    const int c1[3] = {Extend4(r1), Extend4(g1), Extend4(b1)};
    const int c2[3] = {Extend4(r2), Extend4(g2), Extend4(b2)};
    int paint[4][3];
    for (int ch = 0; ch < 3; ++ch) {
        paint[0][ch] = c1[ch] + d;
        paint[1][ch] = c1[ch] - d;
        paint[2][ch] = c2[ch] + d;
        paint[3][ch] = c2[ch] - d;
    }
    DecodePaintColors(bits, paint, transparentIndex2, rgba);
}

// Blends three colours: o at pixel (0, 0), h four pixels to the right and v four pixels down, so h
// and v themselves lie just outside the block. Every pixel comes out opaque, which is why no
// transparency flag is taken.
void DecodePlanar(uint64_t bits, uint8_t* rgba) {
    const int o[3] = {Extend6(Bits(bits, 57, 6)), Extend7((Bits(bits, 56, 1) << 6) | Bits(bits, 49, 6)),
                      Extend6((Bits(bits, 48, 1) << 5) | (Bits(bits, 43, 2) << 3) | Bits(bits, 39, 3))};
    const int h[3] = {Extend6((Bits(bits, 34, 5) << 1) | Bits(bits, 32, 1)), Extend7(Bits(bits, 25, 7)),
                      Extend6(Bits(bits, 19, 6))};
    const int v[3] = {Extend6(Bits(bits, 13, 6)), Extend7(Bits(bits, 6, 7)), Extend6(Bits(bits, 0, 6))};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            int c[3];
            // The weights are in quarters and the 2 rounds to nearest: o = 100, h = 200, v = 100
            // at x = 3, y = 0 gives (300 + 400 + 2) >> 2 = 175.
            for (int ch = 0; ch < 3; ++ch) c[ch] = (x * (h[ch] - o[ch]) + y * (v[ch] - o[ch]) + 4 * o[ch] + 2) >> 2;
            Store(rgba + 4 * (y * 4 + x), c[0], c[1], c[2], 255);
        }
}

}}  // namespace ::ORVEX_FILE_ID

void DecodeETC2ColorBlock(const uint8_t* block, bool punchThrough, uint8_t* rgba) {
    using namespace ORVEX_FILE_ID;
    const uint64_t bits = ReadBE64(block);
    const bool differential = Bits(bits, 33, 1) != 0;
    if (!punchThrough && !differential) {
        const int base[2][3] = {{Extend4(Bits(bits, 60, 4)), Extend4(Bits(bits, 52, 4)), Extend4(Bits(bits, 44, 4))},
                                {Extend4(Bits(bits, 56, 4)), Extend4(Bits(bits, 48, 4)), Extend4(Bits(bits, 40, 4))}};
        DecodeSubBlocks(bits, base, false, rgba);
        return;
    }
    // With punch-through alpha the differential bit is the opaque bit; the block is always
    // read in differential (or T, H, planar) mode.
    const bool transparentIndex2 = punchThrough && !differential;
    const int r = Bits(bits, 59, 5), g = Bits(bits, 51, 5), b = Bits(bits, 43, 5);
    // A second colour outside 0..31 is not a colour but the signal for another mode: r = 30 with a
    // delta of 3 gives 33 and selects T mode. Red is tested before green and green before blue, so
    // the first overflow decides.
    const int r2 = r + SignExtend3(Bits(bits, 56, 3));
    const int g2 = g + SignExtend3(Bits(bits, 48, 3));
    const int b2 = b + SignExtend3(Bits(bits, 40, 3));
    if (r2 < 0 || r2 > 31)
        DecodeTMode(bits, transparentIndex2, rgba);
    else if (g2 < 0 || g2 > 31)
        DecodeHMode(bits, transparentIndex2, rgba);
    else if (b2 < 0 || b2 > 31)
        DecodePlanar(bits, rgba);
    else {
        const int base[2][3] = {{Extend5(r), Extend5(g), Extend5(b)}, {Extend5(r2), Extend5(g2), Extend5(b2)}};
        DecodeSubBlocks(bits, base, transparentIndex2, rgba);
    }
}

void DecodeEACAlphaBlock(const uint8_t* block, uint8_t* rgba) {
    using namespace ORVEX_FILE_ID;
    const uint64_t bits = ReadBE64(block);
    const int base = block[0];
    const int multiplier = block[1] >> 4;
    const int* modifiers = kAlphaModifiers[block[1] & 15];
    for (int i = 0; i < 16; ++i) {
        // The indices fill the low 48 bits from the top: pixel 0 is at bit 45 and pixel 15 at bit
        // 0.
        const int index = Bits(bits, 45 - 3 * i, 3);
        // Base 200, multiplier 5 and modifier 14 give 270, clamped to 255; a multiplier of 0
        // leaves every pixel at the base.
        PixelAt(rgba, i)[3] = uint8_t(Clamp255(base + multiplier * modifiers[index]));
    }
}
