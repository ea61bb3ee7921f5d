// The 134 curve slots of a muscle clip: motion and root xforms, the four goal xforms, the 52 body
// muscles and twice twenty finger muscles, in this fixed order; evaluators address them by
// number, the names label them for tools.
#pragma once
#include <string>

namespace kinemar {

constexpr int kMotionSlot = 0;
constexpr int kRootSlot = 7;
constexpr int kGoalSlot = 14;
constexpr int kXformSlotCount = 7;
constexpr int kMuscleSlot = 42;
constexpr int kLeftFingerSlot = 94;
constexpr int kRightFingerSlot = 114;
constexpr int kCurveSlotCount = 134;

constexpr int GoalSlot(int goal) { return kGoalSlot + kXformSlotCount * goal; }
constexpr int FingerSlot(bool right, int finger, int fingerDoF) {
    return (right ? kRightFingerSlot : kLeftFingerSlot) + 4 * finger + fingerDoF;
}

// The slot's label; empty outside the table.
std::string CurveSlotName(int slot);

}  // namespace kinemar
