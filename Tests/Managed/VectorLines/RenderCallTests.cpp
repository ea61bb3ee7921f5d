// The render calls: the depth of overlay lines by sort order, the point range and the hidden
// stretches, the failures that stop every later call, and normals and tangents built once.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;

// The tests call RenderFlat and RenderInSpace directly, without the updater, and look at the
// vertices, the static state of Polyline and the captured log. A render works out the range of
// points, lays the vertices, sends them to the mesh and builds normals or tangents when they are
// asked for. A line it cannot draw is reported and sets Polyline::failed, which is shared by all
// lines and makes later renders return before they touch anything. Unwritten vertices are zero,
// which is how several tests recognise a line that was not drawn.
class RenderCallTest : public VectorLinesTest {
protected:
    // Ten points one unit apart make nine segments as a strip, so the vertices run from 0 to 35
    // and segment n owns 4n to 4n + 3.
    ScriptRef<Polyline> TenPoints(LineKind kind = LineKind::Strip) {
        return FlatLine({Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), Vector2(3, 0), Vector2(4, 0), Vector2(5, 0), Vector2(6, 0),
                         Vector2(7, 0), Vector2(8, 0), Vector2(9, 0)},
                        kind, {1});
    }
};

TEST_F(RenderCallTest, OverlayLinesLieBetweenTheOverlayPlanesNearerForHigherSortOrders) {
    MakeMainCamera(Vector3(0, 0, -10));
    Polyline::screenHeightOverride = 768;
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2});
    // The depth runs from the far plane at sort order 0 to the near one at 100. In perspective the
    // near plane lies at half the screen height, 768 / 2 = 384, with only 0.01 of room behind it.
    // An orthographic overlay has the whole stretch from 101 to 1.
    const struct { bool orthographic; int32_t sortOrder; float z; } cases[] = {
        {false, 0, 384.01f}, {false, 100, 384.0f}, {true, 0, 101}, {true, 100, 1},
    };
    for (const auto& c : cases) {
        // The overlay has to be set up again for each case, because the render takes the depth
        // range from the kind of overlay that is current.
        Polyline::PrepareOverlayCamera(mainCamera, 3, c.orthographic);
        line->sortOrder = c.sortOrder;
        line->RenderFlat();
        EXPECT_FLOAT_EQ(Polyline::currentZ, c.z) << c.orthographic << " " << c.sortOrder;
        EXPECT_FLOAT_EQ(Vertex(line, 0).z, c.z);
    }
    // The bounds cover the whole overlay view, whatever part of the line is on screen; they are
    // fitted once, on the first (perspective) draw, and kept while their centre stays.
    const OrvexEngine::Bounds bounds = line->mesh->get_bounds();
    EXPECT_EQ(bounds.get_center().x, float(Polyline::ScreenWidth() / 2));
    // The last draw was orthographic and left the vertices at z 1. A centre still at 384 therefore
    // shows that the later draws did not fit the bounds again.
    EXPECT_EQ(bounds.get_center().z, 384);
    EXPECT_FLOAT_EQ(bounds.get_extents().z, 0.1f);
    EXPECT_EQ(bounds.get_extents().x, 100 * Polyline::ScreenWidth());
}

TEST_F(RenderCallTest, TheRangeEndsAtTheLastPointOrAtRangeLastAndHiddenStretchesOverrideIt) {
    ScriptRef<Polyline> line = TenPoints();
    int32_t first = -1, last = -1;
    line->GetRange(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 9);
    line->rangeLast = 4;
    line->GetRange(first, last);
    EXPECT_EQ(last, 4);
    // hideBefore wins over rangeFirst even when it is the smaller of the two: with 3 and 5 the
    // range begins at 3.
    line->hideBefore = 3;
    line->rangeFirst = 5;
    line->GetRange(first, last);
    EXPECT_EQ(first, 3);
}

TEST_F(RenderCallTest, HidingFromAPointClearsTheVerticesOfTheRestOfTheStrip) {
    ScriptRef<Polyline> line = TenPoints();
    // GetRange does more than answer: it also clears the vertices of a hidden stretch. Filling
    // them with ones makes that visible, and the first call, with nothing hidden, has to leave all
    // of them alone.
    for (int32_t v = 0; v < line->meshVertices->GetLength(); ++v) (*line->meshVertices)[v] = Vector3(1, 1, 1);
    int32_t first = 0, last = 0;
    line->GetRange(first, last);
    EXPECT_EQ(Vertex(line, 35).x, 1);
    line->hideFrom = 6;
    line->GetRange(first, last);
    EXPECT_EQ(last, 6);
    // Hiding from point 6 leaves segments 0 to 5 and clears 6 to 8, which are vertices 6 * 4 = 24
    // up to 9 * 4 = 36, the last not included.
    for (int32_t v = 0; v < line->meshVertices->GetLength(); ++v)
        EXPECT_EQ(Vertex(line, v).x, v >= 24 && v < 36 ? 0 : 1) << v;
}

