// The touch cameras played by the player from an event file on the camera scene's data folder:
// the touches come through the device layer, the input manager and the gesture object, as on the
// phone. A two-finger drag pans, a one-finger drag just after it is ignored until a quarter of a
// second has passed and then orbits, a pitch past the limits wraps once and is clamped, a pinch
// zooms both controllers by the same amount, and the camera's image effects keep running over
// the shared textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Integration/PlayerRun.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/CameraScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;

// The two-finger pan's last move, and the one-finger drag's moves after it: 0.2 s, 0.25 s and
// 0.3 s later; then a pinch.
constexpr int kPanEnd = 20;
constexpr int kDragMoves[] = {kPanEnd + 12, kPanEnd + 15, kPanEnd + 18};
constexpr int kDragStep = 20;           // points to the right per move
constexpr float kYawPerPoint = 1.6f;    // yaw sensitivity 80 times 0.02
constexpr int kPinchStart = 50;
constexpr int kPinchMoves = 4;          // a point apart per finger each: the pinch's steps 1 and 2, 2
constexpr float kPinchTotal = 3.0f;
// Two vertical drags, each past the tolerance and then far: down by 250 points, which asks for a
// pitch of 400, and from there up by 275, which asks for -400.
constexpr int kDownDrag = 58;
constexpr int kUpDrag = 63;
constexpr int kRunTicks = 70;

struct Frame {
    float time = 0, pan = 0, yaw = 0, pitch = 0, distance = 0, offsetY = 0, fov = 0;
    int grain = 0, occlusion = 0;
    bool dragged = false;   // the orbit camera heard a one-finger drag this frame
};

int GLESLevel() {
    const char* setting = std::getenv("ORVEX_GLES");
    return setting != nullptr && std::string(setting) == "2" ? 2 : 3;
}

std::string Touch(int tick, const char* phase, int finger, int x, int y) {
    return std::to_string(tick) + " touch " + phase + " " + std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string Events() {
    std::string events;
    // Two fingers moving down together: a pan.
    events += Touch(10, "began", 0, 100, 200) + Touch(10, "began", 1, 200, 200);
    for (int tick = 11; tick <= kPanEnd; ++tick) {
        const int y = 200 + 10 * (tick - 10);
        events += Touch(tick, "moved", 0, 100, y) + Touch(tick, "moved", 1, 200, y);
    }
    events += Touch(kPanEnd + 1, "ended", 0, 100, 300) + Touch(kPanEnd + 1, "ended", 1, 200, 300);
    // One finger: past the drag's tolerance at once, then a move at each of the drag's ticks.
    int x = 100;
    events += Touch(kPanEnd + 2, "began", 0, x, 240);
    x += kDragStep;
    events += Touch(kPanEnd + 3, "moved", 0, x, 240);
    for (int tick : kDragMoves) {
        x += kDragStep;
        events += Touch(tick, "moved", 0, x, 240);
    }
    events += Touch(kDragMoves[2] + 2, "ended", 0, x, 240);
    // Two fingers moving apart along x: a pinch.
    events += Touch(kPinchStart, "began", 0, 140, 240) + Touch(kPinchStart, "began", 1, 180, 240);
    for (int i = 1; i <= kPinchMoves; ++i)
        events += Touch(kPinchStart + i, "moved", 0, 140 - i, 240) + Touch(kPinchStart + i, "moved", 1, 180 + i, 240);
    events += Touch(kPinchStart + kPinchMoves + 1, "ended", 0, 140 - kPinchMoves, 240) +
              Touch(kPinchStart + kPinchMoves + 1, "ended", 1, 180 + kPinchMoves, 240);
    // Down the screen, the engine's y falls: the pitch rises.
    events += Touch(kDownDrag, "began", 0, 160, 100) + Touch(kDownDrag + 1, "moved", 0, 160, 106) +
              Touch(kDownDrag + 2, "moved", 0, 160, 356) + Touch(kDownDrag + 3, "ended", 0, 160, 356);
    events += Touch(kUpDrag, "began", 0, 160, 400) + Touch(kUpDrag + 1, "moved", 0, 160, 394) +
              Touch(kUpDrag + 2, "moved", 0, 160, 119) + Touch(kUpDrag + 3, "ended", 0, 160, 119);
    return events;
}

// The probe's lines in order, each marked with whether a drag came before it in its frame.
std::vector<Frame> Frames(const std::string& log) {
    std::vector<Frame> frames;
    std::istringstream lines(log);
    bool dragged = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Orbit camera drag") != std::string::npos) dragged = true;
        const size_t at = line.find("SampleCameraProbe: ");
        if (at == std::string::npos) continue;
        Frame frame;
        if (std::sscanf(line.c_str() + at, "SampleCameraProbe: time %f pan %f yaw %f pitch %f distance %f offset %*f %f %*f fov %f grain %d occlusion %d",
                        &frame.time, &frame.pan, &frame.yaw, &frame.pitch, &frame.distance, &frame.offsetY, &frame.fov, &frame.grain,
                        &frame.occlusion) != 9)
            continue;
        frame.dragged = dragged;
        dragged = false;
        frames.push_back(frame);
    }
    return frames;
}

class CameraRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = new OrvexTest::TemporaryFolder;
        const std::string events = Events();
        s_Built = RunCameraDataFolderBuild(s_Folder->Join("Data")) &&
                  WriteBytesToFile(events.data(), events.size(), s_Folder->Join("events"));
        if (s_Built)
            s_Run = OrvexTest::RunPlayer(*s_Folder, "--gles " + std::to_string(GLESLevel()) + " --ticks " + std::to_string(kRunTicks) +
                                                        " --events '" + s_Folder->Join("events") + "'",
                                         s_Folder->Join("Data"));
        s_Frames = Frames(s_Run.log);
    }
    static void TearDownTestSuite() {
        delete s_Folder;
        s_Folder = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_Built);
        ASSERT_EQ(s_Run.status, 0) << s_Run.log;
        ASSERT_GT(s_Frames.size(), size_t(kRunTicks / 2)) << s_Run.log;
    }

    static inline OrvexTest::TemporaryFolder* s_Folder = nullptr;
    static inline bool s_Built = false;
    static inline OrvexTest::PlayerRun s_Run;
    static inline std::vector<Frame> s_Frames;
};

TEST_F(CameraRun, ATwoFingerDragPansAndADragAQuarterSecondAfterItOrbitsButNotSooner) {
    // The pan: its fingers moved down, the view's up axis takes the offset, and its last move is
    // the last pan time.
    const Frame& last = s_Frames.back();
    EXPECT_GT(last.offsetY, 1.0f);
    EXPECT_GT(last.pan, 0.0f);
    const Frame* panEnd = nullptr;
    for (const Frame& frame : s_Frames)
        if (frame.pan == frame.time && frame.pan == last.pan) panEnd = &frame;
    ASSERT_NE(panEnd, nullptr) << s_Run.log;
    // Each of the one finger's moves is heard; the first, 0.2 s after the pan, leaves the yaw,
    // the ones at 0.25 s and 0.3 s each turn it by their step.
    std::vector<const Frame*> drags;
    for (const Frame& frame : s_Frames)
        if (frame.dragged) drags.push_back(&frame);
    drags.resize(std::min(drags.size(), std::size(kDragMoves)));   // the vertical drags come later
    ASSERT_EQ(drags.size(), std::size(kDragMoves)) << s_Run.log;
    const float after[] = {0.2f, 0.25f, 0.3f}, turned[] = {0, 1, 2};
    for (size_t i = 0; i < drags.size(); ++i) {
        EXPECT_NEAR(drags[i]->time - panEnd->time, after[i], 1e-4f) << i;
        EXPECT_NEAR(drags[i]->yaw, turned[i] * kDragStep * kYawPerPoint, 1e-3f) << i;
    }
    EXPECT_EQ(CountOf(s_Run.log, "Orbit camera drag"), std::size(kDragMoves) + 2);
}

TEST_F(CameraRun, APitchPastTheLimitsIsWrappedOnceAndThenClamped) {
    std::vector<float> pitches;
    for (const Frame& frame : s_Frames)
        if (pitches.empty() || frame.pitch != pitches.back()) pitches.push_back(frame.pitch);
    // 400 wraps to 40, inside the limits; -400 wraps to -40, below them.
    EXPECT_EQ(pitches, (std::vector<float>{0.0f, 40.0f, -20.0f})) << s_Run.log;
}

TEST_F(CameraRun, APinchZoomsTheOrbitAndNarrowsTheLensByTheSameSteps) {
    const Frame& last = s_Frames.back();
    // The orbit's distance falls by twice the pinch, the pinch-zoom camera's angle by 1.5 times it.
    EXPECT_NEAR(last.distance, 10.0f - 2.0f * kPinchTotal, 1e-3f) << s_Run.log;
    EXPECT_NEAR(last.fov, 60.0f - 1.5f * kPinchTotal, 1e-3f) << s_Run.log;
}

TEST_F(CameraRun, TheFilmGrainAndTheOcclusionRunOverTheSharedTexturesEveryFrame) {
    for (const Frame& frame : s_Frames) {
        EXPECT_EQ(frame.grain, 1) << frame.time;
        EXPECT_EQ(frame.occlusion, 1) << frame.time;
    }
    EXPECT_EQ(s_Run.log.find("lacks a noise shader"), std::string::npos) << s_Run.log;
}

}}  // namespace ::ORVEX_FILE_ID
