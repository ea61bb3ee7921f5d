/*
 * Combines, copies and mirrors human poses part by part: root, goal transforms, muscles and finger
 * values. Two templates walk the parts and take one operation for transforms and one for floats;
 * ForParts writes a third pose, while ForMaskedParts changes its first pose in place and skips
 * what the mask leaves out. Transforms are composed, so the order of operands matters for them,
 * while muscles are plain sums and products.
 */
#include "Runtime/Animator/HumanPoseOperations.h"

#include <utility>

#include "Runtime/Animator/PosePrimitives.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

float& Muscle(HumanPose& pose, int i) { return pose.m_DoFArray.elements[size_t(i)]; }
float Muscle(const HumanPose& pose, int i) { return pose.m_DoFArray.elements[size_t(i)]; }
xform& Goal(HumanPose& pose, int g) { return pose.m_GoalArray.elements[size_t(g)].m_X; }
const xform& Goal(const HumanPose& pose, int g) { return pose.m_GoalArray.elements[size_t(g)].m_X; }
HandPose& HandOf(HumanPose& pose, int side) { return side == 0 ? pose.m_LeftHandPose : pose.m_RightHandPose; }
const HandPose& HandOf(const HumanPose& pose, int side) { return side == 0 ? pose.m_LeftHandPose : pose.m_RightHandPose; }

// Runs the xform and the value operation over every animated part the mask selects.
template <class XformOp, class ValueOp>
void ForMaskedParts(HumanPose& a, const HumanPose& b, const HumanPoseMask* mask, XformOp xformOp, ValueOp valueOp) {
    // A null mask selects every part.
    const auto selected = [mask](int bit) { return mask == nullptr || mask->Test(bit); };
    if (selected(kMaskRootBit)) xformOp(a.m_RootX, b.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g)
        if (selected(MaskGoalBit(g))) xformOp(Goal(a, g), Goal(b, g));
    for (int i = 0; i < kHumanMuscleCount; ++i)
        if (selected(MaskMuscleBit(i))) valueOp(Muscle(a, i), Muscle(b, i));
    // The fingers of a hand share a single mask bit, so they are taken or left as a whole.
    for (int side = 0; side < 2; ++side)
        if (selected(side == 0 ? kMaskLeftFingersBit : kMaskRightFingersBit))
            for (int j = 0; j < kHandDoFCount; ++j) valueOp(HandOf(a, side).m_DoFArray.elements[size_t(j)], HandOf(b, side).m_DoFArray.elements[size_t(j)]);
}

// The same over three poses, out = f(a, b), reading each part before writing it.
template <class XformOp, class ValueOp>
void ForParts(HumanPose& out, const HumanPose& a, const HumanPose& b, XformOp xformOp, ValueOp valueOp) {
    out.m_RootX = xformOp(a.m_RootX, b.m_RootX);
    for (int g = 0; g < kHumanGoalCount; ++g) Goal(out, g) = xformOp(Goal(a, g), Goal(b, g));
    for (int i = 0; i < kHumanMuscleCount; ++i) Muscle(out, i) = valueOp(Muscle(a, i), Muscle(b, i));
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j < kHandDoFCount; ++j)
            HandOf(out, side).m_DoFArray.elements[size_t(j)] =
                valueOp(HandOf(a, side).m_DoFArray.elements[size_t(j)], HandOf(b, side).m_DoFArray.elements[size_t(j)]);
}

// Signs for muscles 0 to 17, which HumanPoseMirror does not swap with a partner: -1 reverses the
// muscle, 1 keeps it.
constexpr float kMirrorSigns[18] = {1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, 1, -1, 1, -1};

}  // namespace ORVEX_FILE_ID
}  // namespace

void ConstructHandPose(HandPose& hand) { hand = HandPose(); }

void ConstructHumanPose(HumanPose& pose) { pose = HumanPose(); }

