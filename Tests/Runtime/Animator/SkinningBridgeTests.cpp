/*
 * Checks the animation module as skinning uses it: looking up bones by name hash, computing bone
 * matrices, and running the skinning jobs on worker threads. Most tests first switch the
 * animator's transform hierarchy off and then clear its bindings, so that the bindings are made
 * again for that state. Frame evaluates the animator, and only then is there a pose for the jobs
 * and the exposed transforms to read. In the generic avatar node 1 is Root, 2 is Hips and 4 is
 * Head.
 */
#include <gtest/gtest.h>

#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/KinemarAnimation.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tools/DataBuilder/AnimatorBlobBuild.h"

using namespace kinemar;
using OrvexTest::CharacterScene;

TEST_F(CharacterScene, TheAnimationSlotHoldsTheAnimatorModule) {
    // The slot hands out the IAnimation interface, so the cast is what proves which class sits
    // behind it.
    EXPECT_NE(dynamic_cast<KinemarAnimation*>(GetAnimationModule()), nullptr);
}

TEST_F(CharacterScene, BonesBindOnlyWithoutHierarchyAndAMissingBoneLogsOnceWithTheAvatar) {
    IAnimation& animation = *GetAnimationModule();
    Animator& animator = MakeCharacter(assets.genericAvatar);
    const uint32_t names[] = {NameHash("Root/Hips"), NameHash("Root/Hips/Spine/Head"), NameHash("Nowhere"), NameHash("Root")};
    // Start values that are no node of this rig, so an index that was written can be told from one
    // that was not.
    uint16_t indices[4] = {99, 99, 99, 99};
    {
        OrvexTest::LogCapture log;
        // With the hierarchy still on, binding is refused quietly: false and no message.
        EXPECT_FALSE(animation.BindBones(animator, names, 2, indices));
        EXPECT_TRUE(log.Get().empty());
    }
    animator.SetHasTransformHierarchy(false);
    animator.ClearBindings();
    // Binding no bones at all counts as success.
    EXPECT_TRUE(animation.BindBones(animator, names, 0, indices));
    EXPECT_TRUE(animation.BindBones(animator, names, 2, indices));
    EXPECT_EQ(indices[0], 2);
    EXPECT_EQ(indices[1], 4);
    OrvexTest::LogCapture log;
    // The hash in this position is valid, but the unknown one stands before it. Binding stops
    // there, so 77 survives and a single message is logged.
    indices[3] = 77;
    EXPECT_FALSE(animation.BindBones(animator, names, 4, indices));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("the Avatar(GenericRig)"), std::string::npos);
    EXPECT_EQ(indices[3], 77);
}

// A mesh of 1,000,000 bones bound to a rig of 65,536 nodes, its bones near the rig's end: each bone's
// node was searched for through the skeleton, the product of the two counts. Each bone still takes
// the first node of its name.
TEST_F(CharacterScene, AMeshOfManyBonesBindsToARigOfManyNodesInTime) {
    using namespace AnimatorBuild;
    // 65536 is as many nodes as a uint16_t index can tell apart; the last one is 65535.
    constexpr int kNodes = 65536, kBones = 1000000;
    std::vector<AnimatorBuild::Bone> bones{{"", -1, {}}};
    // Bone Bi sits at index i and hangs directly under the root, so its path is just its name.
    for (int i = 1; i < kNodes - 1; ++i) bones.push_back({"B" + std::to_string(i), 0, {}});
    bones.push_back({"B7", 0, {}});  // a second node of one name
    auto& avatar = *objects.Make<Avatar>(kClassAvatar);
    avatar.SetName("Wide");
    uint32_t size = 0;
    AvatarConstant* wide = BuildInOneBlock(avatar.GetAllocator(), size, [&bones](Allocator& a) { return BuildGenericAvatar(bones, 0, a); });
    avatar.SetAvatarConstant(wide, size);
    Animator& animator = MakeCharacter(&avatar);
    animator.SetHasTransformHierarchy(false);
    animator.ClearBindings();
    // Nearly all the bones ask for B65534, the last but one node, which a search from the front
    // reaches only after passing the others. No time is measured; a slow lookup shows as a long
    // run.
    std::vector<uint32_t> names(kBones, NameHash("B" + std::to_string(kNodes - 2)));
    names[1] = NameHash("B7");
    std::vector<uint16_t> indices(kBones, 0);
    ASSERT_TRUE(GetAnimationModule()->BindBones(animator, names.data(), kBones, indices.data()));
    EXPECT_EQ(indices[0], kNodes - 2);
    // The same name stands at 7 and at 65535, and the lower index has to win.
    EXPECT_EQ(indices[1], 7);
    EXPECT_EQ(indices[kBones - 1], kNodes - 2);
}

