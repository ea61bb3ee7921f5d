// The relocatable constant tree of an avatar: the rig's skeleton and poses, the names of its nodes
// and, for a humanoid, the human description with its hands, handles and colliders.
#pragma once
#include <cstdint>

#include "Runtime/Animator/BlobTransfer.h"

namespace kinemar {

// One entry of a skeleton. The parent is an index into the same node array; a negative value, such
// as the default, names no parent.
struct Node {
    int32_t m_ParentId = -1;
    int32_t m_AxesId = -1;
    static const char* GetTypeString() { return "Node"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ParentId, "m_ParentId");
        transfer.Transfer(m_AxesId, "m_AxesId");
    }
};

// A new limit has its minimum above its maximum in every lane.
struct Limit {
    // No number is both at least 1 and at most -1, so a range test against an untouched limit
    // admits nothing.
    float4 m_Min{1.0f, 1.0f, 1.0f, 1.0f};
    float4 m_Max{-1.0f, -1.0f, -1.0f, -1.0f};
    static const char* GetTypeString() { return "Limit"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Min, "m_Min");
        transfer.Transfer(m_Max, "m_Max");
    }
};

// The default quaternions are the identity in x, y, z, w order and the default signs are all
// positive, so fresh axes turn and flip nothing.
struct Axes {
    float4 m_PreQ{0.0f, 0.0f, 0.0f, 1.0f};
    float4 m_PostQ{0.0f, 0.0f, 0.0f, 1.0f};
    float4 m_Sgn{1.0f, 1.0f, 1.0f, 1.0f};
    Limit m_Limit;
    float m_Length = 1.0f;
    uint32_t m_Type = 3;
    static const char* GetTypeString() { return "Axes"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_PreQ, "m_PreQ");
        transfer.Transfer(m_PostQ, "m_PostQ");
        transfer.Transfer(m_Sgn, "m_Sgn");
        transfer.Transfer(m_Limit, "m_Limit");
        transfer.Transfer(m_Length, "m_Length");
        transfer.Transfer(m_Type, "m_Type");
    }
};

// The node array and the node IDs have one count each in memory; the stream stores it with each
// array, and a tree whose two differ is refused after reading.
struct Skeleton {
    // Parents are listed before their children, and the root search relies on it: it skips any
    // child whose index is below its parent's.
    BlobArray<Node> m_Node;
    // Entry i is the ID of node i. CheckConsistency matches human nodes to avatar nodes by these
    // values, and the root search compares them with path hashes of transforms.
    BlobArray<uint32_t> m_ID;
    BlobArray<Axes> m_AxesArray;
    // Read from the node array alone. Loops bounded by it also index m_ID, which holds only
    // because a tree with two different counts is refused.
    uint32_t GetNodeCount() const { return m_Node.m_Count; }
    static const char* GetTypeString() { return "Skeleton"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Node, "m_Node");
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_AxesArray, "m_AxesArray");
    }
};

// The pose has no link to a skeleton, so code that pairs the two has to compare GetCount with
// GetNodeCount itself.
struct SkeletonPose {
    BlobArray<xform> m_X;
    uint32_t GetCount() const { return m_X.m_Count; }
    static const char* GetTypeString() { return "SkeletonPose"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_X, "m_X");
    }
};

// These two counts size the fixed arrays in Hand and Human, so changing one changes both the
// layout in memory and the data transferred.
constexpr int kHandBoneCount = 15;
constexpr int kHumanBoneCount = 24;

struct Hand {
    StaticVector<int32_t, kHandBoneCount> m_HandBoneIndex{-1};
    static const char* GetTypeString() { return "Hand"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_HandBoneIndex, "m_HandBoneIndex");
    }
};

