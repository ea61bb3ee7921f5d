#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformArcShape.h"
#include "Managed/MeshKit/MeshDeformCircleShape.h"
#include "Managed/MeshKit/MeshDeformOutlineFill.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformStarShape.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformShape;
using OrvexEngine::Mesh;

class ShapeMeshTest : public testing::Test {
protected:
    ScriptRef<MeshDeformShape> MakeShape(const ScriptRef<MeshDeformSpline>& spline) {
        GameObject& object = m_Scene.Make("shape");
        ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, object);
        if (spline) shape->splines->Add(spline);
        else shape->BuildShape();
        shape->generateMesh = true;
        return shape;
    }
    template <class T> ScriptRef<MeshDeformShape> MakeGenerated() {
        GameObject& object = m_Scene.Make("generated");
        ScriptRef<T> shape = AddBehaviour<T>(m_Scene, object);
        shape->BuildShape();
        shape->generateMesh = true;
        return shape;
    }
    static int32_t Indices(const ScriptRef<Mesh>& mesh, int32_t submesh) { return mesh->GetTriangles(submesh)->GetLength(); }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(ShapeMeshTest, NothingIsBuiltUntilMeshesAreAskedFor) {
    ScriptRef<MeshDeformShape> shape = MakeShape(nullptr);
    shape->generateMesh = false;
    shape->BuildMesh();
    EXPECT_FALSE(shape->mesh);
    EXPECT_FALSE(shape->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>());
}

TEST_F(ShapeMeshTest, AFlatOutlineFillsOnlyTheFrontSubmesh) {
    ScriptRef<MeshDeformShape> shape = MakeShape(nullptr);
    shape->BuildMesh();
    const ScriptRef<Mesh> mesh = shape->mesh;
    ASSERT_TRUE(mesh);
    const int32_t n = mesh->get_vertexCount();
    EXPECT_EQ(n, 63);   // a 2-pi outline sampled every 0.1
    EXPECT_EQ(mesh->get_subMeshCount(), 3);
    EXPECT_EQ(Indices(mesh, 0), 3 * (n - 2));
    EXPECT_EQ(Indices(mesh, 1), 0);
    EXPECT_EQ(Indices(mesh, 2), 0);
    EXPECT_EQ(shape->get_gameObject()->GetComponent<OrvexEngine::MeshRenderer>()->get_sharedMaterials()->GetLength(), 3);
    // A second build reuses the mesh object.
    shape->BuildMesh();
    EXPECT_EQ(shape->mesh.Object(), mesh.Object());
}

TEST_F(ShapeMeshTest, AnExtrudedOutlineAddsABackFaceBelowAndASideWall) {
    ScriptRef<MeshDeformShape> shape = MakeShape(nullptr);
    shape->extrudeDepth = 1;
    shape->BuildMesh();
    const ScriptRef<Mesh> mesh = shape->mesh;
    const int32_t n = 63;
    EXPECT_EQ(mesh->get_vertexCount(), n + n + 2 * (n + 1));
    EXPECT_EQ(Indices(mesh, 1), Indices(mesh, 0));
    EXPECT_EQ(Indices(mesh, 2), 6 * n);
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    ExpectNear((*vertices)[n + 5], (*vertices)[5] - Vector3(0, 1, 0));

    shape->buildBackFace = false;
    shape->extrudeDepth = -3;
    shape->BuildMesh();
    EXPECT_EQ(shape->extrudeDepth, 0);
    shape->extrudeDepth = 1;
    shape->BuildMesh();
    EXPECT_EQ(Indices(mesh, 1), 0);
    EXPECT_EQ(Indices(mesh, 2), 6 * n);
}

TEST_F(ShapeMeshTest, ALongOutlineIsSampledAtMostFifteenHundredTimes) {
    ScriptRef<MeshDeformShape> shape =
        MakeShape(Polygon({Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(100, 0, 50), Vector3(0, 0, 50)}));
    shape->BuildMesh();
    EXPECT_NEAR(shape->splines->get_Item(0)->length, 300, 1e-2f);
    EXPECT_NEAR(float(shape->mesh->get_vertexCount()), 1500, 1);
    EXPECT_NEAR(MeshKit::MeshDeformOutlineFill::projectedPoints->get_Item(1).z, 0.2f, 1e-4f);   // the distance of sample 1
}

