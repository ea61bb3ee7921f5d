// The 2-D physics demonstration played headless: the pile falls through the gate and settles with
// its messages counted, a finger carries the spring's weight away while a second finger is down
// elsewhere and the spring pulls it back, a weight flung from the top corner stays inside the walls,
// and a second run repeats the first one's frames exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Tests/Classes/ReadPNG.h"
#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/Physics2DDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::ExpectInOrder;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 400;
// The first frame drawn, the pile still where it starts.
constexpr int kStartTick = 2;
constexpr int kDragTick = 120;
constexpr int kHeldTick = 130;
constexpr int kLastTick = 390;
// While the pile falls through the gate and the bar swings down: the frame the second run repeats.
constexpr int kRepeatedTick = 40;
constexpr Vector2f kCarriedTo{4.0f, 4.5f};

ScreenPoint OnScreen(const Vector2f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, kPhysics2DDemoViewHeight, kPhysics2DDemoViewDistance);
}

bool BallColour(Pixel p) { return p.b > p.r + 60 && p.b > p.g + 40; }
bool JointedColour(Pixel p) { return p.r > p.g + 40 && p.b > p.g + 40 && std::abs(p.r - p.b) < 30; }

// A second finger comes down on empty space while the first carries the weight, moves, and stays
// down after the first lets go: the weight follows the first finger alone and drops where it ends.
constexpr Vector2f kSecondFingerFrom{-2.0f, 10.0f}, kSecondFingerTo{-3.0f, 9.0f};
constexpr int kSecondFingerEndTick = kDragTick + 20;

std::string DragEvents(const OrvexTest::TemporaryFolder& folder) {
    const std::string path = folder.Join("Drag.events");
    std::ofstream events(path);
    const ScreenPoint from = OnScreen(kPhysics2DDemoWeightRest), to = OnScreen(kCarriedTo);
    const ScreenPoint secondFrom = OnScreen(kSecondFingerFrom), secondTo = OnScreen(kSecondFingerTo);
    events << kDragTick << " touch began 1 " << from.x << " " << from.y << "\n";
    for (int step = 1; step <= 4; ++step) {
        events << kDragTick + 2 * step << " touch moved 1 " << from.x + (to.x - from.x) * step / 4 << " "
               << from.y + (to.y - from.y) * step / 4 << "\n";
        if (step == 2) events << kDragTick + 2 * step << " touch began 2 " << secondFrom.x << " " << secondFrom.y << "\n";
        if (step == 4) events << kDragTick + 2 * step << " touch moved 2 " << secondTo.x << " " << secondTo.y << "\n";
    }
    events << kDragTick + 12 << " touch ended 1 " << to.x << " " << to.y << "\n";
    events << kSecondFingerEndTick << " touch ended 2 " << secondTo.x << " " << secondTo.y << "\n";
    return path;
}

struct Tally {
    bool found = false;
    float x = 0, y = 0, z = 0, moved = 0;
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
};

// The body's two reports: where it lies and what it received.
Tally TallyOf(const std::string& log, const std::string& name) {
    Tally tally;
    const size_t lies = log.find("\n" + name + " lies at "), received = log.find("\n" + name + " received ");
    if (lies == std::string::npos || received == std::string::npos) return tally;
    tally.found = std::sscanf(log.c_str() + lies + 1 + name.size(), " lies at %f %f %f, moved %f", &tally.x, &tally.y, &tally.z, &tally.moved) == 4 &&
                  std::sscanf(log.c_str() + received + 1 + name.size(), " received %d enters, %d stays, %d exits, %d trigger enters, %d trigger exits",
                              &tally.enters, &tally.stays, &tally.exits, &tally.triggerEnters, &tally.triggerExits) == 5;
    return tally;
}

