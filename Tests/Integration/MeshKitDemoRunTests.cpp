// The mesh kit demonstration played headless: each of its five pieces is drawn where it stands,
// in its shape (the SVG outline's notch open, the heart's dip between its lobes, the sweep on its
// wave's crest and trough, the loft round at its start and square at its end); the tube's bulge
// travels from its start over its apex to its end; nothing is reported in the log, and a second run
// draws the same frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Integration/MotionDemoRun.h"
#include "Tools/DataBuilder/MeshKitDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::CountInSquare;
using OrvexTest::CountOf;
using OrvexTest::Pixel;
using OrvexTest::ScreenPoint;

constexpr int kTicks = 130;
// The bulge at the tube's start, at its apex, near its end; the player draws on even ticks.
constexpr int kStartTick = 4;
constexpr int kApexTick = 60;
constexpr int kEndTick = 112;

ScreenPoint OnScreen(const Vector3f& point) {
    return OrvexTest::PlanePointOnScreen(point.x, point.y, 0, kMeshKitDemoViewDistance + point.z);
}
float PixelsPerUnit() { return float(OnScreen(Vector3f(0, 0, 0)).y - OnScreen(Vector3f(0, 1, 0)).y); }

bool SvgColour(Pixel p) { return p.r > p.g + 40 && p.g > p.b + 30; }
bool MarkupColour(Pixel p) { return p.r > p.g + 60 && p.b > p.g + 60; }
// Lit or in the shade of the star's inner faces.
bool SweepColour(Pixel p) { return p.r > p.b + 40 && p.g > p.b + 40 && std::abs(p.r - p.g) < 40; }
bool LoftColour(Pixel p) { return p.b > p.r + 50 && p.b > p.g + 30; }
bool TubeColour(Pixel p) { return p.g > p.r + 50 && p.g > p.b + 40; }

// How many pixels of the frame's column (or row) through `at`, within `reach` of it, pass the test.
int AcrossAt(const std::string& frame, ScreenPoint at, int reach, bool column, bool (*test)(Pixel)) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = OrvexTest::ReadPNG(frame, width, height);
    int count = 0;
    for (int d = -reach; d <= reach; ++d) {
        const int x = column ? at.x : at.x + d, y = column ? at.y + d : at.y;
        if (x >= 0 && y >= 0 && x < width && y < height && test(pixels[size_t(y) * size_t(width) + size_t(x)])) ++count;
    }
    return count;
}

class MeshKitDemoRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Run = new OrvexTest::MotionDemoRun(
            "meshkit", kTicks, std::to_string(kStartTick) + "," + std::to_string(kApexTick) + "," + std::to_string(kEndTick));
    }
    static void TearDownTestSuite() { delete s_Run; }

    static inline OrvexTest::MotionDemoRun* s_Run = nullptr;
};