TEST_F(ShapeMeshTest, AUnitSplineSweepsNineStepsIntoATube) {
    ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    shape->meshType = 1;
    shape->BuildMesh();
    EXPECT_EQ(shape->sweepSteps, 9);
    EXPECT_EQ(shape->mesh->get_vertexCount(), 10 * 9);
    EXPECT_EQ(shape->mesh->get_triangles()->GetLength(), 3 * 2 * 8 * 9);
    // Centred on the path: the first ring lies at half the diameter around the start.
    EXPECT_NEAR((*shape->sweepVertices)[0].get_magnitude(), 0.05f, 1e-5f);
    shape->sweepCaps = true;
    shape->BuildMesh();
    EXPECT_EQ(shape->mesh->get_vertexCount(), 10 * 9 + 2 * 9);
    EXPECT_EQ(shape->mesh->get_triangles()->GetLength(), 3 * (2 * 8 * 9 + 2 * 8));
}

TEST_F(ShapeMeshTest, SweepsWithoutTextureCoordinatesStillHaveFaces) {
    ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    shape->meshType = 1;
    shape->generateUV = false;
    shape->sweepCaps = true;
    shape->BuildMesh();
    const ScriptRef<ScriptArrayOf<int32_t>> triangles = shape->mesh->get_triangles();
    // The start cap's first fan triangle and the body's last quad are filled.
    EXPECT_EQ((*triangles)[1], 2);
    EXPECT_NE((*triangles)[triangles->GetLength() - 1], 0);
}

// Tangents follow the texture's u direction: a sweep built without texture coordinates has none to
// follow, where asking for tangents on it raised at every build, after the mesh was written.
TEST_F(ShapeMeshTest, SweepsAskingForTangentsWithoutTextureCoordinatesBuildWithoutThem) {
    for (int32_t type = 1; type <= 3; ++type) {
        ScriptRef<MeshDeformShape> shape = MakeGenerated<MeshKit::MeshDeformCircleShape>();
        shape->meshType = type;
        shape->generateUV = false;
        shape->calculateTangents = true;
        ASSERT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "") << type;
        EXPECT_GT(shape->mesh->get_vertexCount(), 0) << type;
        EXPECT_EQ(shape->mesh->get_tangents()->GetLength(), 0) << type;
        // With coordinates again the tangents come back.
        shape->generateUV = true;
        ASSERT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "") << type;
        EXPECT_EQ(shape->mesh->get_tangents()->GetLength(), shape->mesh->get_vertexCount()) << type;
        // An animated sweep builds each frame before its clock moves on: the clock runs.
        shape->generateUV = false;
        shape->animatePoints = true;
        const float before = shape->animationTime;
        ASSERT_EQ(OrvexTest::RaisedExceptionName([&] { m_Scene.RunFrame(); }), "") << type;
        EXPECT_GT(shape->animationTime, before) << type;
    }
}

TEST_F(ShapeMeshTest, APartOfThePathIsSweptFromItsStart) {
    ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 4)));
    shape->meshType = 1;
    shape->pathStart = 0.25f;
    shape->pathFraction = 0.5f;
    shape->BuildMesh();
    EXPECT_EQ(shape->sweepSteps, 19);
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = shape->mesh->get_vertices();
    EXPECT_NEAR((*vertices)[0].z, 1, 1e-4f);
    EXPECT_NEAR((*vertices)[vertices->GetLength() - 1].z, 3, 1e-4f);
}

TEST_F(ShapeMeshTest, RebuildingMakesANewMeshAndClearingDropsIt) {
    ScriptRef<MeshDeformShape> shape = MakeShape(nullptr);
    shape->BuildMesh();
    const ScriptRef<Mesh> first = shape->mesh;
    shape->RebuildMesh();
    EXPECT_NE(shape->mesh.Object(), first.Object());
    const ScriptRef<OrvexEngine::MeshFilter> filter = shape->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
    EXPECT_EQ(filter->get_sharedMesh().Object(), shape->mesh.Object());
    shape->ClearMesh();
    EXPECT_FALSE(shape->mesh);
    EXPECT_FALSE(filter->get_sharedMesh());
}