TEST_F(RenderCallTest, ASecondRenderKeepsTheNormalsOfTheFirst) {
    MakeMainCamera(Vector3(0, 0, -10));
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)}, LineKind::Strip, {1});
    line->wantNormals = true;
    line->RenderFlat();
    EXPECT_TRUE(line->normalsBuilt);
    auto marked = line->mesh->get_normals();
    ASSERT_EQ(marked->GetLength(), line->meshVertices->GetLength());
    // The vertices of a flat line share one depth, so its computed normals point along z. A normal
    // along y cannot come from a fresh calculation, and finding it after the second render shows
    // that the stored ones were kept although a point had moved.
    for (int32_t v = 0; v < marked->GetLength(); ++v) (*marked)[v] = Vector3(0, 1, 0);
    line->mesh->set_normals(marked);
    (*line->flatPoints)[2] = Vector2(20, 5);
    line->RenderFlat();
    EXPECT_EQ((*line->mesh->get_normals())[0].y, 1);
}

TEST_F(RenderCallTest, TangentsOfTrianglesWithoutTextureDirectionStayFinite) {
    MakeMainCamera(Vector3(0, 0, -10));
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)}, LineKind::Strip, {1});
    // One texture coordinate everywhere: no triangle has a texture direction.
    for (int32_t v = 0; v < line->meshUVs->GetLength(); ++v) (*line->meshUVs)[v] = Vector2(0.5f, 0.5f);
    // The coordinates are sent to the mesh as well as changed in the line's array, so both agree
    // when the render builds the tangents.
    line->mesh->set_uv(line->meshUVs);
    line->wantTangents = true;
    line->RenderFlat();
    ASSERT_TRUE(line->tangentsBuilt);
    // Only tangents were asked for. The render switches normals on by itself.
    EXPECT_TRUE(line->wantNormals);
    const auto tangents = line->mesh->get_tangents();
    ASSERT_EQ(tangents->GetLength(), line->meshVertices->GetLength());
    for (int32_t v = 0; v < tangents->GetLength(); ++v) {
        const OrvexEngine::Vector4 t = (*tangents)[v];
        // With equal coordinates at all three corners a triangle's area in the texture is 0.
        // Dividing by it would give an infinity or a NaN, and the check covers all four components
        // for both.
        EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z) && std::isfinite(t.w)) << v;
    }
}

TEST_F(RenderCallTest, TangentsFollowTheTextureAlongTheLine) {
    MakeMainCamera(Vector3(0, 0, -10));
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {1});
    line->wantTangents = true;
    line->RenderFlat();
    const OrvexEngine::Vector4 t = (*line->mesh->get_tangents())[0];
    // The texture's u grows from the start pair to the end pair of the quad, and the line runs
    // along x, so the tangent is (1, 0) on the screen plane.
    EXPECT_NEAR(t.x, 1, 1e-5);
    EXPECT_NEAR(t.y, 0, 1e-5);
}

TEST_F(RenderCallTest, AFlatLineGivenToTheInSpaceRenderStopsEveryLaterRender) {
    MakeMainCamera(Vector3(0, 0, -10));
    ScriptRef<Polyline> flat = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2});
    ScriptRef<Polyline> other = FlatLine({Vector2(5, 5), Vector2(20, 5)}, LineKind::Strip, {2});
    OrvexTest::LogCapture log;
    flat->RenderInSpace();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("flat line"), std::string::npos);
    EXPECT_TRUE(Polyline::failed);
    // The second line is sound and would be drawn from x 5. Its vertex stays at 0 because of the
    // static failed flag alone, and the render returns so early that not even the overlay camera
    // is set up.
    other->RenderFlat();
    EXPECT_EQ(Vertex(other, 0).x, 0);
    EXPECT_FALSE(Polyline::overlayCamera);
}

