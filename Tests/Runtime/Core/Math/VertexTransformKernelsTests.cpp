/*
 * Tests the table of NEON vertex kernels, which transform positions, optional normals and tangents
 * while copying a chosen number of extra words. RunKernel picks a table entry and supplies a
 * guarded output buffer, and the tests read the packed records back. One test sweeps the layouts
 * against scalar maths; the other spells out the byte offsets of a single layout.
 */
#include "Runtime/Core/Math/VertexTransformKernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Core/Math/KernelTestData.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Source records: position, normal, five extra words, tangent.
constexpr size_t kStride = 12 + 12 + 20 + 16;
// Position and normal fill the first 24 bytes, and five words of 4 bytes put the tangent at 44.
constexpr size_t kExtraOffset = 24;
constexpr size_t kTangentOffset = 44;

// Group 0 writes positions, group 1 adds normals and group 2 adds tangents too. Group 1 with three
// extras gives 12 + 12 + 12 = 36 bytes.
size_t DestinationStride(int group, int extras) { return 12 + (group > 0 ? 12 : 0) + 4 * extras + (group == 2 ? 16 : 0); }

std::vector<unsigned char> RunKernel(int group, int extras, const Matrix4x4f& m, const std::vector<unsigned char>& source,
                                     size_t count) {
    std::vector<unsigned char> out(DestinationStride(group, extras) * count + kGuardBytes, kGuardByte);
    // Each group owns six consecutive entries for 0 to 5 extras, so group 1 with three extras is
    // entry 9, and a larger count would run into the next group. Extras and tangents get their own
    // start pointers into the first record, and all streams advance by the same source stride.
    TransformVerticesNEONTable[group * 6 + extras](source.data(), source.data() + kStride * count,
                                                   source.data() + kExtraOffset, &m, out.data(), kStride,
                                                   source.data() + kTangentOffset);
    return out;
}

TEST(VertexTransformKernels, EveryKernelMatchesScalarMaths) {
    KernelTestData data(4);
    const Matrix4x4f m = data.Matrix();
    for (size_t count : {size_t(1), size_t(6)}) {
        std::vector<unsigned char> source = data.Floats(kStride * count);
        for (size_t v = 0; v < count; ++v)
            for (size_t w = 0; w < 5; ++w) {
                const uint32_t word = data.Word();  // extras are raw words, not floats
                std::memcpy(&source[v * kStride + kExtraOffset + 4 * w], &word, 4);
            }
        for (int group = 0; group < 3; ++group)
            for (int extras = 0; extras <= kTransformVerticesMaxExtraWords; ++extras) {
                SCOPED_TRACE(testing::Message() << "group " << group << " extras " << extras << " count " << count);
                const std::vector<unsigned char> out = RunKernel(group, extras, m, source, count);
                const size_t stride = DestinationStride(group, extras);
                for (size_t v = 0; v < count; ++v) {
                    const unsigned char* in = &source[v * kStride];
                    const unsigned char* o = &out[v * stride];
                    ExpectKernelVectorNear(ReadVector(o), m.MultiplyPoint3(ReadVector(in)), 32.0f);
                    // Output records are packed, so o advances only past the channels this layout
                    // contains.
                    o += 12;
                    if (group > 0) {
                        ExpectKernelVectorNear(ReadVector(o), m.MultiplyVector3(ReadVector(in + 12)), 32.0f);
                        o += 12;
                    }
                    // Compared as bytes because a raw word may be a NaN pattern, which would fail
                    // a float comparison even when copied correctly. With no extras the length is
                    // 0 and the check passes.
                    EXPECT_EQ(std::memcmp(o, in + kExtraOffset, 4 * extras), 0);
                    o += 4 * extras;
                    if (group == 2) {
                        ExpectKernelVectorNear(ReadVector(o), m.MultiplyVector3(ReadVector(in + kTangentOffset)), 32.0f);
                        // The tangent's fourth float is passed through unchanged.
                        EXPECT_EQ(ReadFloat(o + 12), ReadFloat(in + kTangentOffset + 12));
                    }
                }
                EXPECT_TRUE(GuardIntact(out, stride * count));
            }
    }
}

TEST(VertexTransformKernels, NormalsWithColourAndOneUvSetMakeThirtySixByteRecords) {
    Matrix4x4f m;
    m.SetTranslate(Vector3f(10.0f, 0.0f, 0.0f));
    // The two unused extra words and the tangent stay zero; this layout does not output them.
    std::vector<unsigned char> source(kStride * 2, 0);
    const float records[2][6] = {{1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 1.0f}, {4.0f, 5.0f, 6.0f, 0.0f, 1.0f, 0.0f}};
    const uint32_t extras[2][3] = {{0xFF00FF00u, 0x3F000000u, 0x3E800000u}, {0x12345678u, 0x40000000u, 0x0u}};
    for (int v = 0; v < 2; ++v) {
        std::memcpy(&source[v * kStride], records[v], sizeof(records[v]));
        std::memcpy(&source[v * kStride + kExtraOffset], extras[v], sizeof(extras[v]));
    }
    const std::vector<unsigned char> out = RunKernel(1, 3, m, source, 2);
    // The second record starts at byte 36, with its normal at 48 and extras at 60. Translation
    // moves x from 4 to 14 but leaves the normal alone.
    ExpectVectorNear(ReadVector(&out[36]), Vector3f(14.0f, 5.0f, 6.0f), 0.0f);
    ExpectVectorNear(ReadVector(&out[48]), Vector3f(0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(std::memcmp(&out[24], extras[0], 12), 0);
    EXPECT_EQ(std::memcmp(&out[60], extras[1], 12), 0);
    EXPECT_TRUE(GuardIntact(out, 72));
}

}}  // namespace ::ORVEX_FILE_ID
