// CPU skinning kernels: 1, 2 or 4 bones per vertex, for positions, positions and normals, or
// positions, normals and tangents. Records are packed: position (stride 12), position and normal
// (stride 24), position, normal and tangent (stride 40); the destination uses the source's stride.
// The bone matrices are blended element-wise with the weights as given (not normalised), and the
// position, normal and tangent xyz are transformed by the blend; tangent w is copied. Bone indices
// are not checked. Results equal the scalar maths evaluated in the same order (blend, then
// Matrix4x4f::MultiplyPoint3 / MultiplyVector3) within 1e-6 relative to the largest magnitude
// involved; in practice they are bit-identical, as no multiply-add is fused.
#pragma once
#include <cstdint>

class Matrix4x4f;

struct alignas(8) BoneInfluence2 {
    float weight[2];
    int32_t boneIndex[2];
};

struct alignas(16) BoneInfluence4 {
    float weight[4];
    int32_t boneIndex[4];
};

// sourceEnd = sourceBegin + vertex count × stride.
void SkinPos1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination);
void SkinPosNormal1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination);
void SkinPosNormalTangent1BoneNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const int32_t* influences, void* destination);
void SkinPos2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination);
void SkinPosNormal2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination);
void SkinPosNormalTangent2BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence2* influences, void* destination);
void SkinPos4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination);
void SkinPosNormal4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination);
void SkinPosNormalTangent4BonesNEON(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd, const BoneInfluence4* influences, void* destination);
