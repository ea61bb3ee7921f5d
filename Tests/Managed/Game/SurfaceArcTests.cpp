/*
 * Runs an arc between two transforms frame by frame and checks the angles, line vertices, counters
 * and messages it leaves behind. A test places two ends, hands them to a new arc and then lets the
 * scene run; the positions are read back from the engine's line renderers. Rebuilds are counted
 * through vertexCounter, which grows by the number of segments at each one, so an unchanged
 * counter means that a frame rewrote nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SurfaceArc.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/StripMaterials.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::SurfaceArc;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexTest::StepPaths;

// An arc between two ends, each under a parent at the planet's centre, with its steady line on a
// second object.
class SurfaceArcTest : public testing::Test {
protected:
    // The parent is turned, in degrees about z, before the end gets its world position; turning it
    // afterwards would swing the end away from the place asked for.
    ScriptRef<Transform> End(const char* name, Vector3 at, float parentTurn, bool parented = true) {
        GameObject& object = parented ? scene.MakeChild(name, scene.Make("parent")) : scene.Make(name);
        ScriptRef<Transform> end = StepPaths::Managed(object)->get_transform();
        if (parented) end->get_parent()->set_rotation(Quaternion::Euler(0, 0, parentTurn));
        end->set_position(at);
        return end;
    }
    // The object becomes active only after the segments, material, steady line and ends are set,
    // so the arc's first frame already finds all of them.
    ScriptRef<SurfaceArc> MakeArc(const ScriptRef<Transform>& a, const ScriptRef<Transform>& b, int32_t segments) {
        GameObject& object = scene.Make("arc", false);
        ScriptRef<SurfaceArc> made = ScriptRef<SurfaceArc>::FromObject(scene.Add(object, SurfaceArc::StaticClass()).GetInstance());
        made->segments = segments;
        made->lineMaterial = materials.Make();
        made->cleanLine = StepPaths::Managed(scene.Make("clean"))->AddComponent<OrvexEngine::LineRenderer>();
        made->SetEnds(a, b);
        made->get_gameObject()->SetActive(true);
        return made;
    }
    // Goes through the script handle to the engine's own renderer, so the result is what would be
    // drawn and not the arc's own record of it.
    static std::vector<Vector3> Points(const ScriptRef<OrvexEngine::LineRenderer>& line) {
        std::vector<Vector3> points;
        for (const Vector3f& p : ScriptingObjectToObject<::LineRenderer>(line.Object())->GetPositions()) points.emplace_back(p.x, p.y, p.z);
        return points;
    }
    // The vertices where the jumping line leaves the steady one.
    static std::vector<size_t> Jumps(const ScriptRef<SurfaceArc>& arc) {
        // The comparison is exact, so the smallest offset counts as a jump. Only vertices present
        // in both lines are compared: two empty lines also give no jumps, which is why callers
        // check the vertex counter first.
        const std::vector<Vector3> jitter = Points(arc->jitterLine), clean = Points(arc->cleanLine);
        std::vector<size_t> jumps;
        for (size_t i = 0; i < clean.size() && i < jitter.size(); ++i)
            if (!(jitter[i] == clean[i])) jumps.push_back(i);
        return jumps;
    }

    OrvexTest::BehaviourScene scene;
    OrvexTest::StripMaterials materials;
};

TEST_F(SurfaceArcTest, AnEndsAngleTurnsFromUpTowardMinusX) {
    // Angles are degrees about z, counted from up: turning up by -90 gives +x, so (5, 0, 0) reads
    // -90. PointAt goes the other way, from a rotation and a radius back to the point.
    EXPECT_NEAR(SurfaceArc::EndAngle(Vector3(0, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(SurfaceArc::EndAngle(Vector3(5, 0, 0)), -90.0f, 1e-4f);
    EXPECT_NEAR(SurfaceArc::EndAngle(Vector3(-5, 0, 0)), 90.0f, 1e-4f);
    OrvexTest::ExpectNear(SurfaceArc::PointAt(Quaternion::Euler(0, 0, -90), 5.0f), Vector3(5, 0, 0));
    EXPECT_EQ(SurfaceArc::CompareAngles(10, 10), 0);
    EXPECT_EQ(SurfaceArc::CompareAngles(10, 20), 1);
    // The sign follows the shorter way round. From 10 to 200 is 190 degrees forward but only 170
    // back, so the answer is -1, although 200 is the larger number.
    EXPECT_EQ(SurfaceArc::CompareAngles(10, 200), -1);
    EXPECT_EQ(SurfaceArc::CompareAngles(20, 10), -1);
}

TEST_F(SurfaceArcTest, EndsAtOneRadiusWithParallelParentsGiveACircularArcWalkingDownFromTheSecondEnd) {
    ScriptRef<SurfaceArc> arc = MakeArc(End("a", Vector3(0, 5, 0), 0), End("b", Vector3(5, 0, 0), 0), 1);
    scene.RunFrame();
    EXPECT_EQ(arc->segments, 2);   // raised before the vertex count is set
    EXPECT_EQ(arc->vertexCounter, 2);
    // Static ends: the first rebuild changed the span, so a second follows, and then none.
    scene.RunFrame();
    scene.RunFrame();
    scene.RunFrame();
    // Two rebuilds of two vertices each make 4, and each rebuild scrolls the strip by 0.01, hence
    // 0.02 below.
    EXPECT_EQ(arc->vertexCounter, 4);
    EXPECT_NEAR(arc->scroll, 0.02f, 1e-6f);
    // The ends have not moved since the last rebuild, so it is the new segment count alone that
    // brings on this one.
    arc->segments = 10;
    scene.RunFrame();
    // Both parents have the same rotation, which is the case with no turn between them.
    EXPECT_EQ(arc->turnSign, 0);
    EXPECT_NEAR(arc->angleA, 0.0f, 1e-4f);
    EXPECT_NEAR(arc->angleB, -90.0f, 1e-4f);
    EXPECT_NEAR(arc->arcSpan, 90.0f, 1e-4f);
    const std::vector<Vector3> clean = Points(arc->cleanLine);
    ASSERT_EQ(clean.size(), 10u);
    // Vertex 0 lies at the second end, angle -90. Taking the span of 90 from it gives -180 for the
    // last vertex, which is straight down at (0, -5, 0).
    OrvexTest::ExpectNear(clean[0], Vector3(5, 0, 0), 1e-3f);
    OrvexTest::ExpectNear(clean[9], Vector3(0, -5, 0), 1e-3f);   // from -90 on toward smaller angles
    for (const Vector3& p : clean) EXPECT_NEAR(p.get_magnitude(), 5.0f, 1e-3f);
}

TEST_F(SurfaceArcTest, ElevenVerticesFirstJumpAtVertexTwoOfTheNinthRebuildAndStaticEndsStopRebuilding) {
    ScriptRef<Transform> b = End("b", Vector3(6, 0, 0), -90);
    ScriptRef<SurfaceArc> arc = MakeArc(End("a", Vector3(0, 5, 0), 0), b, 11);
    for (int rebuild = 1; rebuild <= 9; ++rebuild) {
        // The end moves outward along x, so its angle stays at -90 and only its radius changes,
        // from 6.1 to 6.9. That is enough to make every frame rebuild.
        b->set_position(Vector3(6.0f + 0.1f * static_cast<float>(rebuild), 0, 0));
        scene.RunFrame();
        // The counter runs on across rebuilds: eight of them leave it at 88, so vertex 2 of the
        // ninth has 90 vertices before it.
        ASSERT_EQ(arc->vertexCounter, rebuild * 11);
        const std::vector<size_t> jumps = Jumps(arc);
        if (rebuild < 9) EXPECT_TRUE(jumps.empty()) << rebuild;
        else EXPECT_EQ(jumps, std::vector<size_t>{2});
    }
    EXPECT_EQ(arc->turnSign, -1);
    const float scroll = arc->scroll;
    EXPECT_NEAR(scroll, 0.09f, 1e-5f);
    // The scroll also has to reach the material, as the x offset of the strip texture.
    EXPECT_NEAR(arc->lineMaterial->GetTextureOffset(Game::Name<Game::Names::kKeyStripTexture>()).x, scroll, 1e-6f);
    scene.RunFrame();   // the ends stay put: nothing is rewritten
    scene.RunFrame();
    EXPECT_EQ(arc->vertexCounter, 9 * 11);
    EXPECT_FLOAT_EQ(arc->scroll, scroll);
}

TEST_F(SurfaceArcTest, EndsAtOnePlaceDisableTheArcAndAMissingParentHoldsTheRebuildBack) {
    {
        OrvexTest::LogCapture log;
        // The two ends have separate parents but one world position. The arc turns itself off in
        // its first frame, yet its jumping line has been made by then.
        ScriptRef<SurfaceArc> same = MakeArc(End("a", Vector3(1, 5, 0), 0), End("b", Vector3(1, 5, 0), 0), 4);
        scene.RunFrame();
        EXPECT_FALSE(same->get_enabled());
        EXPECT_TRUE(OrvexTest::Logged(log, "same place"));
        EXPECT_TRUE(same->jitterLine);
    }
    OrvexTest::LogCapture log;
    ScriptRef<Transform> loose = End("loose", Vector3(5, 0, 0), 0, false);
    ScriptRef<SurfaceArc> arc = MakeArc(End("a", Vector3(0, 5, 0), 0), loose, 4);
    scene.RunFrame();
    // The second frame shows that the wait is reported once and not again each frame, as the count
    // of messages below confirms.
    scene.RunFrame();
    EXPECT_EQ(arc->vertexCounter, 0);
    size_t waits = 0;
    for (const OrvexTest::LoggedMessage& line : log.Get()) waits += line.message.find("waits for its ends") != std::string::npos;
    EXPECT_EQ(waits, 1u);
    // The arc was left enabled while waiting, so giving the end a parent is all it needs: the next
    // frame builds the four vertices.
    loose->set_parent(StepPaths::Managed(scene.Make("late parent"))->get_transform());
    scene.RunFrame();
    EXPECT_EQ(arc->vertexCounter, 4);
}

}}  // namespace ::ORVEX_FILE_ID