TEST_F(CharacterScene, BeforeTheFirstEvaluationMatricesComeFromTheDefaultPoseAtTheAnimator) {
    IAnimation& animation = *GetAnimationModule();
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetHasTransformHierarchy(false);
    animator.ClearBindings();
    Transform& transform = *animator.GetGameObjectPtr()->GetTransformPtr();
    transform.SetPosition(Vector3f(1.0f, 0.0f, 0.0f));
    transform.SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));
    const uint16_t hips = 2;
    Matrix4x4f matrix;
    // No frame has run yet, so the result rests on the default pose and the object's transform: x
    // = 1 from its position, y = 1 * 2 = 2 from its scale.
    ASSERT_TRUE(animation.CalculateBoneMatrices(animator, &hips, 1, &matrix));
    // The hips stand one unit above the root in the default pose, scaled by the object.
    const Vector3f at = matrix.MultiplyPoint3(Vector3f(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(at.x, 1.0f, 1e-5f);
    EXPECT_NEAR(at.y, 2.0f, 1e-5f);
    // After a frame the evaluated pose is used.
    Frame({&animator}, 0.1f);
    EXPECT_NE(animation.GetSkeletonPose(animator), nullptr);
    ASSERT_TRUE(animation.CalculateBoneMatrices(animator, &hips, 1, &matrix));
}

TEST_F(CharacterScene, WithoutHierarchyTheExposedChildrenFollowTheEvaluatedPose) {
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetHasTransformHierarchy(false);
    animator.ClearBindings();
    ASSERT_TRUE(animator.IsBound());
    const SkeletonTransformBindings& exposed = *animator.GetBindings().m_AvatarBindings;
    ASSERT_EQ(exposed.exposedTransformCount, 1u);
    // Only Root, the object's direct child, is exposed; the bones below it get no entry.
    EXPECT_EQ(exposed.exposedTransforms[0].transform, &Bone(animator, "Root"));
    animator.GetGameObjectPtr()->GetTransformPtr()->SetPosition(Vector3f(0.0f, 0.0f, 5.0f));
    Frame({&animator}, 0.1f);
    const SkeletonPose* pose = animator.GetSkeletonPoseOutput();
    ASSERT_NE(pose, nullptr);
    const Vector3f root = Bone(animator, "Root").GetPosition();
    // The output pose holds world positions, so it already includes the object's move to z = 5 and
    // can be compared with GetPosition directly.
    EXPECT_NEAR(root.z, pose->m_X[1].t.z, 1e-5f);
    EXPECT_NEAR(root.y, pose->m_X[1].t.y, 1e-5f);
}

// A damaged file can leave a transform in the hierarchy without its game object, and so without
// the name that would match it to a bone.
TEST_F(CharacterScene, WithoutHierarchyAChildLeftWithoutAGameObjectIsPassedOver) {
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetHasTransformHierarchy(false);
    Transform& child = Bone(animator, "Root");
    GameObject* object = child.GetGameObjectPtr();
    // Cut before the bindings are cleared, so that making them again meets the child without its
    // object.
    child.SetGameObjectInternal(nullptr);
    animator.ClearBindings();
    EXPECT_TRUE(animator.IsBound());
    const SkeletonTransformBindings* exposed = animator.GetBindings().m_AvatarBindings;
    EXPECT_TRUE(exposed != nullptr && exposed->exposedTransformCount == 0);
    Frame({&animator}, 0.1f);
    EXPECT_NE(animator.GetSkeletonPoseOutput(), nullptr);
    // The link is put back before the fixture takes the scene down.
    child.SetGameObjectInternal(object);
}

TEST_F(CharacterScene, SkinningJobsOnTheWorkersGiveBaseTimesPoseNodeTimesBindPose) {
    IAnimation& animation = *GetAnimationModule();
    Animator& animator = MakeCharacter(assets.genericAvatar);
    animator.SetHasTransformHierarchy(false);
    animator.ClearBindings();
    animator.GetGameObjectPtr()->GetTransformPtr()->SetPosition(Vector3f(0.5f, 0.0f, -1.0f));
    Frame({&animator}, 0.1f);
    const SkeletonPose* pose = animation.GetSkeletonPose(animator);
    ASSERT_NE(pose, nullptr);

    const uint16_t bones[] = {2, 4, 1};
    Matrix4x4f nodes[3];
    // These matrices carry no bind pose, so they can serve as the middle factor of the expected
    // product.
    ASSERT_TRUE(animation.CalculateBoneMatrices(animator, bones, 3, nodes));
    Matrix4x4f base, bindPoses[3];
    base.SetTranslate(Vector3f(1.0f, 2.0f, 3.0f));
    bindPoses[0].SetScale(Vector3f(2.0f, 2.0f, 2.0f));
    bindPoses[1].SetTranslate(Vector3f(0.0f, -1.0f, 0.0f));
    // (0, 0, 0.6, 0.8) has length 1, since 0.36 + 0.64 = 1. Together with the uneven scale it
    // makes the product depend on the order of its factors.
    bindPoses[2].SetTRS(Vector3f(0.25f, 0.0f, 0.0f), Quaternionf(0.0f, 0.0f, 0.6f, 0.8f), Vector3f(1.0f, 3.0f, 1.0f));

    // Set ahead of CreateJobScheduler, so the scheduler starts with a count of 5 whatever the
    // machine has. The plus sign turns the lambda into a plain function pointer.
    SetProcessorCountQuery(+[] { return 5; });
    CreateJobScheduler();
    constexpr int kRenderers = 8;
    Matrix4x4f outputs[kRenderers][3];
    AnimatorSkinningJob records[kRenderers];
    std::vector<AnimatorSkinningJob*> jobs;
    for (int r = 0; r < kRenderers; ++r) {
        // The bone counts alternate between 3 and 2, and each record writes to its own row of
        // outputs, so the jobs share only what they read.
        records[r] = AnimatorSkinningJob{pose, bones, base, 3 - r % 2, bindPoses, outputs[r]};
        jobs.push_back(&records[r]);
    }
    // The jobs are passed as pointers into records, which therefore has to stay in place until
    // this call returns.
    RunAnimatorSkinningJobs(jobs);
    DestroyJobScheduler();
    // Only the first boneCount matrices of a row are compared, as the rows with two bones have a
    // third entry that belongs to no bone.
    for (int r = 0; r < kRenderers; ++r)
        for (int k = 0; k < records[r].boneCount; ++k) {
            const Matrix4x4f expected = base * nodes[k] * bindPoses[k];
            for (int i = 0; i < 16; ++i) EXPECT_NEAR(outputs[r][k].m_Data[i], expected.m_Data[i], 1e-5f) << r << " " << k;
        }
}
