// The second 3-D physics demonstration played headless under a finger: the figure on character
// joints drops and settles lying down, the car on wheel colliders drives under the finger and turns
// its way, the board stands on the tips of its raycast-collider legs, the walker's character
// controller climbs the step and walks up the ramp onto the landing, and a second run repeats the
// first one's frames exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/VehicleDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::ExpectInOrder;
using OrvexTest::Lying;
using OrvexTest::LyingOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 600;
constexpr int kFirstTick = 2;
constexpr int kLastTick = 590;
// The frames the second run repeats: while the figure falls and the car starts, and while the car
// turns and the walker climbs.
constexpr int kRepeatedTicks[] = {60, 300};
// The finger: straight ahead from the screen's middle, then off to the left.
constexpr int kStraightFrom = 30, kStraightTo = 210, kTurnFrom = 240, kTurnTo = 360;
constexpr int kMiddleX = 160, kLeftX = 40, kFingerY = 300;

// The screen point (rows top-down) of a world point on the default 320 x 480 screen, seen by the
// demonstration's camera of 60 degrees.
ScreenPoint OnScreen(const Vector3f& point) {
    const Vector3f forward = Normalize(kVehicleDemoLookAt - kVehicleDemoEye);
    const Vector3f right = Normalize(Cross(Vector3f(0, 1, 0), forward));
    const Vector3f up = Cross(forward, right);
    const Vector3f d = point - kVehicleDemoEye;
    const float depth = Dot(d, forward), focal = 240.0f / std::tan(0.5235988f);
    return {int(std::lround(160.0f + Dot(d, right) / depth * focal)), int(std::lround(240.0f - Dot(d, up) / depth * focal))};
}

bool FigureColour(Pixel p) { return p.r > 120 && p.g > 100 && p.b + 60 < p.g; }
bool CarColour(Pixel p) { return p.r > p.g + 80 && p.r > p.b + 80; }
bool BoardColour(Pixel p) { return p.r > p.g + 40 && p.b > p.g + 40 && std::abs(p.r - p.b) < 40; }
bool WalkerColour(Pixel p) { return p.g > p.r + 60 && p.g > p.b + 60; }

std::string FingerEvents(const OrvexTest::TemporaryFolder& folder) {
    const std::string path = folder.Join("Drive.events");
    std::ofstream events(path);
    events << kStraightFrom << " touch began 1 " << kMiddleX << " " << kFingerY << "\n"
           << kStraightTo << " touch ended 1 " << kMiddleX << " " << kFingerY << "\n"
           << kTurnFrom << " touch began 1 " << kLeftX << " " << kFingerY << "\n"
           << kTurnTo << " touch ended 1 " << kLeftX << " " << kFingerY << "\n";
    return path;
}

// The distances the car logged, one a drive.
std::vector<float> Drives(const std::string& log) {
    std::vector<float> drives;
    const std::string drove = std::string(kVehicleDemoCar) + " drove ";
    for (size_t at = log.find(drove); at != std::string::npos; at = log.find(drove, at + 1)) {
        float metres = 0;
        if (std::sscanf(log.c_str() + at + drove.size(), "%f", &metres) == 1) drives.push_back(metres);
    }
    return drives;
}

// Where the walker first touched the named collider from above.
bool WalkedOn(const std::string& log, const char* collider, Vector3f& at) {
    const std::string line = std::string(kVehicleDemoWalker) + " walks on " + collider + ", touching it at ";
    const size_t found = log.find(line);
    return found != std::string::npos && std::sscanf(log.c_str() + found + line.size(), "%f %f %f", &at.x, &at.y, &at.z) == 3;
}

class VehicleDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = new OrvexTest::TemporaryFolder;
        s_Run = new OrvexTest::MotionDemoRun("vehicle", kTicks,
                                             std::to_string(kFirstTick) + "," + std::to_string(kRepeatedTicks[0]) + "," +
                                                 std::to_string(kRepeatedTicks[1]) + "," + std::to_string(kLastTick),
                                             "--events '" + FingerEvents(*s_Folder) + "'");
    }
    static void TearDownTestSuite() {
        delete s_Run;
        delete s_Folder;
    }

    static inline OrvexTest::TemporaryFolder* s_Folder = nullptr;
    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(VehicleDemoRun, TheFigureOnCharacterJointsDropsAndSettlesLyingDown) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    EXPECT_EQ(CountOf(log, "couldn't be called"), 0u) << log;
    const Lying pelvis = LyingOf(log, kVehicleDemoPelvis), head = LyingOf(log, kVehicleDemoHead);
    ASSERT_TRUE(pelvis.found && head.found) << log;
    // On the floor, the head no higher than the pelvis's own height above it: lying, not standing.
    for (const Lying& part : {pelvis, head}) {
        EXPECT_GT(part.at.y, 0.05f);
        EXPECT_LT(part.at.y, 0.5f);
        EXPECT_LT(part.moved, 0.02f);
    }
    // Its joints held it together.
    EXPECT_LT(Magnitude(head.at - pelvis.at), 1.3f);
    EXPECT_GT(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(kVehicleDemoFigureAt), 3, FigureColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kVehicleDemoFigureAt), 3, FigureColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(pelvis.at), 3, FigureColour), 10);
}

TEST_F(VehicleDemoRun, TheCarOnWheelCollidersDrivesUnderTheFingerAndTurnsItsWay) {
    const std::string& log = s_Run->run.log;
    EXPECT_EQ(CountOf(log, "WheelCollider requires"), 0u) << log;
    const std::vector<float> drives = Drives(log);
    ASSERT_EQ(drives.size(), 2u) << log;
    float driven = 0;
    for (float metres : drives) {
        EXPECT_GT(metres, 2.5f);
        driven += metres;
    }
    const Lying car = LyingOf(log, kVehicleDemoCar);
    ASSERT_TRUE(car.found) << log;
    // Standing on its wheels, not on its body: the springs hold it up.
    EXPECT_GT(car.at.y, 0.5f);
    EXPECT_LT(car.at.y, 0.8f);
    // Ahead first, then turned left by the finger left of the middle; rolling on after each finger.
    EXPECT_GT(car.at.z - kVehicleDemoCarAt.z, 6.0f);
    EXPECT_LT(car.at.x, kVehicleDemoCarAt.x - 1.5f);
    const Vector3f travelled = car.at - kVehicleDemoCarAt;
    EXPECT_GT(Magnitude(Vector3f(travelled.x, 0, travelled.z)), driven);
    EXPECT_LT(car.moved, 1.0f);
    EXPECT_GT(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(kVehicleDemoCarAt), 4, CarColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kVehicleDemoCarAt), 4, CarColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(car.at), 4, CarColour), 10);
}

TEST_F(VehicleDemoRun, TheBoardStandsOnTheTipsOfItsRaycastColliderLegs) {
    const std::string& log = s_Run->run.log;
    EXPECT_EQ(CountOf(log, std::string(kVehicleDemoBoard) + " stands on " + kVehicleDemoFloor + " on " + std::to_string(kVehicleDemoLegs) +
                               " legs"),
              1u)
        << log;
    const Lying board = LyingOf(log, kVehicleDemoBoard);
    ASSERT_TRUE(board.found) << log;
    EXPECT_NEAR(board.at.y, kVehicleDemoLegLength + kVehicleDemoBoardThickness * 0.5f, 0.03f);
    EXPECT_NEAR(board.at.x, kVehicleDemoBoardAt.x, 0.05f);
    EXPECT_NEAR(board.at.z, kVehicleDemoBoardAt.z, 0.05f);
    EXPECT_LT(board.moved, 0.01f);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(board.at), 3, BoardColour), 10);
    // Drawn higher up at the start, where it dropped from.
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kVehicleDemoBoardAt), 2, BoardColour), 0);
}

