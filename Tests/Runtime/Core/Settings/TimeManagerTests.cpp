/*
 * Drives a TimeManager by stepping the device clock in whole refreshes instead of waiting, so the
 * expected times can be computed. Each frame is an Update, which sets the game time, followed by
 * StepFixedTime calls until the fixed clock has caught up with it. The first frame after a reset
 * is frozen at zero and the second is a nominal 0.02 s; RunStartFrames plays both, so the tests
 * that use it measure from the third. A time scale that the setter would refuse is patched into
 * the serialized bytes and read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

void AdvanceRefreshes(int count) {
    for (int i = 0; i < count; ++i) GetDeviceClock().AdvanceRefresh();
}

constexpr double kRefresh = 1.0 / kDeviceRefreshRate;

class TimeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        manager = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override { Object::DestroySingleObject(manager); }

    // Frames 1 and 2 after a reset: the frozen frame and the nominal one.
    void RunStartFrames() {
        manager->Update();
        RunFixedSteps();
        AdvanceRefreshes(1);
        manager->Update();
        RunFixedSteps();
    }
    // Runs one frame's fixed steps to the end and returns how many there were. While a step is
    // active GetDeltaTime has to report the fixed step; after the loop the manager must have left
    // the fixed state.
    int RunFixedSteps() {
        int steps = 0;
        while (manager->StepFixedTime()) {
            EXPECT_TRUE(manager->IsInFixedStep());
            const float step = manager->GetFixedDeltaTime();
            if (!std::isnan(step)) {
                EXPECT_EQ(manager->GetDeltaTime(), step);
            }
            // Turns an endless loop into a failed test: the break leaves the manager inside a
            // fixed step, so the check after the loop fails too.
            if (++steps > 100000) break;
        }
        EXPECT_FALSE(manager->IsInFixedStep());
        return steps;
    }

    TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, FirstFrameIsFrozenAndRunsOneFixedStepAtZero) {
    AdvanceRefreshes(5);
    manager->Update();
    EXPECT_EQ(manager->GetFrameCount(), 1);
    EXPECT_EQ(manager->GetCurTime(), 0.0);
    ASSERT_TRUE(manager->StepFixedTime());
    EXPECT_EQ(manager->GetFixedTime(), 0.0);
    EXPECT_FALSE(manager->StepFixedTime());

    // The second frame is a nominal 0.02 s step, whatever the clock did.
    AdvanceRefreshes(30);
    manager->Update();
    EXPECT_EQ(manager->GetFrameCount(), 2);
    // The expected value is the float 0.02f widened to double. It differs from the double 0.02 by
    // about 4.5e-10, which is more than this comparison tolerates.
    EXPECT_DOUBLE_EQ(manager->GetCurTime(), 0.02f);
    EXPECT_EQ(manager->GetActiveTime().smoothingWeight, 0.0f);
    EXPECT_FLOAT_EQ(manager->GetSmoothDeltaTime(), 0.02f);

    // From the third on, time follows the clock from the point where the nominal step left it.
    AdvanceRefreshes(1);
    manager->Update();
    EXPECT_NEAR(manager->GetCurTime(), 0.02f + kRefresh, 1e-9);
    EXPECT_NEAR(manager->GetDeltaTime(), kRefresh, 1e-6);
    EXPECT_NEAR(manager->GetInvDeltaTime(), 60.0f, 1e-2);
}

TEST_F(TimeManagerTest, LongFrameIsClampedAndRunsItsFixedSteps) {
    RunStartFrames();
    const double before = manager->GetCurTime();
    // Two seconds pass, but game time may grow by only a third of a second, from 0.02 to about
    // 0.3533. Unscaled time is not cut: it covers these refreshes and the one from the start
    // frames.
    AdvanceRefreshes(2 * kDeviceRefreshRate);
    manager->Update();
    EXPECT_DOUBLE_EQ(manager->GetCurTime(), before + (1.0f / 3.0f));
    // The fixed clock was at 0.02: steps to 0.04 ... 0.34, and 0.36 lies beyond 0.3533.
    EXPECT_EQ(RunFixedSteps(), 16);
    EXPECT_LT(manager->GetCurTime() - manager->GetFixedTime(), manager->GetFixedDeltaTime());
    // Nothing was measured before: real time counts from the reset.
    EXPECT_NEAR(manager->GetUnscaledDeltaTime(), (2 * kDeviceRefreshRate + 1) * kRefresh, 1e-9);

    // The next frame measures from the clock after the long frame, not across the lost span.
    const double after = manager->GetCurTime();
    AdvanceRefreshes(1);
    manager->Update();
    EXPECT_NEAR(manager->GetCurTime() - after, kRefresh, 1e-9);
}

TEST_F(TimeManagerTest, FrameShorterThanMinimumStillAdvances) {
    manager->SetTimeScale(2.0f);
    RunStartFrames();
    const double before = manager->GetCurTime();
    // The clock has not moved, so the elapsed time is 0. It is raised to 1e-5 s and then scaled by
    // 2, giving an advance of 2e-5.
    manager->Update();
    EXPECT_DOUBLE_EQ(manager->GetCurTime(), before + 1e-5f * 2.0f);
}

TEST_F(TimeManagerTest, ScaledFramesAdvanceByScaledElapsedTime) {
    manager->SetTimeScale(0.5f);
    RunStartFrames();
    EXPECT_DOUBLE_EQ(manager->GetCurTime(), 0.02f * 0.5f);
    for (int frame = 0; frame < 3; ++frame) {
        const double before = manager->GetCurTime();
        AdvanceRefreshes(2);
        manager->Update();
        EXPECT_NEAR(manager->GetCurTime() - before, 2.0 * kRefresh * 0.5, 1e-6);
    }
}

TEST_F(TimeManagerTest, ZeroTimeScaleStopsGameTime) {
    manager->SetTimeScale(0.0f);
    RunStartFrames();
    for (int frame = 0; frame < 3; ++frame) {
        AdvanceRefreshes(3);
        manager->Update();
        EXPECT_EQ(manager->GetCurTime(), 0.0);
        EXPECT_EQ(manager->GetDeltaTime(), 0.0f);
        EXPECT_EQ(manager->GetInvDeltaTime(), 1.0f);
        // The step at fixed time 0 was used up by the start frames, and with game time stuck at 0
        // no further step is due.
        EXPECT_FALSE(manager->StepFixedTime());
    }
}

TEST_F(TimeManagerTest, ResyncMakesThePausedSpanNoGameTime) {
    RunStartFrames();
    const double before = manager->GetCurTime();
    // Without the resync the ten seconds below would count as one long frame and be clamped to the
    // maximum step; with it the next frame is a nominal 0.02 s.
    manager->ResyncNextFrame();
    AdvanceRefreshes(10 * kDeviceRefreshRate);
    manager->Update();
    EXPECT_DOUBLE_EQ(manager->GetCurTime(), before + 0.02f);
    AdvanceRefreshes(1);
    manager->Update();
    EXPECT_NEAR(manager->GetCurTime(), before + 0.02f + kRefresh, 1e-9);
}

TEST_F(TimeManagerTest, LevelLoadFreezesOneFrameAndOffsetsLevelTime) {
    RunStartFrames();
    AdvanceRefreshes(6);
    manager->Update();
    const double loadTime = manager->GetCurTime();
    manager->DidLoadLevel();
    const int frames = manager->GetFrameCount();
    AdvanceRefreshes(6);
    manager->Update();
    EXPECT_EQ(manager->GetFrameCount(), frames + 1);
    EXPECT_EQ(manager->GetCurTime(), loadTime);
    EXPECT_EQ(manager->GetTimeSinceLevelLoad(), 0.0);
    // The clock has not moved since the frozen frame, yet 0.02 s is added: the frame after the
    // freeze is nominal, as after a reset.
    manager->Update();
    EXPECT_NEAR(manager->GetTimeSinceLevelLoad(), 0.02f, 1e-9);
}

TEST_F(TimeManagerTest, TimeScaleOutsideItsRangeIsRefused) {
    struct Case {
        float scale;
        bool accepted;
    };
    // Both ends of the range are accepted. NaN compares false with any bound, so a check that
    // merely looked for values below 0 or above 100 would let it through.
    const Case cases[] = {{100.0f, true}, {0.0f, true}, {1.5f, true}, {100.5f, false}, {-0.1f, false},
                          {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Case& c : cases) {
        manager->SetTimeScale(3.0f);
        OrvexTest::LogCapture log;
        manager->SetTimeScale(c.scale);
        if (c.accepted) {
            EXPECT_EQ(manager->GetTimeScale(), c.scale);
            EXPECT_TRUE(log.Get().empty());
        } else {
            EXPECT_EQ(manager->GetTimeScale(), 3.0f) << c.scale;
            ASSERT_EQ(log.Get().size(), 1u);
            EXPECT_EQ(log.Get()[0].message, "Time.timeScale is out of range. Needs to be between 0 and 100.");
        }
    }
}

TEST_F(TimeManagerTest, CheckConsistencyKeepsTheFixedStepLoopFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float fixedStep, maximumStep, timeScale;
        float expectedFixed, expectedMaximum, expectedScale;
    };
    // The fixed step is held between 1e-4 and 10, then the maximum between the corrected fixed
    // step and 10, and the scale between 0 and 100. NaN takes the default instead: 0.02, a third,
    // and 1. The second row shows the order: 20 becomes 10, which then lifts the maximum from 0.5
    // to 10.
    const Case cases[] = {
        {0.0f, 0.5f, 1.0f, 1e-4f, 0.5f, 1.0f},
        {20.0f, 0.5f, 1.0f, 10.0f, 10.0f, 1.0f},
        {0.02f, 0.01f, 1.0f, 0.02f, 0.02f, 1.0f},
        {-1.0f, 0.5f, 1.0f, 1e-4f, 0.5f, 1.0f},
        {nan, 0.5f, 1.0f, 0.02f, 0.5f, 1.0f},
        {0.02f, nan, 1.0f, 0.02f, 1.0f / 3.0f, 1.0f},
        {0.02f, 0.5f, 1000.0f, 0.02f, 0.5f, 100.0f},
        {0.02f, 0.5f, -2.0f, 0.02f, 0.5f, 0.0f},
        {0.02f, 0.5f, nan, 0.02f, 0.5f, 1.0f},
        {0.02f, 1e30f, 1.0f, 0.02f, 10.0f, 1.0f},
        {0.02f, std::numeric_limits<float>::infinity(), 1.0f, 0.02f, 10.0f, 1.0f},
    };
    for (const Case& c : cases) {
        manager->SetFixedDeltaTime(c.fixedStep);
        manager->SetMaximumTimestep(c.maximumStep);
        // Stored values bypass SetTimeScale's check: set through a read.
        dynamic_array<uint8_t> buffer;
        WriteObjectToBuffer(*manager, buffer, 0);
        // The object is written as three 4-byte floats with the time scale last, so it begins at
        // byte 8. A new field before it would make this patch the wrong value.
        std::memcpy(buffer.data() + 8, &c.timeScale, sizeof(float));
        ReadObjectFromBuffer(*manager, buffer, 0);
        manager->CheckConsistency();
        EXPECT_EQ(manager->GetFixedDeltaTime(), c.expectedFixed);
        EXPECT_EQ(manager->GetMaximumTimestep(), c.expectedMaximum);
        EXPECT_EQ(manager->GetTimeScale(), c.expectedScale);
    }
}

// A stored maximum far above any frame let a frame's fixed steps follow all the real time it
// took, so that each slow frame ran more steps than the last.
TEST_F(TimeManagerTest, ACheckedHugeMaximumStillBoundsALongFramesFixedSteps) {
    manager->SetMaximumTimestep(1e30f);
    manager->CheckConsistency();
    RunStartFrames();
    AdvanceRefreshes(60 * kDeviceRefreshRate);
    manager->Update();
    // 10 s of 0.02 s steps from the fixed clock's 0.02.
    EXPECT_EQ(RunFixedSteps(), 500);
}

TEST_F(TimeManagerTest, UncorrectedTimestepNeverLoopsForever) {
    const float steps[] = {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()};
    for (float step : steps) {
        // CheckConsistency is left out so that the stepping code meets these values raw. The reset
        // makes each pass start again from the frozen frame.
        manager->ResetTime();
        manager->SetFixedDeltaTime(step);
        RunStartFrames();
        AdvanceRefreshes(3);
        manager->Update();
        EXPECT_EQ(RunFixedSteps(), 0);
    }
    // A stored NaN time scale makes the frame clock NaN: the loop still ends.
    manager->SetFixedDeltaTime(0.02f);
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(*manager, buffer, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(buffer.data() + 8, &nan, sizeof(float));
    ReadObjectFromBuffer(*manager, buffer, 0);
    manager->ResetTime();
    RunStartFrames();
    AdvanceRefreshes(3);
    manager->Update();
    EXPECT_EQ(RunFixedSteps(), 0);
}

TEST_F(TimeManagerTest, SettingsRoundTripUnderTheirSerializedNames) {
    manager->SetFixedDeltaTime(0.05f);
    manager->SetMaximumTimestep(0.25f);
    manager->SetTimeScale(2.5f);
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(*manager, buffer, 0);
    ASSERT_EQ(buffer.size(), 12u);

    TimeManager* copy = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    ReadObjectFromBuffer(*copy, buffer, 0);
    // The twelve bytes hold only the three settings, so the inverse of 20 for a 0.05 step has to
    // be computed from them after the read.
    copy->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(copy->GetFixedDeltaTime(), 0.05f);
    EXPECT_EQ(copy->GetMaximumTimestep(), 0.25f);
    EXPECT_EQ(copy->GetTimeScale(), 2.5f);
    EXPECT_FLOAT_EQ(copy->GetFixedTimeRecord().invDeltaTime, 20.0f);
    EXPECT_EQ(copy->GetFixedTimeRecord().smoothDeltaTime, 0.05f);
    EXPECT_STREQ(copy->GetName(), "TimeManager");
    Object::DestroySingleObject(copy);

    TypeTree tree;
    BuildTypeTree(*manager, tree, 0);
    EXPECT_EQ(tree.m_Type, "TimeManager");
    const char* const names[] = {"Fixed Timestep", "Maximum Allowed Timestep", "m_TimeScale"};
    ASSERT_EQ(tree.m_Children.size(), 3u);
    size_t i = 0;
    for (const TypeTree& child : tree.m_Children) {
        EXPECT_EQ(child.m_Name, names[i++]);
        EXPECT_EQ(child.m_Type, "float");
        EXPECT_EQ(child.m_ByteSize, 4);
        EXPECT_EQ(child.m_MetaFlag, 0x800u);
    }
}

TEST(TimeManagerFunctions, InverseDeltaTimeFallsBackToOne) {
    EXPECT_EQ(CalcInvDeltaTime(0.0f), 1.0f);
    // 1e-5 would give 100000 if divided; for a delta this small the fallback of 1 applies.
    EXPECT_EQ(CalcInvDeltaTime(1e-5f), 1.0f);
    EXPECT_FLOAT_EQ(CalcInvDeltaTime(0.02f), 50.0f);
}

}}  // namespace ::ORVEX_FILE_ID
