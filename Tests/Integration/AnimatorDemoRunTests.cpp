// The animator demonstration played headless: the strider's blend tree poses its legs between
// walk and run at the middle of Speed, its masked arm layer waves and rests in turn on exit times
// while the legs go on, each wave's animation event reaching its script; root motion carries the
// mover along the ledge at its stride's pace; foot IK puts the retargeted humanoid's left foot on
// the step and its right one on the floor, where the humanoid without IK leaves them sunk; a
// second run draws the same frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/AnimatorDemoAssets.h"
#include "Tools/DataBuilder/AnimatorDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 330;
constexpr float kTickSeconds = 1.0f / 60.0f;
// A quarter of the blended stride's cycle (between the walk's second and the run's 0.6 s), where
// the left leg swings widest forward.
constexpr int kStridingTick = 12;
// Halfway through the first wave, and halfway through the rest after it.
constexpr int kWavingTick = 24;
constexpr int kRestingTick = 78;
// In the wave's hand-over to the rest: the frame a second run repeats.
constexpr int kHandOverTick = 54;
constexpr int kLastTick = 320;

// Nearer the camera by its depth below 0.
ScreenPoint OnScreen(const Vector3f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, kAnimatorDemoViewHeight, kAnimatorDemoViewDistance + point.z);
}

// The point `reach` along a limb hanging from `joint` turned `degrees` about z.
ScreenPoint AlongLimb(const Vector3f& joint, float degrees, float reach) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return OnScreen(joint + Vector3f(std::sin(radians), -std::cos(radians), 0) * reach);
}

bool LegColour(Pixel p) { return p.r > p.g + 50 && p.g > p.b + 40; }

bool WavingArmColour(Pixel p) { return p.r > p.g + 80 && p.b > p.g + 80; }
bool MoverColour(Pixel p) { return p.b > p.r + 80 && p.b > p.g + 60; }

struct Lying {
    Vector3f at;
    float moved = 0;
};

// Every "NAME lies at" report of the log, in order.
std::vector<Lying> LyingOf(const std::string& log, const std::string& name) {
    std::vector<Lying> reports;
    const std::string key = "\n" + name + " lies at ";
    for (size_t line = log.find(key); line != std::string::npos; line = log.find(key, line + 1)) {
        Lying lying;
        if (std::sscanf(log.c_str() + line + key.size(), "%f %f %f, moved %f", &lying.at.x, &lying.at.y, &lying.at.z, &lying.moved) == 4)
            reports.push_back(lying);
    }
    return reports;
}

std::vector<float> WaveTimes(const std::string& log) {
    std::vector<float> times;
    const std::string key = std::string(kAnimatorDemoStrider) + " waved, wave ";
    for (size_t line = log.find(key); line != std::string::npos; line = log.find(key, line + 1)) {
        int wave = 0;
        float at = 0;
        if (std::sscanf(log.c_str() + line + key.size(), "%d at %f", &wave, &at) == 2 && wave == int(times.size()) + 1) times.push_back(at);
    }
    return times;
}

class AnimatorDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Run = new OrvexTest::MotionDemoRun("animator", kTicks,
                                             std::to_string(kStridingTick) + "," + std::to_string(kWavingTick) + "," + std::to_string(kHandOverTick) + "," +
                                                 std::to_string(kRestingTick) + "," + std::to_string(kLastTick));
    }
    static void TearDownTestSuite() { delete s_Run; }

    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(AnimatorDemoRun, TheBlendTreePosesTheLegsBetweenWalkAndRunAtTheMiddleOfSpeed) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    // Nothing logged but the device's registration and the scripts' reports.
    EXPECT_EQ(CountOf(log, "(Filename:"), CountOf(log, "Registered for remote notifications") + CountOf(log, "(Filename: OrvexEngineDebug"))
        << log;
    const std::string key = "\nLeftLeg swung ";
    ASSERT_EQ(CountOf(log, key), 1u) << log;
    float widest = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + log.find(key) + key.size(), "%f", &widest), 1);
    // Both clips sway in step on the blend's one cycle, so the halfway mix swings halfway.
    const float blended = kAnimatorDemoWalkSwing + (kAnimatorDemoRunSwing - kAnimatorDemoWalkSwing) * kAnimatorDemoSpeed;
    EXPECT_NEAR(widest, blended, 1.5f);
    // Drawn so: the leg along the blended swing, neither along the walk's nor along the run's.
    // The left leg, before the right one.
    const Vector3f hip = kAnimatorDemoStriderAt + Vector3f(0, kAnimatorDemoHipsHeight, 0) + kAnimatorDemoFigureBones[1].position;
    const float reach = 0.85f * kAnimatorDemoLegLength;
    const std::string frame = s_Run->Frame(kStridingTick);
    EXPECT_GT(CountInSquare(frame, AlongLimb(hip, blended, reach), 1, LegColour), 6);
    EXPECT_EQ(CountInSquare(frame, AlongLimb(hip, kAnimatorDemoWalkSwing, reach), 1, LegColour), 0);
    EXPECT_EQ(CountInSquare(frame, AlongLimb(hip, kAnimatorDemoRunSwing, reach), 1, LegColour), 0);
}

