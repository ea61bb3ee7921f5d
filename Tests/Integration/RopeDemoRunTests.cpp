// The rope demonstration played headless: the rope lies nearly taut between the posts, and once
// the right post has slid in it hangs in a curve whose sag its kept length gives, its lowest point
// moved along with the post, after swinging on past that point when the post stopped; the tube
// behind it reaches from its start to the post, wherever the post stands; a second run draws the
// same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/RopeDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 300;
constexpr int kTautTick = 20;
// Some twenty ticks after the post has stopped, the rope's lowest point is at the far end of its
// first swing.
constexpr int kSwingTick = 68;
constexpr int kHangingTick = 290;

// Seen from the camera's eye, a point behind the rope's plane z = 0 lies in a plane that much farther away.
ScreenPoint OnScreen(const Vector3f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, kRopeDemoViewHeight, kRopeDemoViewDistance + point.z);
}
float PixelsPerUnit() { return float(OnScreen(Vector3f(0, 0, 0)).y - OnScreen(Vector3f(0, 1, 0)).y); }

bool RopeColour(Pixel p) { return p.r > 120 && p.g > 100 && p.b + 50 < p.g; }
bool TubeColour(Pixel p) { return p.g > p.r + 60 && p.b > p.r + 60; }

// The leftmost and the rightmost column that show the tube.
std::pair<int, int> TubeColumns(const std::string& frame) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = OrvexTest::ReadPNG(frame, width, height);
    std::pair<int, int> columns{width, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (TubeColour(pixels[size_t(y) * size_t(width) + size_t(x)])) columns = {std::min(columns.first, x), std::max(columns.second, x)};
    return columns;
}

struct Drawn {
    int pixels = 0;
    // The lowest row that shows the rope, and the middle of the rope's pixels on it.
    ScreenPoint lowest{-1, -1};
};

Drawn RopeIn(const std::string& frame) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = OrvexTest::ReadPNG(frame, width, height);
    Drawn drawn;
    int sum = 0, onRow = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!RopeColour(pixels[size_t(y) * size_t(width) + size_t(x)])) continue;
            ++drawn.pixels;
            if (y > drawn.lowest.y) sum = onRow = 0;
            drawn.lowest.y = y;
            sum += x;
            ++onRow;
        }
    if (onRow > 0) drawn.lowest.x = sum / onRow;
    return drawn;
}

class RopeDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Run = new OrvexTest::MotionDemoRun("rope", kTicks,
                                             std::to_string(kTautTick) + "," + std::to_string(kSwingTick) + "," + std::to_string(kHangingTick));
    }
    static void TearDownTestSuite() { delete s_Run; }

    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(RopeDemoRun, TheRopeLiesNearlyTautThenSagsAsTheRightPostSlidesIn) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    // A rope whose masses run away leaves no curve to frame.
    EXPECT_EQ(CountOf(log, "Look rotation viewing vector is zero"), 0u) << log;
    const int ties = OnScreen(kRopeDemoLeftTie).y;
    const Drawn taut = RopeIn(s_Run->Frame(kTautTick)), hanging = RopeIn(s_Run->Frame(kHangingTick));
    ASSERT_GT(taut.pixels, 300);
    ASSERT_GT(hanging.pixels, 300);
    // Laid between the ties at the start: what little it sags is its springs' stretch under its weight.
    EXPECT_LT(taut.lowest.y - ties, 1.5f * PixelsPerUnit());
    EXPECT_NEAR(taut.lowest.x, OnScreen((kRopeDemoLeftTie + kRopeDemoRightTieStart) * 0.5f).x, 4);
    // Its six units between ties three and a half apart hang two to three and a half units deep,
    // the lowest point between the posts where they stand now.
    EXPECT_GT(hanging.lowest.y - ties, 2.0f * PixelsPerUnit());
    EXPECT_LT(hanging.lowest.y - ties, 3.5f * PixelsPerUnit());
    EXPECT_NEAR(hanging.lowest.x, OnScreen((kRopeDemoLeftTie + kRopeDemoRightTieEnd) * 0.5f).x, 6);
}

TEST_F(RopeDemoRun, TheRopeSwingsOnPastWhereItHangsOnceThePostHasStopped) {
    const Drawn swinging = RopeIn(s_Run->Frame(kSwingTick)), hanging = RopeIn(s_Run->Frame(kHangingTick));
    ASSERT_GT(swinging.pixels, 300);
    ASSERT_GT(hanging.pixels, 300);
    // The post moved left and stopped; the rope's lowest point carries on past where it comes to rest.
    EXPECT_LT(swinging.lowest.x, hanging.lowest.x - 0.3f * PixelsPerUnit());
}

TEST_F(RopeDemoRun, TheTubeReachesFromItsStartToThePostWhereverThePostStands) {
    const Vector3f endAtStart = kRopeDemoRightTieStart + kRopeDemoTubeEndOnPost, endAtEnd = kRopeDemoRightTieEnd + kRopeDemoTubeEndOnPost;
    for (const auto& [tick, end] : {std::pair{kTautTick, endAtStart}, std::pair{kHangingTick, endAtEnd}}) {
        const std::pair<int, int> columns = TubeColumns(s_Run->Frame(tick));
        // Within the tube's radius, about four pixels.
        EXPECT_NEAR(columns.first, OnScreen(kRopeDemoTubeStart).x, 6) << tick;
        EXPECT_NEAR(columns.second, OnScreen(end).x, 6) << tick;
    }
}

TEST_F(RopeDemoRun, ASecondRunDrawsTheSameFrame) {
    const OrvexTest::MotionDemoRun again("rope", kSwingTick + 10, std::to_string(kSwingTick));
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kSwingTick), again.Frame(kSwingTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
