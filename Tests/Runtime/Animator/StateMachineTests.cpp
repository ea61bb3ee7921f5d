/*
 * Drives the condition evaluator and the state machine with small hand-made inputs and compares
 * the outcome with numbers worked out by hand. The first two tests call EvaluateConditions
 * directly on a single transition. The others describe states and transitions to a MachineRig, set
 * parameters or a jump request, and advance it with Step. A step shows its result in two places:
 * the rig's memory, which carries the machine's state into the next frame, and its output, which
 * holds that frame's times, leaves and blend factor. Tests that use parameters declare them before
 * Build and read memory and output after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::MachineRig;
using OrvexTest::MakeCondition;
using OrvexTest::MakeTransition;

namespace { namespace ORVEX_FILE_ID {

// Positions in the state list given to Build, where A is 0 and is the state the machine starts in.
// Reordering the states of a Build call changes what these constants refer to.
constexpr uint32_t kStateB = 1, kStateC = 2, kStateD = 3, kStateE = 4;

// One row of the exit time table. Times are normalized, so 1.1 is a tenth into the second cycle;
// overshoot is compared only in rows that pass.
struct ConditionCase {
    uint32_t mode;
    float threshold, exitTime, previous, current;
    bool passed;
    float overshoot;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

// A condition passes when the step from previous to current time crosses its exit time, and the
// overshoot is the distance travelled beyond it. From 0.9 to 1.1, an exit time of 0.05 is met at
// 1.05, in the second cycle, and leaves 0.05, while 0.95 is met before the wrap and leaves 0.15.
// An exit time of 2.5 is met between 2.4 and 2.6, but not between 2.6 and 2.8.
TEST(TransitionConditions, ExitTimesFireOncePerCycleWithTheirOvershoot) {
    memory::ChainedAllocator allocator(4096);
    const ConditionCase cases[] = {
        {kConditionModeExitTime, 0, 0.75f, 0.7f, 0.8f, true, 0.05f},
        {kConditionModeExitTime, 0, 0.95f, 0.9f, 1.1f, true, 0.15f},
        {kConditionModeExitTime, 0, 0.05f, 0.9f, 1.1f, true, 0.05f},
        {kConditionModeExitTime, 0, 1.0f, 0.9f, 1.1f, true, 0.1f},
        {kConditionModeExitTime, 0, 2.5f, 2.4f, 2.6f, true, 0.1f},
        {kConditionModeExitTime, 0, 2.5f, 2.6f, 2.8f, false, 0.0f},
        {kConditionModeExitTime, 0, 0.75f, 0.8f, 0.9f, false, 0.0f},
    };
    for (const ConditionCase& c : cases) {
        TransitionConstant* transition = MakeTransition(allocator, 0, 0, {MakeCondition(allocator, c.mode, nullptr, c.threshold, c.exitTime)});
        ConditionResult result;
        // The current time goes in before the previous one, the reverse of their order in
        // ConditionCase. Exit times read no parameters, so both the values and their description
        // can be null.
        EvaluateConditions(*transition, {nullptr, c.current, c.previous}, result, nullptr);
        EXPECT_EQ(result.m_Passed, c.passed) << c.exitTime << " " << c.previous;
        if (c.passed) {
            EXPECT_NEAR(result.m_Overshoot, c.overshoot, 1e-5f) << c.exitTime << " " << c.previous;
        }
    }
}

TEST(TransitionConditions, ParametersAreTestedByModeAndAnythingUnknownFails) {
    memory::ChainedAllocator allocator(4096);
    ValueArrayConstant* values = OrvexTest::MakeValues(allocator, {{"Flag", kBoolType}, {"Count", kInt32Type}, {"Speed", kFloatType}});
    ValueArray* parameters = CreateValueArray(*values, allocator);
    // Only Speed is set; the rows below rely on a new array holding false for Flag and 0 for
    // Count.
    parameters->m_FloatValues[0] = 0.5f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Count is 0 and is compared with 0.5 as it stands: cutting the threshold down to an integer
    // would make Equals pass. NaN equals nothing, so NotEqual passes and Equals fails. Greater on
    // Flag fails although 0 is above -1, because a boolean is not compared as a number.
    const struct {
        uint32_t mode;
        const char* parameter;
        float threshold;
        bool passed;
    } cases[] = {
        {kConditionModeIfNot, "Flag", 0, true},    {kConditionModeIf, "Flag", 0, false},
        {kConditionModeEquals, "Count", 0.5f, false}, {kConditionModeNotEqual, "Count", 0.5f, true},
        {kConditionModeNotEqual, "Count", nan, true}, {kConditionModeEquals, "Count", nan, false},
        {kConditionModeGreater, "Speed", 0.4f, true}, {kConditionModeLess, "Speed", 0.4f, false},
        {kConditionModeGreater, "Count", -1.0f, true}, {kConditionModeGreater, "Flag", -1.0f, false},
        {kConditionModeIf, "Missing", 0, false},      {0, "Flag", 0, false},
        {8, "Flag", 0, false},
    };
    for (const auto& c : cases) {
        TransitionConstant* transition = MakeTransition(allocator, 0, 0, {MakeCondition(allocator, c.mode, c.parameter, c.threshold)});
        ConditionResult result;
        EvaluateConditions(*transition, {parameters, 0, 0}, result, values);
        EXPECT_EQ(result.m_Passed, c.passed) << c.mode << " " << c.parameter << " " << c.threshold;
    }
    // One failing condition fails all; none never passes.
    TransitionConstant* both = MakeTransition(
        allocator, 0, 0, {MakeCondition(allocator, kConditionModeIfNot, "Flag", 0), MakeCondition(allocator, 0, "Flag", 0)});
    ConditionResult result;
    // The first condition holds on its own, as the first row of the table shows, so the failure
    // comes from the one with mode 0.
    EvaluateConditions(*both, {parameters, 0, 0}, result, values);
    EXPECT_FALSE(result.m_Passed);
    EvaluateConditions(*MakeTransition(allocator, 0, 0, {}), {parameters, 0, 0}, result, values);
    EXPECT_FALSE(result.m_Passed);
}

TEST(StateMachine, ADurationZeroTransitionCompletesInTheFrameItIsTaken) {
    MachineRig rig;
    rig.SetParameters({{"Go", kBoolType}});
    rig.Build({{"A", {MakeTransition(rig.Allocator(), kStateB, 0.0f, {MakeCondition(rig.Allocator(), kConditionModeIf, "Go", 0)})}},
               {"B", {}}},
              {1.0f, 1.0f});
    rig.Step(0.1f);
    EXPECT_FALSE(rig.memory->m_InTransition);
    EXPECT_NEAR(rig.output->m_Current.m_NormalizedTime, 0.1f, 1e-6f);
    rig.Bool("Go") = true;
    rig.Step(0.1f);
    // The output still presents B as the destination, at full weight, while the memory has already
    // moved on: B is current and no transition is left running.
    EXPECT_EQ(rig.output->m_BlendFactor, 1.0f);
    EXPECT_EQ(rig.output->m_Next.m_MotionSets[0].m_Count, 1u);
    EXPECT_EQ(rig.output->m_Next.m_MotionSets[0].m_LeafIndex[0], 1);
    EXPECT_EQ(rig.memory->m_CurrentStateIndex, kStateB);
    EXPECT_FALSE(rig.memory->m_InTransition);
    EXPECT_EQ(rig.memory->m_TransitionId, 0u);
}

TEST(StateMachine, AnExitTimeTransitionStartsItsDestinationLateByTheOvershoot) {
    MachineRig rig;
    // A lasts 1 s and B 2 s, so the same overshoot is a different fraction of each state: 0.05 of
    // A is only 0.025 of B. The last argument, 0.1, is the offset at which B starts.
    rig.Build({{"A", {MakeTransition(rig.Allocator(), kStateB, 2.0f, {MakeCondition(rig.Allocator(), kConditionModeExitTime, nullptr, 0, 0.75f)}, false, 0.1f)}},
               {"B", {}}},
              {1.0f, 2.0f});
    rig.Step(0.8f);
    ASSERT_TRUE(rig.memory->m_InTransition);
    // 0.1 + 0.05 x 1 s / 2 s.
    EXPECT_NEAR(rig.output->m_Next.m_NormalizedTime, 0.125f, 1e-5f);
    // ((0.8 / 1) - 0.05) / 2.
    EXPECT_NEAR(rig.output->m_BlendFactor, 0.375f, 1e-5f);
    // The overshoot reaches B through its start time alone; the jump request stays empty.
    EXPECT_EQ(rig.request.m_StateID, 0u);
    EXPECT_EQ(rig.request.m_CarriedTime, 0.0f);
}

// Priority follows the order of a state's transition list. While one of A's transitions runs, only
// those listed before it, or one from any state, can replace it.
TEST(StateMachine, ARunningStateTransitionYieldsOnlyToAnyStateAndEarlierOnes) {
    MachineRig rig;
    rig.SetParameters({{"ToB", kBoolType}, {"ToC", kBoolType}, {"ToD", kBoolType}, {"ToE", kBoolType}, {"Any", kBoolType}});
    memory::Allocator& a = rig.Allocator();
    auto when = [&](const char* name) { return MakeCondition(a, kConditionModeIf, name, 0); };
    // The positions double as transition ids: ToB is 0, ToC 1, ToD 2 and ToE 3.
    rig.Build({{"A", {MakeTransition(a, kStateB, 1, {when("ToB")}), MakeTransition(a, kStateC, 1, {when("ToC")}),
                      MakeTransition(a, kStateD, 1, {when("ToD")}), MakeTransition(a, kStateE, 1, {when("ToE")})}},
               {"B", {}}, {"C", {}}, {"D", {}}, {"E", {}}, {"F", {}}},
              {1, 1, 1, 1, 1, 1}, {MakeTransition(a, 5, 1, {when("Any")})});
    rig.Bool("ToD") = true;
    rig.Step(0.1f);
    ASSERT_EQ(rig.memory->m_TransitionId, 2u);
    rig.Bool("ToE") = true;
    rig.Step(0.1f);
    // ToE sits at 3, behind the running ToD at 2, so its condition holds without effect.
    EXPECT_EQ(rig.memory->m_NextStateIndex, kStateD);
    rig.Bool("ToC") = true;
    rig.Step(0.1f);
    EXPECT_EQ(rig.memory->m_TransitionId, 1u);
    EXPECT_EQ(rig.memory->m_NextStateIndex, kStateC);
    EXPECT_TRUE(rig.memory->m_InInterruptedTransition);
    // The clock restarts with the interrupting transition. Had it run on from the one to D, three
    // steps would have made it 0.3.
    EXPECT_EQ(rig.memory->m_TransitionTime, 0.1f);
    rig.Bool("Any") = true;
    rig.Step(0.1f);
    // Transitions from any state are numbered from this base, so the first in the list gets the
    // base itself.
    EXPECT_EQ(rig.memory->m_TransitionId, kAnyStateTransitionBase);
    EXPECT_EQ(rig.memory->m_NextStateIndex, 5u);
    // Now nothing of the state's own can interrupt.
    rig.Bool("ToB") = true;
    rig.Step(0.1f);
    EXPECT_EQ(rig.memory->m_NextStateIndex, 5u);
}

// Three machines: an atomic transition, a jump with a length, and a jump without one. In the first
// two, a transition from any state becomes eligible midway and must not take over.
TEST(StateMachine, AnAtomicTransitionAndAJumpAreNeverInterrupted) {
    MachineRig rig;
    rig.SetParameters({{"Go", kBoolType}, {"Any", kBoolType}});
    memory::Allocator& a = rig.Allocator();
    // The trailing true makes this transition atomic. Without it the transition to C would
    // interrupt, as in the test before.
    rig.Build({{"A", {MakeTransition(a, kStateB, 1.0f, {MakeCondition(a, kConditionModeIf, "Go", 0)}, true)}}, {"B", {}}, {"C", {}}},
              {1, 1, 1}, {MakeTransition(a, kStateC, 1.0f, {MakeCondition(a, kConditionModeIf, "Any", 0)})});
    rig.Bool("Go") = true;
    rig.Step(0.1f);
    rig.Bool("Any") = true;
    rig.Step(0.1f);
    EXPECT_EQ(rig.memory->m_NextStateIndex, kStateB);

    MachineRig jump;
    jump.SetParameters({{"Any", kBoolType}});
    memory::Allocator& j = jump.Allocator();
    jump.Build({{"A", {}}, {"B", {}}, {"C", {}}}, {1, 1, 1}, {MakeTransition(j, kStateB, 1.0f, {MakeCondition(j, kConditionModeIf, "Any", 0)})});
    // The third value is the jump's length. At 0.5 the jump is still running when Any is raised;
    // the 0 used further down completes it in one step.
    jump.request = {NameHash("Base.Nowhere"), 0.0f, 0.5f, 0.0f, 0.0f};
    jump.memory->m_ActiveGotoState = true;
    jump.Step(0.1f);
    // Not found: still pending.
    EXPECT_TRUE(jump.memory->m_ActiveGotoState);
    // Only the id is replaced. The flag is still raised from the failed attempt, so the next step
    // looks the state up again.
    jump.request.m_StateID = NameHash("Base.C");
    jump.Step(0.1f);
    EXPECT_EQ(jump.memory->m_TransitionId, kGotoTransitionID);
    EXPECT_EQ(jump.memory->m_NextStateIndex, kStateC);
    jump.Bool("Any") = true;
    jump.Step(0.1f);
    EXPECT_EQ(jump.memory->m_NextStateIndex, kStateC);
    EXPECT_EQ(jump.memory->m_TransitionId, kGotoTransitionID);

    MachineRig instant;
    instant.Build({{"A", {}}, {"B", {}}}, {1, 1});
    // The plain name finds the state here, just as the name with its Base prefix did above.
    instant.request = {NameHash("B"), 0.0f, 0.0f, 0.0f, 0.0f};
    instant.memory->m_ActiveGotoState = true;
    instant.Step(0.1f);
    EXPECT_EQ(instant.memory->m_CurrentStateIndex, kStateB);
    EXPECT_EQ(instant.output->m_BlendFactor, 1.0f);
}

// The three conditions separate the cases: If on a trigger consumes it, while If on a boolean and
// IfNot on a trigger pass and leave their parameter alone.
TEST(StateMachine, OnlyIfConditionsOnTriggersConsumeThem) {
    MachineRig rig;
    rig.SetParameters({{"Fire", kTriggerType}, {"Armed", kBoolType}, {"Other", kTriggerType}});
    memory::Allocator& a = rig.Allocator();
    rig.Build({{"A", {}}, {"B", {}}}, {1, 1},
              {MakeTransition(a, kStateB, 0.0f,
                              {MakeCondition(a, kConditionModeIf, "Fire", 0), MakeCondition(a, kConditionModeIf, "Armed", 0),
                               MakeCondition(a, kConditionModeIfNot, "Other", 0)})});
    rig.Bool("Fire") = rig.Bool("Armed") = true;
    rig.Step(0.1f);
    EXPECT_EQ(rig.memory->m_CurrentStateIndex, kStateB);
    EXPECT_TRUE(rig.Consumed("Fire"));
    EXPECT_FALSE(rig.Consumed("Armed"));
    EXPECT_FALSE(rig.Consumed("Other"));
}

TEST(StateMachine, SpeedZeroFreezesAStateAndItsTransitionCarriesNoTime) {
    MachineRig rig;
    rig.SetParameters({{"Go", kBoolType}});
    memory::Allocator& a = rig.Allocator();
    StateMachineMemory* memory = nullptr;
    // The 0.0f after A's transitions is its speed, and 0.25 is the offset into B.
    rig.Build({{"A", {MakeTransition(a, kStateB, 0.5f, {MakeCondition(a, kConditionModeIf, "Go", 0)}, false, 0.25f)}, 0.0f}, {"B", {}}},
              {1, 1});
    memory = rig.memory;
    for (int frame = 0; frame < 3; ++frame) rig.Step(0.1f);
    EXPECT_EQ(rig.output->m_Current.m_NormalizedTime, 0.0f);
    rig.Bool("Go") = true;
    rig.Step(0.1f);
    ASSERT_TRUE(memory->m_InTransition);
    // A frozen source adds no elapsed time, so the blend has not moved although the step lasted
    // 0.1 s.
    EXPECT_EQ(rig.output->m_BlendFactor, 0.0f);
    // The destination starts at its offset: no infinite carried time.
    EXPECT_TRUE(std::isfinite(rig.output->m_Next.m_NormalizedTime));
    EXPECT_NEAR(rig.output->m_Next.m_NormalizedTime, 0.25f, 1e-6f);
}

TEST(StateMachine, ANegativeSpeedStillAdvancesTimeAndFlipsItsLeaves) {
    MachineRig rig;
    rig.Build({{"A", {}, -2.0f}}, {1});
    rig.Step(0.1f);
    // Time advances by the size of the speed: 0.1 s x 2 / 1 s = 0.2, not -0.2. The direction is
    // carried by the leaf's reverse flag instead.
    EXPECT_NEAR(rig.output->m_Current.m_NormalizedTime, 0.2f, 1e-6f);
    ASSERT_EQ(rig.output->m_Current.m_MotionSets[0].m_Count, 1u);
    EXPECT_TRUE(rig.output->m_Current.m_MotionSets[0].m_Reverse[0]);
    EXPECT_EQ(rig.memory->m_MotionSetAutoWeightArray[0], 1.0f);
}

TEST(StateMachine, ASelfTransitionWithoutPermissionIsSkippedForTheNextCandidate) {
    MachineRig rig;
    rig.SetParameters({{"Go", kBoolType}});
    memory::Allocator& a = rig.Allocator();
    // Both transitions share one condition, so reaching B proves that the first, from A to itself,
    // was passed over rather than ending the search.
    rig.Build({{"A", {MakeTransition(a, 0, 0.0f, {MakeCondition(a, kConditionModeIf, "Go", 0)}),
                      MakeTransition(a, kStateB, 0.0f, {MakeCondition(a, kConditionModeIf, "Go", 0)})}},
               {"B", {}}},
              {1, 1});
    rig.Bool("Go") = true;
    rig.Step(0.1f);
    EXPECT_EQ(rig.memory->m_CurrentStateIndex, kStateB);

    MachineRig restart;
    restart.SetParameters({{"Go", kBoolType}});
    memory::Allocator& r = restart.Allocator();
    TransitionConstant* self = MakeTransition(r, 0, 0.0f, {MakeCondition(r, kConditionModeIf, "Go", 0)}, false, 0.3f);
    self->m_CanTransitionToSelf = true;
    restart.Build({{"A", {self}}}, {1});
    // Moves A well away from the offset. Without a restart the next step would bring it to 0.6, so
    // 0.3 can only come from the self transition.
    restart.Step(0.5f);
    restart.Bool("Go") = true;
    restart.Step(0.1f);
    EXPECT_NEAR(restart.output->m_Next.m_NormalizedTime, 0.3f, 1e-6f);
}
