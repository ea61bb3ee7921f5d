/*
 * Checks the pose arithmetic by running small hand-built inputs through it and comparing with
 * worked results: transform composition and blending, the human body tables, pose buffers, and the
 * mapping between limit-scaled axis values and rotations. Chain supplies the skeletons, a line of
 * nodes in which a parent comes before its child, and holds the memory behind them. Poses are
 * taken from a Chain's allocator, so that Chain has to outlive them. Where a quaternion may come
 * back with either sign the tests use ExpectSameRotation; elsewhere they compare lane by lane.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/NodeAxes.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// The same rotation, either sign.
void ExpectSameRotation(const float4& a, const float4& b) { EXPECT_NEAR(std::fabs(Dot(a, b)), 1.0f, 1e-5f); }

// The angle is in radians and is halved, as a quaternion needs: AxisAngle(0, 0.5f) has x =
// sin(0.25) = 0.2474 and w = 0.9689. An axis other than 0, 1 or 2 leaves only w set.
float4 AxisAngle(int axis, float angle) {
    const float s = std::sin(angle * 0.5f);
    return {axis == 0 ? s : 0.0f, axis == 1 ? s : 0.0f, axis == 2 ? s : 0.0f, std::cos(angle * 0.5f)};
}

// A chain of nodes, each the child of the one before; one axes record per node.
struct Chain {
    // Has to stay above skeleton, whose initializer already allocates from it; members are built
    // in declaration order.
    memory::ChainedAllocator allocator{4096};
    Skeleton* skeleton = memory::Construct<Skeleton>(allocator);
    explicit Chain(uint32_t count, std::vector<uint32_t> ids = {}) {
        Node* nodes = memory::ConstructArray<Node>(allocator, count);
        uint32_t* stored = memory::ConstructArray<uint32_t>(allocator, count);
        Axes* axes = memory::ConstructArray<Axes>(allocator, count);
        for (uint32_t i = 0; i < count; ++i) {
            // Node 0 gets parent -1 and so is the root. The second number is the node's own index,
            // which lets AxesOf use a node index directly on the axes array.
            nodes[i] = {int32_t(i) - 1, int32_t(i)};
            // Nodes past the end of ids get 100 + i, so Chain(4) has the ids 100 to 103.
            stored[i] = i < ids.size() ? ids[i] : 100 + i;
        }
        skeleton->m_Node.Set(nodes, count);
        skeleton->m_ID.Set(stored, count);
        skeleton->m_AxesArray.Set(axes, count);
    }
    Axes& AxesOf(uint32_t node) { return skeleton->m_AxesArray[node]; }
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(PosePrimitives, CompositionRelativeTransformsAndWeightedScales) {
    xform a;
    a.t = {1, 2, 3, 0};
    a.q = QuatNormalize({0.1f, 0.7f, 0.2f, 0.6f});
    a.s = {2, 3, 4, 1};
    const xform composed = xformCompose(xform(), a);
    ExpectNear(composed.t, a.t);
    ExpectNear(composed.q, a.q);
    ExpectNear(xformCompose(a, xform()).t, a.t);
    const xform self = xformRelativeNoScale(a, a);
    ExpectNear(self.t, {0, 0, 0, 0});
    ExpectSameRotation(self.q, {0, 0, 0, 1});
    ExpectNear(self.s, {1, 1, 1, 1});
    // Taking a out of a composed with a must leave a, scale included, although that scale differs
    // per axis.
    const xform back = xformRelative(a, xformCompose(a, a));
    ExpectNear(back.t, a.t);
    ExpectNear(back.s, a.s);

    xform scaled;
    scaled.s = {-2, 4, 1, 1};
    // A weight acts on scale as a power of the magnitude and the sign is kept: 2^0.5 = 1.414 with
    // the minus put back, and 4^0.5 = 2.
    ExpectNear(xformScaleByWeight(scaled, 0.5f).s, {-1.4142135f, 2, 1, 1});
    const xform none = xformScaleByWeight(a, 0.0f);
    ExpectNear(none.t, {0, 0, 0, 0});
    ExpectSameRotation(none.q, {0, 0, 0, 1});

    xform p, q;
    p.q = AxisAngle(1, 0.2f);
    // The negated quaternion is the same 0.6 turn. Halfway from 0.2 is 0.4 only if the blend first
    // brings both ends to the same sign.
    q.q = -1.0f * AxisAngle(1, 0.6f);
    ExpectSameRotation(xformInterpolate(p, q, 0.5f).q, AxisAngle(1, 0.4f));

    const xform parts[] = {a};
    const float quarter[] = {0.25f};
    const xform summed = xformWeightedSum(parts, quarter, 1);
    // Weights that add up to less than 1 are filled up with the identity rotation, here 0.75 of
    // it, before normalising. The translation is simply scaled.
    ExpectNear(summed.q, QuatNormalize(0.25f * a.q + float4{0, 0, 0, 0.75f}));
    // Above a total of 1 nothing is filled in. A fill of 1 - 1.5 = -0.5 would pull w down and
    // change the rotation.
    const float heavy[] = {1.5f};
    ExpectNear(xformWeightedSum(parts, heavy, 1).q, a.q);
    ExpectNear(summed.t, 0.25f * a.t);
}

TEST(PosePrimitives, ReciprocalsOfZeroAreInfiniteAndPostRotationsUndo) {
    const float4 inverse = Reciprocal({0, 4, -2, 1});
    EXPECT_TRUE(std::isinf(inverse.x));
    EXPECT_NEAR(inverse.y, 0.25f, 1e-7f);
    EXPECT_NEAR(inverse.z, -0.5f, 1e-7f);
    Chain chain(2);
    chain.AxesOf(1).m_PostQ = QuatNormalize({0.2f, 0.3f, 0.1f, 0.9f});
    const float4 q = QuatNormalize({0.5f, -0.1f, 0.3f, 0.8f});
    ExpectNear(AxesRemovePostQ(*chain.skeleton, 1, AxesApplyPostQ(*chain.skeleton, 1, q)), q);
}

TEST(HumanBodyTables, NamesMassesAndMasks) {
    EXPECT_STREQ(MuscleName(21), "Left Lower Leg Stretch");
    EXPECT_STREQ(BoneName(0), "Hips");
    EXPECT_STREQ(FingerDoFName(1), "Spread");
    EXPECT_STREQ(FingerName(4), "Little");
    EXPECT_STREQ(PhalangeName(2), "Distal");
    EXPECT_STREQ(MuscleName(51), "Right Hand In-Out");
    EXPECT_EQ(BoneMuscle(3, 0), 21);
    // Bone 3 has a muscle on its first axis only; -1 marks an axis without one.
    EXPECT_EQ(BoneMuscle(3, 1), -1);
    EXPECT_EQ(PhalangeFingerDoF(0, 1), 1);
    const Human human;
    float sum = 0.0f;
    for (float mass : human.m_HumanBoneMass.elements) sum += mass;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    // The masses are stored as fractions of 82.5, which is why they add up to 1.
    EXPECT_FLOAT_EQ(human.m_HumanBoneMass.elements[8], 24.0f / 82.5f);
    EXPECT_EQ(human.m_HumanBoneMass.elements[21] + human.m_HumanBoneMass.elements[23], 0.0f);
    EXPECT_EQ(human.m_HumanBoneIndex.elements[0], -1);
    EXPECT_EQ(human.m_LegTwist, 0.5f);
    EXPECT_EQ(Hand().m_HandBoneIndex.elements[14], -1);
    // The tolerance of 0 asks for these very digits, so a freshly computed square root of one half
    // would not do.
    ExpectNear(HumanGoalAxesQ(kLeftHandGoal), {0.707107f, 0, 0.707107f, 0}, 0);
    HumanPoseMask mask;
    HumanPoseMaskSetAll(mask);
    EXPECT_EQ(mask.word1, 0x07FFFFFFu);
    EXPECT_TRUE(HumanPoseMaskHasLegs(mask));
    mask.Set(MaskMuscleBit(33), false);
    EXPECT_FALSE(HumanPoseMaskHasLegs(mask));
}

TEST(SkeletonPoseBuffers, PosesCopyLookUpAndMapNodes) {
    Chain five(5, {7, 8, 8, 9, 10});
    Chain three(3, {9, 7, 11});
    Chain empty(0);
    SkeletonPose* none = NewPose(*empty.skeleton, five.allocator);
    EXPECT_EQ(none->GetCount(), 0u);
    EXPECT_TRUE(none->m_X.m_Data.IsNull());
    FreePose(none, five.allocator);
    SkeletonPose* large = NewPose(*five.skeleton, five.allocator);
    SkeletonPose* small = NewPose(*three.skeleton, five.allocator);
    ExpectNear(large->m_X[4].q, {0, 0, 0, 1});
    for (uint32_t i = 0; i < 5; ++i) large->m_X[i].t.x = float(i + 1);
    // A copy stops at the shorter pose. Going down, small gets x = 1, 2, 3; coming back, nodes 3
    // and 4 of large are left alone, so node 4 still holds 5.
    CopyPose(*large, *small);
    EXPECT_EQ(small->m_X[2].t.x, 3.0f);
    CopyPose(*small, *large);
    EXPECT_EQ(large->m_X[4].t.x, 5.0f);
    // Nodes 1 and 2 share the id 8, and the lower index wins.
    EXPECT_EQ(FindNodeByID(*five.skeleton, 8), 1);
    EXPECT_EQ(FindNodeByID(*five.skeleton, 99), -1);
    int32_t map[3], inverse[5];
    // The map has one entry per node of the first skeleton: id 9 is node 3 of five, 7 is node 0,
    // and 11 is not there, which gives -1.
    MapNodesByID(map, *three.skeleton, *five.skeleton);
    EXPECT_EQ(map[0], 3);
    EXPECT_EQ(map[1], 0);
    EXPECT_EQ(map[2], -1);
    InvertNodeMap(inverse, map, *three.skeleton, *five.skeleton);
    EXPECT_EQ(inverse[3], 0);
    EXPECT_EQ(inverse[0], 1);
    EXPECT_EQ(inverse[2], -1);
    // Entry i names the node that receives node i of the source, so node 0 with x = 1 lands on
    // node 4.
    const int32_t targets[] = {4, 0, 2};
    CopyPoseToIndices(*small, *large, 3, targets);
    EXPECT_EQ(large->m_X[4].t.x, 1.0f);
}

TEST(SkeletonPoseBuffers, ChainsRecomputeFromTheStopNodeOrTheRoot) {
    Chain chain(4);
    SkeletonPose* local = NewPose(*chain.skeleton, chain.allocator);
    SkeletonPose* global = NewPose(*chain.skeleton, chain.allocator);
    for (uint32_t i = 0; i < 4; ++i) {
        // Each joint turns 0.5 about z, so node 3 ends up turned by 4 * 0.5 = 2 radians. The equal
        // scale on the three axes keeps the way back to local exact, with no shear.
        local->m_X[i].t = {1, 0, 0, 0};
        local->m_X[i].q = AxisAngle(2, 0.5f);
        local->m_X[i].s = {2, 2, 2, 1};
    }
    LocalToGlobal(*chain.skeleton, *local, *global);
    const xform whole = global->m_X[3];
    SkeletonPose* partial = NewPose(*chain.skeleton, chain.allocator);
    LocalToGlobalChain(*chain.skeleton, *local, *partial, 3, -1);
    ExpectNear(partial->m_X[3].t, whole.t);
    ExpectNear(partial->m_X[3].q, whole.q);
    // With the stop at the node only the node is recomputed, from its parent as it stands.
    SkeletonPose* alone = NewPose(*chain.skeleton, chain.allocator);
    LocalToGlobalChain(*chain.skeleton, *local, *alone, 3, 3);
    // Node 2 of this pose is still the identity that NewPose gave it, so the global translation
    // equals the local one.
    ExpectNear(alone->m_X[3].t, {1, 0, 0, 0});
    ExpectNear(alone->m_X[2].t, {0, 0, 0, 0});
    SkeletonPose* rotations = NewPose(*chain.skeleton, chain.allocator);
    LocalToGlobalChainRotation(*chain.skeleton, *local, *rotations, 3, -1);
    ExpectNear(rotations->m_X[3].q, whole.q);
    ExpectNear(rotations->m_X[3].t, {0, 0, 0, 0});
    SkeletonPose* back = NewPose(*chain.skeleton, chain.allocator);
    GlobalToLocalChain(*chain.skeleton, *global, *back, 3, -1);
    for (uint32_t i = 0; i < 4; ++i) {
        ExpectNear(back->m_X[i].t, local->m_X[i].t);
        ExpectNear(back->m_X[i].q, local->m_X[i].q);
        ExpectNear(back->m_X[i].s, local->m_X[i].s);
    }
    SkeletonPose* turns = NewPose(*chain.skeleton, chain.allocator);
    // Stopping at node 2 leaves node 1 as it was, which the identity below confirms.
    GlobalToLocalChainRotation(*chain.skeleton, *global, *turns, 3, 2);
    ExpectNear(turns->m_X[3].q, local->m_X[3].q);
    ExpectNear(turns->m_X[1].q, {0, 0, 0, 1});
}

TEST(NodeAxes, ValuesMapThroughTheLimitsIntoEachParametrisationAndBack) {
    Chain chain(1);
    Axes& axes = chain.AxesOf(0);
    SkeletonPose* pose = NewPose(*chain.skeleton, chain.allocator);
    const struct {
        uint32_t type;
        float limit;
        float4 values, rotation;
    } cases[] = {
        {0, 1.0f, {0.25f, 0, 0, 0}, {0.1247f, 0, 0, 0.9922f}},
        {0, 2.0f, {0.25f, 0, 0, 0}, {0.2474f, 0, 0, 0.9689f}},
        {1, 2.0f, {0.25f, 0.25f, 0.25f, 0}, {0.2327f, 0.2921f, 0.1733f, 0.9113f}},
        {2, 2.0f, {0.25f, 0.25f, 0.25f, 0}, {0.2327f, 0.1733f, 0.2921f, 0.9113f}},
        {4, 2.0f, {0.25f, 0.25f, 0.25f, 0}, {0.2335f, 0.2335f, 0.2335f, 0.9145f}},
    };
    // With a limit of 2 the value 0.25 is 0.5 radians. Type 0 turns about x alone. Type 4 puts
    // tan(0.25) = 0.2553 in x, y and z beside w = 1 and normalises, giving 0.2335. Types 1 and 2
    // build the y and z part that way and multiply by the x turn, type 1 with the turn on the
    // right and type 2 on the left, which is why their y and z results are swapped.
    for (const auto& c : cases) {
        axes.m_Type = c.type;
        axes.m_Limit.m_Min = {-c.limit, -c.limit, -c.limit, 0};
        axes.m_Limit.m_Max = {c.limit, c.limit, c.limit, 0};
        AxesValuesToRotation(*chain.skeleton, *pose, c.values, 0);
        ExpectNear(pose->m_X[0].q, c.rotation);
        float4 values;
        AxesValuesFromRotation(values, *chain.skeleton, *pose, 0);
        ExpectNear(values, c.values, 1e-3f);
    }
    axes.m_Type = 3;
    // Type 3 takes the values as radians: the limits are still 2 from the last case, yet 0.3 stays
    // 0.3.
    AxesValuesToRotation(*chain.skeleton, *pose, {0.3f, -0.5f, 0.7f, 0}, 0);
    ExpectSameRotation(pose->m_X[0].q, QuatMul(QuatMul(AxisAngle(2, 0.7f), AxisAngle(1, -0.5f)), AxisAngle(0, 0.3f)));
    // A zero limit holds that side at 0.
    axes.m_Type = 0;
    axes.m_Limit.m_Max.x = 0;
    AxesValuesToRotation(*chain.skeleton, *pose, {0.8f, 0, 0, 0}, 0);
    ExpectNear(pose->m_X[0].q, {0, 0, 0, 1});
    // A negative sign mirrors the lane.
    axes.m_Limit.m_Max.x = 1;
    // The side of the limit is chosen before the sign is applied: 0.25 * 1, then negated, is -0.25
    // radians. Choosing afterwards would use the lower limit of -2 and give -0.2474.
    axes.m_Sgn = {-1, 1, 1, 1};
    AxesValuesToRotation(*chain.skeleton, *pose, {0.25f, 0, 0, 0}, 0);
    ExpectNear(pose->m_X[0].q, {-0.1247f, 0, 0, 0.9922f});
}

TEST(NodeAxes, TransferTwistKeepsTheSwingOfOneAndTheTwistOfTheOther) {
    Chain chain(1);
    // Built as a swing about y times a twist about x, so the twist to be recovered is the 0.6
    // turn.
    const float4 q = QuatNormalize(QuatMul(AxisAngle(1, 0.4f), AxisAngle(0, 0.6f)));
    float4 same = q;
    TransferTwist(*chain.skeleton, q, same, 0);
    ExpectSameRotation(same, q);
    float4 twist = q;
    // The first rotation gives the swing, and the in-out one gives the twist and takes the result.
    // With no swing only x and w of q remain, normalised.
    TransferTwist(*chain.skeleton, {0, 0, 0, 1}, twist, 0);
    ExpectSameRotation(twist, QuatNormalize({q.x, 0, 0, q.w}));
    float4 none = {0, 0, 0, 1};
    TransferTwist(*chain.skeleton, AxisAngle(0, 0.5f), none, 0);
    ExpectSameRotation(none, {0, 0, 0, 1});
}
