/*
 * Checks how root motion is sampled from a clip, turned into a step from the previous time to the
 * current one, and blended between layers. WalkClip is the common source: a one-second walk whose
 * motion is sampled through its ClipMemory, by Step for the generic path and by HumanStep for the
 * human one. Times handed to the evaluators count in clip lengths, so 1.2 is the second pass. The
 * blending tests need no clip and work on records filled by hand. Where a value must be copied or
 * left untouched, bytes are compared, and elsewhere a tolerance applies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/Animator/HumanRootMotion.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/RootMotion.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

xform Make(float4 t, float4 q, float4 s = {1.0f, 1.0f, 1.0f, 1.0f}) { return {t, q, s}; }

// Takes degrees and turns about y. YawQ(90) carries +z to +x, which the expected translations
// below rely on.
float4 YawQ(float degrees) {
    const float h = degrees * 0.5f * 3.14159265f / 180.0f;
    return {0.0f, std::sin(h), 0.0f, std::cos(h)};
}

// Compares bytes, so a value that was recomputed or normalised again can fail here even when it is
// equal within rounding; 0 and -0 differ too.
void ExpectSame(const xform& a, const xform& b) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(xform)), 0);
}

// Gives the eight transforms the seeds base to base + 7. Bases 1 and 10 cover 1 to 8 and 10 to 17,
// so a field taken from the wrong record or the wrong member shows up. Bases less than 8 apart
// would share seeds.
RootMotionRecord Distinct(float base) {
    RootMotionRecord record;
    xform* fields[] = {&record.m_DX, &record.m_MotionX, &record.m_MotionStartX, &record.m_MotionStopX,
                       &record.m_PrevRootX, &record.m_PrevLeftFootX, &record.m_PrevRightFootX, &record.m_TargetX};
    float k = base;
    for (xform* x : fields) {
        *x = Make({k, 2.0f * k, -k, 0.0f}, QuatNormalize({0.1f * k, 0.2f, 0.0f, 1.0f}), {2.0f, 2.0f, 2.0f, 1.0f});
        k += 1.0f;
    }
    record.m_GravityWeight = base;
    return record;
}

HumanPoseMask Mask(std::vector<int> bits) {
    HumanPoseMask mask;
    for (int bit : bits) mask.Set(bit, true);
    return mask;
}

HumanPoseMask AllLegs() {
    HumanPoseMask mask;
    // Sixteen bits, 19 to 34 with both ends included. The feet are blended only when the whole
    // group is set.
    for (int bit = 19; bit <= 34; ++bit) mask.Set(bit, true);
    return mask;
}

// A clip whose motion curves walk 10 forward over one second, turning by the given degrees.
struct WalkClip {
    explicit WalkClip(float turnDegrees = 0.0f) {
        Clip& data = clip.m_Clip.data;
        data.m_DenseClip.m_FrameCount = 2;
        data.m_DenseClip.m_CurveCount = 7;
        data.m_DenseClip.m_SampleRate = 1.0f;
        const float4 end = YawQ(turnDegrees);
        // The samples lie frame by frame, seven to a frame: three for position, four for rotation.
        // At one sample per second the two frames are the start and the end of the clip.
        data.m_DenseClip.m_SampleArray = {0, 0, 0, 0, 0, 0, 1, 0, 0, 10, end.x, end.y, end.z, end.w};
        // Slots 0 to 6 are the motion curves. Pointing each at the dense curve of the same number
        // is what makes the clip count as having motion.
        for (int i = 0; i < 7; ++i) clip.m_IndexArray.elements[size_t(i)] = i;
        clip.m_StartTime = 0.0f;
        clip.m_StopTime = 1.0f;
        clip.m_LoopTime = true;
        clip.m_MotionStartX = xform();
        // Has to agree with the second frame, since a step over the loop point joins the end of
        // the clip to its start.
        clip.m_MotionStopX = Make({0, 0, 10, 0}, end);
        memory = CreateClipMemory(data, 7, allocator);
    }
    ~WalkClip() { DestroyClipMemory(memory, allocator); }

    // Each call starts from a fresh record, so a step depends only on the two times given and not
    // on an earlier call.
    RootMotionRecord Step(float previous, float time, bool reverse = false) {
        RootMotionRecord record;
        ClipLeafInput input;
        input.m_PreviousTime = previous;
        input.m_Time = time;
        input.m_Reverse = reverse;
        EvaluateGenericRootMotion(clip, input, record, *memory);
        return record;
    }

    RootMotionRecord HumanStep(float previous, float time, bool mirror = false) {
        RootMotionRecord record;
        ClipLeafInput input;
        input.m_PreviousTime = previous;
        input.m_Time = time;
        input.m_Mirror = mirror;
        // Zeros will do because the motion curves are read from the clip and not from these
        // values.
        const float values[7] = {};
        EvaluateHumanRootMotion(clip, input, values, record, pose, *memory);
        return record;
    }

    memory::KinemarAllocator allocator{kMemAnimation};
    ClipMuscleConstant clip;
    HumanPose pose;
    ClipMemory* memory = nullptr;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(RootMotionBlending, GatesFollowTheFlagsAndTheBodyMask) {
    const RootMotionRecord layer = Distinct(10.0f);
    const RootMotionRecord before = Distinct(1.0f);
    for (float weight : {0.5f, 1.0f}) {
        RootMotionRecord additive = before, override = before;
        // With both flags off even a full weight and a full leg mask change nothing.
        BlendRootMotionAdditive(additive, layer, weight, false, false, AllLegs());
        BlendRootMotionOverride(override, layer, weight, false, false, AllLegs());
        EXPECT_EQ(std::memcmp(&additive, &before, sizeof(before)), 0);
        EXPECT_EQ(std::memcmp(&override, &before, sizeof(before)), 0);
    }

    RootMotionRecord root = before;
    // The root bit lets through the step, the target and the gravity weight. The motion transform
    // belongs to the generic flag and the previous root to neither gate, so both keep their old
    // bytes.
    BlendRootMotionOverride(root, layer, 1.0f, false, true, Mask({kMaskRootBit}));
    ExpectSame(root.m_DX, layer.m_DX);
    ExpectSame(root.m_TargetX, layer.m_TargetX);
    EXPECT_EQ(root.m_GravityWeight, layer.m_GravityWeight);
    ExpectSame(root.m_MotionX, before.m_MotionX);
    ExpectSame(root.m_PrevRootX, before.m_PrevRootX);

    HumanPoseMask missingOne = AllLegs();
    // One missing bit out of the sixteen is enough to keep both feet from being blended.
    missingOne.Set(30, false);
    RootMotionRecord legs = before;
    BlendRootMotionOverride(legs, layer, 1.0f, false, true, missingOne);
    EXPECT_EQ(std::memcmp(&legs, &before, sizeof(before)), 0);
    BlendRootMotionOverride(legs, layer, 1.0f, false, true, AllLegs());
    ExpectSame(legs.m_PrevLeftFootX, layer.m_PrevLeftFootX);
    ExpectSame(legs.m_DX, before.m_DX);

    RootMotionRecord generic = before;
    // The generic flag does not look at the mask, which is empty here. It brings the step and the
    // motion transforms but not the target.
    BlendRootMotionOverride(generic, layer, 1.0f, true, false, HumanPoseMask());
    ExpectSame(generic.m_MotionStopX, layer.m_MotionStopX);
    ExpectSame(generic.m_DX, layer.m_DX);
    ExpectSame(generic.m_TargetX, before.m_TargetX);
}

TEST(RootMotionBlending, AdditiveComposesTheWeightedLayer) {
    RootMotionRecord accumulated, layer;
    accumulated.m_DX = Make({1, 0, 0, 0}, YawQ(90.0f), {2, 2, 2, 1});
    layer.m_DX = Make({0, 0, 1, 0}, YawQ(30.0f), {-3, 1, 1, 1});
    accumulated.m_GravityWeight = 0.25f;
    layer.m_GravityWeight = 0.5f;
    // The layer is applied inside the accumulated frame: its z of 1 is scaled by 2, turned to x
    // and added to 1, giving 3. Angles add to 120, scales multiply to -6, and the gravity weights
    // add to 0.75.
    BlendRootMotionAdditive(accumulated, layer, 1.0f, true, false, HumanPoseMask());
    ExpectNear(accumulated.m_DX.t, {1.0f + 2.0f, 0, 0, 0});  // z rotated by 90 about y gives x
    ExpectNear(accumulated.m_DX.q, YawQ(120.0f));
    ExpectNear(accumulated.m_DX.s, {-6, 2, 2, 1});
    EXPECT_FLOAT_EQ(accumulated.m_GravityWeight, 0.75f);

    RootMotionRecord half;
    half.m_DX = Make({0, 0, 0, 0}, YawQ(0.0f));
    layer.m_DX = Make({0, 0, 4, 0}, YawQ(60.0f), {4, 4, 4, 1});
    // At half weight the translation 4 becomes 2 and the scale 4 becomes 4^0.5 = 2. For the
    // rotation only a turn strictly between 0 and 60 is asked for.
    BlendRootMotionAdditive(half, layer, 0.5f, true, false, HumanPoseMask());
    ExpectNear(half.m_DX.t, {0, 0, 2, 0});
    ExpectNear(half.m_DX.s, {2, 2, 2, 1});
    EXPECT_GT(half.m_DX.q.y, 0.0f);
    EXPECT_LT(half.m_DX.q.y, YawQ(60.0f).y);
}

TEST(RootMotionBlending, OverrideInterpolatesOnTheNearHemisphere) {
    RootMotionRecord accumulated, layer;
    accumulated.m_DX = Make({0, 0, 0, 0}, YawQ(0.0f), {2, 2, 2, 1});
    const float4 turn = YawQ(60.0f);
    // The minus sign leaves the 60 degree turn as it is but puts it on the far side. Blending the
    // lanes as they stand would give -150 degrees and not 30.
    layer.m_DX = Make({4, 0, 0, 0}, -1.0f * turn, {-8, 2, 2, 1});
    // Magnitudes of scale blend geometrically, so 2 and 8 meet at sqrt(16) = 4, where a plain
    // average would give 5.
    BlendRootMotionOverride(accumulated, layer, 0.5f, true, false, HumanPoseMask());
    ExpectNear(accumulated.m_DX.t, {2, 0, 0, 0});
    EXPECT_GT(accumulated.m_DX.q.w, 0.0f);
    ExpectNear(accumulated.m_DX.q, YawQ(30.0f));
    ExpectNear(accumulated.m_DX.s, {4, 2, 2, 1});  // at 0.5 the sign stays the accumulated one

    RootMotionRecord exact;
    layer.m_DX.q = {0.0f, 0.5f, 0.0f, 0.5f};  // not unit: a copy keeps it as it is
    BlendRootMotionOverride(exact, layer, 1.0f, true, false, HumanPoseMask());
    ExpectSame(exact.m_DX, layer.m_DX);
}

TEST(ClipRootMotion, ClipTimeLoopsClampsAndReverses) {
    struct Case {
        float time, cycleOffset;
        bool loop, reverse;
        float clipTime;
    };
    // The clip runs from 1 to 3, so 0.25 is 1 + 0.25 * 2 = 1.5. Without looping 1.3 is held at the
    // end; reversed, 0.25 reads as 0.75, which is 2.5. The cycle offset is added before wrapping:
    // 0.5 + 0.75 leaves 0.25. A negative time is not wrapped up into the cycle, so -0.25 gives
    // 0.5, ahead of the start.
    const Case cases[] = {
        {0.25f, 0.0f, true, false, 1.5f},  {1.25f, 0.0f, true, false, 1.5f}, {1.3f, 0.0f, false, false, 3.0f},
        {0.25f, 0.0f, false, true, 2.5f},  {-0.25f, 0.0f, true, false, 0.5f}, {0.5f, 0.75f, true, false, 1.5f},
    };
    for (const Case& c : cases) {
        float used = 0.0f, cycles = -1.0f;
        EXPECT_NEAR(ComputeClipTime(c.time, 1.0f, 3.0f, c.cycleOffset, c.loop, c.reverse, &used, &cycles), c.clipTime, 1e-5f) << c.time;
    }
    float cycles = 0.0f;
    // Whole cycles are counted even when the clip does not loop, and the output for the used time
    // may be null.
    ComputeClipTime(2.5f, 0.0f, 1.0f, 0.0f, false, false, nullptr, &cycles);
    EXPECT_EQ(cycles, 2.0f);
}

TEST(ClipRootMotion, LoopCrossingCarriesTheMotionAcrossTheLoopPoint) {
    WalkClip walk;
    ExpectNear(walk.Step(0.2f, 0.3f).m_DX.t, {0, 0, 1, 0});
    // A jump of more than half a cycle is read as a crossing: 1 from 0.9 to the end plus 1 from
    // the start to 0.1. Reversed, the same step is walked backwards.
    ExpectNear(walk.Step(0.9f, 0.1f).m_DX.t, {0, 0, 2, 0});
    ExpectNear(walk.Step(0.9f, 0.1f, true).m_DX.t, {0, 0, -2, 0});
    ExpectNear(walk.Step(0.25f, 0.75f).m_DX.t, {0, 0, 5, 0});
    ExpectNear(walk.Step(0.75f, 0.25f).m_DX.t, {0, 0, -5, 0});  // exactly half a cycle is no crossing

    const RootMotionRecord still = walk.Step(0.4f, 0.4f);
    // Equal times give the exact identity, with no rounding left from inverting and multiplying.
    // The motion itself is still sampled, at 4.
    ExpectSame(still.m_DX, xform());
    ExpectNear(still.m_MotionX.t, {0, 0, 4, 0});

    walk.clip.m_LoopTime = false;
    // The current time is held at the end, so the step is only what was left, 10 - 9 = 1.
    const RootMotionRecord past = walk.Step(0.9f, 1.3f);
    ExpectNear(past.m_MotionX.t, {0, 0, 10, 0});
    ExpectNear(past.m_DX.t, {0, 0, 1, 0});
}

TEST(ClipRootMotion, WithoutMotionCurvesTheStepIsIdentity) {
    WalkClip walk;
    // Losing the first curve is enough for the clip to count as having no motion. The step and the
    // motion transform are then overwritten with identity, while the start transform keeps the
    // caller's 7.
    walk.clip.m_IndexArray.elements[0] = -1;
    RootMotionRecord record;
    record.m_DX.t.x = 5.0f;
    record.m_MotionStartX.t.x = 7.0f;
    ClipLeafInput input;
    input.m_PreviousTime = 0.1f;
    input.m_Time = 0.5f;
    EvaluateGenericRootMotion(walk.clip, input, record, *walk.memory);
    ExpectSame(record.m_DX, xform());
    ExpectSame(record.m_MotionX, xform());
    EXPECT_EQ(record.m_MotionStartX.t.x, 7.0f);
}

TEST(ClipRootMotion, OrientationOffsetTurnsEveryOutput) {
    WalkClip walk;
    walk.clip.m_OrientationOffsetY = 90.0f;
    const RootMotionRecord record = walk.Step(0.2f, 0.3f);
    ExpectNear(record.m_MotionX.q, YawQ(90.0f));
    ExpectNear(record.m_MotionStartX.q, YawQ(90.0f));
    ExpectNear(record.m_MotionStopX.q, YawQ(90.0f));
    // The offset turns both the previous and the current sample, so it cancels out of the step's
    // rotation.
    ExpectNear(record.m_DX.q, {0, 0, 0, 1});
    ExpectNear(record.m_DX.t, {-1, 0, 0, 0});  // the forward step seen from the turned frame
}

TEST(ClipRootMotion, DeltaRotationsHaveANonNegativeScalarPart) {
    // At 340 degrees the last frame has w = cos(170) = -0.985, so the samples pass from one
    // hemisphere to the other. The step has to come out with its sign turned back and at unit
    // length.
    WalkClip turning(340.0f);
    for (float from : {0.0f, 0.3f, 0.8f})
        for (float to : {0.1f, 0.5f, 0.95f}) {
            const RootMotionRecord record = turning.Step(from, to);
            EXPECT_GE(record.m_DX.q.w, 0.0f) << from << " " << to;
            EXPECT_EQ(record.m_DX.q.x, 0.0f);
            EXPECT_NEAR(Dot(record.m_DX.q, record.m_DX.q), 1.0f, 1e-5f);
        }
}

TEST(ClipRootMotion, BakeOptionsKeepTheStartAndZeroTheStep) {
    WalkClip walk;
    walk.clip.m_MotionStartX.t = {3, 1, 2, 0};
    walk.clip.m_Level = 0.5f;
    walk.clip.m_KeepOriginalPositionY = false;
    walk.clip.m_LoopBlendPositionY = true;
    walk.clip.m_KeepOriginalPositionXZ = true;
    // With the height baked in, it is the start height 1 plus the level 0.5, for the motion and
    // for the stop alike. It never changes, so the step has no y.
    const RootMotionRecord record = walk.Step(0.2f, 0.3f);
    EXPECT_EQ(record.m_DX.t.y, 0.0f);
    EXPECT_NEAR(record.m_MotionX.t.y, 1.5f, 1e-5f);
    EXPECT_NEAR(record.m_MotionStopX.t.y, 1.5f, 1e-5f);
    EXPECT_EQ(record.m_MotionStartX.t.x, 0.0f);
    EXPECT_EQ(record.m_MotionStartX.t.z, 0.0f);
}

TEST(ClipRootMotion, AZeroLengthRotationReadsAsIdentity) {
    WalkClip walk;
    // Visits 3 and 10, the first rotation lane of each frame; three further on is w. As x, y and z
    // are zero already, both rotations become zero-length, and plain normalising would divide by
    // zero.
    for (size_t i = 3; i < 14; i += 7) walk.clip.m_Clip.data.m_DenseClip.m_SampleArray[i + 3] = 0.0f;  // both frames' w
    xform x;
    SampleMotionX(x, walk.clip, *walk.memory, 0.0f);
    ExpectNear(x.q, {0, 0, 0, 1});
    const RootMotionRecord record = walk.Step(0.0f, 0.0f);
    EXPECT_FALSE(std::isnan(record.m_MotionX.q.w));
}

TEST(MuscleCurveSlots, SlotsAreNamedInTheirFixedOrder) {
    // Seven motion slots are followed by seven for the root and seven for each of four goals, up
    // to 41. The muscles take 42 to 93, and two hands of five fingers with four values each end at
    // 133: 94 + 20 + 4 * 4 + 3.
    const std::pair<int, const char*> cases[] = {
        {0, "MotionT.x"}, {13, "RootQ.w"}, {14, "LeftFootT.x"}, {41, "RightHandQ.w"}, {42, "Spine Front-Back"},
        {93, "Right Hand In-Out"}, {94, "LeftHand.Thumb.1 Stretched"}, {133, "RightHand.Little.3 Stretched"},
    };
    for (const auto& [slot, name] : cases) EXPECT_EQ(CurveSlotName(slot), name) << slot;
    // One past the last slot yields an empty name.
    EXPECT_EQ(CurveSlotName(134), "");
    EXPECT_EQ(FingerSlot(true, 4, 3), 133);
    EXPECT_EQ(GoalSlot(kRightHandGoal), 35);
}

TEST(HumanClipRootMotion, LoopCrossingAndMirroringOfTheStep) {
    WalkClip walk(60.0f);
    walk.clip.m_MotionStopX.t = {0, 0, 10, 0};
    // Looped, 1.5 is 0.5 again, so the step is the exact identity and not a whole cycle of
    // walking.
    ExpectSame(walk.HumanStep(0.5f, 1.5f).m_DX, xform());

    WalkClip straight;
    // From 0.95 to the end is 0.5, and on to 0.2 is 2 more.
    ExpectNear(straight.HumanStep(0.95f, 1.2f).m_DX.t, {0, 0, 2.5f, 0}, 1e-3f);
    // A step of 0.6 is over half a cycle and is taken as going backwards over the loop point: 3
    // down to the start and 1 from the end.
    ExpectNear(straight.HumanStep(0.3f, 0.9f).m_DX.t, {0, 0, -4.0f, 0}, 1e-3f);

    const RootMotionRecord plain = walk.HumanStep(0.2f, 0.4f);
    const RootMotionRecord mirrored = walk.HumanStep(0.2f, 0.4f, true);
    ExpectSame(mirrored.m_MotionX, plain.m_MotionX);
    EXPECT_GE(plain.m_DX.q.w, 0.0f);
    EXPECT_GT(std::fabs(plain.m_DX.q.y), 0.01f);
    // Mirroring flips x in the translation and y and z in the rotation, as a reflection across the
    // x = 0 plane does. The motion transform stays unmirrored.
    ExpectNear(mirrored.m_DX.t, {-plain.m_DX.t.x, plain.m_DX.t.y, plain.m_DX.t.z, plain.m_DX.t.w});
    ExpectNear(mirrored.m_DX.q, {plain.m_DX.q.x, -plain.m_DX.q.y, -plain.m_DX.q.z, plain.m_DX.q.w});
}

TEST(HumanClipRootMotion, WithoutMotionCurvesTheMotionFollowsTheRoot) {
    ClipMuscleConstant clip;
    for (int i = 0; i < 7; ++i) clip.m_IndexArray.elements[size_t(kRootSlot + i)] = i;
    clip.m_KeepOriginalPositionY = false;
    clip.m_Level = 0.25f;
    clip.m_OrientationOffsetY = 90.0f;
    // A yaw of 40 degrees with a pitch on top. The motion must take over only the yaw, so the
    // pitch may not show in its rotation.
    const float4 tilted = QuatNormalize(QuatMul(YawQ(40.0f), {std::sin(0.17f), 0.0f, 0.0f, std::cos(0.17f)}));
    const float values[7] = {1.0f, 0.9f, 2.0f, tilted.x, tilted.y, tilted.z, tilted.w};
    memory::KinemarAllocator allocator(kMemAnimation);
    // No curves are needed in the memory, because the root is read from the values array through
    // the index array.
    ClipMemory* memory = CreateClipMemory(clip.m_Clip.data, 0, allocator);
    RootMotionRecord record;
    record.m_PrevRootX = Make({1.0f, 0.9f, 1.0f, 0.0f}, YawQ(30.0f));
    HumanPose pose;
    ClipLeafInput input;
    input.m_PreviousTime = 0.2f;
    input.m_Time = 0.3f;
    input.m_TargetIndex = 1;
    EvaluateHumanRootMotion(clip, input, values, record, pose, *memory);
    // The height is the root's 0.9 plus the level 0.25, and the yaw is 40 plus the offset of 90.
    // Both additions are taken out again in the pose's root.
    ExpectNear(record.m_MotionX.t, {1.0f, 1.15f, 2.0f, 0.0f});
    ExpectNear(record.m_MotionX.q, YawQ(130.0f));
    EXPECT_EQ(record.m_DX.q.x, 0.0f);
    EXPECT_EQ(record.m_DX.q.z, 0.0f);
    EXPECT_GE(record.m_DX.q.w, 0.0f);
    // The pose rides on the motion: root composed back onto the motion gives the sampled root.
    const xform root = xformCompose(record.m_MotionX, pose.m_RootX);
    ExpectNear(root.t, {1.0f, 0.9f, 2.0f, 0.0f});

    // A target at the stop reads the stored stop root, not the curves.
    xform stopRoot;
    // The clip keeps the start root and a difference, so the stop root is the start multiplied by
    // the inverse of that difference.
    XformMulInverse(stopRoot, clip.m_StartX, clip.m_DeltaPose.m_RootX);
    ExpectNear(xformCompose(record.m_MotionX, record.m_TargetX).t, stopRoot.t);
    DestroyClipMemory(memory, allocator);
}

TEST(HumanClipRootMotion, WithMotionCurvesTheBakeOptionsPlayNoPart) {
    WalkClip plain(30.0f);
    const RootMotionRecord expected = plain.HumanStep(0.2f, 0.35f);
    WalkClip options(30.0f);
    options.clip.m_Level = 0.7f;
    options.clip.m_OrientationOffsetY = 45.0f;
    options.clip.m_KeepOriginalOrientation = options.clip.m_KeepOriginalPositionXZ = true;
    options.clip.m_LoopBlendPositionY = options.clip.m_LoopBlendOrientation = options.clip.m_HeightFromFeet = true;
    const RootMotionRecord record = options.HumanStep(0.2f, 0.35f);
    // The steps must match byte for byte. The generic path does react to such options, as the
    // tests of the offset and the bake options show.
    ExpectSame(record.m_DX, expected.m_DX);
    ExpectSame(record.m_MotionX, expected.m_MotionX);
    ExpectSame(record.m_TargetX, expected.m_TargetX);
}
