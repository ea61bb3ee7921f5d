// The cloth demonstration played headless: the flags fly out from the pole in the gusting wind and
// keep moving; each block tears a cut through its flag that shows the background, the welded lower
// flag's as well as the upper one's; the banner goes along with its figure, trailing while it walks
// and swinging on past it when it stops; and a second run repeats the first one's frame exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/ClothDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 400;
// The figure stands, the flags are whole (the first block sets off at 2 s, tick 120).
constexpr int kRestTick = 58;
constexpr int kWholeTick = 110;
// The figure walks from 1 s to 3 s, ticks 60 to 180.
constexpr int kWalkTick = 100;
constexpr int kStoppedTick = 206;
// Both flags torn, the blocks gone from the view; the frame the second run repeats.
constexpr int kTornTick = 240;
constexpr int kLastTick = 390;

ScreenPoint OnScreen(const Vector3f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, kClothDemoViewHeight, kClothDemoViewDistance);
}

// A frame as read, and what it shows against its background, taken where nothing is ever drawn.
struct Frame {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    Pixel background{};

    explicit Frame(const std::string& path) : pixels(OrvexTest::ReadPNG(path, width, height)) {
        if (!pixels.empty()) background = At(300, 40);
    }
    Pixel At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Drawn(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height || OrvexTest::Difference(At(x, y), background) >= 30; }
    // Drawn pixels in the screen rectangle of the plane's box from `low` to `high`.
    int DrawnIn(const Vector3f& low, const Vector3f& high) const {
        const ScreenPoint from = OnScreen(Vector3f(low.x, high.y, 0)), to = OnScreen(Vector3f(high.x, low.y, 0));
        int drawn = 0;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) drawn += Drawn(x, y) ? 1 : 0;
        return drawn;
    }
    // Background pixels in that rectangle with something drawn a few pixels away on each of their
    // four sides: seen through a hole, not round an edge.
    int HolesIn(const Vector3f& low, const Vector3f& high) const {
        constexpr int kReach = 8;
        auto drawnToward = [&](int x, int y, int dx, int dy) {
            for (int k = 1; k <= kReach; ++k)
                if (Drawn(x + dx * k, y + dy * k)) return true;
            return false;
        };
        const ScreenPoint from = OnScreen(Vector3f(low.x, high.y, 0)), to = OnScreen(Vector3f(high.x, low.y, 0));
        int holes = 0;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (!Drawn(x, y) && drawnToward(x, y, 1, 0) && drawnToward(x, y, -1, 0) && drawnToward(x, y, 0, 1) && drawnToward(x, y, 0, -1))
                    ++holes;
        return holes;
    }
};

// Where a block goes through its flag: from just off the pole to past the block's far side, a
// unit above and below the cut.
struct Cut {
    const char* flag;
    Vector3f at;
    Vector3f Low() const { return Vector3f(kClothDemoPoleX + 0.15f, at.y - 1.0f, 0); }
    Vector3f High() const { return Vector3f(kClothDemoPoleX + 2.0f, at.y + 1.0f, 0); }
};
const Cut kCuts[] = {{"upper", kClothDemoUpperCut}, {"lower, welded", kClothDemoLowerCut}};

// The banner's crimson, shaded or lit.
bool BannerColour(Pixel p) { return p.r > 90 && 2 * p.g < p.r && 2 * p.b < p.r; }

// The middle column of the banner's top rows and of its bottom rows.
struct Banner {
    int pixels = 0;
    float top = 0, bottom = 0;
};

Banner BannerIn(const Frame& frame) {
    std::vector<ScreenPoint> shown;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (BannerColour(frame.At(x, y))) shown.push_back({x, y});
    Banner banner;
    banner.pixels = int(shown.size());
    if (shown.empty()) return banner;
    constexpr int kRows = 8;
    const int highest = shown.front().y, lowest = shown.back().y;
    auto middle = [&](bool top) {
        float sum = 0;
        int count = 0;
        for (const ScreenPoint& p : shown)
            if (top ? p.y < highest + kRows : p.y > lowest - kRows) sum += float(p.x), ++count;
        return sum / float(count);
    };
    banner.top = middle(true);
    banner.bottom = middle(false);
    return banner;
}

class ClothDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string ticks;
        for (int tick : {kRestTick, kWalkTick, kWholeTick, kStoppedTick, kTornTick, kLastTick}) ticks += std::to_string(tick) + ",";
        ticks.pop_back();
        s_Run = new OrvexTest::MotionDemoRun("cloth", kTicks, ticks);
    }
    static void TearDownTestSuite() { delete s_Run; }

    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(ClothDemoRun, PlaysWithoutAnErrorInTheLog) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    EXPECT_EQ(CountOf(log, "(Filename:"), CountOf(log, "Registered for remote notifications")) << log;
}

