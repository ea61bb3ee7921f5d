/*
 * Labels a curve slot by testing it against ascending range starts, so each test relies on those
 * before it having failed. The offset within the range then picks the name.
 */
#include "Runtime/Animator/MuscleCurveSlots.h"

#include "Runtime/Animator/HumanBodyTables.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

constexpr const char* kXformComponents[kXformSlotCount] = {"T.x", "T.y", "T.z", "Q.x", "Q.y", "Q.z", "Q.w"};
constexpr int kGoalBones[kHumanGoalCount] = {5, 6, 17, 18};

}  // namespace ORVEX_FILE_ID
}  // namespace

std::string CurveSlotName(int slot) {
    using namespace ORVEX_FILE_ID;
    if (slot < 0 || slot >= kCurveSlotCount) return {};
    if (slot < kRootSlot) return std::string("Motion") + kXformComponents[slot - kMotionSlot];
    if (slot < kGoalSlot) return std::string("Root") + kXformComponents[slot - kRootSlot];
    if (slot < kMuscleSlot) {
        // Slot 23 lies 9 past the goal start, so it is goal 1, component 2: bone 6 with "T.z".
        const int goal = (slot - kGoalSlot) / kXformSlotCount;
        return std::string(BoneName(kGoalBones[goal])) + kXformComponents[(slot - kGoalSlot) % kXformSlotCount];
    }
    if (slot < kLeftFingerSlot) return MuscleName(slot - kMuscleSlot);
    const bool right = slot >= kRightFingerSlot;
    // By FingerSlot's four slots a finger, slot 119 is right-hand index 5: finger 1, degree 1.
    const int index = slot - (right ? kRightFingerSlot : kLeftFingerSlot);
    return std::string(right ? "RightHand." : "LeftHand.") + FingerName(index / kFingerDoFCount) + "." +
           FingerDoFName(index % kFingerDoFCount);
}

}  // namespace kinemar