TEST_F(MeshKitDemoRun, EachPieceIsDrawnInItsShapeWhereItStandsAndTheLogReportsNothing) {
    const std::string& log = s_Run->run.log;
    ASSERT_EQ(s_Run->run.status, 0) << log;
    EXPECT_EQ(CountOf(log, "Exception"), 0u) << log;
    // A layer left out of its builder says why; a degenerate frame says so too.
    EXPECT_EQ(CountOf(log, "Warning"), 0u) << log;
    EXPECT_EQ(CountOf(log, "Error"), 0u) << log;
    EXPECT_EQ(CountOf(log, "Look rotation viewing vector is zero"), 0u) << log;
    struct Probe {
        const char* what;
        Vector3f at;
        bool (*colour)(Pixel);
        bool drawn;
    };
    const Vector3f loftStart = kMeshKitDemoLoftAt + Vector3f(0.15f, 0, 0), loftEnd = kMeshKitDemoLoftAt + Vector3f(kMeshKitDemoLoftLength - 0.15f, 0, 0);
    // Between the circle's radius and the square's half side, above and below the loft's axis.
    const Vector3f beside(0, 0.5f * (kMeshKitDemoLoftCircleRadius + kMeshKitDemoLoftSquareHalfSide), 0);
    const Probe probes[] = {
        {"the SVG outline's back", kMeshKitDemoSvgAt + kMeshKitDemoSvgBack, SvgColour, true},
        {"the SVG outline's upper arm", kMeshKitDemoSvgAt + kMeshKitDemoSvgUpperArm, SvgColour, true},
        {"the SVG outline's lower arm", kMeshKitDemoSvgAt + kMeshKitDemoSvgLowerArm, SvgColour, true},
        {"the SVG outline's curved bulge", kMeshKitDemoSvgAt + kMeshKitDemoSvgBulge, SvgColour, true},
        {"the SVG outline's notch", kMeshKitDemoSvgAt + kMeshKitDemoSvgNotch, SvgColour, false},
        {"the heart's body", kMeshKitDemoMarkupAt + kMeshKitDemoHeartBody, MarkupColour, true},
        {"the heart's right lobe", kMeshKitDemoMarkupAt + kMeshKitDemoHeartLobe, MarkupColour, true},
        {"the heart's left lobe", kMeshKitDemoMarkupAt + Vector3f(-kMeshKitDemoHeartLobe.x, kMeshKitDemoHeartLobe.y, 0), MarkupColour, true},
        {"the dip between the heart's lobes", kMeshKitDemoMarkupAt + kMeshKitDemoHeartDip, MarkupColour, false},
        {"the sweep at the wave's crest", kMeshKitDemoSweepAt + kMeshKitDemoWaveCrest, SweepColour, true},
        {"the sweep at the wave's trough", kMeshKitDemoSweepAt + kMeshKitDemoWaveTrough, SweepColour, true},
        {"below the wave's crest", kMeshKitDemoSweepAt + Vector3f(kMeshKitDemoWaveCrest.x, -kMeshKitDemoWaveCrest.y, 0), SweepColour, false},
        {"above the wave's trough", kMeshKitDemoSweepAt + Vector3f(kMeshKitDemoWaveTrough.x, -kMeshKitDemoWaveTrough.y, 0), SweepColour, false},
        {"the loft's circle", loftStart, LoftColour, true},
        {"above the loft's circle", loftStart + beside, LoftColour, false},
        {"below the loft's circle", loftStart - beside, LoftColour, false},
        {"the loft's square", loftEnd, LoftColour, true},
        {"the loft's square above its axis", loftEnd + beside, LoftColour, true},
        {"the loft's square below its axis", loftEnd - beside, LoftColour, true},
    };
    const std::string frame = s_Run->Frame(kApexTick);
    for (const Probe& probe : probes) {
        const int count = CountInSquare(frame, OnScreen(probe.at), 2, probe.colour);
        if (probe.drawn) EXPECT_GT(count, 15) << probe.what;
        else EXPECT_EQ(count, 0) << probe.what;
    }
}

TEST_F(MeshKitDemoRun, TheTubesBulgeTravelsFromItsStartOverItsApexToItsEnd) {
    const Vector3f apex = (kMeshKitDemoTubeStart + kMeshKitDemoTubeEnd) * 0.5f + Vector3f(0, 0.75f * kMeshKitDemoTubeHandleLength, 0);
    // Where the tube has just left its start, rising, and where it comes down to its end: a row
    // crosses it there; a column crosses it at its apex.
    const Vector3f nearStart = kMeshKitDemoTubeStart + Vector3f(0.02f, 0.28f, 0), nearEnd = kMeshKitDemoTubeEnd + Vector3f(-0.02f, 0.28f, 0);
    const float diameter = kMeshKitDemoTubeDiameter * PixelsPerUnit();
    const int reach = int(2 * diameter);
    struct Crossing {
        const char* where;
        Vector3f at;
        bool column;
        int bulgedTick;
    };
    const Crossing crossings[] = {{"start", nearStart, false, kStartTick}, {"apex", apex, true, kApexTick}, {"end", nearEnd, false, kEndTick}};
    // The plain tube, about its diameter thick; half as thick again and more where the bulge passes.
    for (const Crossing& crossing : crossings)
        for (int tick : {kStartTick, kApexTick, kEndTick}) {
            const int thickness = AcrossAt(s_Run->Frame(tick), OnScreen(crossing.at), reach, crossing.column, TubeColour);
            if (tick == crossing.bulgedTick) {
                EXPECT_GT(thickness, 1.5f * diameter) << crossing.where << " at tick " << tick;
            } else {
                EXPECT_GT(thickness, 0.7f * diameter) << crossing.where << " at tick " << tick;
                EXPECT_LT(thickness, 1.3f * diameter) << crossing.where << " at tick " << tick;
            }
        }
}

TEST_F(MeshKitDemoRun, ASecondRunDrawsTheSameFrame) {
    const OrvexTest::MotionDemoRun again("meshkit", kApexTick + 10, std::to_string(kApexTick));
    ASSERT_EQ(again.run.status, 0) << again.run.log;
    EXPECT_EQ(OrvexTest::DifferingPixels(s_Run->Frame(kApexTick), again.Frame(kApexTick)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
