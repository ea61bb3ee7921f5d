/*
 * Drives MeshDeformSweepLayer, which carries a section spline along a path spline, and checks the
 * geometry that comes out. A test gets its layer from MakeSweep, changes fields on it, calls
 * Rebuild on the fixture's builder, and then reads both the layer's own arrays and the builder's
 * mesh. Changed fields show up in those arrays after the next Rebuild, so the order of set,
 * rebuild and read matters throughout. Body vertices lie row after row along the path, which makes
 * the index of a vertex its row times the section's point count plus its place in the section.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Managed/MeshKit/SweepFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSweepLayer;

using SweepTest = SweepFixture;

// An open spline along x through the knots, handles a third of the way to each neighbour, so
// that it runs at an even speed.
ScriptRef<MeshDeformSpline> StraightThrough(std::initializer_list<float> xs) {
    const std::vector<float> x(xs);
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (size_t i = 0; i < x.size(); ++i) {
        // Control points at the thirds make a cubic segment linear in its parameter: between 0 and
        // 0.4 the handles fall at 0.133 and 0.267. An end knot has no neighbour on its outer side,
        // so that handle lies on the knot itself.
        const float before = i > 0 ? (x[i] - x[i - 1]) / 3 : 0, after = i + 1 < x.size() ? (x[i + 1] - x[i]) / 3 : 0;
        s->AddPoint(Vector3(x[i], 0, 0), Vector3(x[i] - before, 0, 0), Vector3(x[i] + after, 0, 0));
    }
    s->UpdateLengths();
    return s;
}

TEST_F(SweepTest, TheSectionIsSampledAtItsStepWithItsEnds) {
    // A straight section of length 2 at step 0.5: the ends and three inner samples.
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 0.5f;
    builder->Rebuild();
    // An assertion that stops the test, since the loop below indexes five points.
    ASSERT_EQ(sweep->sectionPoints->GetLength(), 5);
    for (int32_t i = 0; i < 5; ++i) ExpectNear((*sweep->sectionPoints)[i], Vector3(-1 + 0.5f * float(i), 0, 0), 1e-4f);
    // This is the index of the last point and not the number of points.
    EXPECT_EQ(sweep->lastSectionPoint, 4);
    // The section's y coordinate is the fraction of its length covered so far, so it ends at 1.
    EXPECT_FLOAT_EQ((*sweep->sectionUvs)[4].y, 1);
    // Each normal is the in-plane perpendicular of the edge leaving its point; the last repeats.
    ExpectNear((*sweep->sectionNormals)[0], Vector3(0, 0.5f, 0), 1e-4f);
    // The length of 0.5 expected above is that of the edge, so these normals are not unit vectors.
    // Five points have four edges, and the fifth point has no edge of its own to take a normal
    // from.
    ExpectNear((*sweep->sectionNormals)[4], (*sweep->sectionNormals)[3]);
    // A step below 0.01 samples as 0.01.
    sweep->sectionStep = 0.001f;
    builder->Rebuild();
    // Length 2 at 0.01 makes 200 intervals and so 201 points; the step as set would have made
    // 2001.
    EXPECT_EQ(sweep->sectionPoints->GetLength(), 201);
}

TEST_F(SweepTest, KnotsPassedBySamplesAreInserted) {
    // Knots at x = 0, 0.4, 0.8, 2: samples every 0.5 pass the two inner knots before 0.5 and 1.
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightThrough({0, 0.4f, 0.8f, 2}), 2);
    sweep->sectionStep = 0.5f;
    builder->Rebuild();
    // The step alone gives five samples at 0, 0.5, 1, 1.5 and 2, and the inner knots add two. The
    // end knots coincide with the first and last sample and are not doubled.
    ASSERT_EQ(sweep->sectionPoints->GetLength(), 7);
    const float expected[] = {0, 0.4f, 0.5f, 0.8f, 1, 1.5f, 2};
    for (int32_t i = 0; i < 7; ++i) EXPECT_NEAR((*sweep->sectionPoints)[i].x, expected[i], 1e-4f) << i;
    // An inserted knot gets its own length fraction, 0.4 / 2 = 0.2, and does not shift the samples
    // around it.
    EXPECT_NEAR((*sweep->sectionUvs)[1].y, 0.2f, 1e-5f);
    sweep->includeKnots = false;
    builder->Rebuild();
    EXPECT_EQ(sweep->sectionPoints->GetLength(), 5);
}

TEST_F(SweepTest, RowsAndCountsFollowThePathLength) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 1;
    sweep->pathStep = 0.25f;
    builder->Rebuild();
    // Length 2 over step 0.25 gives 8, taken as the number of rows and not of gaps. The rows are
    // therefore 2 / 7 apart, a little more than the step.
    EXPECT_EQ(sweep->rows, 8);
    EXPECT_EQ(sweep->sectionPoints->GetLength(), 3);
    EXPECT_EQ(sweep->bodyVertexCount, 24);
    EXPECT_EQ(sweep->vertices->GetLength(), 24);
    // Seven gaps between rows times two section edges make 14 quads, each of two triangles: 14 * 6
    // = 84 indices.
    EXPECT_EQ(sweep->triangles->GetLength(), 84);
    EXPECT_EQ(builder->mesh->get_vertexCount(), 24);
    // Row r lies at t = r / 7 along the path; the section stands across it.
    ExpectNear((*sweep->vertices)[0], Vector3(-1, 0, 0), 1e-4f);
    ExpectNear((*sweep->vertices)[3 * 7 + 2], Vector3(1, 0, 2), 1e-3f);
    // Row 2, middle point: t = 2 / 7 of a path of length 2 puts it at z = 4 / 7.
    ExpectNear((*sweep->vertices)[3 * 2 + 1], Vector3(0, 0, 4.0f / 7), 1e-3f);
    // With three points to a row, 4 is the second point of row 1, so the first triangle starts at
    // the corner of the first quad diagonally opposite vertex 0.
    EXPECT_EQ((*sweep->triangles)[0], 4);
    // Length 0.5 gives 2 rows, and 0.125 gives 1, raised to 2.
    for (const float length : {0.5f, 0.125f}) {
        SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, length)));
        builder->Rebuild();
        // Two rows are the least that enclose a strip of faces.
        EXPECT_EQ(sweep->rows, 2);
    }
}

TEST_F(SweepTest, ASweepFarPastTheVertexLimitIsRefusedAndTheMeshKept) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 1;
    sweep->pathStep = 0.25f;
    builder->Rebuild();
    // This is the mesh that the refused builds below must leave in place.
    ASSERT_EQ(builder->mesh->get_vertexCount(), 24);
    // The extent scales the sampled length: 1e12 on a path of length 2 at step 0.25 asks for about
    // 8e12 rows, more than an int32_t can hold. The count thus has to be judged before it is
    // narrowed to an integer, on either axis.
    const struct { float pathExtent, sectionExtent; } cases[] = {{1e12f, 1}, {1e30f, 1}, {1, 1e12f}, {1, 1e30f}};
    for (const auto& c : cases) {
        // Both extents are set in every case, so a huge value from an earlier case does not linger
        // on the other axis.
        sweep->pathExtent = c.pathExtent;
        sweep->sectionExtent = c.sectionExtent;
        // The capture lives for one case, so a message from an earlier case cannot satisfy this
        // one.
        OrvexTest::LogCapture log;
        builder->Rebuild();
        EXPECT_TRUE(Logged(log, "more than 65535 vertices")) << c.pathExtent << " " << c.sectionExtent;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 24) << c.pathExtent << " " << c.sectionExtent;
    }
}

// Capped sections sampled up to the limit: the caps' ear clipping of tens of thousands of points
// ran at every rebuild of a sweep the builder then refused.
TEST_F(SweepTest, ASweepTooWideToBuildClipsNoCaps) {
    const ScriptRef<MeshDeformSweepLayer> sweep =
        MakeSweep(Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}), 2);
    sweep->sectionStep = 0.3f;
    sweep->pathStep = 0.25f;
    sweep->startCap = sweep->endCap = true;
    builder->Rebuild();
    const int32_t built = builder->mesh->get_vertexCount();
    // Shows that caps are cut at an ordinary size; without this the zero lengths below would prove
    // nothing.
    EXPECT_GT(sweep->startCapTriangles->GetLength(), 0);
    // Infinity is the case in which no finite count exists at all.
    for (const float sectionExtent : {1e12f, std::numeric_limits<float>::infinity()}) {
        sweep->sectionExtent = sectionExtent;
        OrvexTest::LogCapture log;
        builder->dirty = true;
        builder->Rebuild();
        EXPECT_TRUE(Logged(log, "more than 65535 vertices")) << sectionExtent;
        EXPECT_EQ(builder->mesh->get_vertexCount(), built) << sectionExtent;
        // After a refusal the builder's mesh still holds the earlier geometry while the layer's
        // own cap arrays are empty, so the two do not describe the same sweep.
        EXPECT_EQ(sweep->startCapTriangles->GetLength(), 0) << sectionExtent;
        EXPECT_EQ(sweep->endCapTriangles->GetLength(), 0) << sectionExtent;
    }
}

TEST_F(SweepTest, CapsAreExtraSubMeshesFromTheEndRows) {
    const ScriptRef<MeshDeformSweepLayer> sweep =
        MakeSweep(Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}), 2);
    sweep->sectionStep = 0.3f;
    sweep->startCap = sweep->endCap = true;
    builder->Rebuild();
    // The body is sub-mesh 0, followed by the start cap and the end cap.
    EXPECT_EQ(sweep->GetSubmeshCount(), 3);
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 3);
    const int32_t cols = sweep->sectionPoints->GetLength(), body = sweep->vertices->GetLength();
    // Each cap has its own copy of an end row instead of sharing the body's vertices, hence one
    // more section's worth of vertices per cap.
    EXPECT_EQ(sweep->GetVertexCount(), body + 2 * cols);
    EXPECT_EQ(sweep->GetTriangles(1).Object(), sweep->startCapTriangles.Object());
    for (int32_t i = 0; i < cols; ++i) {
        ExpectNear((*sweep->startCapVertices)[i], (*sweep->vertices)[i]);
        // The last row begins at body - cols.
        ExpectNear((*sweep->endCapVertices)[i], (*sweep->vertices)[body - cols + i]);
        // In the builder's buffer the start cap's vertices follow directly after the body, and the
        // end cap's come after those.
        ExpectNear((*builder->vertices)[body + i], (*sweep->vertices)[i]);
    }
    // The caps index their own vertices after the body, and face opposite ways.
    const int32_t first = (*sweep->startCapTriangles)[0];
    EXPECT_GE(first, body);
    EXPECT_LT(first, body + cols);
    // Once its offset is taken away, the end cap's third index equals the start cap's first: the
    // same triangle, listed backwards. The end cap's offset is body + cols because the start cap's
    // vertices lie in between.
    EXPECT_EQ((*sweep->endCapTriangles)[2] - (body + cols), (*sweep->startCapTriangles)[0] - body);
    // With only the end cap, sub-mesh 1 is the end cap.
    sweep->startCap = false;
    builder->Rebuild();
    EXPECT_EQ(sweep->GetSubmeshCount(), 2);
    EXPECT_EQ(sweep->GetTriangles(1).Object(), sweep->endCapTriangles.Object());
    // Materials follow the same numbering as the triangles, so turning off the start cap moves
    // both down by one.
    EXPECT_EQ(sweep->GetMaterial(1).Object(), sweep->endCapMaterial.Object());
}

TEST_F(SweepTest, SplineIndicesAreClampedLowerBoundFirst) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    // With two more splines the path shape has three, and its valid indices run from 0 to 2.
    pathShape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    pathShape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    sweep->pathSplineIndex = 7;
    // CanBuild writes the clamped index back into the field, so asking the question changes the
    // layer even without a rebuild.
    EXPECT_TRUE(sweep->CanBuild());
    EXPECT_EQ(sweep->pathSplineIndex, 2);
    sweep->pathSplineIndex = -1;
    sweep->sectionSplineIndex = 5;
    EXPECT_TRUE(sweep->CanBuild());
    EXPECT_EQ(sweep->pathSplineIndex, 0);
    // The section shape has a single spline, so 5 comes down to 0.
    EXPECT_EQ(sweep->sectionSplineIndex, 0);
    // An inactive layer cannot be built at all, whereas a disabled one still brings its
    // sub-meshes, as ADisabledSweepTakesPartWithoutGeometry shows.
    sweep->active = false;
    EXPECT_FALSE(sweep->CanBuild());
}

TEST_F(SweepTest, DegenerateSettingsAreReportedAndTheLayerLeftOut) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    // Puts back the path step and both splines before a case, so that the cases do not add up. The
    // section's spline index is not restored here; the last case is the one that changes it.
    const auto sound = [&] {
        sweep->pathStep = 0.1f;
        SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 2)));
        SetSpline(sectionShape, StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)));
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"zero path step", [&] { sweep->pathStep = 0; }},
        {"negative path step", [&] { sweep->pathStep = -1; }},
        {"a path of length 0", [&] { SetSpline(pathShape, StraightSpline(Vector3(0, 0, 1), Vector3(0, 0, 1))); }},
        {"a section of length 0", [&] { SetSpline(sectionShape, StraightSpline(Vector3(1, 0, 0), Vector3(1, 0, 0))); }},
        {"no path spline", [&] { pathShape->splines->Clear(); }},
        {"no section spline", [&] { sectionShape->splines->Clear(); }},
        // Aligned by default: the shift read the empty first spline's first knot and raised.
        {"an aligned section after a first spline without knots", [&] {
             sectionShape->splines->Clear();
             sectionShape->splines->Add(New<MeshDeformSpline>());
             sectionShape->splines->Add(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)));
             // The chosen section is sound in itself. What stops the build is the spline without
             // knots at index 0, which the alignment looks at whichever section is chosen.
             sweep->sectionSplineIndex = 1;
         }},
    };
    for (const auto& [what, spoil] : cases) {
        sound();
        // The layer must be buildable first, or the refusal below could not be put down to the
        // case.
        ASSERT_TRUE(sweep->CanBuild()) << what;
        builder->Rebuild();
        ASSERT_GT(builder->mesh->get_vertexCount(), 0) << what;
        // Starts after the sound build and before the settings are spoiled, so it holds what the
        // spoiled layer reports.
        OrvexTest::LogCapture log;
        spoil();
        EXPECT_FALSE(sweep->CanBuild()) << what;
        builder->Rebuild();
        // A layer that cannot be built leaves an empty mesh, unlike a sweep past the vertex limit,
        // which keeps the earlier one.
        EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << what;
        // Reported once while it stays.
        EXPECT_EQ(log.Get().size(), 1u) << what;
    }
}

TEST_F(SweepTest, HeightsFitAndClamp) {
    // A vertical section from height 1 to 3 on an upright frame.
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(0, 1, 0), Vector3(0, 3, 0)), 2);
    // Five points at heights 1, 1.5, 2, 2.5 and 3, which are vertices 0 to 4 of the first row.
    sweep->sectionStep = 0.5f;
    sweep->fitBottom = true;
    builder->Rebuild();
    EXPECT_NEAR((*sweep->vertices)[0].y, 0, 1e-4f);
    // Fitting the bottom stretches heights 1 to 3 onto 0 to 3 with the top held: the middle one
    // becomes (2 - 1) * 3 / 2 = 1.5.
    EXPECT_NEAR((*sweep->vertices)[2].y, 1.5f, 1e-4f);
    EXPECT_NEAR((*sweep->vertices)[4].y, 3, 1e-4f);
    sweep->fitBottom = false;
    sweep->clampBottom = true;
    sweep->bottomClamp = 2;
    sweep->clampTop = true;
    sweep->topClamp = 2.5f;
    builder->Rebuild();
    // Clamping moves just the points outside the bounds, 1 up to 2 and 3 down to 2.5, and does not
    // stretch the rest.
    EXPECT_FLOAT_EQ((*sweep->vertices)[0].y, 2);
    EXPECT_FLOAT_EQ((*sweep->vertices)[4].y, 2.5f);
    // A section without height is left where it is by the fits.
    SetSpline(sectionShape, StraightSpline(Vector3(-1, 1, 0), Vector3(1, 1, 0)));
    // The clamps have to go first, as a bottom clamp of 2 would lift this section from its height
    // of 1.
    sweep->clampBottom = sweep->clampTop = false;
    sweep->fitBottom = sweep->fitTop = true;
    builder->Rebuild();
    EXPECT_FLOAT_EQ((*sweep->vertices)[2].y, 1);
}

TEST_F(SweepTest, TextureCoordinatesAndScaleCurves) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 0.5f;
    sweep->pathStep = 0.5f;
    builder->Rebuild();
    // Defaults: x the distance along the section, y the distance along the path.
    const int32_t last = sweep->vertices->GetLength() - 1;
    // Five points by four rows make vertex 19 the last: the end of the section and the end of the
    // path, both 2 units along.
    EXPECT_NEAR((*sweep->uvs)[last].x, 2, 1e-4f);
    EXPECT_NEAR((*sweep->uvs)[last].y, 2, 1e-4f);
    EXPECT_NEAR((*sweep->uvs)[1].x, 0.5f, 1e-4f);
    // The x scale curve shapes both axes unless y has its own.
    sweep->useScaleCurveX = true;
    sweep->scaleCurveX = New<OrvexEngine::AnimationCurve>();
    // Equal keys at both ends make the curve a constant 2, so the rows are all scaled alike and x
    // = -1 becomes -2.
    sweep->scaleCurveX->AddKey(0, 2);
    sweep->scaleCurveX->AddKey(1, 2);
    builder->Rebuild();
    ExpectNear((*sweep->vertices)[0], Vector3(-2, 0, 0), 1e-4f);
    // Colours come from the curves at the row fraction.
    builder->useColors = true;
    sweep->colorCurveR = New<OrvexEngine::AnimationCurve>();
    sweep->colorCurveR->AddKey(0, 0);
    sweep->colorCurveR->AddKey(1, 1);
    builder->Rebuild();
    // The last vertex is in the last row, at row fraction 1, and vertex 0 is at fraction 0, so red
    // runs from 0 to 1 along the path.
    EXPECT_NEAR((*builder->colors)[last].r, 1, 1e-4f);
    EXPECT_NEAR((*builder->colors)[0].r, 0, 1e-4f);
}

TEST_F(SweepTest, PlanarTextureCoordinatesAndTheSweepsOwnStart) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 0.5f;
    // Start and extent are fractions of the path: from 0.5 over 0.5 of a length of 2, the sweep
    // covers z = 1 to 2.
    sweep->pathStart = sweep->pathExtent = 0.5f;
    sweep->pathStep = 1;
    sweep->uvStartMode = MeshKit::MeshDeformSweepUvStart::Start;
    builder->Rebuild();
    ASSERT_EQ(sweep->rows, 2);
    // The path coordinate counts from the sweep's start, in path length units.
    EXPECT_NEAR((*sweep->uvs)[0].y, 0, 1e-5f);
    // Vertex 5 opens the second row. It is 1 unit from the sweep's start though 2 units along the
    // path.
    EXPECT_NEAR((*sweep->uvs)[5].y, 1, 1e-4f);
    // The section coordinate from the vertices' x, in the layer's space or through a matrix.
    sweep->planarV = true;
    sweep->planarMode = MeshKit::MeshDeformSweepPlanarMode::Local;
    builder->Rebuild();
    EXPECT_NEAR((*sweep->uvs)[0].x, -1, 1e-5f);
    sweep->planarMode = MeshKit::MeshDeformSweepPlanarMode::World;
    sweep->useCustomMatrix = true;
    sweep->customMatrix = OrvexEngine::Matrix4x4::TRS(Vector3(10, 0, 0), OrvexEngine::Quaternion::get_identity(), Vector3(1, 1, 1));
    builder->Rebuild();
    // The matrix moves x by 10 before it is read, so -1 becomes 9.
    EXPECT_NEAR((*sweep->uvs)[0].x, 9, 1e-4f);
    // The path coordinate from the vertices' z, without length factors.
    sweep->planarU = true;
    sweep->planarUAxis = 2;
    sweep->planarMode = MeshKit::MeshDeformSweepPlanarMode::Local;
    builder->Rebuild();
    // The raw z values 2 and 1 are used, so the coordinate no longer counts from the sweep's
    // start.
    EXPECT_NEAR((*sweep->uvs)[5].y, 2, 1e-4f);
    EXPECT_NEAR((*sweep->uvs)[0].y, 1, 1e-4f);
}

TEST_F(SweepTest, TwistTurnsTheSectionInItsPlane) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->sectionStep = 1;
    builder->Rebuild();
    // Holds the array itself and so keeps it alive. The comparison at the end can then tell a
    // reused array from a new one with equal contents.
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = sweep->vertices;
    // A twist curve of 1 at 90 degrees a unit: the kit's z rotation turns by minus the angle.
    sweep->useTwist = true;
    sweep->twistCurve = New<OrvexEngine::AnimationCurve>();
    sweep->twistCurve->AddKey(0, 1);
    sweep->twistCurve->AddKey(1, 1);
    builder->Rebuild();
    ExpectNear((*sweep->vertices)[2], Vector3(0, -1, 0), 1e-4f);
    ExpectNear((*sweep->vertices)[0], Vector3(0, 1, 0), 1e-4f);
    // The same counts reuse the arrays.
    EXPECT_EQ(sweep->vertices.Object(), vertices.Object());
}

TEST_F(SweepTest, ADisabledSweepTakesPartWithoutGeometry) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    sweep->startCap = true;
    sweep->set_enabled(false);
    builder->Rebuild();
    EXPECT_EQ(sweep->sectionPoints->GetLength(), 0);
    EXPECT_EQ(sweep->GetVertexCount(), 0);
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
    // The body and the start cap keep their sub-meshes though both are empty, so sub-mesh numbers
    // do not shift when a sweep is disabled.
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 2);
}

TEST_F(SweepTest, FlippedFacesReverseEveryTriangle) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    // One section edge and the minimum of two rows give a single quad, with vertices 0 and 1 in
    // the first row and 2 and 3 in the second.
    sweep->sectionStep = 2;
    sweep->pathStep = 2;
    builder->Rebuild();
    const int32_t plain[] = {3, 1, 0, 2, 3, 0};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ((*sweep->triangles)[i], plain[i]);
    sweep->flipFaces = true;
    builder->Rebuild();
    // The corners are reversed within a triangle, while the triangles keep their order.
    const int32_t flipped[] = {0, 1, 3, 0, 3, 2};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ((*sweep->triangles)[i], flipped[i]);
}

TEST_F(SweepTest, AFrozenSweepKeepsItsGeometry) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    builder->Rebuild();
    // A copy of the value, since rebuilding may write into the same array.
    const Vector3 before = (*sweep->vertices)[0];
    sweep->frozen = true;
    sweep->offset = Vector3(0, 5, 0);
    builder->Rebuild();
    ExpectNear((*sweep->vertices)[0], before);
    sweep->frozen = false;
    builder->Rebuild();
    // An offset set while frozen is not lost; it takes effect at the first rebuild afterwards.
    ExpectNear((*sweep->vertices)[0], before + Vector3(0, 5, 0));
}

TEST_F(SweepTest, KnotCurvesAreRekeyedNeutrally) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
    SetSpline(pathShape, StraightThrough({0, 1, 4}));
    sweep->RebuildKnotCurves();
    const auto keys = sweep->twistCurve->get_keys();
    ASSERT_EQ(keys->GetLength(), 3);
    // The last knot of an open path ends no segment: its key sits at 0.
    EXPECT_EQ((*keys)[0].m_Time, 0);
    // The key's time is the knot's share of the path length, 1 / 4, and not its share of the knot
    // count.
    EXPECT_NEAR((*keys)[1].m_Time, 0.25f, 1e-5f);
    EXPECT_EQ(sweep->scaleCurveY->get_keys()->GetLength(), 3);
    // A neutral scale is 1 and must hold between the keys as well as on them.
    EXPECT_FLOAT_EQ(sweep->scaleCurveY->Evaluate(0.5f), 1);
    float fraction = 0;
    // The split truncates towards zero and the fraction keeps the sign: -2.75 gives -2 and -0.75,
    // where rounding down would give -3 and 0.25.
    EXPECT_EQ(sweep->SplitFraction(-2.75f, fraction), -2);
    EXPECT_FLOAT_EQ(fraction, -0.75f);
    // Halfway through, the cosine ease has covered exactly half the span: 2 + (4 - 2) * 0.5 = 3.
    EXPECT_FLOAT_EQ(sweep->EaseCosine(2, 4, 0.5f), 3);
}

}}  // namespace ::ORVEX_FILE_ID
