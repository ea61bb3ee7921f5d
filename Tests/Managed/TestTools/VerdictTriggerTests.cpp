/*
 * Checks when a verdict trigger signals by counting the marker lines it logs. Each test adds a
 * trigger to a child object, runs frames and counts the pass or fail lines that name the root.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/TestSignals.h"
#include "Managed/TestTools/VerdictTrigger.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using TestTools::VerdictTrigger;
using Kind = VerdictTrigger::TriggerKind;

class VerdictTriggerTest : public testing::Test {
protected:
    // A trigger on a child, so its lines name the top-most object.
    ScriptRef<VerdictTrigger> AddTrigger(Kind kind) {
        // Returned before any frame has run, so a test can still set the trigger's other fields.
        GameObject& root = m_Scene.Make("Root");
        ScriptRef<VerdictTrigger> trigger = AddScript<VerdictTrigger>(m_Scene, m_Scene.MakeChild("Child", root));
        trigger->triggerKind = kind;
        return trigger;
    }
    size_t Passes() const { return CountContaining(m_Log, std::string(TestTools::TestSignals::kPassMarker).append(" (Root)")); }
    size_t Fails() const { return CountContaining(m_Log, std::string(TestTools::TestSignals::kFailMarker) + " (Root)"); }

    // Declared before the scene, so the capture starts earlier and ends later than the objects
    // that log into it.
    OrvexTest::LogCapture m_Log;
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(VerdictTriggerTest, TheTimeTriggerSignalsOnceWhenItsTimeHasPassed) {
    ScriptRef<VerdictTrigger> trigger = AddTrigger(Kind::AfterSeconds);
    trigger->afterSeconds = 0.25f;
    m_Scene.RunFrame();
    // The start time is read back after the first frame, since the delay counts from the trigger's
    // own start and not from the test's.
    const float started = trigger->startTime;
    while (OrvexEngine::Time::get_time() < started + 0.25f) {
        // Checked before every frame, so a signal that comes too early fails the test.
        EXPECT_EQ(Passes(), 0u);
        m_Scene.RunFrame();
    }
    EXPECT_EQ(Passes(), 1u);
    for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
    EXPECT_EQ(Passes(), 1u) << "disarmed for good";
}

TEST_F(VerdictTriggerTest, TheFramesTriggerSignalsInFrameStartPlusItsCountAndZeroNeverSignals) {
    ScriptRef<VerdictTrigger> trigger = AddTrigger(Kind::AfterFrames);
    trigger->afterFrames = 3;
    m_Scene.RunFrame();
    const int32_t started = trigger->startFrame;
    // With a start in frame 10, say, the signal must come in frame 13 and not before.
    while (OrvexEngine::Time::get_frameCount() < started + 3) {
        EXPECT_EQ(Passes(), 0u);
        m_Scene.RunFrame();
    }
    EXPECT_EQ(Passes(), 1u);
    m_Log.Clear();
    // Keeps the default count, the zero of the test's name. The first trigger is still in the
    // scene, so this also shows that it does not signal twice.
    ScriptRef<VerdictTrigger> never = AddTrigger(Kind::AfterFrames);
    for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
    EXPECT_EQ(Passes(), 0u);
}

// A count past the largest frame number waits for ever; it does not wrap round to a frame long passed.
TEST_F(VerdictTriggerTest, AFramesTriggerPastTheLargestFrameNeverSignals) {
    ScriptRef<VerdictTrigger> trigger = AddTrigger(Kind::AfterFrames);
    // Added to any start frame above 0, this count no longer fits in 32 bits.
    trigger->afterFrames = INT32_MAX;
    for (int i = 0; i < 4; ++i) m_Scene.RunFrame();
    EXPECT_EQ(Passes(), 0u);
}

TEST_F(VerdictTriggerTest, AnUpdateTriggerFailsInEveryFrameAndAStartTriggerPassesAtItsStart) {
    ScriptRef<VerdictTrigger> failing = AddTrigger(Kind::Update);
    failing->verdict = VerdictTrigger::Verdict::Fail;
    for (int i = 0; i < 4; ++i) m_Scene.RunFrame();
    // One failure for each of the four frames: this kind is not disarmed by signalling.
    EXPECT_EQ(Fails(), 4u);
    m_Log.Clear();
    // The failing trigger is still running, but its lines carry the other marker and do not count
    // as passes.
    AddTrigger(Kind::Start);
    m_Scene.RunFrame();
    EXPECT_EQ(Passes(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