TEST_F(AnimatorDemoRun, TheMaskedArmWavesAndRestsInTurnOnExitTimesAndEachWavesEventReachesTheScript) {
    // Each state hands over at its exit time, and the next starts from its beginning as the blend begins.
    const float cycle = 2.0f * kAnimatorDemoArmExitTime * kAnimatorDemoArmSeconds;
    const std::vector<float> waves = WaveTimes(s_Run->run.log);
    const int expected = int((float(kTicks) * kTickSeconds - kAnimatorDemoWaveEventTime) / cycle) + 1;
    ASSERT_EQ(int(waves.size()), expected) << s_Run->run.log;
    for (size_t i = 0; i < waves.size(); ++i) EXPECT_NEAR(waves[i], kAnimatorDemoWaveEventTime + cycle * float(i), 2.0f * kTickSeconds) << i;
    // Raised above the shoulder while it waves, swung back while it rests.
    const Vector3f shoulder = kAnimatorDemoStriderAt + Vector3f(0, kAnimatorDemoHipsHeight + 0.6f, 0);
    const float reach = 0.75f * kAnimatorDemoArmLength;
    const ScreenPoint raised = AlongLimb(shoulder, kAnimatorDemoWaveAngle, reach), resting = AlongLimb(shoulder, kAnimatorDemoRestAngle, reach);
    EXPECT_GT(CountInSquare(s_Run->Frame(kWavingTick), raised, 3, WavingArmColour), 8);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kWavingTick), resting, 3, WavingArmColour), 0);
    EXPECT_GT(CountInSquare(s_Run->Frame(kRestingTick), resting, 3, WavingArmColour), 8);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kRestingTick), raised, 3, WavingArmColour), 0);
}

TEST_F(AnimatorDemoRun, RootMotionCarriesTheMoverAlongTheLedgeAtItsStridesPace) {
    const std::vector<Lying> mover = LyingOf(s_Run->run.log, kAnimatorDemoMover);
    ASSERT_EQ(mover.size(), 1u) << s_Run->run.log;
    const float pace = kAnimatorDemoStrideLength / kAnimatorDemoStrideSeconds;
    EXPECT_NEAR(mover[0].at.x, kAnimatorDemoMoverStart.x + pace * kAnimatorDemoReportSeconds, 0.1f);
    EXPECT_NEAR(mover[0].at.y, kAnimatorDemoMoverStart.y, 1e-3f);
    EXPECT_NEAR(mover[0].at.z, kAnimatorDemoMoverStart.z, 1e-3f);
    EXPECT_NEAR(mover[0].moved, pace, 0.03f);
    // Its torso drawn where the stride has carried it, gone from where it set out.
    const Vector3f torso(0, kAnimatorDemoHipsHeight + 0.33f, 0);
    const Vector3f carried = kAnimatorDemoMoverStart + Vector3f(pace * float(kLastTick) * kTickSeconds, 0, 0) + torso;
    EXPECT_GT(CountInSquare(s_Run->Frame(kLastTick), OnScreen(carried), 3, MoverColour), 20);
    EXPECT_EQ(CountInSquare(s_Run->Frame(kLastTick), OnScreen(kAnimatorDemoMoverStart + torso), 3, MoverColour), 0);
}

TEST_F(AnimatorDemoRun, FootIKPutsTheRetargetedHumanoidsFeetOnTheStepAndTheFloorWhereThePoseAloneMissesThem) {
    struct Foot {
        const char* ankle;
        Vector3f goal;
    };
    for (const Foot& foot : {Foot{"LeftAnkle", kAnimatorDemoLeftFootAt}, Foot{"RightAnkle", kAnimatorDemoRightFootAt}}) {
        const std::vector<Lying> ankles = LyingOf(s_Run->run.log, foot.ankle);
        ASSERT_EQ(ankles.size(), 2u) << s_Run->run.log;
        for (const Lying& ankle : ankles) {
            const bool withIK = std::fabs(ankle.at.x - kAnimatorDemoClimberWithIKAt.x) < 1.0f;
            const float off = Magnitude(ankle.at - (withIK ? kAnimatorDemoClimberWithIKAt : kAnimatorDemoClimberWithoutIKAt) - foot.goal);
            if (withIK) {
                EXPECT_LT(off, 0.02f) << foot.ankle << " " << ankle.at.x << " " << ankle.at.y << " " << ankle.at.z;
            } else {
                // The pose made for the other rig's proportions sinks this one's feet.
                EXPECT_GT(off, 0.1f) << foot.ankle << " " << ankle.at.x << " " << ankle.at.y << " " << ankle.at.z;
                EXPECT_LT(ankle.at.y, foot.goal.y);
            }
            // A standing pose: the foot stays where it is.
            EXPECT_LT(ankle.moved, 1e-3f);
        }
    }
}

TEST_F(AnimatorDemoRun, ASecondRunDrawsTheSameFrame) {
    const OrvexTest::MotionDemoRun again("animator", kHandOverTick + 10, std::to_string(kHandOverTick));
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kHandOverTick), again.Frame(kHandOverTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