// A mesh a script destroyed counts as none: the shape kept the dead one and raised at every build.
TEST_F(ShapeMeshTest, AMeshAScriptDestroyedIsMadeAgainAtTheNextBuild) {
    // A destroyed object goes at the end of the frame.
    struct Playing {
        Playing() { SetIsWorldPlaying(true); }
        ~Playing() { SetIsWorldPlaying(false); }
    } playing;
    ScriptRef<MeshDeformShape> shape = MakeShape(nullptr);
    shape->BuildMesh();
    const int32_t outline = shape->mesh->get_vertexCount();
    const ScriptRef<OrvexEngine::MeshFilter> filter = shape->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
    for (const int32_t type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        shape->meshType = type;
        OrvexEngine::Object::Destroy(shape->mesh);
        m_Scene.RunFrame();
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "");
        ASSERT_TRUE(OrvexEngine::IsLiveReference(shape->mesh));
        EXPECT_EQ(filter->get_sharedMesh().Object(), shape->mesh.Object());
        EXPECT_GT(shape->mesh->get_vertexCount(), 0);
        if (type == 0) { EXPECT_EQ(shape->mesh->get_vertexCount(), outline); }
    }
}

TEST_F(ShapeMeshTest, BoxAndStripSweepsWriteTheirCounts) {
    ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    shape->meshType = 2;
    shape->sweepCaps = true;
    shape->BuildMesh();
    EXPECT_EQ(shape->mesh->get_vertexCount(), 8 * 10 + 8);
    EXPECT_EQ(shape->mesh->get_triangles()->GetLength(), 3 * (8 * 9 + 4));
    EXPECT_FLOAT_EQ((*shape->boxSectionU)[3], 0.5f);
    shape->meshType = 3;
    shape->stripSegments = 2;
    shape->BuildMesh();
    EXPECT_EQ(shape->mesh->get_vertexCount(), 3 * 10);
    EXPECT_EQ(shape->mesh->get_triangles()->GetLength(), 3 * 2 * 2 * 9);
}

TEST_F(ShapeMeshTest, NothingToSweepLeavesAnEmptyMesh) {
    const struct { float length, fraction; int32_t strands; } cases[] = {{1, 0, 1}, {1, 1, 0}, {0.05f, 1, 1}};
    for (const auto& c : cases) {
        ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, c.length)));
        shape->meshType = 1;
        shape->pathFraction = c.fraction;
        shape->strandCount = c.strands;
        shape->BuildMesh();
        EXPECT_EQ(shape->mesh->get_vertexCount(), 0) << c.length << " " << c.fraction << " " << c.strands;
    }
}

// A shape shrunk to no length (a radius of 0) samples no outline; extruded, its side wall closed
// on a first vertex there is none of and raised at every build, the last mesh left in place.
TEST_F(ShapeMeshTest, AnExtrudedOutlineOfNoLengthBuildsAnEmptyMesh) {
    const auto zeroCircle = [](MeshDeformShape& shape) { static_cast<MeshKit::MeshDeformCircleShape&>(shape).circleRadius = 0; };
    const auto zeroStar = [](MeshDeformShape& shape) {
        auto& star = static_cast<MeshKit::MeshDeformStarShape&>(shape);
        star.outerRadius = star.innerRadius = 0;
    };
    const auto zeroArc = [](MeshDeformShape& shape) {
        auto& arc = static_cast<MeshKit::MeshDeformArcShape&>(shape);
        arc.arcRadius = 0;
        arc.closeToCenter = true;
    };
    const struct {
        const char* name;
        ScriptRef<MeshDeformShape> (ShapeMeshTest::*make)();
        void (*shrink)(MeshDeformShape&);
    } cases[] = {
        {"circle", &ShapeMeshTest::MakeGenerated<MeshKit::MeshDeformCircleShape>, zeroCircle},
        {"star", &ShapeMeshTest::MakeGenerated<MeshKit::MeshDeformStarShape>, zeroStar},
        {"arc", &ShapeMeshTest::MakeGenerated<MeshKit::MeshDeformArcShape>, zeroArc},
    };
    for (const auto& c : cases) {
        for (const bool backFace : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (backFace ? " with" : " without") << " a back face");
            ScriptRef<MeshDeformShape> shape = (this->*c.make)();
            shape->extrudeDepth = 1;
            shape->buildBackFace = backFace;
            shape->BuildMesh();
            ASSERT_GT(shape->mesh->get_vertexCount(), 0);
            c.shrink(*shape);
            shape->Rebuild();
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "");
            EXPECT_EQ(shape->mesh->get_vertexCount(), 0);
            for (int32_t submesh = 0; submesh < 3; ++submesh) EXPECT_EQ(Indices(shape->mesh, submesh), 0) << submesh;
        }
    }
}

