/*
 * Checks the arithmetic on whole HumanPose values and the step that fills a pose from sampled clip
 * curves. Busy makes poses in which every animated part depends on k, so a part that was skipped,
 * swapped or left over shows up as a wrong number. ExpectPosesNear compares the animated parts but
 * not goal weights or look-at data. Tests check those separately, because masked copies and clip
 * reads must leave them alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// A pose with every animated part set to something distinct.
HumanPose Busy(float k) {
    HumanPose pose;
    pose.m_RootX = {{k, 1.0f, 2.0f, 0.0f}, QuatNormalize({0.1f * k, 0.3f, -0.2f, 1.0f}), {1, 1, 1, 1}};
    // Position and rotation both depend on the goal index, so exchanged goals can be told apart.
    for (int g = 0; g < kHumanGoalCount; ++g)
        pose.m_GoalArray.elements[size_t(g)].m_X = {{float(g) + k, -1.0f, 0.5f, 0.0f}, QuatNormalize({0.2f, -0.1f * float(g), 0.4f, 1.0f}), {1, 1, 1, 1}};
    for (int i = 0; i < kHumanMuscleCount; ++i) pose.m_DoFArray.elements[size_t(i)] = k + 0.01f * float(i);
    // Left fingers are negative and right fingers are twice as large, so mixing up the hands
    // cannot go unnoticed.
    for (int j = 0; j < kHandDoFCount; ++j) {
        pose.m_LeftHandPose.m_DoFArray.elements[size_t(j)] = -k - 0.01f * float(j);
        pose.m_RightHandPose.m_DoFArray.elements[size_t(j)] = 2.0f * k + 0.01f * float(j);
    }
    return pose;
}

void ExpectNearX(const xform& a, const xform& b, float tolerance = 1e-5f) {
    ExpectNear(a.t, b.t, tolerance);
    ExpectNear(a.q, b.q, tolerance);
    ExpectNear(a.s, b.s, tolerance);
}

// Muscles and fingers use a tighter tolerance than transforms. The muscle index is printed on
// failure to show which one is off.
void ExpectPosesNear(const HumanPose& a, const HumanPose& b) {
    ExpectNearX(a.m_RootX, b.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g) ExpectNearX(a.m_GoalArray.elements[size_t(g)].m_X, b.m_GoalArray.elements[size_t(g)].m_X);
    for (int i = 0; i < kHumanMuscleCount; ++i) EXPECT_NEAR(a.m_DoFArray.elements[size_t(i)], b.m_DoFArray.elements[size_t(i)], 1e-6f) << i;
    for (int j = 0; j < kHandDoFCount; ++j) {
        EXPECT_NEAR(a.m_LeftHandPose.m_DoFArray.elements[size_t(j)], b.m_LeftHandPose.m_DoFArray.elements[size_t(j)], 1e-6f);
        EXPECT_NEAR(a.m_RightHandPose.m_DoFArray.elements[size_t(j)], b.m_RightHandPose.m_DoFArray.elements[size_t(j)], 1e-6f);
    }
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(HumanPoseOperations, MaskedCopySelectsPartsAndResetsTheRest) {
    const HumanPose source = Busy(3.0f);
    HumanPose empty = Busy(7.0f);
    empty.m_GoalArray.elements[1].m_WeightT = 0.5f;
    // An empty mask does not mean "leave as is": unselected parts are reset to those of a default
    // pose. The goal weight of 0.5 is not an animated part and survives.
    HumanPoseCopyMasked(empty, source, HumanPoseMask());
    HumanPose identity;
    ExpectPosesNear(empty, identity);
    EXPECT_EQ(empty.m_GoalArray.elements[1].m_WeightT, 0.5f);

    HumanPoseMask full;
    HumanPoseMaskSetAll(full);
    HumanPose all = Busy(7.0f);
    all.m_LookAtWeight = {1, 0, 0, 0};
    HumanPoseCopyMasked(all, source, full);
    // Look-at weight is outside the mask as well, so even a full copy keeps the target's own
    // value.
    ExpectPosesNear(all, source);
    EXPECT_EQ(all.m_LookAtWeight.x, 1.0f);

    // Three bits from three different groups. Each selected part is checked next to an unselected
    // neighbour: muscle 4 becomes 3.04 while muscle 5 stays 0.
    HumanPoseMask some;
    some.Set(MaskMuscleBit(4), true);
    some.Set(MaskGoalBit(kRightHandGoal), true);
    some.Set(kMaskRightFingersBit, true);
    HumanPose part;
    HumanPoseCopyMasked(part, source, some);
    EXPECT_EQ(part.m_DoFArray.elements[4], source.m_DoFArray.elements[4]);
    EXPECT_EQ(part.m_DoFArray.elements[5], 0.0f);
    EXPECT_EQ(part.m_GoalArray.elements[kRightHandGoal].m_X.t.x, source.m_GoalArray.elements[kRightHandGoal].m_X.t.x);
    EXPECT_EQ(part.m_GoalArray.elements[kLeftHandGoal].m_X.t.x, 0.0f);
    EXPECT_EQ(part.m_RightHandPose.m_DoFArray.elements[3], source.m_RightHandPose.m_DoFArray.elements[3]);
    EXPECT_EQ(part.m_LeftHandPose.m_DoFArray.elements[3], 0.0f);
    EXPECT_EQ(part.m_RootX.t.x, 0.0f);
}

TEST(HumanPoseOperations, MirroringTwiceRestoresThePose) {
    const HumanPose original = Busy(2.0f);
    HumanPose pose = original;
    HumanPoseMirror(pose);
    // Mirroring flips x. With k = 2 the root goes from 2 to -2.
    EXPECT_FLOAT_EQ(pose.m_RootX.t.x, -original.m_RootX.t.x);
    // Paired limbs swap values without a sign change, so 18 takes the 2.26 of muscle 26. A muscle
    // on the body's centre line, such as 1, has no partner and is negated instead.
    EXPECT_FLOAT_EQ(pose.m_DoFArray.elements[18], original.m_DoFArray.elements[26]);  // legs exchange
    EXPECT_FLOAT_EQ(pose.m_DoFArray.elements[1], -original.m_DoFArray.elements[1]);
    EXPECT_FLOAT_EQ(pose.m_LeftHandPose.m_DoFArray.elements[0], original.m_RightHandPose.m_DoFArray.elements[0]);
    EXPECT_FLOAT_EQ(pose.m_GoalArray.elements[kLeftFootGoal].m_X.t.x, -original.m_GoalArray.elements[kRightFootGoal].m_X.t.x);
    // Mirroring has to be its own inverse, which checks every part, including those not looked at
    // above.
    HumanPoseMirror(pose);
    ExpectPosesNear(pose, original);
}

TEST(HumanPoseOperations, BlendsWeighAndAddPoses) {
    HumanPose out = Busy(5.0f);
    // With a count of zero the arrays may be null, and the old contents of out must be replaced by
    // a default pose.
    HumanPoseBlend(out, nullptr, nullptr, 0);
    ExpectPosesNear(out, HumanPose());

    const HumanPose a = Busy(1.0f), b = Busy(3.0f);
    const HumanPose* poses[] = {&a, &b};
    const float weights[] = {0.5f, 0.5f};
    HumanPoseBlend(out, poses, weights, 2);
    // 0.5 * 1 + 0.5 * 3 = 2.
    EXPECT_NEAR(out.m_DoFArray.elements[0], 2.0f, 1e-6f);
    EXPECT_NEAR(out.m_RootX.t.x, 2.0f, 1e-6f);

    HumanPose difference;
    // A pose minus itself has to equal a default pose, so its rotations come out as identity and
    // not as zero quaternions.
    HumanPoseSub(difference, a, a);
    ExpectPosesNear(difference, HumanPose());

    HumanPose sum = a;
    HumanPoseMask full;
    HumanPoseMaskSetAll(full);
    // The weight is not clamped to one: muscle 0 becomes 1 + 1.4 * 3 = 5.2.
    HumanPoseAddMasked(sum, b, 1.4f, full);
    EXPECT_NEAR(sum.m_DoFArray.elements[0], 1.0f + 1.4f * 3.0f, 1e-5f);

    HumanPose blended = a;
    // Zero and negative weights both leave the pose as it was.
    HumanPoseBlendMasked(blended, b, 0.0f, full);
    HumanPoseBlendMasked(blended, b, -1.0f, full);
    ExpectPosesNear(blended, a);
    HumanPoseBlendMasked(blended, b, 1.0f, full);
    // At full weight the root must be a bit-exact copy, which an interpolation followed by
    // normalising might not give.
    EXPECT_EQ(std::memcmp(&blended.m_RootX, &b.m_RootX, sizeof(xform)), 0);

    HumanPose weighted;
    HumanPoseWeight(weighted, b, 0.5f);
    EXPECT_NEAR(weighted.m_DoFArray.elements[0], 1.5f, 1e-6f);
    // The output is also both inputs here, so each element has to be read before it is written:
    // 1.5 + 1.5 = 3.
    HumanPoseAdd(weighted, weighted, weighted);
    EXPECT_NEAR(weighted.m_DoFArray.elements[0], 3.0f, 1e-6f);
}

TEST(HumanPoseFromClip, SlotsFillThePoseAndUnboundOnesReadDefaults) {
    ClipMuscleConstant clip;
    // Each index array entry names the position in values that its slot reads; slots with no entry
    // fall back to defaults.
    float values[8] = {1.5f, 0.0f, 0.0f, 0.0f, -2.0f, 0.25f, 0.75f, 0.0f};
    clip.m_IndexArray.elements[kRootSlot] = 0;                 // RootT.x
    clip.m_IndexArray.elements[GoalSlot(kRightFootGoal) + 6] = 4;  // only the w of a goal's rotation
    clip.m_IndexArray.elements[kMuscleSlot + 3] = 5;
    clip.m_IndexArray.elements[size_t(FingerSlot(true, 1, 2))] = 6;
    // The whole rotation reads the zero at position 7. A zero quaternion cannot be normalised, so
    // identity is expected in its place.
    for (int i = 0; i < 4; ++i) clip.m_IndexArray.elements[size_t(GoalSlot(kLeftHandGoal) + 3 + i)] = 7;  // all four 0
    // Starts from a filled pose, so an unbound slot that was not reset would still show a value
    // near 9.
    HumanPose pose = Busy(9.0f);
    pose.m_LookAtPosition = {1, 2, 3, 0};
    pose.m_GoalArray.elements[0].m_WeightR = 0.25f;
    HumanPoseFromValues(clip, values, pose);
    ExpectNear(pose.m_RootX.t, {1.5f, 0, 0, 0});
    ExpectNear(pose.m_RootX.q, {0, 0, 0, 1});
    // Only w is bound, with -2. Normalising (0, 0, 0, -2) gives -1 and keeps the sign.
    ExpectNear(pose.m_GoalArray.elements[kRightFootGoal].m_X.q, {0, 0, 0, -1});
    ExpectNear(pose.m_GoalArray.elements[kLeftHandGoal].m_X.q, {0, 0, 0, 1});
    EXPECT_EQ(pose.m_DoFArray.elements[3], 0.25f);
    EXPECT_EQ(pose.m_DoFArray.elements[4], 0.0f);
    // Finger 1, degree of freedom 2 lands at 1 * 4 + 2 = 6, on the right hand only.
    EXPECT_EQ(pose.m_RightHandPose.m_DoFArray.elements[6], 0.75f);
    EXPECT_EQ(pose.m_LeftHandPose.m_DoFArray.elements[6], 0.0f);
    EXPECT_EQ(pose.m_LookAtPosition.y, 2.0f);
    EXPECT_EQ(pose.m_GoalArray.elements[0].m_WeightR, 0.25f);

    clip.m_ValueArrayDelta.assign(8, ValueDelta{});
    // Muscle 3 is still bound to position 5. The start value 0.6 must be taken and not the second
    // number, 0.9.
    clip.m_ValueArrayDelta[5] = {0.6f, 0.9f};
    HumanPoseFromStartValues(clip, clip.m_ValueArrayDelta.data(), pose);
    EXPECT_EQ(pose.m_DoFArray.elements[3], 0.6f);

    clip.m_Clip.data.m_StreamedClip.curveCount = 3;
    clip.m_Clip.data.m_DenseClip.m_CurveCount = 5;
    clip.m_Clip.data.m_ConstantClip.data = {1.0f, 2.0f};
    // 3 streamed + 5 dense + 2 constants = 10.
    EXPECT_EQ(GetClipCurveCount(clip), 10u);
}
