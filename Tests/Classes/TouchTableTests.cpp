/*
 * Drives the touch table as the platform would: events go in through UpdateTouches,
 * AdvanceTouchFrame turns what has gathered into one frame's report, and GetTouch reads that
 * report by index. Events are not visible until the frame advances, so the tests send, advance,
 * then read. The table, the coordinate space, the frame hooks and the per-view processing are
 * shared state, which the fixture sets up and clears around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ShellTouches.h"
#include "Classes/TouchTable.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceTouch.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// A 100x200-point view on a 200x400-pixel screen.
class TouchTableTest : public testing::Test {
protected:
    void SetUp() override {
        m_View.frame = m_View.bounds = {0, 0, 100, 200};
        m_Small.frame = m_Small.bounds = {0, 0, 50, 50};
        // Two pixels to the point on both axes, with y flipped to run upwards: the point (50, 50)
        // becomes x 50 * 2 = 100 and y (200 - 50) * 2 = 300.
        SetTouchCoordinateSpace(&m_View, 200, 400);
        InitTouchTable();
    }
    void TearDown() override {
        // The processing is registered for a view that dies with the fixture, so it is removed
        // first, even where a test registered none.
        ForgetViewTouchProcessing(&m_Small);
        // One test installs hooks that capture a local vector by reference; left in place, a later
        // frame would call into a dead object.
        SetTouchFrameHooks(nullptr, nullptr);
        ResetTouchTable();
    }

    // Phases are 0 began, 1 moved, 2 stationary, 3 ended and 4 cancelled. The previous position
    // starts equal to the current one, so a new finger carries no movement. Tests change and
    // resend the same object to continue a finger.
    DeviceTouch Finger(int phase, float x, float y, double time, const DeviceView* view = nullptr) {
        DeviceTouch t;
        t.view = view ? view : &m_View;
        t.x = t.previousX = x;
        t.y = t.previousY = y;
        t.timestamp = time;
        t.phase = phase;
        return t;
    }
    // The first list holds the touches that changed, the second those still known to the platform;
    // a tracked touch missing from the second counts as stale.
    static void Send(const DeviceTouch& t, std::vector<const DeviceTouch*> all) { UpdateTouches({&t}, all); }
    static Touch Only() {
        Touch t{};
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. If the read fails, the caller gets the zeroed record.
        EXPECT_EQ(GetTouchCount(), 1u);
        EXPECT_EQ(GetTouch(0, &t), 1);
        return t;
    }

    DeviceView m_View, m_Small;
};

TEST_F(TouchTableTest, NothingIsReportedBeforeAnEvent) {
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 0u);
    Touch record{};
    // A marker value: a failed read must leave the caller's record as it was.
    record.tapCount = 77;
    EXPECT_EQ(GetTouch(0, &record), 0);
    EXPECT_EQ(record.tapCount, 77);
}

TEST_F(TouchTableTest, QuickTapIsReportedAsBeganThenEndedThenNothing) {
    DeviceTouch finger = Finger(0, 50, 100, 1.0);
    Send(finger, {&finger});
    finger.phase = 3;
    finger.x = 60;
    Send(finger, {&finger});
    AdvanceTouchFrame();
    // Both events came before this frame, so the end is held back for the next one and the phase
    // stays began. The position is already the latest, 60 points or 120 pixels, not the 50 where
    // the finger came down.
    Touch t = Only();
    EXPECT_EQ(t.phase, 0);
    EXPECT_FLOAT_EQ(t.position[0], 120.0f);
    EXPECT_FLOAT_EQ(t.position[1], 200.0f);
    EXPECT_FLOAT_EQ(t.rawPosition[0], 60.0f);
    EXPECT_EQ(t.fingerId, 0);
    AdvanceTouchFrame();
    t = Only();
    EXPECT_EQ(t.phase, 3);
    EXPECT_EQ(t.positionDelta[0], 0.0f);
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 0u);
    EXPECT_EQ(GetActiveTouchCount(), 0u);
}

TEST_F(TouchTableTest, PhasesMergeWithinAFrameAndStillFingersAreStationary) {
    DeviceTouch finger = Finger(0, 10, 10, 1.0);
    Send(finger, {&finger});
    finger.phase = 1;
    finger.previousX = 10;
    finger.x = 20;  // 20 pixels to the right
    finger.timestamp = 1.25;
    Send(finger, {&finger});
    AdvanceTouchFrame();
    Touch t = Only();
    EXPECT_EQ(t.phase, 0);  // began then moved stays began
    EXPECT_FLOAT_EQ(t.positionDelta[0], 20.0f);
    EXPECT_FLOAT_EQ(t.timeDelta, 0.25f);

    AdvanceTouchFrame();
    t = Only();
    EXPECT_EQ(t.phase, 2);
    EXPECT_EQ(t.positionDelta[0], 0.0f);
    // No event arrived in this frame: the movement drops to zero, but the time delta keeps its
    // last value, 1.25 - 1.0.
    EXPECT_FLOAT_EQ(t.timeDelta, 0.25f);

    // Stationary then moved in one frame gives moved.
    finger.phase = 2;
    finger.previousX = finger.x;
    Send(finger, {&finger});
    finger.phase = 1;
    finger.x = 30;
    Send(finger, {&finger});
    AdvanceTouchFrame();
    EXPECT_EQ(Only().phase, 1);
    EXPECT_EQ(GetActiveTouchCount(), 1u);
}

TEST_F(TouchTableTest, ViewProcessingIgnoresOrRescalesTouches) {
    SetViewTouchProcessing(&m_Small, 0);
    DeviceTouch ignored = Finger(0, 10, 10, 1.0, &m_Small);
    Send(ignored, {&ignored});
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 0u);

    SetViewTouchProcessing(&m_Small, 1);
    DeviceTouch scaled = Finger(0, 50, 50, 2.0, &m_Small);
    Send(scaled, {&scaled});
    AdvanceTouchFrame();
    const Touch t = Only();
    EXPECT_FLOAT_EQ(t.position[0], 100.0f);  // by the main view's 100 points, not the small view's 50
    EXPECT_FLOAT_EQ(t.position[1], 300.0f);
}

TEST_F(TouchTableTest, ShellForwardersRegisterAndForgetAViewsProcessing) {
    ShellSetViewTouchProcessing(&m_Small, 0);
    DeviceTouch ignored = Finger(0, 10, 10, 1.0, &m_Small);
    ShellTouchesBegan({&ignored}, ShellTouchEvent{{&ignored}});
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 0u);

    // Forgotten, the view's touches are its own again: measured in its 50 points.
    ShellForgetViewTouchProcessing(&m_Small);
    // Half of 50 points each way gives the middle of the screen, 100 and 200 pixels. Measured
    // against the main view it would be 50 and 350.
    DeviceTouch own = Finger(0, 25, 25, 2.0, &m_Small);
    ShellTouchesBegan({&own}, ShellTouchEvent{{&own}});
    AdvanceTouchFrame();
    const Touch t = Only();
    EXPECT_FLOAT_EQ(t.position[0], 100.0f);
    EXPECT_FLOAT_EQ(t.position[1], 200.0f);
}

TEST_F(TouchTableTest, VanishedTouchIsCancelledWithAnError) {
    DeviceTouch first = Finger(0, 10, 10, 1.0), second = Finger(0, 20, 20, 1.0);
    UpdateTouches({&first, &second}, {&first, &second});
    OrvexTest::LogCapture log;
    second.phase = 1;
    // The first finger is absent from this event's full list, so the table cancels it. Unlike an
    // end, the cancel is not held back behind the unreported begin: the next frame shows phase 4.
    // That frame still counts two touches, though one is active.
    UpdateTouches({&second}, {&second});
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Stale touch detected!");
    AdvanceTouchFrame();
    Touch t{};
    ASSERT_EQ(GetTouchCount(), 2u);
    ASSERT_EQ(GetTouch(0, &t), 1);
    EXPECT_EQ(t.phase, 4);
    EXPECT_EQ(GetActiveTouchCount(), 1u);
}

TEST_F(TouchTableTest, SeventeenthFingerIsDroppedAndHooksRunEachFrame) {
    std::vector<DeviceTouch> fingers;
    for (int i = 0; i < kMaxTouches + 1; ++i) fingers.push_back(Finger(0, float(i), 0, 1.0));
    std::vector<const DeviceTouch*> all;
    // Pointers are taken in a second loop, once the vector has stopped growing, because push_back
    // may move its elements.
    for (const DeviceTouch& f : fingers) all.push_back(&f);
    UpdateTouches(all, all);
    std::vector<int> order;
    // The first hook must run before the second within a single AdvanceTouchFrame.
    SetTouchFrameHooks([&] { order.push_back(1); }, [&] { order.push_back(2); });
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 16u);
    Touch last{};
    ASSERT_EQ(GetTouch(15, &last), 1);
    EXPECT_EQ(last.fingerId, 15);
    EXPECT_EQ(GetTouch(16, &last), 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// One platform touch object may tap twice between two ticks: once its first tap has ended in the
// frame, its second begins in a slot of its own, and both taps are reported.
TEST_F(TouchTableTest, ATouchThatEndsAndBeginsAgainInOneFrameTakesASecondSlot) {
    DeviceTouch finger = Finger(0, 10, 10, 1.0);
    for (int tap = 0; tap < 2; ++tap) {
        finger.phase = 0;
        Send(finger, {&finger});
        finger.phase = 3;
        Send(finger, {&finger});
    }
    const auto phases = [] {
        std::vector<int> seen;
        Touch t{};
        // Packs finger and phase into one number, so 13 is finger 1 ended. The loop relies on
        // GetTouch returning 0 past the last touch.
        for (unsigned i = 0; GetTouch(i, &t); ++i) seen.push_back(t.fingerId * 10 + t.phase);
        return seen;
    };
    AdvanceTouchFrame();
    EXPECT_EQ(phases(), (std::vector<int>{0, 10}));
    AdvanceTouchFrame();
    EXPECT_EQ(phases(), (std::vector<int>{3, 13}));
    AdvanceTouchFrame();
    EXPECT_TRUE(phases().empty());
    EXPECT_EQ(GetActiveTouchCount(), 0u);
}

// An end the platform sends for a touch that never began is reported once, as ended, and its slot
// is free again for the next finger.
TEST_F(TouchTableTest, AnEndWithoutABeginIsReportedOnceAndFreesItsSlot) {
    DeviceTouch stray = Finger(3, 10, 10, 2.0);
    Send(stray, {&stray});
    AdvanceTouchFrame();
    Touch t = Only();
    EXPECT_EQ(t.phase, 3);
    EXPECT_EQ(t.fingerId, 0);
    // The stray end is reported in this frame yet no longer counts as active, and finger 0 can be
    // given out again below.
    EXPECT_EQ(GetActiveTouchCount(), 0u);
    AdvanceTouchFrame();
    EXPECT_EQ(GetTouchCount(), 0u);
    DeviceTouch next = Finger(0, 20, 20, 3.0);
    Send(next, {&next});
    AdvanceTouchFrame();
    t = Only();
    EXPECT_EQ(t.phase, 0);
    EXPECT_EQ(t.fingerId, 0);
}

}}  // namespace ::ORVEX_FILE_ID
