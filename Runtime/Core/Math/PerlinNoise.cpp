/*
 * Blends the gradient contributions of the four lattice corners around a point. Each coordinate is
 * made non-negative and split into a cell index, which is hashed through the constant kTable, and
 * an offset within the cell, which feeds both Grad and the Fade weights.
 */
#include "Runtime/Core/Math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The permutation twice in a row, so an index up to 511 needs no wrap.
struct PermutationTable {
    // The largest index used is 511: a table value of 255 plus Y = 255 gives A = 510, and A + 1 is
    // read too.
    int32_t p[512];
    constexpr PermutationTable() : p() {
        for (int i = 0; i < 512; ++i) p[i] = kPermutation[i & 255];
    }
};
constexpr PermutationTable kTable;

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so neighbouring
// cells join smoothly.
inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
inline float Lerp(float t, float a, float b) { return a + t * (b - a); }

// The gradient of the three-dimensional noise with z = 0.
inline float Grad(int hash, float x, float y) {
    // Only the low four bits choose the gradient: h = 5 takes u = x and v = 0, then bit 0 negates
    // u, giving -x.
    const int h = hash & 15;
    float u = h < 8 ? x : y;
    float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    if (h & 1) u = -u;
    if (h & 2) v = -v;
    return u + v;
}

}}  // namespace ::ORVEX_FILE_ID

float PerlinNoise2D(float x, float y) {
    using namespace ORVEX_FILE_ID;
    const int32_t* p = kTable.p;
    x = std::fabs(x);
    y = std::fabs(y);
    // Beyond the int range (or NaN) the lattice index is meaningless; the cell origin stands in.
    const float floorX = std::isfinite(x) && x < 2147483520.0f ? std::floor(x) : 0.0f;
    const float floorY = std::isfinite(y) && y < 2147483520.0f ? std::floor(y) : 0.0f;
    // A finite coordinate past the limit has floor 0, so the minimum holds its offset at 1 and
    // keeps Fade within 0 to 1.
    const float fx = std::isfinite(x) ? std::min(1.0f, x - floorX) : 0.0f;
    const float fy = std::isfinite(y) ? std::min(1.0f, y - floorY) : 0.0f;
    // The lattice repeats every 256 cells: x = 257.5 gives X = 1 and fx = 0.5, just as x = 1.5
    // does.
    const int X = int(floorX) & 255;
    const int Y = int(floorY) & 255;
    const float u = Fade(fx);
    const float v = Fade(fy);
    // A and B are the hashed left and right columns of the cell; adding 1 to either steps to the
    // upper corner.
    const int A = p[X] + Y;
    const int B = p[X + 1] + Y;
    return Lerp(v, Lerp(u, Grad(p[p[A]], fx, fy), Grad(p[p[B]], fx - 1.0f, fy)),
                Lerp(u, Grad(p[p[A + 1]], fx, fy - 1.0f), Grad(p[p[B + 1]], fx - 1.0f, fy - 1.0f)));
}
