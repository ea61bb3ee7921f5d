/*
 * Skins packed vertex records on the CPU with one loop template: each step reads a record, blends
 * the bone matrices of its influence and writes the transformed record to the destination. The
 * influence type selects the Blend overload, and two flags select the stride and the directions
 * that follow the position. The exported functions only fix these template arguments, so a change
 * to the loop reaches all of them. Influences advance in step with the vertices, one per record.
 */
#include "Runtime/Core/Math/SkinningKernels.h"

#include <type_traits>

#include "Runtime/Core/Math/SimdMatrix.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kSourcePrefetch = 256;
constexpr size_t kInfluencePrefetch = 256;

// A single influence is a bare index without a weight: the bone matrix is used as it is.
SimdMatrix Blend(const Matrix4x4f* bones, const int32_t& index) { return SimdMatrix::Load(bones[index]); }

// Weighted sum of two matrices, column by column: weights 0.25 and 0.75 over elements 4 and 8 give
// 1 + 6 = 7. Both matrices are loaded whatever the weights, so a slot of weight 0 still needs a
// valid index.
SimdMatrix Blend(const Matrix4x4f* bones, const BoneInfluence2& influence) {
    const SimdMatrix m0 = SimdMatrix::Load(bones[influence.boneIndex[0]]);
    const SimdMatrix m1 = SimdMatrix::Load(bones[influence.boneIndex[1]]);
    SimdMatrix m;
    for (int c = 0; c < 4; ++c)
        m.c[c] = m0.c[c] * influence.weight[0] + m1.c[c] * influence.weight[1];
    return m;
}

SimdMatrix Blend(const Matrix4x4f* bones, const BoneInfluence4& influence) {
    SimdMatrix bone[4];
    for (int b = 0; b < 4; ++b) bone[b] = SimdMatrix::Load(bones[influence.boneIndex[b]]);
    SimdMatrix m;
    // The terms are added from left to right; another grouping could round differently from the
    // scalar order.
    for (int c = 0; c < 4; ++c)
        m.c[c] = bone[0].c[c] * influence.weight[0] + bone[1].c[c] * influence.weight[1] +
                 bone[2].c[c] * influence.weight[2] + bone[3].c[c] * influence.weight[3];
    return m;
}

// Channel choices are template arguments: the loop never branches on the data.
template <bool kNormal, bool kTangent, class Influence>
void Skin(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const Influence* influences,
          void* destination) {
    // The tangent is read at float 6 and written at byte 24, which holds only with a normal in
    // front of it.
    static_assert(kNormal || !kTangent, "tangents are skinned together with normals");
    // With both flags this is 12 + 12 + 16 = 40 bytes, or ten floats, the last of which is tangent
    // w.
    constexpr size_t kStride = 12 + (kNormal ? 12 : 0) + (kTangent ? 16 : 0);
    const char* src = static_cast<const char*>(sourceBegin);
    const char* end = static_cast<const char*>(sourceEnd);
    char* dst = static_cast<char*>(destination);
    // An empty range does nothing. The range must span whole records, as a record once begun is
    // read in full.
    for (; src < end; src += kStride, dst += kStride, ++influences) {
        SimdPrefetch(src, kSourcePrefetch);
        if constexpr (std::is_same_v<Influence, BoneInfluence4>) SimdPrefetch(influences, kInfluencePrefetch);
        float in[kStride / sizeof(float)];
        // The whole record is copied out before the first store, so the results stay right when
        // destination equals sourceBegin. The copy also puts no alignment demand on the source.
        std::memcpy(in, src, kStride);
        const SimdMatrix m = Blend(bones, *influences);
        SimdStore3(dst, m.TransformPoint(in));
        if constexpr (kNormal) SimdStore3(dst + 12, m.TransformDirection(in + 3));
        if constexpr (kTangent) {
            SimdStore3(dst + 24, m.TransformDirection(in + 6));
            std::memcpy(dst + 36, in + 9, sizeof(float));
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

void SkinPos1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination) {
    ORVEX_FILE_ID::Skin<false, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormal1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormalTangent1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, true>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPos2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination) {
    ORVEX_FILE_ID::Skin<false, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormal2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormalTangent2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, true>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPos4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination) {
    ORVEX_FILE_ID::Skin<false, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormal4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, false>(bones, sourceBegin, sourceEnd, influences, destination);
}
void SkinPosNormalTangent4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination) {
    ORVEX_FILE_ID::Skin<true, true>(bones, sourceBegin, sourceEnd, influences, destination);
}
