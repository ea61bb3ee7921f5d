// The updater: followed lines redrawn in space every frame, switching itself on and off with its
// work, delayed discards, lines that lost their objects, and camera-driven lines redrawn when the
// scene camera moves.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;
using OrvexEngine::IsLiveReference;
using VectorLines::LineRegistry;
using VectorLines::LineUpdater;

// The tests drive the updater through whole frames and read the results back from the followed
// lines' vertices, the static followedCount and the captured log. The fixture takes the main
// camera as the scene camera before a line is followed, since lines in space are placed by way of
// its screen. Followed hands a line to the updater as a script would: the flag first, then the
// list entry, with a delay of 0 for a line that stays. The updater, its count and Polyline::failed
// are static, so lines of one test share them, and a fault in one line shows in its neighbours.
class LineUpdaterTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        MakeMainCamera(Vector3(0, 0, -10));
        Polyline::UseSceneCamera();
    }
    ScriptRef<Polyline> Followed(float seconds = 0) {
        ScriptRef<Polyline> line = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {2});
        line->followedByUpdater = true;
        Polyline::EnsureUpdater()->FollowLine(line, nullptr, seconds);
        return line;
    }
};

TEST_F(LineUpdaterTest, TheFirstFollowedLineWakesTheUpdaterAndTheLastRemovedPutsItToSleep) {
    ScriptRef<Polyline> line = Followed();
    ScriptRef<LineUpdater> updater = Polyline::updater;
    EXPECT_TRUE(updater->get_enabled());
    // Following a line that is already listed adds no second entry. The count stays at 1, so the
    // single UpdaterForget below empties the list and lets the updater switch itself off.
    updater->FollowLine(line, nullptr, 0);
    EXPECT_EQ(LineUpdater::followedCount, 1);
    Polyline::UpdaterForget(line);
    EXPECT_FALSE(line->IsFollowedByUpdater());
    EXPECT_EQ(LineUpdater::followedCount, 0);
    EXPECT_FALSE(updater->get_enabled());

    // Told to stay awake, it stays on without work.
    updater->SendMessage("StayAwake"_s);
    ScriptRef<Polyline> second = Followed();
    Polyline::UpdaterForget(second);
    EXPECT_TRUE(updater->get_enabled());
}

TEST_F(LineUpdaterTest, AFollowedLineIsRedrawnInSpaceEveryFrame) {
    ScriptRef<Polyline> line = Followed();
    RunFrame();
    const float before = Vertex(line, 2).x;
    // The line runs level on the screen, so its width moves vertices only up and down. Vertex 2
    // belongs to the end of the first segment and must share its screen x with the second point,
    // at world x 1.
    EXPECT_NEAR(mainCamera->WorldToScreenPoint(Vertex(line, 2)).x, mainCamera->WorldToScreenPoint(Vector3(1, 0, 0)).x, 1e-3);
    (*line->spacePoints)[1] = Vector3(3, 0, 0);
    RunFrame();
    // The end point went from x 1 to x 3 without a call on the line or the updater, so only the
    // frame's own redraw can carry the vertex along. The margin of 1 is half of that move.
    EXPECT_GT(Vertex(line, 2).x, before + 1);
}

TEST_F(LineUpdaterTest, ALineThatLostItsObjectLeavesTheListWithAWarningAndTheOthersStillDraw) {
    ScriptRef<Polyline> lost = Followed();
    ScriptRef<Polyline> kept = Followed();
    // The lost line was followed first, so its entry comes up before the kept one. Dropping an
    // entry in the middle of the frame must not skip or stop the entries behind it.
    OrvexEngine::Object::DestroyImmediate(lost->hostObject);
    OrvexTest::LogCapture log;
    RunFrame();
    EXPECT_EQ(LineUpdater::followedCount, 1);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode & kLogModeScriptWarning, kLogModeScriptWarning);
    EXPECT_FALSE(Polyline::failed);
    // The kept line lies on y 0 and its vertices start at zero. A y other than 0 therefore comes
    // from the width laid out by a draw in this very frame.
    EXPECT_NE(Vertex(kept, 0).y, 0);
}

// No line to follow is refused with a null reference before anything changes: followed, its entry
// raised in every frame's redraw, before the followed lines after it and the registry's lines.
TEST_F(LineUpdaterTest, NoLineToFollowIsRefusedAndTheOtherLinesStillDraw) {
    const ScriptRef<Polyline> none;
    Followed();
    // Both ways into FollowLine are tried, without a delay and with a short one. The refusal has
    // to come before the entry is added and before a discard is scheduled, or the second case
    // would fail in a later frame.
    for (const float seconds : {0.0f, 0.01f}) {
        bool raised = false;
        try {
            Polyline::updater->FollowLine(none, nullptr, seconds);
        } catch (const ScriptException&) {
            raised = true;
        }
        EXPECT_TRUE(raised) << seconds;
    }
    ScriptRef<Polyline> kept = Followed();
    // One line was followed before the refused calls and one after them, so a count of 2 shows
    // that neither refusal left an entry behind.
    EXPECT_EQ(LineUpdater::followedCount, 2);
    OrvexTest::ConsoleCapture console;
    (*kept->spacePoints)[0] = Vector3(-3, 0, 0);
    RunFrame(2);
    EXPECT_NEAR(mainCamera->WorldToScreenPoint(Vertex(kept, 0)).x, mainCamera->WorldToScreenPoint(Vector3(-3, 0, 0)).x, 1);
    EXPECT_EQ(console.Text(), "");
    EXPECT_FALSE(Polyline::failed);
}

