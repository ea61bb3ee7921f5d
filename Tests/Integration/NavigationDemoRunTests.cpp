// The navigation demonstration played headless: a touch beyond the wall sends the crowd round it
// through the gap where the carving crate shuttles, a second finger's touch on the ledge while the
// first is still down sends it up the off-mesh link; every agent reaches its own place both times and none comes into the crate's hole, and a
// second run repeats the first one's frames exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/NavigationDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountInSquare;
using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 1900;
constexpr int kGroundTouchTick = 30;
constexpr int kLedgeTouchTick = 900;
// While the crowd walks round the crate, which still stands by the wall: the frame the second run
// repeats. Later the crate stands far along its way.
constexpr int kCrossingTick = 230;
constexpr int kMovedTick = 600;
constexpr int kLastTick = 1890;
const Vector3f kGroundTouch(6.0f, 0.0f, 17.0f);
const Vector3f kLedgeTouch(12.0f, kNavigationDemoLedgeHeight, 30.0f);

// The camera looks straight down from above the view's centre, the screen's top toward +z.
ScreenPoint OnScreen(const Vector3f& point) {
    const float pixelsPerUnit = 240.0f / (std::tan(0.5235988f) * (kNavigationDemoViewHeight - point.y));
    return {int(std::lround(160.0f + (point.x - kNavigationDemoViewCentre.x) * pixelsPerUnit)),
            int(std::lround(240.0f - (point.z - kNavigationDemoViewCentre.z) * pixelsPerUnit))};
}

bool AgentColour(Pixel p) { return p.r > 150 && p.g > 140 && p.b < 90 && p.r - p.g < 40; }
bool CrateColour(Pixel p) { return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 90 && p.r - p.g > 80; }

// The ground's finger stays down until after a second finger has touched the ledge.
std::string TouchEvents(const OrvexTest::TemporaryFolder& folder) {
    const std::string path = folder.Join("Touches.events");
    std::ofstream events(path);
    const ScreenPoint ground = OnScreen(kGroundTouch), ledge = OnScreen(kLedgeTouch);
    events << kGroundTouchTick << " touch began 1 " << ground.x << " " << ground.y << "\n"
           << kLedgeTouchTick << " touch began 2 " << ledge.x << " " << ledge.y << "\n"
           << kLedgeTouchTick + 2 << " touch ended 2 " << ledge.x << " " << ledge.y << "\n"
           << kLedgeTouchTick + 30 << " touch ended 1 " << ground.x << " " << ground.y << "\n";
    return path;
}

struct Touch {
    bool found = false;
    Vector3f at;
    size_t line = std::string::npos;
};

// The point of the `index`-th touch that sent the crowd.
Touch TouchOf(const std::string& log, int index) {
    Touch touch;
    for (int i = 0; i <= index; ++i) {
        touch.line = log.find("A touch at ", touch.line == std::string::npos ? 0 : touch.line + 1);
        if (touch.line == std::string::npos) return touch;
    }
    touch.found = std::sscanf(log.c_str() + touch.line, "A touch at %f %f %f", &touch.at.x, &touch.at.y, &touch.at.z) == 3;
    return touch;
}

struct Arrival {
    bool found = false;
    Vector3f at;
};

// Where the agent said it reached its place, first after `from`.
Arrival ArrivalOf(const std::string& log, int agent, size_t from) {
    Arrival arrival;
    const std::string name = "Agent" + std::to_string(agent) + " reached its place at ";
    const size_t line = log.find(name, from);
    if (line == std::string::npos) return arrival;
    arrival.found = std::sscanf(log.c_str() + line + name.size(), "%f %f %f", &arrival.at.x, &arrival.at.y, &arrival.at.z) == 3;
    return arrival;
}

class NavigationDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = new OrvexTest::TemporaryFolder;
        s_Run = new OrvexTest::MotionDemoRun("navigation", kTicks,
                                             std::to_string(kCrossingTick) + "," + std::to_string(kMovedTick) + "," + std::to_string(kLastTick),
                                             "--events '" + TouchEvents(*s_Folder) + "'");
    }
    static void TearDownTestSuite() {
        delete s_Run;
        delete s_Folder;
    }

    static inline OrvexTest::TemporaryFolder* s_Folder = nullptr;
    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(NavigationDemoRun, EveryAgentReachesItsPlaceRoundEachTouchedPointWithoutAnErrorLogged) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    // The engine logs nothing of its own while the demonstration plays; its errors name their file.
    for (const char* fault : {"Exception", "(Filename: Runtime/", "cannot be sent", "failed", "Failed"})
        EXPECT_EQ(CountOf(log, fault), 0u) << fault << "\n" << log;
    ASSERT_EQ(CountOf(log, "A touch at "), 2u) << log;
    for (int touch = 0; touch < 2; ++touch) {
        const Touch sent = TouchOf(log, touch);
        ASSERT_TRUE(sent.found) << log;
        EXPECT_NEAR(sent.at.x, (touch == 0 ? kGroundTouch : kLedgeTouch).x, 0.2f);
        EXPECT_NEAR(sent.at.y, (touch == 0 ? kGroundTouch : kLedgeTouch).y, 0.01f);
        EXPECT_NEAR(sent.at.z, (touch == 0 ? kGroundTouch : kLedgeTouch).z, 0.2f);
        const size_t next = touch == 0 ? TouchOf(log, 1).line : log.size();
        for (int agent = 0; agent < kNavigationDemoAgents; ++agent) {
            const Arrival arrival = ArrivalOf(log, agent, sent.line);
            ASSERT_TRUE(arrival.found) << "Agent" << agent << " after touch " << touch << "\n" << log;
            EXPECT_LT(log.find("Agent" + std::to_string(agent) + " reached its place at ", sent.line), next) << agent;
            const Vector3f place = sent.at + NavigationDemoPlaceOffset(agent);
            EXPECT_LT(std::hypot(arrival.at.x - place.x, arrival.at.z - place.z), 0.2f) << "Agent" << agent << " after touch " << touch;
            EXPECT_NEAR(arrival.at.y, place.y, 0.1f) << "Agent" << agent << " after touch " << touch;
        }
    }
    // At the end they stand at their places on the ledge, and none is left where they started.
    const Touch ledge = TouchOf(log, 1);
    for (int agent = 0; agent < kNavigationDemoAgents; ++agent) {
        const Vector3f place = ledge.at + NavigationDemoPlaceOffset(agent) + Vector3f(0, kNavigationDemoAgentHeight, 0);
        EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(place), 3, AgentColour), 20) << agent;
        EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kNavigationDemoStart + NavigationDemoPlaceOffset(agent)), 3, AgentColour), 0)
            << agent;
    }
}

TEST_F(NavigationDemoRun, EveryAgentTakesTheOffMeshLinkUpToTheLedgeAfterTheLedgeIsTouched) {
    const std::string& log = s_Run->run.log;
    const Touch ledge = TouchOf(log, 1);
    ASSERT_TRUE(ledge.found) << log;
    for (int agent = 0; agent < kNavigationDemoAgents; ++agent) {
        const std::string crossed = "Agent" + std::to_string(agent) + " crossed the off-mesh link up to the ledge";
        EXPECT_EQ(CountOf(log, crossed), 1u) << crossed << "\n" << log;
        EXPECT_GT(log.find(crossed), ledge.line) << crossed;
    }
}

TEST_F(NavigationDemoRun, NoAgentComesIntoTheHoleTheMovingCrateCarves) {
    const std::string& log = s_Run->run.log;
    EXPECT_EQ(CountOf(log, "walked into"), 0u) << log;
    const std::string report = std::string(kNavigationDemoCrate) + "'s hole: the agents came within ";
    const size_t line = log.find(report);
    ASSERT_NE(line, std::string::npos) << log;
    float nearest = -1;
    ASSERT_EQ(std::sscanf(log.c_str() + line + report.size(), "%f", &nearest), 1);
    // Outside its footprint, and yet they passed it close by: the crate stood in their way.
    EXPECT_GT(nearest, 0.0f);
    EXPECT_LT(nearest, 1.0f);
    // Drawn where it stands, first by the wall with the crowd round it and not over it, later far
    // along its way, having carried its hole along.
    const float travelled = kNavigationDemoCrateSpeed * (float(kMovedTick) / 60.0f - kNavigationDemoCratePause);
    const ScreenPoint start = OnScreen(kNavigationDemoCrateStart + Vector3f(0, 1, 0));
    const ScreenPoint moved = OnScreen(kNavigationDemoCrateStart + Vector3f(travelled, 1, 0));
    EXPECT_GT(CountInSquare(s_Run->Frame(kCrossingTick), start, 12, CrateColour), 400);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kCrossingTick), start, 12, AgentColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kCrossingTick), start, 30, AgentColour), 100);
    EXPECT_GT(CountInSquare(s_Run->Frame(kMovedTick), moved, 12, CrateColour), 400);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kMovedTick), start, 12, CrateColour), 0);
}

TEST_F(NavigationDemoRun, ASecondRunDrawsTheSameFrame) {
    OrvexTest::TemporaryFolder events;
    const OrvexTest::MotionDemoRun again("navigation", kCrossingTick + 10, std::to_string(kCrossingTick),
                                         "--events '" + TouchEvents(events) + "'");
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kCrossingTick), again.Frame(kCrossingTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
