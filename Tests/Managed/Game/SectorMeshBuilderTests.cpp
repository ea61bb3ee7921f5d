// The sector mesh: a fan around a centre vertex in one axis plane, with its texture coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/SectorMeshBuilder.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::SectorMeshBuilder;
using OrvexEngine::Mesh;
using OrvexEngine::MeshFilter;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// Every test gets a fresh object carrying a mesh filter and the builder. The tests set fields on
// the builder, call Built and read the mesh back through the filter.
class SectorMeshBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        ScriptRef<OrvexEngine::GameObject> object =
            ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&scene.Make("sector")));
        filter = object->AddComponent<MeshFilter>();
        builder = object->AddComponent<SectorMeshBuilder>();
    }
    void TearDown() override {
        // A test that built nothing leaves sharedMesh null, and a SetUp that stopped early leaves
        // the filter null, so both are checked before the mesh is destroyed.
        if (filter && filter->get_sharedMesh()) OrvexEngine::Object::DestroyImmediate(filter->get_sharedMesh());
    }
    // Calls Rebuild directly, without running a frame, so field changes made just before it show
    // in the returned mesh.
    ScriptRef<Mesh> Built() {
        builder->Rebuild();
        return filter->get_sharedMesh();
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<MeshFilter> filter;
    ScriptRef<SectorMeshBuilder> builder;
};

// Sines and cosines leave small rounding residues where the exact value is 0, so components are
// compared within 1e-5.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(SectorMeshBuilderTest, TheDefaultsMakeAFullDiscOfEightTrianglesInTheXZPlane) {
    ScriptRef<Mesh> mesh = Built();
    ASSERT_TRUE(mesh);
    // Eight segments need nine rim points plus the centre. The first and last rim points, 1 and 9,
    // share a position to close the disc.
    ASSERT_EQ(mesh->get_vertexCount(), 10);
    auto vertices = mesh->get_vertices();
    ExpectNear((*vertices)[0], Vector3(0, 0, 0));
    ExpectNear((*vertices)[1], Vector3(-1, 0, 0));
    ExpectNear((*vertices)[9], Vector3(-1, 0, 0));
    // Rim points are 360 / 8 = 45 degrees apart, so vertex 3 lies a quarter turn on from vertex 1.
    ExpectNear((*vertices)[3], Vector3(0, 0, -1));
    auto triangles = mesh->get_triangles();
    ASSERT_EQ(triangles->GetLength(), 24);
    // Indices 3 to 5 are the second triangle: the centre, then rim points 2 and 3.
    EXPECT_EQ((*triangles)[3], 0);
    EXPECT_EQ((*triangles)[4], 2);
    EXPECT_EQ((*triangles)[5], 3);
    EXPECT_EQ(mesh->get_uv()->GetLength(), 10);
}

TEST_F(SectorMeshBuilderTest, AnArcLiesInTheChosenPlaneAndFlippingReversesTheWinding) {
    builder->arcAngle = 90;
    builder->segments = 2;
    builder->flipWinding = true;
    // The 90 degree arc is centred on the plane's first axis: two segments put rim points at -45,
    // 0 and 45 degrees, and cos 45 = sqrt(0.5). Plane 7 matches no axis and gives the same result
    // as plane 1.
    const struct { int32_t plane; Vector3 middle; Vector3 last; } cases[] = {
        {0, Vector3(0, 1, 0), Vector3(0, std::sqrt(0.5f), std::sqrt(0.5f))},
        {1, Vector3(1, 0, 0), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))},
        {2, Vector3(1, 0, 0), Vector3(std::sqrt(0.5f), std::sqrt(0.5f), 0)},
        {7, Vector3(1, 0, 0), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))},
    };
    for (const auto& c : cases) {
        builder->plane = c.plane;
        ScriptRef<Mesh> mesh = Built();
        auto vertices = mesh->get_vertices();
        ASSERT_EQ(vertices->GetLength(), 4);
        ExpectNear((*vertices)[2], c.middle);
        ExpectNear((*vertices)[3], c.last);
        auto triangles = mesh->get_triangles();
        // Flipped, the first triangle reads 0, 2, 1 instead of 0, 1, 2.
        EXPECT_EQ((*triangles)[1], 2) << c.plane;
        EXPECT_EQ((*triangles)[2], 1) << c.plane;
    }
}

TEST_F(SectorMeshBuilderTest, OnlyAChangeOfSegmentsReallocatesTheCaches) {
    Built();
    auto vertices = builder->vertices;
    builder->radius = 2;
    Built();
    EXPECT_EQ(builder->vertices.Get(), vertices.Get());
    builder->segments = 4;
    Built();
    EXPECT_NE(builder->vertices.Get(), vertices.Get());
    // Four segments give 1 + 5 = 6 vertices and 4 * 3 = 12 indices.
    EXPECT_EQ(builder->vertices->GetLength(), 6);
    EXPECT_EQ(builder->uvs->GetLength(), 6);
    EXPECT_EQ(builder->triangles->GetLength(), 12);
}

TEST_F(SectorMeshBuilderTest, TextureCoordinatesArePlanarRadialOrAbsent) {
    builder->planarUV = false;
    auto radial = Built()->get_uv();
    // Both start beyond the expected range, so the first coordinate read replaces them.
    float low = 10, high = -10;
    for (int32_t i = 0; i < radial->GetLength(); ++i) {
        low = std::fmin(low, std::fmin((*radial)[i].x, (*radial)[i].y));
        high = std::fmax(high, std::fmax((*radial)[i].x, (*radial)[i].y));
    }
    // Radial coordinates are centred on 0.5 and reach 1 to either side: 0.5 - 1 = -0.5 and 0.5 + 1
    // = 1.5.
    EXPECT_NEAR(low, -0.5f, 1e-5f);
    EXPECT_NEAR(high, 1.5f, 1e-5f);
    EXPECT_NEAR((*radial)[0].x, 0.5f, 1e-6f);

    builder->planarUV = true;
    builder->uvOffset = Vector2(0.5f, 0.25f);
    auto planar = Built()->get_uv();
    // Vertex 1 lies at (-1, 0) in the plane, and adding the offset (0.5, 0.25) gives (-0.5, 0.25).
    EXPECT_NEAR((*planar)[1].x, -0.5f, 1e-5f);
    EXPECT_NEAR((*planar)[1].y, 0.25f, 1e-5f);

    builder->generateUV = false;
    EXPECT_EQ(Built()->get_uv()->GetLength(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
