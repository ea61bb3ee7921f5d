/*
 * Runs the IK pass on a humanoid built in memory and checks what it does to the bone rotations and
 * positions. PosedHumanoid supplies a bent body with matching local and global poses; a test then
 * fills a HumanPose with look-at or goal weights, calls HumanIKPass, and measures the result. The
 * pass leaves its answer in the local pose, so tests call LocalToGlobal again before they read
 * global transforms. The last test drives the chain from clip sampling through root motion and
 * HumanPoseApply to the feet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/HumanIKPass.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/HumanRootMotion.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/HumanPoseApply.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// Owns the three poses and frees them with the allocator that made them; human is only borrowed
// from the avatar. The destructor body runs before members are destroyed, so the allocator is
// still alive when FreePose uses it.
struct PosedHumanoid {
    PosedHumanoid() {
        assets = MakeAnimatorAssets(objects);
        human = assets.humanoidAvatar->GetAvatarConstant()->m_Human.Get();
        const Skeleton& skeleton = *human->m_Skeleton;
        local = NewPose(skeleton, allocator);
        global = NewPose(skeleton, allocator);
        workspace = NewPose(skeleton, allocator);
        HumanPose rest, work;
        // Muscles vary between -0.2 and 0.2, so the limbs start out slightly bent instead of at
        // rest.
        for (int i = 0; i < 52; ++i) rest.m_DoFArray.elements[size_t(i)] = 0.2f * std::cos(float(i));
        HumanPoseApply(*human, rest, nullptr, xform(), work, *local, *global);
        LocalToGlobal(skeleton, *local, *global);
    }
    ~PosedHumanoid() {
        FreePose(local, allocator);
        FreePose(global, allocator);
        FreePose(workspace, allocator);
    }
    // Maps a human bone index to a skeleton node index. Poses are indexed by node, while
    // ShiftLimbEndTwist takes the human bone indices.
    int Node(int bone) const { return human->m_HumanBoneIndex.elements[size_t(bone)]; }

    BuildObjects objects;
    AnimatorAssets assets;
    Human* human = nullptr;
    memory::KinemarAllocator allocator{kMemAnimation};
    SkeletonPose* local = nullptr;
    SkeletonPose* global = nullptr;
    SkeletonPose* workspace = nullptr;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(HumanIKPass, ZeroWeightsAndAClampOnlyLookAtTurnNoBone) {
    PosedHumanoid humanoid;
    // A byte copy of the starting pose. The memcmp calls below demand that no bit changes, so even
    // rewriting a rotation with rounding would fail.
    std::vector<xform> before(humanoid.local->m_X.begin(), humanoid.local->m_X.end());
    HumanPose pose;
    pose.m_LookAtPosition = {1.0f, 1.5f, 2.0f, 0.0f};
    HumanIKPass(*humanoid.human, pose, *humanoid.local, *humanoid.global, *humanoid.workspace);
    EXPECT_EQ(std::memcmp(before.data(), humanoid.local->m_X.begin(), sizeof(xform) * before.size()), 0);
    pose.m_LookAtWeight = {1.0f, 0.0f, 0.0f, 0.0f};
    HumanIKPass(*humanoid.human, pose, *humanoid.local, *humanoid.global, *humanoid.workspace);
    EXPECT_EQ(std::memcmp(before.data(), humanoid.local->m_X.begin(), sizeof(xform) * before.size()), 0);
}

TEST(HumanIKPass, LookAtRotationIsWeightedAndIdentityWhenAligned) {
    float4 r;
    // The last argument is the weight. At zero the result must be identity although the target (1,
    // 1, 0) lies off the y axis.
    LookAtRotation(r, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0});
    ExpectNear(r, {0, 0, 0, 1});
    // The look point lies opposite the axis: (0, 1, 0) - (0, 1, 0) n; a target along it needs no turn.
    LookAtRotation(r, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, -1, 0, 0}, {0, 3, 0, 0}, {1, 1, 1, 1});
    ExpectNear(r, {0, 0, 0, 1});
}

TEST(HumanIKPass, TheHeadTurnsTowardsTheTarget) {
    PosedHumanoid humanoid;
    const Skeleton& skeleton = *humanoid.human->m_Skeleton;
    const int head = humanoid.Node(10);
    // Rebuilds the global pose on each call, because the pass in between changes local rotations.
    // The look direction is the head's negative y axis after its post rotation is applied.
    const auto lookDirection = [&] {
        LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
        return QuatRotate(AxesApplyPostQ(skeleton, head, humanoid.global->m_X[uint32_t(head)].q), {0, -1, 0, 0});
    };
    HumanPose pose;
    // Copied by value before the pass, so the target stays at a fixed offset from where the head
    // started. The normalised offset is therefore the wanted direction.
    const float4 headPosition = humanoid.global->m_X[uint32_t(head)].t;
    pose.m_LookAtPosition = headPosition + float4{2.0f, 0.5f, 1.0f, 0.0f};
    pose.m_LookAtWeight = {0.0f, 0.0f, 1.0f, 0.0f};
    const float4 wanted = QuatNormalize({2.0f, 0.5f, 1.0f, 0.0f});
    const float before = Dot(lookDirection(), wanted);
    HumanIKPass(*humanoid.human, pose, *humanoid.local, *humanoid.global, *humanoid.workspace);
    // Only a clear gain is required, not full alignment: the cosine of the angle to the target has
    // to grow by more than 0.1.
    EXPECT_GT(Dot(lookDirection(), wanted), before + 0.1f);
}

TEST(HumanIKPass, AGoalRotationTurnsTheHandAndHandsItsTwistToTheForearm) {
    PosedHumanoid humanoid;
    const Skeleton& skeleton = *humanoid.human->m_Skeleton;
    HumanPose pose;
    HumanGoal& goal = pose.m_GoalArray.elements[kLeftHandGoal];
    // Only the rotation weight is set, so the hand has to turn without being pulled to a position.
    goal.m_WeightR = 1.0f;
    goal.m_X.q = QuatNormalize({0.3f, 0.2f, -0.1f, 1.0f});
    const int hand = humanoid.Node(17);
    HumanIKPass(*humanoid.human, pose, *humanoid.local, *humanoid.global, *humanoid.workspace);
    LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
    const float4 turned = AxesApplyPostQ(skeleton, hand, humanoid.global->m_X[uint32_t(hand)].q);
    // The goal is compared with the hand's rotation after its post rotation, not with the raw node
    // rotation. The absolute value is taken because q and -q are the same rotation. As this is
    // read after the whole pass, any twist moved to the forearm must have been taken back out of
    // the hand.
    EXPECT_NEAR(std::fabs(Dot(turned, goal.m_X.q)), 1.0f, 1e-4f);
}

TEST(HumanIKPass, ShiftingTheTwistKeepsTheEndInPlace) {
    PosedHumanoid humanoid;
    const Skeleton& skeleton = *humanoid.human->m_Skeleton;
    const int forearm = humanoid.Node(15), hand = humanoid.Node(17);
    // The x part of 0.4 gives the hand a twist along the forearm, so there is something to shift.
    humanoid.local->m_X[uint32_t(hand)].q = QuatNormalize({0.4f, 0.1f, 0.2f, 1.0f});
    LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
    const float4 handGlobal = humanoid.global->m_X[uint32_t(hand)].q;
    const float4 oldForearm = humanoid.local->m_X[uint32_t(forearm)].q;
    ShiftLimbEndTwist(*humanoid.human, *humanoid.local, *humanoid.workspace, 15, 17);
    LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
    // Turning the forearm carries the hand along, so the hand's local rotation must take the
    // opposite turn for its global rotation to stay the same.
    EXPECT_NEAR(std::fabs(Dot(humanoid.global->m_X[uint32_t(hand)].q, handGlobal)), 1.0f, 1e-5f);
    // The forearm turned about its own (x) axis only.
    const float4 change = QuatMul(QuatConj(oldForearm), humanoid.local->m_X[uint32_t(forearm)].q);
    EXPECT_NEAR(change.y, 0.0f, 1e-4f);
    EXPECT_NEAR(change.z, 0.0f, 1e-4f);
}

// The built walk clip played frame by frame onto the built humanoid: with the feet goals
// weighted fully, the feet land where the clip puts them.
TEST(HumanIKPass, TheBuiltWalkLandsTheFeetOnTheClipsGoals) {
    PosedHumanoid humanoid;
    ASSERT_NE(humanoid.assets.humanWalk, nullptr);
    const ClipMuscleConstant& clip = *humanoid.assets.humanWalk->GetMuscleClip();
    const Skeleton& skeleton = *humanoid.human->m_Skeleton;
    // The clip memory is kept over the whole loop, and sample times rise from frame to frame.
    ClipMemory* memory = CreateClipMemory(clip.m_Clip.data, GetClipCurveCount(clip), humanoid.allocator);
    ClipOutput* output = CreateClipOutput(GetClipCurveCount(clip), humanoid.allocator);
    RootMotionRecord motion;
    for (int frame = 1; frame <= 30; ++frame) {
        ClipLeafInput input;
        input.m_PreviousTime = float(frame - 1) / 30.0f;
        // Stopping 0.001 short keeps the last sample at 0.999, below the clip end of 1.0. Each
        // step then covers 1/30 - 0.001, about 0.0323 seconds, and the walk's forward motion has
        // to equal that span, which is one unit per second.
        input.m_Time = float(frame) / 30.0f - 0.001f;
        EvaluateClip(clip.m_Clip.data, ComputeClipTime(input.m_Time, 0.0f, 1.0f, 0.0f, true, false, nullptr, nullptr), *memory, *output);
        EvaluatePreviousRootAndFeet(clip, input, motion, *memory);
        HumanPose pose, work;
        EvaluateHumanRootMotion(clip, input, output->m_Values, motion, pose, *memory);
        EXPECT_NEAR(motion.m_DX.t.z, input.m_Time - input.m_PreviousTime, 1e-4f) << frame;
        HumanPoseApply(*humanoid.human, pose, nullptr, xform(), work, *humanoid.local, *humanoid.global);
        // The weights go on work and not on pose, since work holds the goals that HumanPoseApply
        // has placed for this skeleton and is what the IK pass receives.
        work.m_GoalArray.elements[kLeftFootGoal].m_WeightT = work.m_GoalArray.elements[kRightFootGoal].m_WeightT = 1.0f;
        LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
        HumanIKPass(*humanoid.human, work, *humanoid.local, *humanoid.global, *humanoid.workspace);
        LocalToGlobal(skeleton, *humanoid.local, *humanoid.global);
        for (int goal : {kLeftFootGoal, kRightFootGoal}) {
            // Human bones 5 and 6 are the left and right foot.
            const float4 foot = humanoid.global->m_X[uint32_t(humanoid.Node(goal == kLeftFootGoal ? 5 : 6))].t;
            ExpectNear(foot, work.m_GoalArray.elements[size_t(goal)].m_X.t, 2e-3f);
        }
    }
    DestroyClipOutput(output, humanoid.allocator);
    DestroyClipMemory(memory, humanoid.allocator);
}