TEST_F(ClothDemoRun, TheFlagsFlyOutFromThePoleAndKeepMovingInTheGusts) {
    const Frame whole(s_Run->Frame(kWholeTick)), last(s_Run->Frame(kLastTick));
    ASSERT_FALSE(whole.pixels.empty() || last.pixels.empty());
    for (float bottom : {kClothDemoUpperFlagBottom, kClothDemoLowerFlagBottom}) {
        // Three quarters of the way out from the pole, where a flag without wind would hang
        // nowhere: about half of a band four units high.
        const Vector3f low(kClothDemoPoleX + 0.7f * kClothDemoFlagWidth, bottom - 2.0f, 0), high(kClothDemoPoleX + 0.8f * kClothDemoFlagWidth, bottom + 2.0f, 0);
        EXPECT_GT(whole.DrawnIn(low, high), 300) << bottom;
        EXPECT_GT(last.DrawnIn(low, high), 300) << bottom;
        const ScreenPoint fly = OnScreen(Vector3f(kClothDemoPoleX + 0.6f * kClothDemoFlagWidth, bottom + 0.5f, 0));
        EXPECT_GT(OrvexTest::ChangedPixels(s_Run->Frame(kTornTick), s_Run->Frame(kLastTick), {float(fly.x), float(fly.y)}, 30), 100) << bottom;
    }
}

TEST_F(ClothDemoRun, EachBlockTearsACutThroughItsFlagThatShowsTheBackground) {
    const Frame whole(s_Run->Frame(kWholeTick)), torn(s_Run->Frame(kTornTick)), last(s_Run->Frame(kLastTick));
    ASSERT_FALSE(whole.pixels.empty() || torn.pixels.empty() || last.pixels.empty());
    for (const Cut& cut : kCuts) {
        // Whole, the flag covers most of the cut's rectangle with no hole in it.
        EXPECT_GT(whole.DrawnIn(cut.Low(), cut.High()), 2500) << cut.flag;
        EXPECT_EQ(whole.HolesIn(cut.Low(), cut.High()), 0) << cut.flag;
        // Torn, the cut stays open as the flag flies on.
        EXPECT_GT(torn.HolesIn(cut.Low(), cut.High()), 40) << cut.flag;
        EXPECT_GT(last.HolesIn(cut.Low(), cut.High()), 40) << cut.flag;
    }
}

TEST_F(ClothDemoRun, TheBannerGoesWithItsFigureTrailingAsItWalksAndSwingingOnWhenItStops) {
    const Frame rest(s_Run->Frame(kRestTick)), walk(s_Run->Frame(kWalkTick)), stopped(s_Run->Frame(kStoppedTick)),
        last(s_Run->Frame(kLastTick));
    const Banner atRest = BannerIn(rest), walking = BannerIn(walk), stopping = BannerIn(stopped), atEnd = BannerIn(last);
    for (const Banner* banner : {&atRest, &walking, &stopping, &atEnd}) ASSERT_GT(banner->pixels, 600);
    const float start = float(OnScreen(kClothDemoFigureStart + kClothDemoBannerTop).x), end = float(OnScreen(kClothDemoFigureEnd + kClothDemoBannerTop).x);
    // Hanging straight where the figure carries it, before and long after the walk.
    EXPECT_NEAR(atRest.top, start, 3.0f);
    EXPECT_NEAR(atRest.bottom, atRest.top, 2.0f);
    EXPECT_NEAR(atEnd.top, end, 3.0f);
    EXPECT_NEAR(atEnd.bottom, atEnd.top, 2.0f);
    // Its bottom edge trails behind while the figure walks toward +x, and swings on past its top
    // once the figure has stopped.
    EXPECT_GT(walking.top, start + 20.0f);
    EXPECT_LT(walking.bottom, walking.top - 3.0f);
    EXPECT_GT(stopping.bottom, stopping.top + 2.0f);
}

TEST_F(ClothDemoRun, ASecondRunDrawsTheSameFrame) {
    const OrvexTest::MotionDemoRun again("cloth", kTornTick + 10, std::to_string(kTornTick));
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kTornTick), again.Frame(kTornTick)), 0);
}

// A run of `ticks` with the events `events` on a device from OS 7 on, whose 3.0 device the
// registration may give.
struct Os7Run {
    OrvexTest::TemporaryFolder setup;
    std::unique_ptr<OrvexTest::MotionDemoRun> play;

    Os7Run(int ticks, int capture, const std::string& events) {
        const std::string device = setup.Join("Os7.device"), script = setup.Join("Run.events");
        std::ofstream(device) << "os 7.0\n";
        std::ofstream(script) << events;
        play = std::make_unique<OrvexTest::MotionDemoRun>("cloth", ticks, std::to_string(capture),
                                                          "--device '" + device + "' --events '" + script + "'");
    }
};

// A turn runs frames of the shell's own before the cloth steps again: a context lost on the turn's
// tick draws them with the flags as the turn alone does.
TEST_F(ClothDemoRun, AContextLostOnATurnDrawsTheFlagsAsTheTurnAlone) {
    constexpr int kTurnTick = 100;
    const std::string turn = std::to_string(kTurnTick) + " rotate 3\n";
    const Os7Run turned(kTurnTick + 4, kTurnTick, turn), lost(kTurnTick + 4, kTurnTick, turn + std::to_string(kTurnTick) + " gl lose\n");
    ASSERT_EQ(turned.play->run.status, 0) << turned.play->run.log;
    ASSERT_EQ(lost.play->run.status, 0) << lost.play->run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(turned.play->Frame(kTurnTick), lost.play->Frame(kTurnTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
