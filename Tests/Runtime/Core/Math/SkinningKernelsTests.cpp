/*
 * Runs the NEON skinning kernels over generated vertices and compares every record with a scalar
 * blend of the same bones. A table describes each kernel's bone count and vertex layout, so one
 * loop can size the buffers, choose the influence array and check the output. Guard bytes behind
 * the output reveal writes past the last record. Two hand-computed cases then fix the exact
 * arithmetic and show that weights are used as given.
 */
#include "Runtime/Core/Math/SkinningKernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Core/Math/KernelTestData.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

using SkinCall = void (*)(const Matrix4x4f* bones, const void* begin, const void* end, const void* influences, void* out);

// One table row. The bone count selects the influence layout, the two flags select the vertex
// layout, and call hides the influence type behind a void pointer so that all kernels share one
// signature.
struct SkinKernel {
    const char* name;
    int bones;
    bool normal;
    bool tangent;
    SkinCall call;

    // Position and normal take 12 bytes each and a tangent 16, because it carries a fourth float.
    // The table therefore yields strides of 12, 24 and 40, the same for source and output.
    size_t Stride() const { return 12 + (normal ? 12 : 0) + (tangent ? 16 : 0); }
};

// The kernels differ in the type of their influence pointer. A lambda without captures converts to
// a plain function pointer, so each row can cast back to its own type and still fit SkinCall.
#define ORVEX_SKIN_KERNEL(kernel, bones, normal, tangent, Influence)                                       \
    SkinKernel {                                                                                            \
        #kernel, bones, normal, tangent, [](const Matrix4x4f* m, const void* b, const void* e, const void* i, \
                                            void* o) { kernel(m, b, e, static_cast<const Influence*>(i), o); } \
    }

// Flags and bone count must agree with the kernel named beside them, since buffer sizes and
// influence layout come from them.
const SkinKernel kKernels[] = {
    ORVEX_SKIN_KERNEL(SkinPos1BoneNEON, 1, false, false, int32_t),
    ORVEX_SKIN_KERNEL(SkinPosNormal1BoneNEON, 1, true, false, int32_t),
    ORVEX_SKIN_KERNEL(SkinPosNormalTangent1BoneNEON, 1, true, true, int32_t),
    ORVEX_SKIN_KERNEL(SkinPos2BonesNEON, 2, false, false, BoneInfluence2),
    ORVEX_SKIN_KERNEL(SkinPosNormal2BonesNEON, 2, true, false, BoneInfluence2),
    ORVEX_SKIN_KERNEL(SkinPosNormalTangent2BonesNEON, 2, true, true, BoneInfluence2),
    ORVEX_SKIN_KERNEL(SkinPos4BonesNEON, 4, false, false, BoneInfluence4),
    ORVEX_SKIN_KERNEL(SkinPosNormal4BonesNEON, 4, true, false, BoneInfluence4),
    ORVEX_SKIN_KERNEL(SkinPosNormalTangent4BonesNEON, 4, true, true, BoneInfluence4),
};

#undef ORVEX_SKIN_KERNEL

// Influences of every vertex in the layout the kernel reads, with the plain weights beside them.
struct Influences {
    std::vector<int32_t> one;
    std::vector<BoneInfluence2> two;
    std::vector<BoneInfluence4> four;
    // Keeps the full weight list for the scalar reference, independent of the packed layouts.
    std::vector<std::vector<std::pair<int, float>>> plain;

    const void* For(int bones) const {
        return bones == 1 ? static_cast<const void*>(one.data())
                          : bones == 2 ? static_cast<const void*>(two.data()) : static_cast<const void*>(four.data());
    }

    // Stores one vertex in all three layouts at once. The list must not be empty, because its
    // first entry is read unconditionally. Each layout takes the leading entries that fit, without
    // rescaling: from four pairs, two keeps the first two and their weights need not add up to 1.
    // Slots with no entry stay at bone 0 with weight 0.
    void Add(const std::vector<std::pair<int, float>>& weights) {
        plain.push_back(weights);
        one.push_back(weights[0].first);
        BoneInfluence2 i2{};
        BoneInfluence4 i4{};
        for (size_t k = 0; k < weights.size(); ++k) {
            if (k < 2) {
                i2.boneIndex[k] = weights[k].first;
                i2.weight[k] = weights[k].second;
            }
            if (k < 4) {
                i4.boneIndex[k] = weights[k].first;
                i4.weight[k] = weights[k].second;
            }
        }
        two.push_back(i2);
        four.push_back(i4);
    }
};

// The scalar reference: blend the matrices element by element, then transform. One bone is
// used as it is, without its weight.
Matrix4x4f Blend(const std::vector<Matrix4x4f>& bones, const std::vector<std::pair<int, float>>& weights, int count) {
    if (count == 1) return bones[weights[0].first];
    Matrix4x4f m;
    for (int e = 0; e < 16; ++e) {
        // The list must hold at least count entries. Weights of 0.5 on elements 2 and 0 give 1.
        float sum = bones[weights[0].first][e] * weights[0].second;
        for (int k = 1; k < count; ++k) sum = sum + bones[weights[k].first][e] * weights[k].second;
        m[e] = sum;
    }
    return m;
}

