// What skinned mesh renderers ask of the animator module through its slot (GetAnimationModule):
// the bones of a mesh mapped onto the Animator's avatar skeleton, that skeleton's evaluated pose,
// bone matrices at once, and the job that turns a pose into skinning matrices. The renderer does
// not know the animator; it hands the Animator over as a component.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"

class Component;
namespace kinemar { struct SkeletonPose; }

// One renderer's skinning job: final matrix k = base x pose node (bone index k) x bind pose k.
struct AnimatorSkinningJob {
    const kinemar::SkeletonPose* pose = nullptr;
    const uint16_t* boneIndices = nullptr;
    Matrix4x4f baseMatrix;
    int32_t boneCount = 0;
    const Matrix4x4f* bindPoses = nullptr;
    Matrix4x4f* output = nullptr;
};

class IAnimation {
public:
    IAnimation() = default;
    IAnimation(const IAnimation&) = delete;
    IAnimation& operator=(const IAnimation&) = delete;

    // The evaluated global pose, or null before the first write-back or without an avatar.
    virtual const kinemar::SkeletonPose* GetSkeletonPose(Component& animator) = 0;
    virtual bool CalculateBoneMatrices(Component& animator, const uint16_t* boneIndices, int count, Matrix4x4f* output) = 0;
    // The function to schedule once per AnimatorSkinningJob record.
    virtual int (*GetSkinningJob())(void* job) = 0;
    // True when every bone names a node of the avatar skeleton.
    virtual bool BindBones(Component& animator, const uint32_t* boneNameIDs, int count, uint16_t* boneIndices) = 0;
    virtual ~IAnimation() = default;
};
