/*
 * Cooks small meshes into in-memory streams, reads them back, and checks what is kept, dropped or
 * refused. Triangle and convex sources share one table of points and triangles, and each test
 * varies the counts, the values or the cooked bytes. Accepted hulls go on through the SDK into a
 * shape and an actor, which must be released before the mesh. Refusals are checked by the return
 * value and, in most places, by a log capture that must hold one entry per refused call.
 */
#include <cmath>
#include <cstring>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Tests/Platform/PhysicsKit/ByteStream.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

// Eight corners of a cube of side 2, so its volume is 8, followed by the centre point, which no
// triangle uses.
const Vector3f kCube[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}, {0, 0, 0}};
const uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 0, 1};  // the last one is degenerate

class CookingTest : public OrvexTest::PhysicsKitTest {};

TEST_F(CookingTest, CookedMeshesReadBackAndDropDegenerateTriangles) {
    OrvexTest::ByteStream stream;
    ASSERT_TRUE(CookTriangleMesh({kCube, 9, kTriangles, 5}, stream));
    CookedMesh mesh;
    ASSERT_TRUE(ReadCookedMesh(stream, mesh));
    EXPECT_EQ(mesh.kind, kCookedTriangleMesh);
    EXPECT_EQ(mesh.vertices.size(), 9u);
    // Five triangles go in and the one that repeats index 0 is dropped, leaving 4 * 3 = 12
    // indices. The unused ninth vertex stays.
    EXPECT_EQ(mesh.indices.size(), 12u);

    OrvexTest::ByteStream hull;
    ASSERT_TRUE(CookConvexMesh({kCube, 9, nullptr, 0}, hull));
    ConvexMesh* convex = sdk->CreateConvexMesh(hull);
    ASSERT_NE(convex, nullptr);
    EXPECT_EQ(convex->GetVertices().size(), 8u);  // the inner point is not on the hull
    ShapeDesc shape;
    shape.type = kShapeConvex;
    shape.convexMesh = convex;
    Actor* actor = Dynamic(shape, Vector3f(0, 5, 0), 0.0f);
    ASSERT_NE(actor, nullptr);
    // The actor was given a mass of 0, so its mass comes from the hull: 2 * 2 * 2 = 8 at unit
    // density.
    EXPECT_NEAR(actor->GetMass(), 8.0f, 1e-3f);
    {
        OrvexTest::LogCapture log;
        // The actor's shape still uses the mesh, so the release is refused and logged; it succeeds
        // once the actor is gone.
        EXPECT_FALSE(sdk->ReleaseConvexMesh(*convex));
        EXPECT_EQ(log.Get().size(), 1u);
    }
    scene->ReleaseActor(*actor);
    EXPECT_TRUE(sdk->ReleaseConvexMesh(*convex));
}

// A hull whose volume passes the float range gives its body no mass to spread: the shares of the
// infinite total were no number and put the body's pose there. The body keeps the mass it was given.
TEST_F(CookingTest, AHullTooLargeToMeasureKeepsItsBodysMassAndPose) {
    Vector3f huge[9];
    // Each coordinate stays finite, but the volume becomes 8e42, past the float maximum of about
    // 3.4e38.
    for (int i = 0; i < 9; ++i) huge[i] = kCube[i] * 1e14f;
    OrvexTest::ByteStream hull;
    ASSERT_TRUE(CookConvexMesh({huge, 9, nullptr, 0}, hull));
    ConvexMesh* convex = sdk->CreateConvexMesh(hull);
    ASSERT_NE(convex, nullptr);
    ShapeDesc shape;
    shape.type = kShapeConvex;
    shape.convexMesh = convex;
    Actor* actor = Dynamic(shape, Vector3f(0, 5, 0), 2.0f);
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->UpdateMassFromShapes(0.0f, 2.0f));
    Step(3);
    const Pose pose = actor->GetGlobalPose();
    EXPECT_TRUE(std::isfinite(pose.position.y) && std::isfinite(pose.rotation.w));
    EXPECT_FLOAT_EQ(actor->GetMass(), 2.0f);
    scene->ReleaseActor(*actor);
    EXPECT_TRUE(sdk->ReleaseConvexMesh(*convex));
}

