/*
 * Answers lookups on the humanoid body's numbering from constant tables: names, the muscle behind
 * a rotation channel, a goal's axis rotation and a bone's share of the body mass. The name
 * functions read one shared string array and differ only in the offset added to the index. Name
 * and channel lookups do no range check, so callers must keep indices within the header's counts.
 * The mask functions depend on the same muscle order, so renumbering muscles touches names,
 * channel table and leg test together.
 */
#include "Runtime/Animator/HumanBodyTables.h"

#include "Runtime/Animator/AvatarConstant.h"

namespace { namespace ORVEX_FILE_ID {

// Fingers, phalanges, finger DoFs, bones and muscles, in that order.
constexpr int kFingerStart = 0;
// Each start adds the previous group's count: phalanges begin at 5, finger muscles at 8, bones at
// 12 and muscles at 36. Changing a count shifts the groups behind it, so the names must change
// with it.
constexpr int kPhalangeStart = kFingerStart + kinemar::kFingerCount;
constexpr int kFingerDoFStart = kPhalangeStart + kinemar::kPhalangeCount;
constexpr int kBoneStart = kFingerDoFStart + kinemar::kFingerDoFCount;
constexpr int kMuscleStart = kBoneStart + kinemar::kHumanBoneCount;

constexpr const char* kNames[] = {
    "Thumb", "Index", "Middle", "Ring", "Little",
    "Proximal", "Intermediate", "Distal",
    "1 Stretched", "Spread", "2 Stretched", "3 Stretched",
    "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine",
    "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm",
    "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw",
    "Spine Front-Back", "Spine Left-Right", "Spine Twist Left-Right", "Chest Front-Back", "Chest Left-Right",
    "Chest Twist Left-Right", "Neck Nod Down-Up", "Neck Tilt Left-Right", "Neck Turn Left-Right", "Head Nod Down-Up",
    "Head Tilt Left-Right", "Head Turn Left-Right", "Left Eye Down-Up", "Left Eye In-Out", "Right Eye Down-Up",
    "Right Eye In-Out", "Jaw Close", "Jaw Left-Right", "Left Upper Leg Front-Back", "Left Upper Leg In-Out",
    "Left Upper Leg Twist In-Out", "Left Lower Leg Stretch", "Left Lower Leg Twist In-Out", "Left Foot Up-Down",
    "Left Foot Twist In-Out", "Left Toes Up-Down", "Right Upper Leg Front-Back", "Right Upper Leg In-Out",
    "Right Upper Leg Twist In-Out", "Right Lower Leg Stretch", "Right Lower Leg Twist In-Out", "Right Foot Up-Down",
    "Right Foot Twist In-Out", "Right Toes Up-Down", "Left Shoulder Down-Up", "Left Shoulder Front-Back",
    "Left Arm Down-Up", "Left Arm Front-Back", "Left Arm Twist In-Out", "Left Forearm Stretch",
    "Left Forearm Twist In-Out", "Left Hand Down-Up", "Left Hand In-Out", "Right Shoulder Down-Up",
    "Right Shoulder Front-Back", "Right Arm Down-Up", "Right Arm Front-Back", "Right Arm Twist In-Out",
    "Right Forearm Stretch", "Right Forearm Twist In-Out", "Right Hand Down-Up", "Right Hand In-Out",
};
// 5 + 3 + 4 + 24 + 52 names. A dropped or extra entry fails here instead of shifting the later
// names; swapped entries still pass.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == 88);

// Only the ratios matter, as DefaultHumanBoneMasses divides by the sum, 82.5: the hips get 12 /
// 82.5, about 0.145. The eyes and jaw weigh nothing.
constexpr float kRelativeBoneMass[kinemar::kHumanBoneCount] = {
    12.0f, 10.0f, 10.0f, 4.0f, 4.0f, 0.8f, 0.8f, 2.5f, 24.0f, 1.0f, 4.0f, 0.5f,
    0.5f, 2.0f, 2.0f, 1.5f, 1.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.0f, 0.0f, 0.0f,
};

// z, y, x channel muscles per bone.
constexpr int kBoneMuscles[kinemar::kHumanBoneCount][3] = {
    {-1, -1, -1}, {18, 19, 20}, {26, 27, 28}, {21, -1, 22}, {29, -1, 30}, {23, 24, -1}, {31, 32, -1}, {0, 1, 2},
    {3, 4, 5},    {6, 7, 8},    {9, 10, 11},  {34, 35, -1}, {43, 44, -1}, {36, 37, 38}, {45, 46, 47}, {39, -1, 40},
    {48, -1, 49}, {41, 42, -1}, {50, 51, -1}, {25, -1, -1}, {33, -1, -1}, {12, 13, -1}, {14, 15, -1}, {16, 17, -1},
};
// Only the proximal phalanx has two channels, stretch on z and spread on y; the other two just
// stretch.
constexpr int kPhalangeDoFs[kinemar::kPhalangeCount][3] = {{0, 1, -1}, {2, -1, -1}, {3, -1, -1}};

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

const char* FingerName(int finger) { return ORVEX_FILE_ID::kNames[ORVEX_FILE_ID::kFingerStart + finger]; }
const char* PhalangeName(int phalange) { return ORVEX_FILE_ID::kNames[ORVEX_FILE_ID::kPhalangeStart + phalange]; }
const char* FingerDoFName(int fingerDoF) { return ORVEX_FILE_ID::kNames[ORVEX_FILE_ID::kFingerDoFStart + fingerDoF]; }
const char* BoneName(int bone) { return ORVEX_FILE_ID::kNames[ORVEX_FILE_ID::kBoneStart + bone]; }
const char* MuscleName(int muscle) { return ORVEX_FILE_ID::kNames[ORVEX_FILE_ID::kMuscleStart + muscle]; }

// A goal outside the foot and left hand cases gets the right hand's rotation.
float4 HumanGoalAxesQ(int goal) {
    // 0.707107 as stored, not the nearest float to the root of one half.
    switch (goal) {
        case kLeftFootGoal:
        case kRightFootGoal: return {0.5f, -0.5f, 0.5f, 0.5f};
        case kLeftHandGoal: return {0.707107f, 0.0f, 0.707107f, 0.0f};
        default: return {0.0f, 0.707107f, 0.0f, 0.707107f};
    }
}

void HumanPoseMaskSetAll(HumanPoseMask& mask) {
    mask.word0 = 0xFFFFFFFFu;
    // 27 bits, for mask bits 32 to 58; the top five stay clear because no part is numbered there.
    mask.word1 = 0x07FFFFFFu;
}

bool HumanPoseMaskHasLegs(const HumanPoseMask& mask) {
    // 18 to 25 are the left leg's muscles; the right leg's follow in the same order eight later,
    // so 25 pairs with 33. Their mask bits, 19 to 34, run from word0 into word1, which Test
    // resolves.
    for (int muscle = 18; muscle <= 25; ++muscle)
        if (!mask.Test(MaskMuscleBit(muscle)) || !mask.Test(MaskMuscleBit(muscle + 8))) return false;
    return true;
}

int BoneMuscle(int bone, int channel) { return ORVEX_FILE_ID::kBoneMuscles[bone][channel]; }
int PhalangeFingerDoF(int phalange, int channel) { return ORVEX_FILE_ID::kPhalangeDoFs[phalange][channel]; }

StaticVector<float, kHumanBoneCount> DefaultHumanBoneMasses() {
    float sum = 0.0f;
    // The whole table is summed before dividing, so the fractions add up to one within rounding.
    for (float mass : ORVEX_FILE_ID::kRelativeBoneMass) sum += mass;
    StaticVector<float, kHumanBoneCount> masses;
    for (int i = 0; i < kHumanBoneCount; ++i) masses.elements[size_t(i)] = ORVEX_FILE_ID::kRelativeBoneMass[i] / sum;
    return masses;
}

}  // namespace kinemar
