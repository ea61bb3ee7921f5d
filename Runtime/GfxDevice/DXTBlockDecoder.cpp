/*
 * Expands 4x4 DXT1, DXT3 and DXT5 blocks into RGBA bytes, with DecodeColors doing the colour work
 * for all three. DXT3 and DXT5 hold alpha in the first eight bytes and colour in the last eight.
 * DecodeColors also writes alpha, so it has to run before their alpha loops.
 */
#include "Runtime/GfxDevice/CompressedBlockDecoders.h"

namespace { namespace ORVEX_FILE_ID {

// Assembling from bytes gives the same value on any host and needs no alignment.
uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void Expand565(int c, int* out) {
    const int r = (c >> 11) & 31;
    const int g = (c >> 5) & 63;
    const int b = c & 31;
    // Repeating the top bits in the low ones reaches the full range: 31 becomes 248 | 7 = 255, and
    // 0 stays 0.
    out[0] = (r << 3) | (r >> 2);
    out[1] = (g << 2) | (g >> 4);
    out[2] = (b << 3) | (b >> 2);
    out[3] = 255;
}

// The colour half of every DXT block. Only DXT1 blocks with c0 <= c1 use the three-colour
// palette with transparent black.
void DecodeColors(const uint8_t* block, bool threeColorMode, uint8_t* rgba) {
    const int c0 = block[0] | (block[1] << 8);
    const int c1 = block[2] | (block[3] << 8);
    int palette[4][4];
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    const bool fourColors = !threeColorMode || c0 > c1;
    // Alpha goes through the same blend: both ends are 255, so (510 + 255) / 3 is 255 and only the
    // zeroed entry is transparent.
    for (int ch = 0; ch < 4; ++ch) {
        const int p0 = palette[0][ch];
        const int p1 = palette[1][ch];
        if (fourColors) {
            palette[2][ch] = (2 * p0 + p1) / 3;
            palette[3][ch] = (p0 + 2 * p1) / 3;
        } else {
            palette[2][ch] = (p0 + p1) / 2;
            palette[3][ch] = 0;
        }
    }
    const uint32_t indices = ReadLE32(block + 4);
    for (int i = 0; i < 16; ++i) {
        const int* color = palette[(indices >> (2 * i)) & 3];
        for (int ch = 0; ch < 4; ++ch) rgba[4 * i + ch] = uint8_t(color[ch]);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void DecodeDXT1Block(const uint8_t* block, uint8_t* rgba) { ORVEX_FILE_ID::DecodeColors(block, true, rgba); }

void DecodeDXT3Block(const uint8_t* block, uint8_t* rgba) {
    ORVEX_FILE_ID::DecodeColors(block + 8, false, rgba);
    for (int i = 0; i < 16; ++i) {
        const int nibble = (block[i / 2] >> (4 * (i & 1))) & 15;
        // 17 spreads 0..15 evenly over 0..255: 8 gives 136 and 15 gives 255.
        rgba[4 * i + 3] = uint8_t(nibble * 17);
    }
}

void DecodeDXT5Block(const uint8_t* block, uint8_t* rgba) {
    ORVEX_FILE_ID::DecodeColors(block + 8, false, rgba);
    const int a0 = block[0];
    const int a1 = block[1];
    int alphas[8] = {a0, a1};
    if (a0 > a1) {
        // Six blends between the ends: with a0 = 240 and a1 = 30, k = 1 gives (1440 + 30) / 7 =
        // 210.
        for (int k = 1; k < 7; ++k) alphas[k + 1] = ((7 - k) * a0 + k * a1) / 7;
    } else {
        for (int k = 1; k < 5; ++k) alphas[k + 1] = ((5 - k) * a0 + k * a1) / 5;
        alphas[6] = 0;
        alphas[7] = 255;
    }
    uint64_t indices = 0;
    // The 3-bit indices straddle byte borders, so all 48 bits are gathered first.
    for (int i = 0; i < 6; ++i) indices |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) rgba[4 * i + 3] = uint8_t(alphas[(indices >> (3 * i)) & 7]);
}