TEST_F(VehicleDemoRun, TheWalkersCharacterControllerClimbsTheStepAndWalksUpTheRampOntoTheLanding) {
    const std::string& log = s_Run->run.log;
    ExpectInOrder(log, {std::string(kVehicleDemoWalker) + " walks on " + kVehicleDemoFloor, std::string(kVehicleDemoWalker) + " walks on " +
                                                                                               kVehicleDemoStep,
                        std::string(kVehicleDemoWalker) + " walks on " + kVehicleDemoRamp,
                        std::string(kVehicleDemoWalker) + " walks on " + kVehicleDemoLanding});
    Vector3f step, landing;
    ASSERT_TRUE(WalkedOn(log, kVehicleDemoStep, step) && WalkedOn(log, kVehicleDemoLanding, landing)) << log;
    EXPECT_NEAR(step.y, kVehicleDemoStepHeight, 0.02f);
    const float rise = (kVehicleDemoRampEnd - kVehicleDemoRampStart) * std::tan(kVehicleDemoRampDegrees * 3.1415927f / 180.0f);
    EXPECT_NEAR(landing.y, rise, 0.02f);
    const Lying walker = LyingOf(log, kVehicleDemoWalker);
    ASSERT_TRUE(walker.found) << log;
    // Up on the landing against its wall, the capsule's skin above the top.
    EXPECT_NEAR(walker.at.y, rise, 0.15f);
    EXPECT_GT(walker.at.z, kVehicleDemoRampEnd);
    EXPECT_LT(walker.at.z, kVehicleDemoLandingEnd);
    EXPECT_NEAR(walker.at.x, kVehicleDemoWalkerAt.x, 0.05f);
    const Vector3f body(0, 1.0f, 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kFirstTick), OnScreen(kVehicleDemoWalkerAt + body), 3, WalkerColour), 10);
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(walker.at + body), 3, WalkerColour), 10);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kVehicleDemoWalkerAt + body), 3, WalkerColour), 0);
}

TEST_F(VehicleDemoRun, ASecondRunDrawsTheSameFrames) {
    const OrvexTest::MotionDemoRun again("vehicle", kRepeatedTicks[1] + 10,
                                         std::to_string(kRepeatedTicks[0]) + "," + std::to_string(kRepeatedTicks[1]),
                                         "--events '" + FingerEvents(*s_Folder) + "'");
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    for (int tick : kRepeatedTicks) EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(tick), again.Frame(tick)), 0) << tick;
}

// Fingers that overlap drive the car once, from the first finger down to the last one up, as far
// as one finger held as long: one distance is logged.
TEST_F(VehicleDemoRun, OverlappingFingersMakeOneDrive) {
    const auto drivesUnder = [](const std::vector<std::string>& touches) {
        const OrvexTest::TemporaryFolder folder;
        const std::string path = folder.Join("Fingers.events");
        std::ofstream events(path);
        for (const std::string& touch : touches) events << touch << "\n";
        events.close();
        const OrvexTest::MotionDemoRun run("vehicle", kStraightTo + 30, std::to_string(kStraightTo), "--events '" + path + "'");
        EXPECT_EQ(run.run.status, 0) << run.run.log;
        return Drives(run.run.log);
    };
    const std::vector<float> held = drivesUnder({"30 touch began 1 160 300", "210 touch ended 1 160 300"});
    const std::vector<float> overlapping = drivesUnder(
        {"30 touch began 1 160 300", "90 touch began 2 160 300", "150 touch ended 1 160 300", "210 touch ended 2 160 300"});
    ASSERT_EQ(held.size(), 1u);
    ASSERT_EQ(overlapping.size(), 1u);
    EXPECT_GT(overlapping[0], 2.5f);
    EXPECT_NEAR(overlapping[0], held[0], 0.05f);
}
}}  // namespace ::ORVEX_FILE_ID