struct Handle {
    xform m_X;
    // The largest uint32_t cannot be a valid index here: an array counted in uint32_t ends at
    // index 0xFFFFFFFE at the latest.
    uint32_t m_ParentHumanIndex = 0xFFFFFFFFu;
    uint32_t m_ID = 0xFFFFFFFFu;
    static const char* GetTypeString() { return "Handle"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_ParentHumanIndex, "m_ParentHumanIndex");
        transfer.Transfer(m_ID, "m_ID");
    }
};

struct Collider {
    xform m_X;
    uint32_t m_Type = 1;
    uint32_t m_XMotionType = 0, m_YMotionType = 0, m_ZMotionType = 0;
    // Only X has a minimum as well as a maximum; Y and Z have one limit each, and the transfer
    // below follows the same uneven set.
    float m_MinLimitX = 0.0f, m_MaxLimitX = 0.0f, m_MaxLimitY = 0.0f, m_MaxLimitZ = 0.0f;
    static const char* GetTypeString() { return "Collider"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(m_XMotionType, "m_XMotionType");
        transfer.Transfer(m_YMotionType, "m_YMotionType");
        transfer.Transfer(m_ZMotionType, "m_ZMotionType");
        transfer.Transfer(m_MinLimitX, "m_MinLimitX");
        transfer.Transfer(m_MaxLimitX, "m_MaxLimitX");
        transfer.Transfer(m_MaxLimitY, "m_MaxLimitY");
        transfer.Transfer(m_MaxLimitZ, "m_MaxLimitZ");
    }
};

// Default bone masses, each relative mass over their sum.
StaticVector<float, kHumanBoneCount> DefaultHumanBoneMasses();

// The humanoid part of the tree, reached through AvatarConstant::m_Human. It has a skeleton of its
// own, separate from the avatar's, and the two are joined by node ID through the index array in
// AvatarConstant.
struct Human {
    xform m_RootX;
    OffsetPtr<Skeleton> m_Skeleton;
    OffsetPtr<SkeletonPose> m_SkeletonPose;
    OffsetPtr<Hand> m_LeftHand;
    OffsetPtr<Hand> m_RightHand;
    BlobArray<Handle> m_Handles;
    BlobArray<Collider> m_ColliderArray;
    StaticVector<int32_t, kHumanBoneCount> m_HumanBoneIndex{-1};
    // Each default is a share of the total, so together they come to 1 within rounding: a bone of
    // relative mass 2 in a total of 80 would get 0.025.
    StaticVector<float, kHumanBoneCount> m_HumanBoneMass = DefaultHumanBoneMasses();
    StaticVector<int32_t, kHumanBoneCount> m_ColliderIndex{-1};
    float m_Scale = 1.0f;
    float m_ArmTwist = 0.5f, m_ForeArmTwist = 0.5f, m_UpperLegTwist = 0.5f, m_LegTwist = 0.5f;
    float m_ArmStretch = 0.05f, m_LegStretch = 0.05f;
    float m_FeetSpacing = 0.0f;
    // These flags are stored apart from the hand pointers, and nothing in this struct keeps the
    // two in step.
    bool m_HasLeftHand = false, m_HasRightHand = false;

    static const char* GetTypeString() { return "Human"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_RootX, "m_RootX");
        transfer.Transfer(m_Skeleton, "m_Skeleton");
        transfer.Transfer(m_SkeletonPose, "m_SkeletonPose");
        transfer.Transfer(m_LeftHand, "m_LeftHand");
        transfer.Transfer(m_RightHand, "m_RightHand");
        transfer.Transfer(m_Handles, "m_Handles");
        transfer.Transfer(m_ColliderArray, "m_ColliderArray");
        transfer.Transfer(m_HumanBoneIndex, "m_HumanBoneIndex");
        transfer.Transfer(m_HumanBoneMass, "m_HumanBoneMass");
        transfer.Transfer(m_ColliderIndex, "m_ColliderIndex");
        transfer.Transfer(m_Scale, "m_Scale");
        transfer.Transfer(m_ArmTwist, "m_ArmTwist");
        transfer.Transfer(m_ForeArmTwist, "m_ForeArmTwist");
        transfer.Transfer(m_UpperLegTwist, "m_UpperLegTwist");
        transfer.Transfer(m_LegTwist, "m_LegTwist");
        transfer.Transfer(m_ArmStretch, "m_ArmStretch");
        transfer.Transfer(m_LegStretch, "m_LegStretch");
        transfer.Transfer(m_FeetSpacing, "m_FeetSpacing");
        transfer.Transfer(m_HasLeftHand, "m_HasLeftHand");
        transfer.Transfer(m_HasRightHand, "m_HasRightHand");
        // The two bools before this can leave the stream between boundaries. The padding brings it
        // back into line for the fields of AvatarConstant that follow the human.
        transfer.Align();
    }
};

