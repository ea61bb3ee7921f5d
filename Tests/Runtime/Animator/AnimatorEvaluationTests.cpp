/*
 * Checks single steps of the Animator's evaluation against numbers worked out by hand: the
 * weighing of the feet, the blending and integration of root motion, the placing of foot goals and
 * the IK pass. The steps meet in two structures, an EvaluationOutput that holds the poses and the
 * motion, and an AvatarMemory that keeps what outlives a frame. Most tests build these themselves
 * and call one function on them; the last borrows them from a bound Animator. Scene tests write
 * scale and feet spacing straight into the fixture's avatar constants, so those writes have to
 * precede the call under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::CharacterScene;

TEST(AnimatorEvaluation, TheFeetPivotLeansAwayFromTheFasterFoot) {
    EXPECT_FLOAT_EQ(FeetPivotWeight(0.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(FeetPivotWeight(2.0f, 2.0f), 0.5f);
    // These values fit (a + 0.25) / (a + b + 0.5): speeds 3 and 0 give 3.25 / 3.5, and two resting
    // feet give 0.25 / 0.5 = 0.5 instead of a division by zero.
    EXPECT_NEAR(FeetPivotWeight(3.0f, 0.0f), 3.25f / 3.5f, 1e-6f);
    EXPECT_NEAR(FeetPivotWeight(0.0f, 3.0f), 0.25f / 3.5f, 1e-6f);
}

TEST(AnimatorEvaluation, BlendedRecordsTakeTheMissingWeightAsIdentityAndAverageGravity) {
    RootMotionRecord a, b, out;
    a.m_DX.q = QuatNormalize({0.0f, 0.3f, 0.0f, 1.0f});
    b.m_DX.q = {0.0f, 0.0f, 0.0f, -1.0f};  // the identity from the other hemisphere
    a.m_DX.t = {1.0f, 0.0f, 0.0f, 0.0f};
    b.m_DX.t = {0.0f, 2.0f, 0.0f, 0.0f};
    a.m_GravityWeight = 1.0f;
    b.m_GravityWeight = 0.0f;
    RootMotionRecord* records[] = {&a, &b};
    const float weights[] = {0.4f, 0.2f};
    BlendRootMotionRecords(out, records, weights, 2, true, false, HumanPoseMask{});
    // The weights sum to 0.6, so identity takes the other 0.4. The factor of b is negative because
    // q and -q are the same rotation: added unflipped, its w of -1 would cancel part of a's
    // instead of reinforcing it.
    const float4 sum = 0.4f * a.m_DX.q + (-0.2f) * b.m_DX.q;
    OrvexTest::ExpectNear(out.m_DX.q, QuatNormalize(sum + float4{0.0f, 0.0f, 0.0f, 0.4f}));
    // Translation is a plain weighted sum, 0.4 * 1 and 0.2 * 2, with the missing weight counting
    // as no movement. Gravity below is divided by the 0.6 present, giving about 0.667.
    OrvexTest::ExpectNear(out.m_DX.t, {0.4f, 0.4f, 0.0f, 0.0f});
    EXPECT_NEAR(out.m_GravityWeight, 0.4f / 0.6f, 1e-6f);
    // The leg and target parts are not gated for a generic record: they keep the start values.
    OrvexTest::ExpectNear(out.m_TargetX.q, {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(CharacterScene, AHumanWithScaleTwoMovesTwiceAsFarAsItsClipsSay) {
    for (Avatar* avatar : {assets.humanoidAvatar, assets.genericAvatar}) {
        AvatarConstant& constant = *avatar->GetAvatarConstant();
        const bool human = constant.IsHuman();
        if (human) constant.m_Human->m_Scale = 2.0f;
        EvaluationOutput output;
        RootMotionRecord motion;
        motion.m_DX.t = {1.0f, 0.0f, 0.5f, 0.0f};
        output.m_RootMotion = &motion;
        // A fresh memory for both avatars starts the position at zero, so the result is one step
        // and not a running total.
        AvatarMemory memory;
        memory.m_AvatarX.q = QuatNormalize({0.0f, 0.70710677f, 0.0f, 0.70710677f});
        IntegrateRootMotion(constant, output, memory);
        // A quarter turn about y carries x onto -z.
        const float k = human ? 2.0f : 1.0f;
        // The step (1, 0, 0.5) turns into (0.5, 0, -1), which the generic avatar keeps and the
        // human doubles to (1, 0, -2).
        OrvexTest::ExpectNear(memory.m_AvatarX.t, {0.5f * k, 0.0f, -1.0f * k, 0.0f});
    }
    // An empty constant has neither a human nor a root-motion bone set here, and its position must
    // stay at zero although the record holds a step.
    AvatarConstant plain;
    EvaluationOutput output;
    RootMotionRecord motion;
    motion.m_DX.t = {1.0f, 0.0f, 0.0f, 0.0f};
    output.m_RootMotion = &motion;
    AvatarMemory memory;
    IntegrateRootMotion(plain, output, memory);
    OrvexTest::ExpectNear(memory.m_AvatarX.t, {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(CharacterScene, FootGoalsMoveSidewaysByTheFeetSpacingWithFullWeights) {
    AvatarConstant& avatar = *assets.humanoidAvatar->GetAvatarConstant();
    avatar.m_Human->m_FeetSpacing = 0.1f;
    const float scale = avatar.m_Human->m_Scale;
    HumanPose full;
    EvaluationOutput output;
    output.m_FullHumanPose = &full;
    AvatarMemory memory;
    // The avatar's own scale multiplies the spacing too: with a human scale of 1, the goals land
    // at z -0.2 for the left foot and 0.2 for the right.
    memory.m_AvatarX.s = {2.0f, 2.0f, 2.0f, 1.0f};
    PlaceFootGoal(true, avatar, memory, output);
    PlaceFootGoal(false, avatar, memory, output);
    EXPECT_EQ(full.m_GoalArray.elements[0].m_WeightT, 1.0f);
    EXPECT_EQ(full.m_GoalArray.elements[1].m_WeightR, 1.0f);
    EXPECT_NEAR(full.m_GoalArray.elements[0].m_X.t.z, -0.1f * scale * 2.0f, 1e-6f);
    EXPECT_NEAR(full.m_GoalArray.elements[1].m_X.t.z, 0.1f * scale * 2.0f, 1e-6f);
    avatar.m_Human->m_FeetSpacing = 0.0f;
    // A second, untouched pose keeps the offset of the first calls from hiding a wrong result.
    HumanPose still;
    output.m_FullHumanPose = &still;
    PlaceFootGoal(true, avatar, memory, output);
    EXPECT_EQ(still.m_GoalArray.elements[0].m_X.t.z, 0.0f);
}

TEST_F(CharacterScene, WithoutWeightsTheIKPassSolvesNothingButKeepsTheFeetAndClearsTheWeights) {
    Animator& animator = MakeCharacter(assets.humanoidAvatar);
    ASSERT_TRUE(animator.IsBound());
    AnimatorBindings& b = animator.GetBindings();
    HumanPose& pose = *b.m_EvaluationOutput->m_FullHumanPose;
    pose.m_GoalArray.elements[0].m_X.t = {0.3f, 0.0f, 0.0f, 0.0f};
    pose.m_GoalArray.elements[2].m_WeightT = 0.0f;
    pose.m_LookAtWeight = {0.0f, 0.0f, 0.0f, 0.0f};
    // Copied by value, since the solver works on this same pose in place.
    const xform before = b.m_EvaluationScratch->m_HumanLocalPose->m_X[1];
    // Even with nothing to solve, the pass has to store the left foot's goal in the avatar memory.
    SolveIKGoals(*b.m_AvatarConstant, *b.m_EvaluationOutput, *b.m_AvatarMemory, *b.m_EvaluationScratch, b.m_ControllerConstant);
    OrvexTest::ExpectNear(b.m_AvatarMemory->m_LeftFootX.t, {0.3f, 0.0f, 0.0f, 0.0f});
    OrvexTest::ExpectNear(b.m_EvaluationScratch->m_HumanLocalPose->m_X[1].q, before.q);
    // Weights last one pass.
    pose.m_GoalArray.elements[1].m_WeightT = 1.0f;
    pose.m_LookAtWeight = {1.0f, 0.0f, 0.0f, 0.0f};
    SolveIKGoals(*b.m_AvatarConstant, *b.m_EvaluationOutput, *b.m_AvatarMemory, *b.m_EvaluationScratch, b.m_ControllerConstant);
    EXPECT_EQ(pose.m_GoalArray.elements[1].m_WeightT, 0.0f);
    EXPECT_EQ(pose.m_LookAtWeight.x, 0.0f);
}