// Takes the source first, unlike HumanPoseCopy, which takes the destination first. Only the finger
// values are copied.
void HandPoseCopyDoF(const HandPose& source, HandPose& destination) { destination.m_DoFArray = source.m_DoFArray; }

void HumanPoseReset(HumanPose& pose) {
    using namespace ORVEX_FILE_ID;
    pose.m_RootX = xform();
    for (int g = 0; g < kHumanGoalCount; ++g) Goal(pose, g) = xform();
    pose.m_DoFArray = {};
    pose.m_LeftHandPose.m_DoFArray = {};
    pose.m_RightHandPose.m_DoFArray = {};
}

// With musclesOnly the destination keeps its own root and goals; finger values count as muscles
// here and are copied either way.
void HumanPoseCopy(HumanPose& destination, const HumanPose& source, bool musclesOnly) {
    using namespace ORVEX_FILE_ID;
    if (!musclesOnly) {
        destination.m_RootX = source.m_RootX;
        for (int g = 0; g < kHumanGoalCount; ++g) Goal(destination, g) = Goal(source, g);
    }
    destination.m_DoFArray = source.m_DoFArray;
    HandPoseCopyDoF(source.m_LeftHandPose, destination.m_LeftHandPose);
    HandPoseCopyDoF(source.m_RightHandPose, destination.m_RightHandPose);
}

void HumanPoseCopyMasked(HumanPose& destination, const HumanPose& source, const HumanPoseMask& mask) {
    // 32 bits in word0 and the low 27 in word1 make 59 selected parts. With all of them set, the
    // plain copy gives the result without a reset first.
    if (mask.word0 == 0xFFFFFFFFu && mask.word1 == 0x07FFFFFFu) return HumanPoseCopy(destination, source, false);
    // Parts outside the mask end at their reset values, not at what the destination held. Because
    // the reset comes before the copy, the destination must not be the source when the mask is
    // partial.
    HumanPoseReset(destination);
    ORVEX_FILE_ID::ForMaskedParts(destination, source, &mask, [](xform& a, const xform& b) { a = b; },
                                  [](float& a, float b) { a = b; });
}

void HumanPoseAdd(HumanPose& out, const HumanPose& a, const HumanPose& b) {
    ORVEX_FILE_ID::ForParts(out, a, b, xformCompose, [](float x, float y) { return x + y; });
}

void HumanPoseSub(HumanPose& out, const HumanPose& a, const HumanPose& b) {
    // b is passed first, as the frame in which a is expressed, while the float operation subtracts
    // in the written order. To put the difference back, it has to be the second operand of
    // HumanPoseAdd, after b.
    ORVEX_FILE_ID::ForParts(out, a, b, [](const xform& x, const xform& y) { return xformRelativeNoScale(y, x); },
                            [](float x, float y) { return x - y; });
}

void HumanPoseWeight(HumanPose& out, const HumanPose& in, float weight) {
    // The input stands in for both operands and the second one is ignored, which lets a one-pose
    // operation use ForParts.
    ORVEX_FILE_ID::ForParts(out, in, in, [weight](const xform& x, const xform&) { return xformScaleByWeight(x, weight); },
                            [weight](float x, float) { return weight * x; });
}

