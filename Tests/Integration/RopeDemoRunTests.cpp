// The rope demonstration played headless: the rope lies nearly taut between the posts, and once
// the right post has slid in it hangs in a curve whose sag its kept length gives, its lowest point
// moved along with the post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/RopeDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 300;
constexpr int kTautTick = 20;
constexpr int kHangingTick = 290;

ScreenPoint OnScreen(const Vector3f& point) { return OrvexTest::PlanePointOnScreen(point.x, point.y, kRopeDemoViewHeight, kRopeDemoViewDistance); }
float PixelsPerUnit() { return float(OnScreen(Vector3f(0, 0, 0)).y - OnScreen(Vector3f(0, 1, 0)).y); }

bool RopeColour(Pixel p) { return p.r > 120 && p.g > 100 && p.b + 50 < p.g; }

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
        s_Run = new OrvexTest::MotionDemoRun("rope", kTicks, std::to_string(kTautTick) + "," + std::to_string(kHangingTick));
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

}}  // namespace ::ORVEX_FILE_ID
