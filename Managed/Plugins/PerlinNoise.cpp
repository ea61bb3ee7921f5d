/*
 * Computes smooth noise by blending gradient values from the corners of the lattice cell around a
 * point. The constructor fills and shuffles the tables and must run first; the noise methods only
 * read them, so one instance gives the same result for the same coordinates. Each method splits
 * its coordinates with Setup, picks gradients through the permutation and blends with the fade
 * curve.
 */
#include "Managed/Plugins/PerlinNoise.h"

#include <cmath>

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/ClassLibrary/Random.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Masking with 255 wraps an index only because the table size is a power of two.
constexpr int32_t kMask = Plugins::PerlinNoise::kTableSize - 1;
// A multiple of 256, so adding it leaves the masked index unchanged while lifting coordinates down
// to -4096 to zero or above, where dropping the fraction rounds down.
constexpr float kOffset = 4096.0f;

// Two lattice indices and the fractions to either side for one coordinate.
struct Lattice {
    int32_t b0, b1;
    float r0, r1;
};

// For v = 1.25, t is 4097.25 and whole is 4097, giving b0 = 1, b1 = 2, r0 = 0.25 and r1 = -0.75.
// For v = -0.5, b0 is 255 and b1 wraps to 0.
Lattice Setup(float v) {
    const float t = v + kOffset;
    // A coordinate of no number or past the integer range takes the runtime's conversion.
    const int32_t whole = ScriptFloatToInt32(t);
    Lattice lattice;
    lattice.b0 = whole & kMask;
    lattice.b1 = (lattice.b0 + 1) & kMask;
    lattice.r0 = t - static_cast<float>(whole);
    lattice.r1 = lattice.r0 - 1.0f;
    return lattice;
}

float SCurve(float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(float t, float a, float b) { return a + t * (b - a); }

// Next(512) yields 0 to 511, so the result runs from -1 to 255/256 in steps of 1/256.
float RandomGradient(System::Random& random) { return static_cast<float>(random.Next(512) - 256) / 256.0f; }

template <int N> void Normalize(float (&row)[N]) {
    float sum = 0.0f;
    for (float component : row) sum += component * component;
    // A row drawn as all zeros stays a zero gradient: dividing it by its zero length gave NaN.
    if (sum == 0.0f) return;
    const float s = std::sqrt(sum);
    for (float& component : row) component /= s;
}

float Dot3(const float* g, float x, float y, float z) { return x * g[0] + y * g[1] + z * g[2]; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void PerlinNoise::ctor() {
    using namespace ORVEX_FILE_ID;
    ScriptRef<System::Random> random = New<System::Random>(System::Environment::get_TickCount());
    for (int32_t i = 0; i < kTableSize; ++i) {
        p[i] = i;
        g1[i] = RandomGradient(*random);
        for (float& component : g2[i]) component = RandomGradient(*random);
        Normalize(g2[i]);
        for (float& component : g3[i]) component = RandomGradient(*random);
        Normalize(g3[i]);
    }
    // Shuffles by swaps alone, so p still holds each of 0 to 255 exactly once.
    for (int32_t i = kMask; i > 0; --i) {
        const int32_t j = random->Next(kTableSize);
        const int32_t swap = p[i];
        p[i] = p[j];
        p[j] = swap;
    }
    // Repeats the tables past 256 so that sums of two indices need no second mask. The last two
    // passes copy rows 256 and 257, which the first two have already filled, so the loop must run
    // upwards.
    for (int32_t i = 0; i < kTableSize + 2; ++i) {
        p[kTableSize + i] = p[i];
        g1[kTableSize + i] = g1[i];
        for (int k = 0; k < 2; ++k) g2[kTableSize + i][k] = g2[i][k];
        for (int k = 0; k < 3; ++k) g3[kTableSize + i][k] = g3[i][k];
    }
}

// At a whole coordinate r0 and the fade are both 0, so the result is 0.
float PerlinNoise::Noise1(float x) {
    using namespace ORVEX_FILE_ID;
    const Lattice lx = Setup(x);
    const float sx = SCurve(lx.r0);
    const float u = lx.r0 * g1[p[lx.b0]];
    const float v = lx.r1 * g1[p[lx.b1]];
    return Lerp(sx, u, v);
}

float PerlinNoise::Noise2(float x, float y) {
    using namespace ORVEX_FILE_ID;
    const Lattice lx = Setup(x);
    const Lattice ly = Setup(y);
    const int32_t i = p[lx.b0];
    const int32_t j = p[lx.b1];
    // The x entry plus the y index is at most 255 + 255 = 510, within the 514 rows. The first
    // digit of each name is the x side, the second the y side.
    const int32_t b00 = p[i + ly.b0], b10 = p[j + ly.b0], b01 = p[i + ly.b1], b11 = p[j + ly.b1];
    const float sx = SCurve(lx.r0);
    const float sy = SCurve(ly.r0);
    float u = lx.r0 * g2[b00][0] + ly.r0 * g2[b00][1];
    float v = lx.r1 * g2[b10][0] + ly.r0 * g2[b10][1];
    const float a = Lerp(sx, u, v);
    u = lx.r0 * g2[b01][0] + ly.r1 * g2[b01][1];
    v = lx.r1 * g2[b11][0] + ly.r1 * g2[b11][1];
    const float b = Lerp(sx, u, v);
    return Lerp(sy, a, b);
}

float PerlinNoise::Noise3(float x, float y, float z) {
    using namespace ORVEX_FILE_ID;
    const Lattice lx = Setup(x);
    const Lattice ly = Setup(y);
    const Lattice lz = Setup(z);
    const int32_t i = p[lx.b0];
    const int32_t j = p[lx.b1];
    const int32_t b00 = p[i + ly.b0], b10 = p[j + ly.b0], b01 = p[i + ly.b1], b11 = p[j + ly.b1];
    const float sx = SCurve(lx.r0);
    const float sy = SCurve(ly.r0);
    const float sz = SCurve(lz.r0);
    // One z layer of the cell: the four corners' dot products, blended in x, then y.
    auto layer = [&](int32_t bz, float rz) {
        // The z index is added directly to the corner's entry, again at most 510, with no further
        // permutation lookup.
        const float a = Lerp(sx, Dot3(g3[b00 + bz], lx.r0, ly.r0, rz), Dot3(g3[b10 + bz], lx.r1, ly.r0, rz));
        const float b = Lerp(sx, Dot3(g3[b01 + bz], lx.r0, ly.r1, rz), Dot3(g3[b11 + bz], lx.r1, ly.r1, rz));
        return Lerp(sy, a, b);
    };
    const float c = layer(lz.b0, lz.r0);
    const float d = layer(lz.b1, lz.r1);
    return Lerp(sz, c, d);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PerlinNoise, Plugins::kPluginsImage, "", "PerlinNoise") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Noise1), {"x"}).method(ORVEX_METHOD(Public, Noise2), {"x", "y"})
     .method(ORVEX_METHOD(Public, Noise3), {"x", "y", "z"});
}
