/*
 * Checks the two-bone limb solver, the stretch near full reach and the twist shared along the
 * limbs. Limb builds a four-node chain whose lengths and bend are chosen by the test, so expected
 * positions can be worked out by hand. Solve refreshes the chain, runs SolveLimb on the local pose
 * and then rebuilds the global pose that tests read. The final test uses the built humanoid
 * instead, because DistributeLimbTwist needs a full Human.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/LimbIK.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// Half of the angle goes into the sine and cosine, as a unit quaternion requires.
float4 AboutZ(float angle) { return {0.0f, 0.0f, std::sin(0.5f * angle), std::cos(0.5f * angle)}; }
float4 AboutX(float angle) { return {std::sin(0.5f * angle), 0.0f, 0.0f, std::cos(0.5f * angle)}; }

// Ignores w, which carries no position.
float Distance(const float4& a, const float4& b) {
    const float4 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Root, top at the origin, middle and end along x, the middle bent about z.
struct Limb {
    Limb(float upper, float lower, float bend) {
        Node* nodes = memory::ConstructArray<Node>(allocator, 4);
        // Node 0 keeps its default parent. The others form a line, so 1 is the top, 2 the middle
        // and 3 the end.
        for (int i = 1; i < 4; ++i) nodes[i].m_ParentId = i - 1;
        uint32_t* ids = memory::ConstructArray<uint32_t>(allocator, 4);
        skeleton.m_Node.Set(nodes, 4);
        skeleton.m_ID.Set(ids, 4);
        local = NewPose(skeleton, allocator);
        global = NewPose(skeleton, allocator);
        local->m_X[2].t = {upper, 0.0f, 0.0f, 0.0f};
        local->m_X[2].q = AboutZ(bend);
        local->m_X[3].t = {lower, 0.0f, 0.0f, 0.0f};
        Refresh();
    }
    void Refresh() { LocalToGlobal(skeleton, *local, *global); }
    void Solve(const float4& at, float weight) {
        HumanGoal goal;
        goal.m_X.t = at;
        // The solver is given global transforms for nodes 1 to 3 that match the local pose.
        LocalToGlobalChain(skeleton, *local, *global, 3, 1);
        SolveLimb(skeleton, 1, 2, 3, goal, weight, *local, *global);
        Refresh();
    }
    // Returns the factor by which the lower bone grew, then puts both translations back so that
    // cases do not build on each other. The middle is reset to a length of 1, so this only fits a
    // limb whose upper bone is 1.
    float Stretch(float distance) {
        const float4 before = local->m_X[3].t;
        Refresh();
        StretchLimb(skeleton, 1, 2, 3, {distance, 0, 0, 0}, {0.1f, 0.1f, 0.1f, 0.1f}, *local, *global);
        const float f = local->m_X[3].t.x / before.x;
        local->m_X[2].t = {1, 0, 0, 0};
        local->m_X[3].t = before;
        return f;
    }

    memory::ChainedAllocator allocator{4096};
    Skeleton skeleton;
    SkeletonPose* local = nullptr;
    SkeletonPose* global = nullptr;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(LimbIK, TheEndReachesAGoalWithinReachAndPointsAtOneBeyond) {
    Limb limb(1.0f, 1.2f, 1.0f);
    // Bones of 1 and 1.2 reach from 0.2 to 2.2, so 1.5 can be met exactly.
    const float4 goal{0.9f, 1.2f, 0.0f, 0.0f};  // 1.5 from the top
    limb.Solve(goal, 1.0f);
    EXPECT_NEAR(Distance(limb.global->m_X[3].t, goal), 0.0f, 1e-4f);

    Limb straight(1.0f, 1.0f, 0.5f);
    const float4 far{0.0f, 3.0f, 0.0f, 0.0f};
    straight.Solve(far, 1.0f);
    // The goal is 3 away but the limb is only 2 long, so it straightens and ends at 2 along the
    // same direction.
    ExpectNear(straight.global->m_X[3].t, {0.0f, 2.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST(LimbIK, WeightsBlendTheMiddleLinearlyAndZeroRestores) {
    Limb full(1.0f, 1.2f, 1.0f);
    const float4 saved = full.local->m_X[2].q;
    const float4 savedTop = full.local->m_X[1].q;
    full.Solve({0.9f, 1.2f, 0.0f, 0.0f}, 1.0f);
    const float4 solved = full.local->m_X[2].q;

    Limb half(1.0f, 1.2f, 1.0f);
    half.Solve({0.9f, 1.2f, 0.0f, 0.0f}, 0.5f);
    // The half-weight result is a straight blend of the two quaternions, normalised afterwards,
    // and not a spherical one.
    ExpectNear(half.local->m_X[2].q, QuatNormalize(saved + 0.5f * (solved - saved)), 1e-5f);

    Limb none(1.0f, 1.2f, 1.0f);
    none.Solve({0.9f, 1.2f, 0.0f, 0.0f}, 0.0f);
    ExpectNear(none.local->m_X[2].q, saved, 1e-5f);
    // Zero weight has to bring back the top as well as the middle, since a solve turns both.
    ExpectNear(none.local->m_X[1].q, savedTop, 1e-5f);
}

TEST(LimbIK, StretchGrowsTheLimbNearFullReach) {
    Limb limb(1.0f, 1.0f, 0.0f);
    // The limb is 2 long. The expected factors follow 1 + 0.1 * t * t, where t runs from 0 to 1 as
    // distance / 2 goes from 0.9 to 1.1. At 1.9 the ratio is 0.95, t is 0.25 and the factor
    // 1.00625; at 2.0 t is 0.5, giving 1.025. Beyond 2.2 it stays at 1.1.
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {1.9f, 1.00625f}, {2.0f, 1.025f}, {2.2f, 1.1f}, {3.0f, 1.1f}};
    for (const auto& [distance, factor] : cases) EXPECT_NEAR(limb.Stretch(distance), factor, 1e-5f) << distance;
}

TEST(LimbIK, DegenerateLimbsKeepTheirRotations) {
    // A straight limb defines no bending plane, so the solver gets no axis from the pose itself.
    Limb collinear(1.0f, 1.0f, 0.0f);
    collinear.Solve({1.0f, 0.5f, 0.0f, 0.0f}, 1.0f);
    // The sum is NaN as soon as one component is.
    for (const xform& x : collinear.local->m_X) EXPECT_FALSE(std::isnan(x.q.x + x.q.y + x.q.z + x.q.w));

    Limb onTop(1.0f, 1.0f, 1.0f);
    const float4 top = onTop.local->m_X[1].q;
    // The goal sits on the top joint, so there is no direction to aim at and the top must not
    // turn.
    onTop.Solve({0.0f, 0.0f, 0.0f, 0.0f}, 1.0f);
    ExpectNear(onTop.local->m_X[1].q, top);

    Limb behind(1.0f, 1.0f, 1.0f);
    const float4 end = behind.global->m_X[3].t;
    // The goal is exactly opposite the end. The cross product of the two directions is zero and
    // gives no turning axis.
    behind.Solve(-1.0f * end, 1.0f);
    for (const xform& x : behind.local->m_X) EXPECT_FALSE(std::isnan(x.q.x + x.q.y + x.q.z + x.q.w));
}

TEST(LimbIK, TheTwistPassSplitsTheForearmTwistWithTheHand) {
    BuildObjects objects;
    AnimatorAssets assets = MakeAnimatorAssets(objects);
    Human& human = *assets.humanoidAvatar->GetAvatarConstant()->m_Human;
    // A factor of one keeps all twist on its bone, so the forearm is the only one that passes any
    // on.
    human.m_ArmTwist = human.m_UpperLegTwist = human.m_LegTwist = 1.0f;
    human.m_ForeArmTwist = 0.5f;
    memory::KinemarAllocator allocator(kMemAnimation);
    const Skeleton& skeleton = *human.m_Skeleton;
    SkeletonPose* local = NewPose(skeleton, allocator);
    SkeletonPose* global = NewPose(skeleton, allocator);
    CopyPose(*human.m_SkeletonPose, *local);
    const int forearm = human.m_HumanBoneIndex.elements[15], hand = human.m_HumanBoneIndex.elements[17];
    local->m_X[uint32_t(forearm)].q = AboutX(0.8f);
    LocalToGlobal(skeleton, *local, *global);
    const float4 handGlobal = global->m_X[uint32_t(hand)].q;

    DistributeLimbTwist(human, *local, *global);
    // Half of the 0.8 twist stays on the forearm and the other 0.4 goes to the hand, whose global
    // rotation therefore does not change.
    ExpectNear(local->m_X[uint32_t(forearm)].q, AboutX(0.4f), 2e-3f);
    ExpectNear(local->m_X[uint32_t(hand)].q, AboutX(0.4f), 2e-3f);
    LocalToGlobal(skeleton, *local, *global);
    ExpectNear(global->m_X[uint32_t(hand)].q, handGlobal, 1e-4f);

    human.m_ForeArmTwist = 1.0f;
    const float4 before = local->m_X[uint32_t(forearm)].q;
    DistributeLimbTwist(human, *local, *global);
    ExpectNear(local->m_X[uint32_t(forearm)].q, before, 1e-4f);
    FreePose(local, allocator);
    FreePose(global, allocator);
}