void ExpectSkinned(const SkinKernel& kernel, const std::vector<Matrix4x4f>& bones, const Influences& influences,
                   const std::vector<unsigned char>& source, const std::vector<unsigned char>& out, size_t count,
                   float magnitude) {
    const size_t stride = kernel.Stride();
    for (size_t v = 0; v < count; ++v) {
        SCOPED_TRACE(testing::Message() << kernel.name << " vertex " << v);
        const Matrix4x4f m = Blend(bones, influences.plain[v], kernel.bones);
        const unsigned char* in = &source[v * stride];
        const unsigned char* o = &out[v * stride];
        // Positions go through MultiplyPoint3 and pick up translation; normals and tangents go
        // through MultiplyVector3 and do not. Directions use the blended matrix itself and are not
        // brought back to unit length.
        ExpectKernelVectorNear(ReadVector(o), m.MultiplyPoint3(ReadVector(in)), magnitude);
        if (kernel.normal) ExpectKernelVectorNear(ReadVector(o + 12), m.MultiplyVector3(ReadVector(in + 12)), magnitude);
        // The fixed offset 24 assumes a normal before the tangent, which holds for every row of
        // the table.
        if (kernel.tangent) {
            ExpectKernelVectorNear(ReadVector(o + 24), m.MultiplyVector3(ReadVector(in + 24)), magnitude);
            // The fourth tangent float is copied, not transformed or blended.
            EXPECT_EQ(ReadFloat(o + 36), ReadFloat(in + 36));
        }
    }
}

TEST(SkinningKernels, MatchScalarBlendAndTransform) {
    KernelTestData data(3);
    std::vector<Matrix4x4f> bones;
    for (int i = 0; i < 6; ++i) bones.push_back(data.Matrix());
    for (size_t count : {size_t(1), size_t(7)}) {
        Influences influences;
        for (size_t v = 0; v < count; ++v) {
            std::vector<std::pair<int, float>> weights;
            // Braced initialisers are evaluated left to right, so the index is always drawn before
            // the weight and the generated sequence stays repeatable.
            for (int k = 0; k < 4; ++k) weights.push_back({data.Index(6), data.Float(0.0f, 1.0f)});
            influences.Add(weights);
        }
        for (const SkinKernel& kernel : kKernels) {
            const size_t used = kernel.Stride() * count;
            std::vector<unsigned char> source = data.Floats(used);
            // The extra bytes past the expected output must keep their fill value.
            std::vector<unsigned char> out(used + kGuardBytes, kGuardByte);
            kernel.call(bones.data(), source.data(), source.data() + used, influences.For(kernel.bones), out.data());
            // Blended elements stay below 8 and inputs below 3: every sum stays below 128.
            ExpectSkinned(kernel, bones, influences, source, out, count, 128.0f);
            EXPECT_TRUE(GuardIntact(out, used)) << kernel.name << " wrote past its last record";
        }
    }
}

TEST(SkinningKernels, EqualWeightsOfTwoTranslationsMoveHalfWayEach) {
    std::vector<Matrix4x4f> bones(2);
    bones[0].SetTranslate(Vector3f(2.0f, 0.0f, 0.0f));
    bones[1].SetTranslate(Vector3f(0.0f, 2.0f, 0.0f));
    // Weights come first in the initialiser, then indices. Half of each translation adds up to (1,
    // 1, 0), moving (1, 2, 3) to (2, 3, 3) while the normal and tangent stay put.
    const BoneInfluence2 influence = {{0.5f, 0.5f}, {0, 1}};
    const float source[10] = {1.0f, 2.0f, 3.0f, 0.0f, 0.6f, 0.8f, 1.0f, 0.0f, 0.0f, -1.0f};
    float out[10];
    SkinPosNormalTangent2BonesNEON(bones.data(), source, source + 10, &influence, out);
    ExpectVectorNear(Vector3f(out[0], out[1], out[2]), Vector3f(2.0f, 3.0f, 3.0f), 0.0f);
    ExpectVectorNear(Vector3f(out[3], out[4], out[5]), Vector3f(0.0f, 0.6f, 0.8f), 0.0f);
    ExpectVectorNear(Vector3f(out[6], out[7], out[8]), Vector3f(1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(out[9], -1.0f);
}

TEST(SkinningKernels, WeightsAreNotNormalised) {
    std::vector<Matrix4x4f> bones(2);
    // Two identity bones at weight 1 blend to twice the identity, so everything doubles. The
    // matrix's last element becomes 2 as well, and the position is not divided by it.
    const BoneInfluence4 influence = {{1.0f, 1.0f, 0.0f, 0.0f}, {0, 1, 0, 1}};
    const float source[6] = {1.0f, -2.0f, 3.0f, 0.0f, 1.0f, 0.0f};
    float out[6];
    SkinPosNormal4BonesNEON(bones.data(), source, source + 6, &influence, out);
    ExpectVectorNear(Vector3f(out[0], out[1], out[2]), Vector3f(2.0f, -4.0f, 6.0f), 0.0f);
    ExpectVectorNear(Vector3f(out[3], out[4], out[5]), Vector3f(0.0f, 2.0f, 0.0f), 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