TEST_F(CookingTest, CorruptStreamsAreRefusedWithAnError) {
    OrvexTest::ByteStream good;
    ASSERT_TRUE(CookTriangleMesh({kCube, 9, kTriangles, 4}, good));
    struct Case {
        const char* what;
        size_t offset;   // byte to change, or the length to keep when truncating
        uint8_t value;
        bool truncate;
    };
    // The header is five 4-byte fields, with the vertex count at 12 and the index count at 16.
    // Nine vertices of 12 bytes follow, so the indices start at 20 + 108 = 128.
    const size_t vertexBytes = 20;
    const size_t indexBytes = vertexBytes + 9 * 12;
    const Case cases[] = {
        {"magic", 0, 0x00, false},
        {"version", 4, 0x07, false},
        {"kind", 8, 0x09, false},
        {"huge vertex count", 15, 0x7F, false},
        {"index count not a multiple of three", 16, 13, false},
        {"index out of range", indexBytes, 200, false},
        {"non-finite vertex", vertexBytes + 3, 0xFF, false},
        {"vertex changed under the checksum", vertexBytes + 1, 0x55, false},
        {"truncated header", 10, 0, true},
        {"truncated data", indexBytes + 4, 0, true},
        {"missing checksum", good.bytes.size() - 2, 0, true},
    };
    for (const Case& c : cases) {
        OrvexTest::ByteStream bad;
        // Every case starts from an intact copy, so one change cannot hide another.
        bad.bytes = good.bytes;
        if (c.truncate)
            bad.bytes.resize(c.offset);
        else
            bad.bytes[c.offset] = c.value;
        // A float's exponent spans its top two bytes. With FF above 80, the first x turns from -1
        // into negative infinity.
        if (!c.truncate && std::strcmp(c.what, "non-finite vertex") == 0) bad.bytes[c.offset - 1] = 0x80;
        OrvexTest::LogCapture log;
        CookedMesh mesh;
        EXPECT_FALSE(ReadCookedMesh(bad, mesh)) << c.what;
        EXPECT_EQ(log.Get().size(), 1u) << c.what;
        // The first read moved the position, so rewind to let the SDK meet the same damage from
        // the start.
        bad.position = 0;
        EXPECT_EQ(sdk->CreateTriangleMesh(bad), nullptr) << c.what;
    }
    OrvexTest::LogCapture log;
    EXPECT_EQ(sdk->CreateConvexMesh(good), nullptr);  // the right format, the wrong kind
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(CookingTest, CookingRefusesSourcesWithoutGeometry) {
    OrvexTest::LogCapture log;
    OrvexTest::ByteStream out;
    const uint32_t degenerate[] = {1, 1, 2};
    // The single triangle repeats index 1, so dropping it leaves nothing to cook.
    EXPECT_FALSE(CookTriangleMesh({kCube, 9, degenerate, 1}, out));
    EXPECT_FALSE(CookTriangleMesh({nullptr, 0, kTriangles, 1}, out));
    EXPECT_FALSE(CookConvexMesh({kCube, 2, nullptr, 0}, out));
    EXPECT_TRUE(out.bytes.empty());
    EXPECT_EQ(log.Get().size(), 3u);
}

// A point that is not finite is refused at cooking, where it was written out as cooked and then
// refused by every reader as a corrupt stream, or handed to the hull's integer arithmetic.
TEST_F(CookingTest, CookingRefusesPointsThatAreNotFinite) {
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
        Vector3f points[9];
        std::memcpy(points, kCube, sizeof(points));
        // Corner 4 belongs to two of the triangles, and the degenerate one is left out below, so
        // the bad coordinate is the sole reason to refuse.
        points[4].y = bad;
        OrvexTest::LogCapture log;
        OrvexTest::ByteStream out;
        EXPECT_FALSE(CookTriangleMesh({points, 9, kTriangles, 4}, out)) << bad;
        EXPECT_FALSE(CookClothMesh({points, 9, kTriangles, 4}, out)) << bad;
        EXPECT_FALSE(CookConvexMesh({points, 9, nullptr, 0}, out)) << bad;
        EXPECT_TRUE(out.bytes.empty()) << bad;
        EXPECT_EQ(log.Get().size(), 3u) << bad;
    }
}

}}  // namespace ::ORVEX_FILE_ID