// Reflects the pose across the plane x = 0. Mirroring twice leads back to the starting pose: signs
// and swaps cancel, and the reflection turns each goal's half turn into its inverse, so the second
// half turn undoes the first.
void HumanPoseMirror(HumanPose& pose) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < 18; ++i) Muscle(pose, i) *= kMirrorSigns[i];
    // Muscles of the two sides lie in blocks: 18 to 25 pair with 26 to 33, and 34 to 42 with 43 to
    // 51. Muscle 20, for instance, trades places with 28.
    for (int i = 0; i < 8; ++i) std::swap(Muscle(pose, 18 + i), Muscle(pose, 26 + i));
    for (int i = 0; i < 9; ++i) std::swap(Muscle(pose, 34 + i), Muscle(pose, 43 + i));
    std::swap(Goal(pose, kLeftFootGoal), Goal(pose, kRightFootGoal));
    std::swap(Goal(pose, kLeftHandGoal), Goal(pose, kRightHandGoal));
    for (int g = 0; g < kHumanGoalCount; ++g) {
        xform& x = Goal(pose, g);
        // A quaternion with w = 0 is a half turn, here about y for the feet and about z for the
        // hands. Multiplied on the right, it acts in the goal's own frame, after the reflection.
        const float4 turn = g < kLeftHandGoal ? float4{0.0f, 1.0f, 0.0f, 0.0f} : float4{0.0f, 0.0f, 1.0f, 0.0f};
        x.t.x = -x.t.x;
        // Reflecting along x keeps rotations about x and reverses those about y and z, hence the
        // two negated components.
        x.q = QuatNormalize(QuatMul({x.q.x, -x.q.y, -x.q.z, x.q.w}, turn));
    }
    // The root gets the same reflection but no half turn.
    pose.m_RootX.t.x = -pose.m_RootX.t.x;
    pose.m_RootX.q = {pose.m_RootX.q.x, -pose.m_RootX.q.y, -pose.m_RootX.q.z, pose.m_RootX.q.w};
    std::swap(pose.m_LeftHandPose.m_DoFArray, pose.m_RightHandPose.m_DoFArray);
}

void HumanPoseBlend(HumanPose& out, const HumanPose* const* poses, const float* weights, int count) {
    using namespace ORVEX_FILE_ID;
    out.m_RootX = xformWeightedSumOf(weights, count, [poses](int i) -> const xform& { return poses[i]->m_RootX; });
    for (int g = 0; g < kHumanGoalCount; ++g)
        Goal(out, g) = xformWeightedSumOf(weights, count, [poses, g](int i) -> const xform& { return Goal(*poses[i], g); });
    // The weights are used as given, without dividing by their sum: two poses with a muscle at 1
    // and weights 0.5 and 0.25 give 0.75. A count of 0 gives 0.
    const auto sum = [&](auto value) {
        float total = 0.0f;
        for (int i = 0; i < count; ++i) total += weights[i] * value(*poses[i]);
        return total;
    };
    for (int m = 0; m < kHumanMuscleCount; ++m) Muscle(out, m) = sum([m](const HumanPose& p) { return Muscle(p, m); });
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j < kHandDoFCount; ++j)
            HandOf(out, side).m_DoFArray.elements[size_t(j)] =
                sum([side, j](const HumanPose& p) { return HandOf(p, side).m_DoFArray.elements[size_t(j)]; });
}

void HumanPoseBlendMasked(HumanPose& a, const HumanPose& b, float weight, const HumanPoseMask& mask) {
    // Written as a negation so that a NaN weight returns here as well.
    if (!(weight > 0.0f)) return;
    // From weight 1 upwards the selected parts become exactly b, so a weight of 1.5 does not
    // extrapolate.
    if (weight >= 1.0f)
        return ORVEX_FILE_ID::ForMaskedParts(a, b, &mask, [](xform& x, const xform& y) { x = y; }, [](float& x, float y) { x = y; });
    ORVEX_FILE_ID::ForMaskedParts(a, b, &mask, [weight](xform& x, const xform& y) { x = xformInterpolate(x, y, weight); },
                                  [weight](float& x, float y) { x = (1.0f - weight) * x + weight * y; });
}

void HumanPoseAddMasked(HumanPose& a, const HumanPose& b, float weight, const HumanPoseMask& mask) {
    if (!(weight > 0.0f)) return;
    // The scaled transform is composed after a's own, so it acts in a's frame. Unlike the blend
    // there is no upper limit: weight 1.5 adds one and a half times b's muscles.
    ORVEX_FILE_ID::ForMaskedParts(a, b, &mask, [weight](xform& x, const xform& y) { x = xformCompose(x, xformScaleByWeight(y, weight)); },
                                  [weight](float& x, float y) { x += weight * y; });
}

}  // namespace kinemar
