// The animator module's answer to skinned mesh renderers: bones bound to avatar skeleton nodes by
// name ID, matrices from the evaluated pose (or, before the first evaluation, from the default
// pose placed at the Animator), and the skinning job.
#include <memory>

#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/FirstIndexTable.h"
#include "Runtime/Animator/KinemarAnimation.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Builds translation, rotation and scale in one matrix. The rotation is normalised first, so a
// pose whose quaternions are not of unit length adds no scale or shear; the w of t and s is
// dropped.
Matrix4x4f NodeMatrix(const xform& x) {
    const float4 q = QuatNormalize(x.q);
    Matrix4x4f m;
    m.SetTRS(Vector3f(x.t.x, x.t.y, x.t.z), Quaternionf(q.x, q.y, q.z, q.w), Vector3f(x.s.x, x.s.y, x.s.z));
    return m;
}

// An index at or past the pose's node count gets a default matrix instead of a read beyond the
// pose, so output holds a value for all count bones.
void PoseMatrices(const SkeletonPose& pose, const uint16_t* boneIndices, int count, Matrix4x4f* output) {
    for (int k = 0; k < count; ++k) {
        const uint16_t node = boneIndices[k];
        output[k] = node < pose.GetCount() ? NodeMatrix(pose.m_X[node]) : Matrix4x4f();
    }
}

// The first pass leaves plain node matrices in job.output and the second multiplies them in place,
// so the two can't be swapped. Read from the right, a vertex passes through the bind pose, then
// the posed node, then the base matrix. The pose and the arrays are used through the job's
// pointers and must outlive its run.
int SkinningJob(void* userData) {
    const AnimatorSkinningJob& job = *static_cast<const AnimatorSkinningJob*>(userData);
    PoseMatrices(*job.pose, job.boneIndices, job.boneCount, job.output);
    for (int k = 0; k < job.boneCount; ++k) job.output[k] = job.baseMatrix * job.output[k] * job.bindPoses[k];
    return 0;
}

KinemarAnimation* s_Module = nullptr;

}}  // namespace ::ORVEX_FILE_ID

// The cast is unchecked: the component handed in must be an Animator.
const kinemar::SkeletonPose* KinemarAnimation::GetSkeletonPose(Component& animator) {
    return static_cast<Animator&>(animator).GetSkeletonPoseOutput();
}

// An evaluated pose is used as it stands. Without one, a temporary pose is built from the avatar's
// default pose; false means no avatar data was found and output was not written.
bool KinemarAnimation::CalculateBoneMatrices(Component& component, const uint16_t* boneIndices, int count, Matrix4x4f* output) {
    using namespace ORVEX_FILE_ID;
    auto& animator = static_cast<Animator&>(component);
    if (const SkeletonPose* pose = GetSkeletonPose(animator)) {
        PoseMatrices(*pose, boneIndices, count, output);
        return true;
    }
    // Binding may tell a script of a clip, which may destroy the Animator.
    const ObjectDestroyWatch alive(animator);
    const AvatarConstant* avatar = animator.GetAvatarConstant();
    if (alive.Gone()) return false;
    // The Animator's own constant comes first; the Avatar asset's is the fallback when binding
    // gave none.
    if (avatar == nullptr && animator.GetAvatar() != nullptr) avatar = animator.GetAvatar()->GetAvatarConstant();
    if (avatar == nullptr || avatar->m_AvatarSkeleton.IsNull() || avatar->m_DefaultPose.IsNull()) return false;
    // The pose lives in temporary memory and goes back through the same allocator below; a return
    // added in between would have to free it too.
    memory::KinemarAllocator allocator(kMemTempAlloc);
    SkeletonPose* pose = NewPose(*avatar->m_AvatarSkeleton, allocator);
    CopyPose(*avatar->m_DefaultPose, *pose);
    Transform& transform = *animator.GetGameObjectPtr()->GetTransformPtr();
    const Vector3f position = transform.GetPosition(), scale = transform.GetLossyScale();
    const Quaternionf rotation = transform.GetRotation();
    // Node 0's default transform is replaced by the Animator's world transform before the global
    // pass, which carries it down to the other nodes. Done after that pass, it would move the root
    // alone.
    if (pose->GetCount() > 0)
        pose->m_X[0] = {{position.x, position.y, position.z, 0.0f}, {rotation.x, rotation.y, rotation.z, rotation.w}, {scale.x, scale.y, scale.z, 1.0f}};
    LocalToGlobal(*avatar->m_AvatarSkeleton, *pose, *pose);
    PoseMatrices(*pose, boneIndices, count, output);
    FreePose(pose, allocator);
    return true;
}

// SkinningJob casts its argument unchecked, so the pointer passed to it must be to an
// AnimatorSkinningJob.
int (*KinemarAnimation::GetSkinningJob())(void*) { return &ORVEX_FILE_ID::SkinningJob; }

// Fails for an Animator that has a transform hierarchy, or without an avatar skeleton. When a bone
// is not found, the indices before it are already written, so the array counts only after true.
bool KinemarAnimation::BindBones(Component& component, const uint32_t* boneNameIDs, int count, uint16_t* boneIndices) {
    using namespace kinemar;
    auto& animator = static_cast<Animator&>(component);
    if (animator.GetHasTransformHierarchy()) return false;
    const AvatarConstant* avatar = animator.GetAvatarConstant();
    if (avatar == nullptr || avatar->m_AvatarSkeleton.IsNull()) return false;
    const Skeleton& skeleton = *avatar->m_AvatarSkeleton;
    // Sorted once: a forged mesh and rig of many bones would make each bone's search a scan.
    const FirstIndexTable nodes(skeleton.m_ID.m_Count, [&skeleton](size_t i) { return skeleton.m_ID[uint32_t(i)]; });
    for (int k = 0; k < count; ++k) {
        const int32_t node = nodes.Find(boneNameIDs[k]);
        // Indices are stored in 16 bits: node 65535 still fits, and 65536 would wrap to 0, the
        // root.
        if (node < 0 || node > 0xFFFF) {
            Avatar* asset = animator.GetAvatar();
            ErrorStringObject(FormatString("The input bones do not match the skeleton of the Avatar(%s).\nPlease check if the Avatar is "
                                           "generated in optimized mode, or if the Avatar is valid for the attached SkinnedMeshRenderer.",
                                           asset != nullptr ? asset->GetName() : ""),
                              asset != nullptr ? asset->GetInstanceID() : 0);
            return false;
        }
        boneIndices[k] = uint16_t(node);
    }
    return true;
}

// A second call keeps the existing instance.
void CreateAnimatorAnimationModule() {
    using namespace ORVEX_FILE_ID;
    if (s_Module != nullptr) return;
    s_Module = new KinemarAnimation;
    SetAnimationModule(s_Module);
}

// The slot is cleared before the delete so it never points at a freed module, and is left alone if
// another module has taken it since.
void DestroyAnimatorAnimationModule() {
    using namespace ORVEX_FILE_ID;
    if (s_Module == nullptr) return;
    if (GetAnimationModule() == s_Module) SetAnimationModule(nullptr);
    delete s_Module;
    s_Module = nullptr;
}
