// The animator module's implementation of the animation slot; one instance while the module runs.
#pragma once
#include "Runtime/Core/Settings/IAnimation.h"

class KinemarAnimation final : public IAnimation {
public:
    const kinemar::SkeletonPose* GetSkeletonPose(Component& animator) override;
    bool CalculateBoneMatrices(Component& animator, const uint16_t* boneIndices, int count, Matrix4x4f* output) override;
    int (*GetSkinningJob())(void* job) override;
    bool BindBones(Component& animator, const uint32_t* boneNameIDs, int count, uint16_t* boneIndices) override;
};

void CreateAnimatorAnimationModule();
void DestroyAnimatorAnimationModule();
