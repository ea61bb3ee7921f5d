// The 3-D joints demonstration played headless: the chain swings down from level and comes to
// hang straight under its pivot, and the crate's load breaks the shelf's joint, which reports the
// force, so both drop to the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/Physics3DDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::ExpectInOrder;
using OrvexTest::Lying;
using OrvexTest::LyingOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 400;
constexpr int kFirstTick = 2;
constexpr int kLastTick = 390;

ScreenPoint OnScreen(const Vector3f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, kPhysics3DDemoViewHeight, kPhysics3DDemoViewDistance);
}

bool ShelfColour(Pixel p) { return p.r > p.g + 40 && p.b > p.g + 40 && std::abs(p.r - p.b) < 30; }
bool LinkColour(Pixel p) { return p.b > p.r + 60 && p.b > p.g + 30; }

class Physics3DDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Run = new OrvexTest::MotionDemoRun("physics3d", kTicks, std::to_string(kFirstTick) + "," + std::to_string(kLastTick));
    }
    static void TearDownTestSuite() { delete s_Run; }

    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(Physics3DDemoRun, TheCratesLoadBreaksTheShelfsJointWhichReportsTheForceAndBothDropToTheFloor) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    const std::string broke = std::string(kPhysics3DDemoShelf) + "'s joint broke under ";
    ASSERT_EQ(CountOf(log, broke), 1u) << log;
    float force = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + log.find(broke) + broke.size(), "%f", &force), 1);
    EXPECT_GT(force, kPhysics3DDemoShelfBreakForce);
    ExpectInOrder(log, {broke, std::string(kPhysics3DDemoShelf) + " lies at "});
    const Lying shelf = LyingOf(log, kPhysics3DDemoShelf), crate = LyingOf(log, kPhysics3DDemoCrate);
    ASSERT_TRUE(shelf.found && crate.found) << log;
    EXPECT_LT(shelf.at.y, 0.5f);
    EXPECT_GT(crate.at.y, 0.3f);
    EXPECT_LT(crate.at.y, 1.2f);
    EXPECT_LT(std::fabs(crate.at.x - kPhysics3DDemoShelfAt.x), 1.5f);
    EXPECT_LT(crate.moved, 0.05f);
    // Drawn on its fixing first, gone from there at the end.
    EXPECT_GT(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(kPhysics3DDemoShelfAt), 4, ShelfColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kPhysics3DDemoShelfAt), 4, ShelfColour), 0);
}

TEST_F(Physics3DDemoRun, TheChainSwingsDownFromLevelAndHangsStraightUnderItsPivot) {
    const Lying end = LyingOf(s_Run->run.log, kPhysics3DDemoChainEnd);
    ASSERT_TRUE(end.found) << s_Run->run.log;
    const float hanging = kPhysics3DDemoLinkLength * (float(kPhysics3DDemoLinks) - 0.5f);
    EXPECT_NEAR(end.at.x, kPhysics3DDemoPivot.x, 0.3f);
    // The spring stretches a little under the last two links.
    EXPECT_LT(end.at.y, kPhysics3DDemoPivot.y - hanging);
    EXPECT_GT(end.at.y, kPhysics3DDemoPivot.y - hanging - 0.3f);
    // All but still: what is left of the swing is a sway of a few centimetres.
    EXPECT_LT(end.moved, 0.3f);
    const Vector3f levelMiddle = kPhysics3DDemoPivot + Vector3f(hanging * 0.5f, 0, 0);
    const Vector3f hangingMiddle = kPhysics3DDemoPivot - Vector3f(0, hanging * 0.5f, 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(levelMiddle), 3, LinkColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(hangingMiddle), 3, LinkColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(hangingMiddle), 3, LinkColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(levelMiddle), 3, LinkColour), 0);
}

}}  // namespace ::ORVEX_FILE_ID