TEST_F(LineUpdaterTest, AFollowedLineWithADelayIsDiscardedAfterIt) {
    ScriptRef<Polyline> line = Followed(0.5f);
    // The host is held on its own because the discard destroys it along with the line.
    // IsLiveReference then tells a destroyed object from a live one, although this reference
    // itself never becomes null.
    const ScriptRef<OrvexEngine::GameObject> host = line->hostObject;
    // Followed again with the same delay: one entry, a second removal that finds nothing.
    Polyline::updater->FollowLine(line, nullptr, 0.5f);
    RunFrame(6);
    // The first RunFrame(6) must end before the half second is over. The six that follow carry the
    // time past it, and past the second scheduled removal as well.
    EXPECT_TRUE(IsLiveReference(host));
    for (int frame = 0; frame < 6; ++frame) RunFrame(6);
    EXPECT_FALSE(IsLiveReference(host));
    EXPECT_EQ(LineUpdater::followedCount, 0);
    EXPECT_FALSE(Polyline::failed);
}

TEST_F(LineUpdaterTest, ADelayedDiscardOfALineNotMarkedFollowedLeavesItsEntryForTheNextFrame) {
    ScriptRef<Polyline> line = Followed();
    // With the flag cleared, the delayed discard destroys the line's objects but does not take its
    // entry off the list. The next frame meets an entry without objects and drops it with the one
    // warning counted below, the same path as for a line that lost its object.
    line->followedByUpdater = false;
    Polyline::updater->DiscardAfter(line, 0.5f);
    OrvexTest::LogCapture log;
    for (int frame = 0; frame < 8; ++frame) RunFrame(6);
    EXPECT_EQ(LineUpdater::followedCount, 0);
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(LineUpdaterTest, CameraDrivenLinesAreRedrawnOnlyWhenTheSceneCameraMoves) {
    ScriptRef<Polyline> line = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {2});
    ScriptRef<VectorLines::IndexHandle> handle;
    LineRegistry::RegisterCameraDriven(line, handle);
    EXPECT_TRUE(Polyline::EnsureUpdater()->get_enabled());
    // A scene camera counts as moved right after it is taken, so this first frame draws the line
    // without a real move. The vertex zeroed afterwards is a marker: it stays 0 through the next
    // frame because the camera stood still.
    RunFrame();
    const float drawn = Vertex(line, 0).x;
    EXPECT_NE(drawn, 0);
    (*line->meshVertices)[0] = Vector3(0, 0, 0);
    RunFrame();
    EXPECT_EQ(Vertex(line, 0).x, 0);
    mainCamera->get_transform()->set_position(Vector3(0.5f, 0, -10));
    RunFrame();
    EXPECT_LT(Vertex(line, 0).x, drawn);
}

// A destroyed anchor counts as none: the line is drawn from its own points, and the rest of the
// frame's work (here a camera-driven line) still runs.
TEST_F(LineUpdaterTest, AFollowedLineWhoseAnchorIsDestroyedIsDrawnWithoutItAndTheFrameGoesOn) {
    ScriptRef<OrvexEngine::GameObject> holder = MakeObject("anchor");
    holder->get_transform()->set_position(Vector3(5, 0, 0));
    ScriptRef<Polyline> line = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {2});
    line->followedByUpdater = true;
    Polyline::EnsureUpdater()->FollowLine(line, holder->get_transform(), 0);
    ScriptRef<Polyline> driven = SpaceLine({Vector3(-1, 1, 0), Vector3(1, 1, 0)}, LineKind::Strip, {2});
    ScriptRef<VectorLines::IndexHandle> handle;
    LineRegistry::RegisterCameraDriven(driven, handle);
    RunFrame();
    // The anchor stands at x 5 and the line's second point at x 1, so the drawn end lies at 5 + 1
    // = 6. Once the anchor is gone, the same vertex must return to x 1.
    EXPECT_NEAR(mainCamera->WorldToScreenPoint(Vertex(line, 2)).x, mainCamera->WorldToScreenPoint(Vector3(6, 0, 0)).x, 1e-3);

    OrvexEngine::Object::DestroyImmediate(holder);
    (*driven->meshVertices)[0] = Vector3(0, 0, 0);
    // A camera-driven line is redrawn only after a move, so the camera is shifted here. If the
    // destroyed anchor cut the frame short, the driven line's marked vertex would still be 0.
    mainCamera->get_transform()->set_position(Vector3(0.5f, 0, -10));
    OrvexTest::ConsoleCapture console;
    RunFrame();
    EXPECT_EQ(console.Text(), "");
    EXPECT_NEAR(mainCamera->WorldToScreenPoint(Vertex(line, 2)).x, mainCamera->WorldToScreenPoint(Vector3(1, 0, 0)).x, 1e-3);
    EXPECT_NE(Vertex(driven, 0).x, 0);
    EXPECT_FALSE(Polyline::failed);
}

}}  // namespace ::ORVEX_FILE_ID