class Physics2DDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = new OrvexTest::TemporaryFolder;
        s_Run = new OrvexTest::MotionDemoRun("physics2d", kTicks,
                                             std::to_string(kStartTick) + "," + std::to_string(kRepeatedTick) + "," + std::to_string(kHeldTick) + "," + std::to_string(kLastTick),
                                             "--events '" + DragEvents(*s_Folder) + "'");
    }
    static void TearDownTestSuite() {
        delete s_Run;
        delete s_Folder;
    }

    static inline OrvexTest::TemporaryFolder* s_Folder = nullptr;
    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(Physics2DDemoRun, ThePileFallsThroughTheGateAndSettlesOnTheFloorWithItsMessagesCounted) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    EXPECT_EQ(CountOf(log, "couldn't be called"), 0u) << log;
    for (const char* kind : {kPhysics2DDemoBox, kPhysics2DDemoBall, kPhysics2DDemoPentagon})
        for (int column = 0; column < kPhysics2DDemoPileColumns; ++column) {
            const std::string name = kind + std::to_string(column);
            const Tally tally = TallyOf(log, name);
            ASSERT_TRUE(tally.found) << name << "\n" << log;
            // Through the trigger once, in and out.
            EXPECT_EQ(tally.triggerEnters, 1) << name;
            EXPECT_EQ(tally.triggerExits, 1) << name;
            // Still touching what it rests on: one enter more than exits at least, and a stay a step meanwhile.
            EXPECT_GE(tally.enters - tally.exits, 1) << name;
            EXPECT_GT(tally.stays, 100) << name;
            // Down in the pile between the walls, at rest or all but.
            EXPECT_GT(tally.y, kPhysics2DDemoFloorTop) << name;
            EXPECT_LT(tally.y, kPhysics2DDemoFloorTop + 3.0f) << name;
            EXPECT_LT(std::fabs(tally.x), 5.5f) << name;
            EXPECT_LT(tally.moved, 0.1f) << name;
        }
}

TEST_F(Physics2DDemoRun, TheFingerCarriesTheWeightAwayAndTheSpringPullsItBack) {
    const std::string& log = s_Run->run.log;
    ExpectInOrder(log, {std::string("Picked up ") + kPhysics2DDemoWeight, std::string("Dropped ") + kPhysics2DDemoWeight + " at "});
    // The second finger, on empty space, picks nothing up.
    EXPECT_EQ(CountOf(log, "Picked up "), 1u) << log;
    float x = 0, y = 0;
    const size_t dropped = log.find(std::string("Dropped ") + kPhysics2DDemoWeight + " at ");
    ASSERT_NE(dropped, std::string::npos) << log;
    ASSERT_EQ(std::sscanf(log.c_str() + dropped, "Dropped %*s at %f %f", &x, &y), 2);
    EXPECT_NEAR(x, kCarriedTo.x, 0.1f);
    EXPECT_NEAR(y, kCarriedTo.y, 0.1f);
    // Held: drawn under the finger, gone from its place; later back under the spring's anchor,
    // swinging there.
    const ScreenPoint rest = OnScreen(kPhysics2DDemoWeightRest), carried = OnScreen(kCarriedTo);
    EXPECT_GT(CountInSquare(s_Run->Frame(kHeldTick), carried, 6, JointedColour), 100);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kHeldTick), rest, 6, JointedColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), rest, 20, JointedColour), 100);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), carried, 6, JointedColour), 0);
}

// How much of the box round the pixels passing `test` within `reach` of `at` they fill: a disc
// seen head-on about 79 in a hundred, a block's face all; 0 when none pass.
float FillOfItsBox(const std::string& frame, ScreenPoint at, int reach, const std::function<bool(Pixel)>& test) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = OrvexTest::ReadPNG(frame, width, height);
    int count = 0, left = width, right = -1, top = height, bottom = -1;
    for (int y = std::max(0, at.y - reach); y <= std::min(height - 1, at.y + reach); ++y)
        for (int x = std::max(0, at.x - reach); x <= std::min(width - 1, at.x + reach); ++x) {
            if (!test(pixels[size_t(y) * size_t(width) + size_t(x)])) continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return count == 0 ? 0.0f : float(count) / float((right - left + 1) * (bottom - top + 1));
}

TEST_F(Physics2DDemoRun, EachBallIsDrawnAsADisc) {
    // Far enough to take in the whole ball, short of its neighbours in the row.
    const int reach = OnScreen({kPhysics2DDemoPieceSize * 0.7f, 0}).x - OnScreen({0, 0}).x;
    for (int column = 0; column < kPhysics2DDemoPileColumns; ++column) {
        const Vector2f centre = kPhysics2DDemoFirstBallStart + Vector2f(kPhysics2DDemoPileColumnStep * float(column), 0);
        const float fill = FillOfItsBox(s_Run->Frame(kStartTick), OnScreen(centre), reach, BallColour);
        EXPECT_GT(fill, 0.7f) << column;
        EXPECT_LT(fill, 0.88f) << column;
    }
}

