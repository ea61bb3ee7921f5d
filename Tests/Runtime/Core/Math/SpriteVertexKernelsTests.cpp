/*
 * Checks the NEON sprite kernels, which transform positions, copy texture coordinates and write
 * the same colour, normal and tangent to every vertex. Each kernel runs on generated data and is
 * compared with scalar results, followed by an identity case with readable numbers.
 */
#include "Runtime/Core/Math/SpriteVertexKernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Core/Math/KernelTestData.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

using SpriteKernel = void (*)(const void*, const void*, const Matrix4x4f*, void*, uint32_t);

// Three position floats and two texture coordinates.
constexpr size_t kSourceStride = 20;
constexpr uint32_t kColor = 0x80FF4020u;

struct Case {
    const char* name;
    SpriteKernel kernel;
    bool normal;
    bool tangent;
    // Output bytes per vertex: 12 for position, 4 for colour and 8 for coordinates make 24; a
    // normal adds 12 and a tangent 16.
    size_t stride;
};

const Case kCases[] = {
    {"TransformSpriteVerticesNEON", &TransformSpriteVerticesNEON, false, false, 24},
    {"TransformSpriteVerticesNormalNEON", &TransformSpriteVerticesNormalNEON, true, false, 36},
    {"TransformSpriteVerticesNormalTangentNEON", &TransformSpriteVerticesNormalTangentNEON, true, true, 52},
};

void CheckSprite(const Case& c, const Matrix4x4f& m, size_t count, uint32_t seed) {
    SCOPED_TRACE(testing::Message() << c.name << " count " << count);
    KernelTestData data(seed);
    const std::vector<unsigned char> source = data.Floats(kSourceStride * count);
    std::vector<unsigned char> out(c.stride * count + kGuardBytes, kGuardByte);
    c.kernel(source.data(), source.data() + kSourceStride * count, &m, out.data(), kColor);
    // The source has no normals, so the expected one comes from the matrix alone: elements 8 to 10
    // negated, and elements 0 to 2 for the tangent. Neither is normalised, and zero tolerance
    // demands the exact values.
    const Vector3f normal = -Vector3f(m[8], m[9], m[10]);
    const Vector3f tangent(m[0], m[1], m[2]);
    for (size_t v = 0; v < count; ++v) {
        const unsigned char* in = &source[v * kSourceStride];
        const unsigned char* o = &out[v * c.stride];
        ExpectKernelVectorNear(ReadVector(o), m.MultiplyPoint3(ReadVector(in)), 32.0f);
        // From here o walks the record in output order: normal if present, colour, coordinates,
        // then tangent.
        o += 12;
        if (c.normal) {
            ExpectVectorNear(ReadVector(o), normal, 0.0f);
            o += 12;
        }
        uint32_t color;
        std::memcpy(&color, o, 4);
        EXPECT_EQ(color, kColor);
        EXPECT_EQ(std::memcmp(o + 4, in + 12, 8), 0);
        // Skips 4 bytes of colour and 8 of coordinates.
        o += 12;
        if (c.tangent) {
            ExpectVectorNear(ReadVector(o), tangent, 0.0f);
            EXPECT_EQ(ReadFloat(o + 12), -1.0f);
        }
    }
    EXPECT_TRUE(GuardIntact(out, c.stride * count));
}

TEST(SpriteVertexKernels, TransformPositionsAndWriteConstantChannels) {
    KernelTestData data(5);
    const Matrix4x4f m = data.Matrix();
    for (const Case& c : kCases)
        for (size_t count : {size_t(1), size_t(5)}) CheckSprite(c, m, count, 6);
}

TEST(SpriteVertexKernels, IdentityGivesTheFacingNormalAndTangent) {
    const Matrix4x4f identity;
    const float source[5] = {1.0f, 2.0f, 3.0f, 0.25f, 0.75f};
    // Thirteen floats are the 52 byte record. The colour bits occupy out[6], so the coordinates
    // start at out[7].
    float out[13];
    TransformSpriteVerticesNormalTangentNEON(source, source + 5, &identity, out, kColor);
    ExpectVectorNear(Vector3f(out[0], out[1], out[2]), Vector3f(1.0f, 2.0f, 3.0f), 0.0f);
    ExpectVectorNear(Vector3f(out[3], out[4], out[5]), Vector3f(0.0f, 0.0f, -1.0f), 0.0f);
    EXPECT_EQ(out[7], 0.25f);
    EXPECT_EQ(out[8], 0.75f);
    ExpectVectorNear(Vector3f(out[9], out[10], out[11]), Vector3f(1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(out[12], -1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