// The points swapped for fewer or more than the count: both render calls, dots too, report the
// line and draw nothing, where the builders read past the points or drew the old count silently.
TEST_F(RenderCallTest, ALineWhosePointsNoLongerMatchItsCountIsReportedByEitherRender) {
    const struct { bool flat; LineKind kind; int32_t points; } cases[] = {
        {true, LineKind::Strip, 2}, {true, LineKind::Strip, 6}, {true, LineKind::Dots, 2},
        {false, LineKind::Strip, 2}, {false, LineKind::Segments, 6}, {false, LineKind::Dots, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flat << " " << int(c.kind) << " " << c.points);
        // The flag left by the previous case would make the next render return silently, and its
        // log would stay empty. Each case therefore starts with it cleared.
        Polyline::failed = false;
        MakeMainCamera(Vector3(0, 0, -10));
        ScriptRef<Polyline> line;
        if (c.flat) {
            line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0), Vector2(30, 0)}, c.kind, {2});
            // Only the array is swapped. The line still counts four points and keeps the vertices
            // made for four, so the render has to compare the new length with that count before it
            // reads a point: 2 is too few and 6 too many.
            line->flatPoints = ScriptArrayOf<Vector2>::Create(c.points);
        } else {
            line = SpaceLine({Vector3(-1, 0, 0), Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)}, c.kind, {2});
            line->spacePoints = ScriptArrayOf<Vector3>::Create(c.points);
        }
        OrvexTest::LogCapture log;
        if (c.flat) line->RenderFlat();
        else line->RenderInSpace();
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("line"), std::string::npos);
        EXPECT_TRUE(Polyline::failed);
        for (int32_t v = 0; v < line->bodyVertexCount; ++v) EXPECT_EQ(Vertex(line, v), Vector3(0, 0, 0)) << v;
    }
}

TEST_F(RenderCallTest, ATaperedLineWithOneWidthAndMoreThanTwoPointsReports) {
    MakeMainCamera(Vector3(0, 0, -10));
    ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, LineKind::Strip, {2});
    // Three points make two segments, but the line was given a single width. That is enough for an
    // even line and is refused only once tapering is asked for.
    line->taperWidths = true;
    OrvexTest::LogCapture log;
    line->RenderFlat();
    EXPECT_TRUE(Polyline::failed);
    EXPECT_EQ(Vertex(line, 0).x, 0);
}

TEST_F(RenderCallTest, TheInSpaceRenderTakesTheMainCameraAndPutsAnUnchosenLayerOnTheSpaceLayer) {
    MakeMainCamera(Vector3(0, 0, -10));
    Polyline::spaceLayer = 4;
    ScriptRef<Polyline> line = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, LineKind::Strip, {2});
    // No scene camera was chosen beforehand, so the render takes the main camera itself. The line
    // has no layer of its own yet and gets spaceLayer, both in its own setting and on its host
    // object.
    line->RenderInSpace();
    EXPECT_EQ(Polyline::sceneCamera.Object(), mainCamera.Object());
    EXPECT_EQ(line->GetRenderLayer(), 4);
    EXPECT_EQ(line->hostObject->get_layer(), 4);
    // Back in the world at the points' depth, two pixels either side on screen.
    for (int32_t v = 0; v < 4; ++v) EXPECT_NEAR(Vertex(line, v).z, 0, 1e-4) << v;
    const Vector3 top = mainCamera->WorldToScreenPoint(Vertex(line, 0));
    const Vector3 bottom = mainCamera->WorldToScreenPoint(Vertex(line, 1));
    // The width of 2 counts in pixels to either side, so the two start vertices lie 2 + 2 = 4
    // pixels apart on the screen, however far the line is from the camera.
    EXPECT_NEAR(top.y - bottom.y, 4, 1e-3);
    EXPECT_FALSE(Polyline::failed);
}

// A line kept by a script while its host went with its level: drawing it in space for the first
// time still lays its points and leaves the layer chosen, for strips and dots alike.
TEST_F(RenderCallTest, AFirstInSpaceRenderOfALineWhoseHostIsGoneDrawsWithoutIt) {
    MakeMainCamera(Vector3(0, 0, -10));
    Polyline::spaceLayer = 4;
    for (const LineKind kind : {LineKind::Strip, LineKind::Dots}) {
        // Each kind gets a new line, since it is the first render in space that settles the layer.
        // That choice must be kept on the line, where GetRenderLayer finds it, even though there
        // is no host to pass it on to.
        ScriptRef<Polyline> line = SpaceLine({Vector3(-1, 0, 0), Vector3(1, 0, 0)}, kind, {2});
        OrvexEngine::Object::DestroyImmediate(line->hostObject);
        // An empty name means that nothing was raised.
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { line->RenderInSpace(); }), "") << int(kind);
        EXPECT_EQ(line->GetRenderLayer(), 4) << int(kind);
        EXPECT_NEAR(Vertex(line, 0).z, 0, 1e-4) << int(kind);
        EXPECT_FALSE(Polyline::failed);
    }
}

}}  // namespace ::ORVEX_FILE_ID