// The last pile ball, picked up where it starts and carried past the right wall: it is put down
// inside the wall, falls to the floor and lies there at 6 s.
TEST_F(Physics2DDemoRun, ABodyCarriedPastAWallIsPutDownInsideIt) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("Wall.events");
    {
        const int column = kPhysics2DDemoPileColumns - 1;
        const ScreenPoint from = OnScreen(kPhysics2DDemoFirstBallStart + Vector2f(kPhysics2DDemoPileColumnStep * float(column), 0));
        const ScreenPoint beyond = OnScreen({6.2f, kPhysics2DDemoFirstBallStart.y});
        std::ofstream events(path);
        events << "2 touch began 1 " << from.x << " " << from.y << "\n"
               << "6 touch moved 1 " << beyond.x << " " << beyond.y << "\n"
               << "12 touch ended 1 " << beyond.x << " " << beyond.y << "\n";
    }
    const OrvexTest::MotionDemoRun carried("physics2d", 380, "370", "--events '" + path + "'");
    ASSERT_EQ(carried.run.status, 0) << carried.run.log;
    const std::string ball = kPhysics2DDemoBall + std::to_string(kPhysics2DDemoPileColumns - 1);
    const size_t dropped = carried.run.log.find("Dropped " + ball + " at ");
    ASSERT_NE(dropped, std::string::npos) << carried.run.log;
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(carried.run.log.c_str() + dropped, "Dropped %*s at %f %f", &x, &y), 2);
    EXPECT_LE(x + kPhysics2DDemoPieceSize * 0.5f, 5.5f);
    const Tally tally = TallyOf(carried.run.log, ball);
    ASSERT_TRUE(tally.found) << carried.run.log;
    EXPECT_LT(std::fabs(tally.x), 5.5f);
    EXPECT_GT(tally.y, kPhysics2DDemoFloorTop);
    EXPECT_LT(tally.y, kPhysics2DDemoFloorTop + 3.0f);
}

// The spring's weight dragged down, then held at the carried area's top left corner, as far from
// its anchor as a finger takes it, and let go: the stretched spring flings it up and across, and
// the walls and the ceiling over them keep it inside, where it swings back under the anchor.
TEST_F(Physics2DDemoRun, AWeightFlungFromTheTopCornerStaysBetweenTheWalls) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("Fling.events");
    {
        const ScreenPoint from = OnScreen(kPhysics2DDemoWeightRest), down = OnScreen({3.0f, -3.0f}), corner = OnScreen({-8.0f, 13.0f});
        std::ofstream events(path);
        events << "120 touch began 1 " << from.x << " " << from.y << "\n"
               << "124 touch moved 1 " << down.x << " " << down.y << "\n"
               << "130 touch moved 1 " << corner.x << " " << corner.y << "\n"
               << "140 touch ended 1 " << corner.x << " " << corner.y << "\n";
    }
    constexpr int kSettledTick = 480;
    const OrvexTest::MotionDemoRun flung("physics2d", kSettledTick + 10, std::to_string(kSettledTick), "--events '" + path + "'");
    ASSERT_EQ(flung.run.status, 0) << flung.run.log;
    ExpectInOrder(flung.run.log, {std::string("Picked up ") + kPhysics2DDemoWeight, std::string("Dropped ") + kPhysics2DDemoWeight + " at "});
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = OrvexTest::ReadPNG(flung.Frame(kSettledTick), width, height);
    const int beyondWall = OnScreen({5.8f, 0.0f}).x;
    int outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = beyondWall; x < width; ++x) outside += JointedColour(pixels[size_t(y) * size_t(width) + size_t(x)]) ? 1 : 0;
    EXPECT_EQ(outside, 0);
    EXPECT_GT(CountInSquare(flung.Frame(kSettledTick), OnScreen(kPhysics2DDemoWeightRest), 40, JointedColour), 100);
}

TEST_F(Physics2DDemoRun, ASecondRunDrawsTheSameFrame) {
    const OrvexTest::MotionDemoRun again("physics2d", kRepeatedTick + 10, std::to_string(kRepeatedTick));
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kRepeatedTick), again.Frame(kRepeatedTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