// A tube of no sides or a strip of no segments has a section of no faces: its sweep is empty. A
// tube of 0 sides took its ring points modulo none and ended the process; fewer sides or segments
// raised at every build, and once a step far below the length saturated the step count, such a
// section escaped the vertex limit and the rings ran without end (the last cases, reached only
// once the others hold).
TEST_F(ShapeMeshTest, ASectionOfNoFacesSweepsAnEmptyMesh) {
    const struct { int32_t type, count; bool caps; float spacing; } cases[] = {
        {1, -1, false, 1}, {1, -1, true, 1}, {1, -4, true, 1}, {3, -1, false, 1}, {3, -3, false, 1}, {3, 0, false, 1},
        {1, 0, false, 1}, {1, 0, true, 1},
        {1, -1, false, 1e-30f}, {3, -1, false, 1e-30f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.count << (c.caps ? " with caps" : "") << ", spacing " << c.spacing);
        ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
        shape->meshType = c.type;
        shape->tubeSides = shape->stripSegments = c.count;
        shape->sweepCaps = c.caps;
        shape->sampleSpacing = c.spacing;
        ASSERT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "");
        ASSERT_EQ(shape->mesh->get_vertexCount(), 0);
    }
}

TEST_F(ShapeMeshTest, ThreeStrandsWindAroundThePath) {
    ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    shape->meshType = 1;
    shape->strandCount = 3;
    shape->twistTurns = 1;
    shape->BuildMesh();
    EXPECT_EQ(shape->mesh->get_vertexCount(), 3 * 10 * 9);
    // Each strand's rings circle the path at the strand radius (0.05) plus the tube radius.
    for (int32_t strand = 0; strand < 3; ++strand) {
        Vector3 centre(0, 0, 0);
        for (int32_t j = 0; j < 8; ++j) centre = centre + (*shape->sweepVertices)[strand * 90 + j];
        centre = centre / 8;
        EXPECT_NEAR(Vector3(centre.x, centre.y, 0).get_magnitude(), 0.05f, 1e-4f) << strand;
    }
}

// Past the vertex limit the sweep is reported and its mesh left empty; a huge step, side or strand
// count overflowed the sizes, which raised at every build.
TEST_F(ShapeMeshTest, ASweepPastTheVertexLimitIsReportedAndLeavesAnEmptyMesh) {
    const struct { float spacing; int32_t sides, strands; } cases[] = {
        {1e-3f, 8, 1}, {1e-9f, 8, 1}, {1, 1 << 30, 1}, {1, 8, 1 << 30}, {1, std::numeric_limits<int32_t>::max(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spacing << " " << c.sides << " " << c.strands);
        ScriptRef<MeshDeformShape> shape = MakeShape(StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 1)));
        shape->meshType = 1;
        shape->BuildMesh();
        ASSERT_EQ(shape->mesh->get_vertexCount(), 90);
        shape->sampleSpacing = c.spacing;
        shape->tubeSides = c.sides;
        shape->strandCount = c.strands;
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { shape->BuildMesh(); }), "");
        EXPECT_EQ(shape->mesh->get_vertexCount(), 0);
        EXPECT_TRUE(Logged(log, "65535 vertices"));
    }
}

}}  // namespace ::ORVEX_FILE_ID