// The root of the tree. Neither it nor the structs below it declare a destructor: the nodes and
// arrays are released together when the owning Avatar resets its allocator, so no part may be kept
// past that reset.
struct AvatarConstant {
    OffsetPtr<Skeleton> m_AvatarSkeleton;
    OffsetPtr<SkeletonPose> m_AvatarSkeletonPose;
    OffsetPtr<SkeletonPose> m_DefaultPose;
    BlobArray<uint32_t> m_SkeletonNameIDArray;
    OffsetPtr<Human> m_Human;
    // Indexed by human node and holding avatar nodes: if human node 2 has an ID first found at
    // avatar node 7, entry 2 is 7. CheckConsistency rebuilds the array when its length differs
    // from the human node count.
    BlobArray<int32_t> m_HumanSkeletonIndexArray;
    // CheckConsistency does not touch this array, so its contents come from the read or from the
    // builder of the tree.
    BlobArray<int32_t> m_HumanSkeletonReverseIndexArray;
    // The default of -1 lies outside any array and so selects no bone.
    int32_t m_RootMotionBoneIndex = -1;
    xform m_RootMotionBoneX;
    OffsetPtr<Skeleton> m_RootMotionSkeleton;
    OffsetPtr<SkeletonPose> m_RootMotionSkeletonPose;
    BlobArray<int32_t> m_RootMotionSkeletonIndexArray;

    // Humanoid: a human whose skeleton has a node.
    bool IsHuman() const { return m_Human.Get() != nullptr && m_Human->m_Skeleton.Get() != nullptr && m_Human->m_Skeleton->GetNodeCount() > 0; }

    static const char* GetTypeString() { return "AvatarConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Set before the first field, so that the version covers the whole struct.
        transfer.SetVersion(3);
        // This name and the next are the targets of the renames in Avatar::InitializeClass;
        // changing either here means changing it there too.
        transfer.Transfer(m_AvatarSkeleton, "m_AvatarSkeleton");
        transfer.Transfer(m_AvatarSkeletonPose, "m_AvatarSkeletonPose");
        transfer.Transfer(m_DefaultPose, "m_DefaultPose");
        transfer.Transfer(m_SkeletonNameIDArray, "m_SkeletonNameIDArray");
        transfer.Transfer(m_Human, "m_Human");
        transfer.Transfer(m_HumanSkeletonIndexArray, "m_HumanSkeletonIndexArray");
        transfer.Transfer(m_HumanSkeletonReverseIndexArray, "m_HumanSkeletonReverseIndexArray");
        transfer.Transfer(m_RootMotionBoneIndex, "m_RootMotionBoneIndex");
        transfer.Transfer(m_RootMotionBoneX, "m_RootMotionBoneX");
        transfer.Transfer(m_RootMotionSkeleton, "m_RootMotionSkeleton");
        transfer.Transfer(m_RootMotionSkeletonPose, "m_RootMotionSkeletonPose");
        transfer.Transfer(m_RootMotionSkeletonIndexArray, "m_RootMotionSkeletonIndexArray");
        transfer.Align();
    }
};

}  // namespace kinemar
