/*
 * Checks how HumanPoseApply turns a muscle pose into bone transforms, together with the helpers
 * for missing bones, mass centre, body orientation and twist. Humanoid supplies a built avatar
 * with a local and a global pose, and Posed supplies the input. HumanPoseApply fills the local
 * pose and also a work pose whose root and goals are scaled to the avatar. Anything measured in
 * global space needs LocalToGlobal first, because changes to the local pose do not carry over by
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/HumanPoseApply.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// Looks at w too, so it serves for quaternions as well as positions.
bool Finite(const float4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }

// The built humanoid with its poses.
struct Humanoid {
    Humanoid() {
        assets = MakeAnimatorAssets(objects);
        avatar = assets.humanoidAvatar->GetAvatarConstant();
        human = avatar->m_Human.Get();
        local = NewPose(*human->m_Skeleton, allocator);
        global = NewPose(*human->m_Skeleton, allocator);
    }
    ~Humanoid() {
        FreePose(local, allocator);
        FreePose(global, allocator);
    }
    // Overwrites the global pose as a side effect, so the mass centre reflects the current local
    // pose and not an older one.
    float4 MassCenterOfLocal() {
        LocalToGlobal(*human->m_Skeleton, *local, *global);
        return HumanMassCenter(*human, *global);
    }

    // The avatar and human pointers below are borrowed from the built assets; only the two poses
    // are freed by this struct.
    BuildObjects objects;
    AnimatorAssets assets;
    AvatarConstant* avatar = nullptr;
    Human* human = nullptr;
    memory::KinemarAllocator allocator{kMemAnimation};
    SkeletonPose* local = nullptr;
    SkeletonPose* global = nullptr;
};

// The root is turned by about 45 degrees around y. Muscles follow 0.3 * sin(i), so they stay
// within -0.3 and 0.3 and differ from one another. Only the left hand and left foot goals get a
// position, which lets a test give another goal a value and see where it came from.
HumanPose Posed() {
    HumanPose pose;
    pose.m_RootX = {{0.2f, 1.0f, -0.3f, 0.0f}, QuatNormalize({0.0f, 0.38f, 0.0f, 0.92f}), {1, 1, 1, 1}};
    for (int i = 0; i < kHumanMuscleCount; ++i) pose.m_DoFArray.elements[size_t(i)] = 0.3f * std::sin(float(i));
    pose.m_GoalArray.elements[kLeftHandGoal].m_X.t = {0.4f, 1.2f, 0.1f, 0.0f};
    pose.m_GoalArray.elements[kLeftFootGoal].m_X.t = {-0.1f, 0.1f, 0.0f, 0.0f};
    return pose;
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(HumanPoseApply, TheCentreOfMassLandsOnTheRoot) {
    Humanoid humanoid;
    ASSERT_NE(humanoid.human, nullptr);
    const HumanPose pose = Posed();
    HumanPose work;
    HumanPoseApply(*humanoid.human, pose, nullptr, xform(), work, *humanoid.local, *humanoid.global);
    ExpectNear(humanoid.MassCenterOfLocal(), work.m_RootX.t, 1e-4f);
    // With an identity transform passed in, the hand goal should only be multiplied by the
    // avatar's scale; no foot offset applies to hands.
    ExpectNear(work.m_GoalArray.elements[kLeftHandGoal].m_X.t, xformCompose(xform(), [&] {
                   xform goal = pose.m_GoalArray.elements[kLeftHandGoal].m_X;
                   goal.t = humanoid.human->m_Scale * goal.t;
                   return goal;
               }()).t);

    // With a second pose the bones follow its muscles, the root stays the first pose's.
    HumanPose other = Posed();
    // Posed gives muscle 21 about 0.25, so finding -0.8 in work shows that the second pose's
    // muscles were used.
    other.m_DoFArray.elements[21] = -0.8f;
    other.m_GoalArray.elements[kRightHandGoal].m_X.t = {-0.5f, 0.9f, 0.0f, 0.0f};
    HumanPoseApply(*humanoid.human, pose, &other, xform(), work, *humanoid.local, *humanoid.global);
    ExpectNear(work.m_RootX.t, humanoid.human->m_Scale * pose.m_RootX.t);
    // The right hand goal is set in the second pose alone, so its scaled position shows that goals
    // also come from there.
    EXPECT_NEAR(work.m_GoalArray.elements[kRightHandGoal].m_X.t.x, -0.5f * humanoid.human->m_Scale, 1e-5f);
    EXPECT_EQ(work.m_DoFArray.elements[21], -0.8f);
}

TEST(HumanPoseApply, ScaleMultipliesRootAndGoalPositions) {
    Humanoid humanoid;
    const HumanPose pose = Posed();
    // The scale is written straight into the avatar data, which HumanPoseApply reads on each call.
    humanoid.human->m_Scale = 1.0f;
    HumanPose one, two;
    HumanPoseApply(*humanoid.human, pose, nullptr, xform(), one, *humanoid.local, *humanoid.global);
    humanoid.human->m_Scale = 2.0f;
    HumanPoseApply(*humanoid.human, pose, nullptr, xform(), two, *humanoid.local, *humanoid.global);
    ExpectNear(two.m_RootX.t, 2.0f * one.m_RootX.t);
    ExpectNear(two.m_RootX.q, one.m_RootX.q);
    ExpectNear(two.m_GoalArray.elements[kLeftHandGoal].m_X.t, 2.0f * one.m_GoalArray.elements[kLeftHandGoal].m_X.t);
    // The foot goals move back by the foot's length along their own x axis, scale or not.
    const float4 footOne = one.m_GoalArray.elements[kLeftFootGoal].m_X.t;
    const float4 footTwo = two.m_GoalArray.elements[kLeftFootGoal].m_X.t;
    // Both sides are the bare foot offset. With a goal x of -0.1, scale one gives -0.1 + offset
    // and scale two gives -0.2 + offset. An offset that grew with the scale would be twice as
    // large on the left.
    EXPECT_NEAR(footTwo.x - 2.0f * pose.m_GoalArray.elements[kLeftFootGoal].m_X.t.x,
                footOne.x - pose.m_GoalArray.elements[kLeftFootGoal].m_X.t.x, 1e-5f);
}

TEST(HumanPoseApply, MissingNeckAndShouldersFoldOntoTheirNeighbours) {
    Human human;
    // Bones 9, 11 and 12 are left out and so count as missing: the neck and both shoulders.
    // Folding needs just this table and the muscles, so no skeleton is set up.
    for (int bone : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15, 16, 17, 18}) human.m_HumanBoneIndex.elements[size_t(bone)] = bone;
    HumanPose pose;
    for (int i = 0; i < kHumanMuscleCount; ++i) pose.m_DoFArray.elements[size_t(i)] = 1.0f;
    HumanPoseFoldMissingBones(human, pose);
    const float* m = pose.m_DoFArray.elements.data();
    // All muscles start at 1, so the excess over 1 is what was folded in. The head takes the whole
    // neck muscle, 1 + 1 = 2, and the neck muscle is cleared so the bend is not counted twice.
    EXPECT_EQ(m[9], 2.0f);
    EXPECT_EQ(m[6], 0.0f);
    EXPECT_EQ(m[3], 1.0f);  // the chest is there
    // The arms take only part of the shoulder muscles, 0.15 and 0.28125, and the right arm at 46
    // gets the same share as the left at 37.
    EXPECT_FLOAT_EQ(m[36], 1.15f);
    EXPECT_FLOAT_EQ(m[37], 1.28125f);
    EXPECT_FLOAT_EQ(m[46], 1.28125f);
    EXPECT_EQ(m[34], 0.0f);
    EXPECT_EQ(m[44], 0.0f);
}

TEST(HumanPoseApply, DegenerateBodiesStayFinite) {
    Humanoid humanoid;
    Human empty;
    // No bone maps to a node here, so there is nothing to average and the result still has to be a
    // number.
    EXPECT_TRUE(Finite(HumanMassCenter(empty, *humanoid.global)));

    // Every node on one point: no right or up axis.
    for (xform& x : humanoid.global->m_X) x = xform();
    const float4 orientation = HumanBodyOrientation(*humanoid.human, *humanoid.global);
    EXPECT_TRUE(Finite(orientation));
    // Without usable axes the body frame falls back to identity, which leaves just the inverse of
    // the avatar's root rotation.
    ExpectNear(orientation, QuatConj(humanoid.human->m_RootX.q));
}

TEST(HumanPoseApply, TwistSplitKeepsTheChildInPlace) {
    Humanoid humanoid;
    const Skeleton& skeleton = *humanoid.human->m_Skeleton;
    HumanPose pose = Posed();
    pose.m_DoFArray.elements[40] = 0.8f;  // left forearm twist
    HumanPose work;
    HumanPoseApply(*humanoid.human, pose, nullptr, xform(), work, *humanoid.local, *humanoid.global);
    const int hand = humanoid.human->m_HumanBoneIndex.elements[17];
    LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
    const float4 before = humanoid.global->m_X[uint32_t(hand)].q;
    const float4 forearm = humanoid.local->m_X[uint32_t(humanoid.human->m_HumanBoneIndex.elements[15])].q;

    // A weight of one leaves the whole twist on the forearm, so nothing may move.
    TwistSplit(*humanoid.human, *humanoid.local, *humanoid.global, 15, 17, {1, 1, 1, 1});
    ExpectNear(humanoid.local->m_X[uint32_t(humanoid.human->m_HumanBoneIndex.elements[15])].q, forearm, 1e-4f);
    // At one half, part of the twist goes to the hand. The forearm changes, but the hand's global
    // rotation has to match the value taken before both splits.
    TwistSplit(*humanoid.human, *humanoid.local, *humanoid.global, 15, 17, {0.5f, 0.5f, 0.5f, 0.5f});
    LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
    const float4 after = humanoid.global->m_X[uint32_t(hand)].q;
    EXPECT_NEAR(std::fabs(Dot(before, after)), 1.0f, 1e-4f);
}
