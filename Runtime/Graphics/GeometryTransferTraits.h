// How the geometry types that meshes store go through the transfers: boxes as "m_Center" and
// "m_Extent", matrices as 16 floats "e00" to "e33" row by row, bone influences as four weights
// and four bone indices.
#pragma once
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/SkinningKernels.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

// The meta flag every box corner vector carries in the type tree.
inline constexpr uint32_t kMetaFlagVector3Box = 0x200000;

template <>
struct SerializeTraits<AABB> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 24;
    static const char* GetTypeString() { return "AABB"; }
    template <class TransferFunction>
    static void Transfer(AABB& data, TransferFunction& transfer) {
        transfer.Transfer(data.m_Center, "m_Center", kMetaFlagVector3Box);
        transfer.Transfer(data.m_Extent, "m_Extent", kMetaFlagVector3Box);
    }
};

template <>
struct SerializeTraits<Matrix4x4f> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 64;
    static const char* GetTypeString() { return "Matrix4x4f"; }
    template <class TransferFunction>
    static void Transfer(Matrix4x4f& data, TransferFunction& transfer) {
        static const char* const kNames[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                               "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) transfer.Transfer(data.Get(row, column), kNames[row * 4 + column]);
        }
    }
};

template <>
struct SerializeTraits<BoneInfluence4> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 32;
    static const char* GetTypeString() { return "BoneInfluence"; }
    template <class TransferFunction>
    static void Transfer(BoneInfluence4& data, TransferFunction& transfer) {
        static const char* const kWeights[4] = {"weight[0]", "weight[1]", "weight[2]", "weight[3]"};
        static const char* const kBones[4] = {"boneIndex[0]", "boneIndex[1]", "boneIndex[2]", "boneIndex[3]"};
        for (int i = 0; i < 4; ++i) transfer.Transfer(data.weight[i], kWeights[i]);
        for (int i = 0; i < 4; ++i) transfer.Transfer(data.boneIndex[i], kBones[i]);
    }
};
