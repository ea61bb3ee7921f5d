// The fixed numbering of a humanoid body: 24 bones, 52 muscles, five fingers of three phalanges
// and four finger muscles each, four IK goals and the bits of a human pose mask.
#pragma once
#include <cstdint>

#include "Runtime/Animation/ClipMuscleConstant.h"

namespace kinemar {

constexpr int kHumanMuscleCount = 52;
constexpr int kFingerCount = 5;
constexpr int kPhalangeCount = 3;
constexpr int kFingerDoFCount = 4;
constexpr int kHandDoFCount = kFingerCount * kFingerDoFCount;
constexpr int kHumanGoalCount = 4;

enum HumanGoalIndex { kLeftFootGoal = 0, kRightFootGoal, kLeftHandGoal, kRightHandGoal };

// Bit 0 the root, 1 + i muscle i, 53 to 56 the goals, 57 and 58 the left and right fingers.
struct HumanPoseMask {
    uint32_t word0 = 0;
    uint32_t word1 = 0;

    bool Test(int bit) const { return ((bit < 32 ? word0 >> bit : word1 >> (bit - 32)) & 1u) != 0; }
    void Set(int bit, bool value) {
        uint32_t& word = bit < 32 ? word0 : word1;
        const uint32_t flag = 1u << (bit & 31);
        word = value ? word | flag : word & ~flag;
    }

    static const char* GetTypeString() { return "HumanPoseMask"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(word0, "word0");
        transfer.Transfer(word1, "word1");
    }
};

constexpr int kMaskRootBit = 0;
constexpr int MaskMuscleBit(int muscle) { return 1 + muscle; }
constexpr int MaskGoalBit(int goal) { return 53 + goal; }
constexpr int kMaskLeftFingersBit = 57;
constexpr int kMaskRightFingersBit = 58;

const char* FingerName(int finger);
const char* PhalangeName(int phalange);
const char* FingerDoFName(int fingerDoF);
const char* BoneName(int bone);
const char* MuscleName(int muscle);

// The rotation from a goal's frame to its limb end's axes.
float4 HumanGoalAxesQ(int goal);

void HumanPoseMaskSetAll(HumanPoseMask& mask);
// Every leg muscle's bit set.
bool HumanPoseMaskHasLegs(const HumanPoseMask& mask);

// The muscle driving a bone's z, y and x (twist) rotation channel; -1 for none.
int BoneMuscle(int bone, int channel);
// The finger muscle (finger DoF) driving a phalange's z, y and x channel; -1 for none.
int PhalangeFingerDoF(int phalange, int channel);

}  // namespace kinemar
