#include <cfloat>
#include <cmath>
#include <vector>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Tests/Platform/PhysicsKit/ByteStream.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

// A ray that meets a shape's surface at a distance, with the surface's normal there.
struct SurfaceRay {
    const char* name;
    Vector3f origin, direction;
    float distance;
    Vector3f normal;
};

class QueryTest : public OrvexTest::PhysicsKitTest {
protected:
    // The ray, turned and then moved with the shape, meets it where it should; ending a millimetre
    // short, it misses.
    void ExpectSurfaceHit(const SurfaceRay& ray, const Quaternionf& turn, const Vector3f& place) {
        const Vector3f origin = place + RotateVectorByQuat(turn, ray.origin);
        const Vector3f direction = RotateVectorByQuat(turn, ray.direction);
        RaycastHit hit;
        ASSERT_TRUE(scene->RaycastClosest(origin, direction, FLT_MAX, 0xFFFFFFFF, hit));
        EXPECT_NEAR(hit.distance, ray.distance, 1e-4f);
        EXPECT_NEAR(Magnitude(hit.point - (origin + direction * ray.distance)), 0.0f, 1e-4f);
        EXPECT_NEAR(Magnitude(hit.normal - RotateVectorByQuat(turn, ray.normal)), 0.0f, 1e-4f);
        EXPECT_FALSE(scene->RaycastAny(origin, direction, ray.distance - 1e-3f, 0xFFFFFFFF));
    }
    // A 2 x 2 quad of two triangles in the y = 0 plane, facing up.
    TriangleMesh* Quad() {
        const Vector3f points[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
        const uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
        OrvexTest::ByteStream stream;
        EXPECT_TRUE(CookTriangleMesh({points, 4, triangles, 2}, stream));
        return sdk->CreateTriangleMesh(stream);
    }
    // The hull of the points as a shape.
    ShapeDesc Hull(const Vector3f* points, uint32_t count) {
        OrvexTest::ByteStream cooked;
        EXPECT_TRUE(CookConvexMesh({points, count, nullptr, 0}, cooked));
        ShapeDesc hull;
        hull.type = kShapeConvex;
        hull.convexMesh = sdk->CreateConvexMesh(cooked);
        return hull;
    }
};

TEST_F(QueryTest, RayReportsDistanceNormalFaceAndBarycentricsOnAMesh) {
    ShapeDesc mesh;
    mesh.type = kShapeMesh;
    mesh.triangleMesh = Quad();
    ASSERT_NE(mesh.triangleMesh, nullptr);
    Static(mesh, Vector3f(0, 1, 0));
    struct Case {
        Vector3f origin;
        uint32_t face;
        float u, v;
    };
    // Triangle 0 is (p0, p2, p1), triangle 1 is (p0, p3, p2); point = (1-u-v) a + u b + v c.
    const Case cases[] = {{{0.5f, 5, -0.5f}, 0, 0.25f, 0.5f}, {{-0.5f, 5, 0.5f}, 1, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(scene->RaycastClosest(c.origin, Vector3f(0, -1, 0), FLT_MAX, 0xFFFFFFFF, hit));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
        EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(hit.normal.y), 1.0f, 1e-4f);
        EXPECT_EQ(hit.faceIndex, c.face);
        EXPECT_NEAR(hit.u, c.u, 1e-4f);
        EXPECT_NEAR(hit.v, c.v, 1e-4f);
    }
}

TEST_F(QueryTest, RaysFindTheClosestShapeAndHonourMaskAndRaycastFlag) {
    ShapeDesc near = Box(Vector3f(1, 1, 1));
    near.group = 2;
    Actor* nearActor = Static(near, Vector3f(5, 0, 0));
    Actor* farActor = Static(Sphere(1.0f), Vector3f(10, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(scene->RaycastClosest(Vector3f(), Vector3f(1, 0, 0), FLT_MAX, 0xFFFFFFFF, hit));
    EXPECT_EQ(hit.shape, nearActor->GetShape(0));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    ASSERT_TRUE(scene->RaycastClosest(Vector3f(), Vector3f(1, 0, 0), FLT_MAX, ~(1u << 2), hit));
    EXPECT_EQ(hit.shape, farActor->GetShape(0));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_FALSE(scene->RaycastAny(Vector3f(), Vector3f(1, 0, 0), 3.5f, 0xFFFFFFFF));
    std::vector<RaycastHit> hits;
    EXPECT_EQ(scene->RaycastAll(Vector3f(), Vector3f(1, 0, 0), FLT_MAX, 0xFFFFFFFF, hits), 2u);
    nearActor->GetShape(0)->SetFlag(kShapeDisableRaycasting, true);
    ASSERT_TRUE(scene->RaycastClosest(Vector3f(), Vector3f(1, 0, 0), FLT_MAX, 0xFFFFFFFF, hit));
    EXPECT_EQ(hit.shape, farActor->GetShape(0));
    // The shape's own ray cast.
    ASSERT_TRUE(farActor->GetShape(0)->Raycast(Vector3f(10, 5, 0), Vector3f(0, -1, 0), 10.0f, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(QueryTest, SphereOverlapTestsShapesExactlyNotJustTheirBounds) {
    Quaternionf turn(0, 0, 0.38268343f, 0.92387953f);  // 45 degrees about z: the box's bounds grow
    Actor* box = Static(Box(Vector3f(1, 1, 1)), Vector3f(0, 0, 0), turn);
    std::vector<Shape*> shapes;
    // Near the bounds' corner but outside the turned box.
    EXPECT_EQ(scene->OverlapSphereBounds(Vector3f(1.3f, 1.3f, 0), 0.1f, 0xFFFFFFFF, false, shapes), 1u);
    shapes.clear();
    EXPECT_EQ(scene->OverlapSphere(Vector3f(1.3f, 1.3f, 0), 0.1f, 0xFFFFFFFF, shapes), 0u);
    EXPECT_TRUE(scene->CheckSphere(Vector3f(1.3f, 0, 0), 0.1f, 0xFFFFFFFF));
    EXPECT_EQ(scene->OverlapSphere(Vector3f(1.3f, 0, 0), 0.1f, 0xFFFFFFFF, shapes), 1u);
    EXPECT_EQ(shapes[0], box->GetShape(0));
    EXPECT_FALSE(scene->CheckSphere(Vector3f(1.3f, 0, 0), 0.1f, 0));
}

TEST_F(QueryTest, CapsuleSweepReportsTheFirstHitAsTimeOfImpact) {
    Actor* wall = Static(Box(Vector3f(0.5f, 5, 5)), Vector3f(10, 0, 0));
    SweepHit hit;
    ASSERT_TRUE(scene->SweepCapsule(Vector3f(0, -0.5f, 0), Vector3f(0, 0.5f, 0), 0.5f, Vector3f(20, 0, 0), 0xFFFFFFFF, hit));
    EXPECT_EQ(hit.shape, wall->GetShape(0));
    EXPECT_NEAR(hit.t * 20.0f, 9.0f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-2f);
    EXPECT_FALSE(scene->SweepCapsule(Vector3f(0, -0.5f, 0), Vector3f(0, 0.5f, 0), 0.5f, Vector3f(20, 0, 0), 0, hit));
    EXPECT_FALSE(scene->SweepCapsule(Vector3f(0, -0.5f, 0), Vector3f(0, 0.5f, 0), 0.5f, Vector3f(5, 0, 0), 0xFFFFFFFF, hit));
}

// A capsule wider than the library's sweep can measure hits with a point of no number: such a hit
// is not reported, and a hit that can be measured still is.
TEST_F(QueryTest, ACapsuleSweepTooWideToMeasureReportsOnlyFiniteHits) {
    Ground();
    struct Case {
        Vector3f p0, p1;
        float radius;
        Vector3f motion;
    };
    const Case cases[] = {
        {{1, 1, 0}, {-1, 1e19f, -1}, FLT_MAX, {0, -1e19f, 0}},
        {{1, 1, 0}, {-1, 1e19f, -1}, 3e38f, {0, -1e19f, 0}},
        {{0, 2, 0}, {0, 3, 0}, 0.5f, {0, -10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        SweepHit hit;
        if (!scene->SweepCapsule(c.p0, c.p1, c.radius, c.motion, 0xFFFFFFFF, hit)) continue;
        for (float v : {hit.t, hit.point.x, hit.point.y, hit.point.z, hit.normal.x, hit.normal.y, hit.normal.z})
            EXPECT_TRUE(std::isfinite(v));
    }
    SweepHit hit;
    ASSERT_TRUE(scene->SweepCapsule(Vector3f(0, 2, 0), Vector3f(0, 3, 0), 0.5f, Vector3f(0, -10, 0), 0xFFFFFFFF, hit));
    EXPECT_NEAR(hit.t * 10.0f, 1.5f, 0.02f);
}

TEST_F(QueryTest, HeightFieldRowsRunAlongXAndColumnsAlongZ) {
    // 3 rows x 2 columns; sample (row 2, column 0) stands high.
    const uint32_t samples[] = {0, 0, 0, 0, 10, 0};
    HeightFieldDesc desc;
    desc.rows = 3;
    desc.columns = 2;
    desc.samples = samples;
    ShapeDesc field;
    field.type = kShapeHeightField;
    field.heightField = sdk->CreateHeightField(desc);
    ASSERT_NE(field.heightField, nullptr);
    field.heightScale = 0.1f;
    field.rowScale = 1.0f;
    field.columnScale = 1.0f;
    Static(field);
    RaycastHit hit;
    ASSERT_TRUE(scene->RaycastClosest(Vector3f(1.98f, 5, 0.02f), Vector3f(0, -1, 0), FLT_MAX, 0xFFFFFFFF, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 0.06f);
    ASSERT_TRUE(scene->RaycastClosest(Vector3f(0.02f, 5, 0.98f), Vector3f(0, -1, 0), FLT_MAX, 0xFFFFFFFF, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 0.06f);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(sdk->ReleaseHeightField(*field.heightField));  // still used by the shape
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A ray whose origin or direction is not finite hits nothing: a sphere reported such a ray as a
// hit at no number.
TEST_F(QueryTest, RaysOffTheNumberLineHitNoShape) {
    ShapeDesc mesh;
    mesh.type = kShapeMesh;
    mesh.triangleMesh = Quad();
    ASSERT_NE(mesh.triangleMesh, nullptr);
    ShapeDesc capsule;
    capsule.type = kShapeCapsule;
    capsule.radius = 0.5f;
    capsule.height = 1.0f;
    const ShapeDesc shapes[] = {mesh, Box(Vector3f(1, 1, 1)), Sphere(1.0f), capsule};
    struct Ray {
        Vector3f origin, direction;
    };
    const Ray rays[] = {{{0.2f, 5, 0.1f}, {NAN, -1, 0}},      {{0.2f, 5, 0.1f}, {0, -INFINITY, 0}},
                        {{0.2f, 5, 0.1f}, {0, -1, NAN}},      {{NAN, 5, 0.1f}, {0, -1, 0}},
                        {{0.2f, INFINITY, 0.1f}, {0, -1, 0}}, {{0.2f, 5, 0.1f}, {0, 0, 0}}};
    for (const ShapeDesc& desc : shapes) {
        Actor* actor = Static(desc);
        ASSERT_NE(actor, nullptr);
        const Shape& shape = *actor->GetShape(0);
        for (const Ray& ray : rays) {
            RaycastHit hit;
            EXPECT_FALSE(shape.Raycast(ray.origin, ray.direction, FLT_MAX, hit))
                << int(shape.GetType()) << " " << ray.origin.y << " " << ray.direction.x << " " << ray.direction.y;
            EXPECT_FALSE(scene->RaycastClosest(ray.origin, ray.direction, FLT_MAX, 0xFFFFFFFF, hit)) << int(shape.GetType());
            EXPECT_FALSE(scene->RaycastAny(ray.origin, ray.direction, FLT_MAX, 0xFFFFFFFF)) << int(shape.GetType());
        }
        scene->ReleaseActor(*actor);
    }
}

// The squared distance of a sphere past 10^19 from the ray origin overflows a float: it was hit at
// no number.
TEST_F(QueryTest, SpheresFarFromTheRayOriginAreHitAtTheirSurface) {
    const struct {
        Vector3f centre;
        float radius;
        Vector3f origin;
        float distance;
    } cases[] = {{{1e30f, 0, 0}, 1.0f, {}, 1e30f}, {{0, 0, 0}, 1e7f, {-3e19f, 0, 0}, 3e19f}, {{2e19f, 0, 0}, 0.5f, {}, 2e19f}};
    for (const auto& c : cases) {
        Actor* sphere = Static(Sphere(c.radius), c.centre);
        ASSERT_NE(sphere, nullptr);
        RaycastHit hit;
        ASSERT_TRUE(scene->RaycastClosest(c.origin, Vector3f(1, 0, 0), FLT_MAX, 0xFFFFFFFF, hit)) << c.radius;
        EXPECT_FLOAT_EQ(hit.distance, c.distance) << c.radius;
        EXPECT_TRUE(IsFinite(hit.point)) << c.radius;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f) << c.radius;
        EXPECT_NEAR(Magnitude(hit.normal), 1.0f, 1e-5f) << c.radius;
        scene->ReleaseActor(*sphere);
    }
}

// A capsule is hit on its surface: the library's convex cast stopped some millimetres short of it,
// so a ray ending just before the capsule still hit it.
TEST_F(QueryTest, CapsulesAreHitOnTheirSurface) {
    ShapeDesc capsule;
    capsule.type = kShapeCapsule;
    capsule.radius = 0.5f;
    capsule.height = 2.0f;  // between the caps' centres, along the capsule's own y axis
    const float s = 0.70710678f;
    const SurfaceRay rays[] = {
        {"side", {0, 0, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {"side off the axis", {0.3f, 0.7f, -5}, {0, 0, 1}, 5.0f - 0.4f, {0.6f, 0, -0.8f}},
        {"top", {0, 10, 0}, {0, -1, 0}, 8.5f, {0, 1, 0}},
        {"cap off the axis", {0.3f, -10, 0}, {0, 1, 0}, 10.0f - 1.0f - 0.4f, {0.6f, -0.8f, 0}},
        {"slanting", {-5, 0, -5}, {s, 0, s}, std::sqrt(50.0f) - 0.5f, {-s, 0, -s}},
    };
    // Laid along x: the capsule's own y axis is turned onto the world's x axis.
    const Quaternionf turn(0, 0, 0.70710678f, 0.70710678f);
    for (const bool turned : {false, true}) {
        Actor* actor = Static(capsule, Vector3f(), turned ? turn : Quaternionf());
        ASSERT_NE(actor, nullptr);
        for (const SurfaceRay& ray : rays) {
            SCOPED_TRACE(testing::Message() << ray.name << (turned ? " turned" : ""));
            ExpectSurfaceHit(ray, turned ? turn : Quaternionf(), Vector3f());
        }
        scene->ReleaseActor(*actor);
    }
}

// A convex mesh is hit on its surface: the library's cast met it through its collision margin, up
// to three centimetres off, so a ray ending just before the hull still hit it.
TEST_F(QueryTest, ConvexMeshesAreHitOnTheirSurface) {
    // An octahedron, |x| + |y| + |z| <= 1, with a point inside that is not on the hull.
    const Vector3f points[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0.3f, 0.3f, 0.3f}};
    const ShapeDesc hull = Hull(points, 7);
    ASSERT_NE(hull.convexMesh, nullptr);
    const float third = 1.0f / std::sqrt(3.0f);
    const SurfaceRay rays[] = {
        {"along x", {5, 0.1f, 0.2f}, {-1, 0, 0}, 5.0f - 0.7f, {third, third, third}},
        {"onto a face", {5, 5, 5}, {-third, -third, -third}, (15.0f - 1.0f) * third, {third, third, third}},
        {"off the centre", {0.2f, 0.1f, -5}, {0, 0, 1}, 5.0f - 0.7f, {third, third, -third}},
    };
    for (const Vector3f& place : {Vector3f(), Vector3f(100, -20, 3)}) {
        Actor* actor = Static(hull, place);
        ASSERT_NE(actor, nullptr);
        for (const SurfaceRay& ray : rays) {
            SCOPED_TRACE(testing::Message() << ray.name << " at " << place.x);
            ExpectSurfaceHit(ray, Quaternionf(), place);
        }
        // Past an edge by 3.5 mm.
        EXPECT_FALSE(scene->RaycastAny(Vector3f(0.5f, 0.505f, -5) + place, Vector3f(0, 0, 1), FLT_MAX, 0xFFFFFFFF));
        scene->ReleaseActor(*actor);
    }
}

// A sphere overlaps a solid where it reaches it: the library's contact test missed a thin box by a
// millimetre and more, and took in a hull's collision margin a centimetre out.
TEST_F(QueryTest, SpheresOverlapSolidsWhereTheyReachThem) {
    const Vector3f corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    const ShapeDesc hull = Hull(corners, 8);
    ASSERT_NE(hull.convexMesh, nullptr);
    ShapeDesc capsule;
    capsule.type = kShapeCapsule;
    capsule.radius = 0.002f;
    capsule.height = 0.01f;
    const Quaternionf none, tilted = AxisAngleToQuaternion(Vector3f(1, 0, 0), 0.5f);
    const ShapeDesc thin = Box(Vector3f(0.00023f, 0.0015f, 0.0032f));
    const struct {
        const char* name;
        ShapeDesc shape;
        Quaternionf turn;
        Vector3f centre;  // in the shape's frame
        float radius;
        bool touches;
    } cases[] = {
        {"hull, 5 mm off a face", hull, none, {0.6f, 0, 0}, 0.095f, false},
        {"hull, 5 mm off an edge", hull, none, {0.6f, 0.6f, 0}, std::sqrt(0.02f) - 0.005f, false},
        {"hull, into a face", hull, none, {0.6f, 0, 0}, 0.105f, true},
        {"hull, into a corner", hull, tilted, {0.6f, 0.6f, 0.6f}, std::sqrt(0.03f) + 0.001f, true},
        {"hull, a point inside", hull, none, {0.4f, -0.4f, 0.1f}, 0.0f, true},
        {"capsule, 0.1 mm into its side", capsule, tilted, {0.004f, 0.003f, 0}, 0.0021f, true},
        {"capsule, 0.1 mm off its cap", capsule, none, {0, 0.009f, 0}, 0.0019f, false},
        // 11.7 mm from the nearest corner of a box half a millimetre thin.
        {"thin box, 1.3 mm into a corner", thin, tilted, {-0.0112f, 0.0052f, 0.0052f}, 0.013f, true},
        {"thin box, 1 mm off a corner", thin, tilted, {-0.0112f, 0.0052f, 0.0052f}, 0.0107f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3f place(3, -2, 1), centre = place + RotateVectorByQuat(c.turn, c.centre);
        Actor* actor = Static(c.shape, place, c.turn);
        ASSERT_NE(actor, nullptr);
        std::vector<Shape*> shapes;
        EXPECT_EQ(scene->OverlapSphere(centre, c.radius, 0xFFFFFFFF, shapes), c.touches ? 1u : 0u);
        EXPECT_EQ(scene->CheckSphere(centre, c.radius, 0xFFFFFFFF), c.touches);
        scene->ReleaseActor(*actor);
    }
}

// A swept capsule meets a box's corner: the library rounded the box by its collision margin for the
// sweep, so a sphere passing within 8.5 cm of an edge of radius 10 cm went through it unmet.
TEST_F(QueryTest, ASweepMeetsABoxAtItsCorner) {
    ASSERT_NE(Static(Box(Vector3f(0.5f, 0.5f, 0.5f))), nullptr);
    const float along = 0.5f + std::sqrt(0.01f - 2 * 0.06f * 0.06f);  // where the sphere first reaches the corner
    for (const float length : {0.0f, 0.4f}) {  // a sphere, then a capsule lying across the way
        SCOPED_TRACE(length);
        const Vector3f centre(-3, 0.56f, 0.56f), half(0, 0, length * 0.5f);
        SweepHit hit;
        ASSERT_TRUE(scene->SweepCapsule(centre - half, centre + half, 0.1f, Vector3f(6, 0, 0), 0xFFFFFFFF, hit));
        if (length == 0.0f) {
            EXPECT_NEAR(hit.t * 6.0f, 3.0f - along, 1e-3f);
            EXPECT_NEAR(Magnitude(hit.point - Vector3f(-0.5f, 0.5f, 0.5f)), 0.0f, 1e-3f);
        } else {
            // Across the edge along z: it meets the edge at once, 0.1 from its axis.
            EXPECT_NEAR(hit.t * 6.0f, 3.0f - 0.5f - std::sqrt(0.01f - 0.06f * 0.06f), 1e-3f);
        }
    }
}

// A capsule against a box, hull, mesh or capsule kilometres wide is met where it touches: the
// library's cast measured them no closer than its tolerance of their size, lost a capsule starting
// against a wide box and let one pass through a wide hull, a long capsule and a mesh's long, narrow
// triangles.
TEST_F(QueryTest, ASweepMeetsAWideSolidWhereItTouches) {
    enum Kind { kBox, kHull, kMesh, kCapsule };
    for (const Kind kind : {kBox, kHull, kMesh, kCapsule}) {
        for (const float width : {1.0f, 2000.0f, 20000.0f}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", width " << width);
            const Vector3f half(width, 1, 1.3f);  // its face towards +z at z = 1.3
            Vector3f corners[8];
            for (int i = 0; i < 8; ++i) corners[i] = Vector3f(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            ShapeDesc shape = kind == kBox ? Box(half) : Hull(corners, 8);
            if (kind == kMesh) {
                const uint32_t triangles[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                              2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
                OrvexTest::ByteStream stream;
                ASSERT_TRUE(CookTriangleMesh({corners, 8, triangles, 12}, stream));
                shape = ShapeDesc();
                shape.type = kShapeMesh;
                shape.triangleMesh = sdk->CreateTriangleMesh(stream);
            }
            // A capsule along x, of radius 1.3.
            if (kind == kCapsule) {
                shape = ShapeDesc();
                shape.type = kShapeCapsule;
                shape.radius = 1.3f;
                shape.height = 2.0f * width;
            }
            Actor* wall = Static(shape, Vector3f(), kind == kCapsule ? AxisAngleToQuaternion(Vector3f(0, 0, 1), 1.5707964f) : Quaternionf());
            ASSERT_NE(wall, nullptr);
            const Vector3f axis(0, 0.35f, 0), motion(0.02f, 0.25f, -0.21f);
            for (const float along : {-11.6f, 0.0f, 700.0f}) {
                if (std::fabs(along) > width) continue;
                SCOPED_TRACE(along);
                SweepHit hit;
                // Starting 4 cm in: met at once.
                Vector3f centre(along, 0.27f, 1.76f);
                ASSERT_TRUE(scene->SweepCapsule(centre - axis, centre + axis, 0.5f, motion, 0xFFFFFFFF, hit));
                EXPECT_EQ(hit.t, 0.0f);
                // Starting 10 cm off: met after that much of the way towards it.
                centre.z = 1.9f;
                ASSERT_TRUE(scene->SweepCapsule(centre - axis, centre + axis, 0.5f, motion, 0xFFFFFFFF, hit));
                EXPECT_NEAR(hit.t * 0.21f, 0.1f, 1e-3f);
                EXPECT_NEAR(hit.point.z, 1.3f, 1e-3f);
            }
            scene->ReleaseActor(*wall);
        }
    }
}

// A sphere reaching into a hull kilometres wide overlaps it: the library measured such a hull no
// closer than its tolerance of that size, and missed a sphere whose centre lay inside it.
TEST_F(QueryTest, ASphereOverlapsAWideHullWhereItReachesIt) {
    for (const float width : {1.0f, 20000.0f, 200000.0f}) {
        const Vector3f half(width, 1, 1.3f);  // its face towards +z at z = 1.3
        Vector3f corners[8];
        for (int i = 0; i < 8; ++i) corners[i] = Vector3f(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        Actor* wall = Static(Hull(corners, 8));
        ASSERT_NE(wall, nullptr);
        for (const float along : {-0.6f, 11.6f, 700.0f}) {
            if (std::fabs(along) > width) continue;
            for (const float gap : {-0.5f, -0.01f, 0.01f, 0.05f}) {
                SCOPED_TRACE(testing::Message() << width << " along " << along << ", " << gap << " off");
                const Vector3f centre(along, 0.3f, 1.3f + 0.2f + gap);
                EXPECT_EQ(scene->CheckSphere(centre, 0.2f, 0xFFFFFFFF), gap < 0.0f);
                std::vector<Shape*> shapes;
                EXPECT_EQ(scene->OverlapSphere(centre, 0.2f, 0xFFFFFFFF, shapes), gap < 0.0f ? 1u : 0u);
            }
        }
        scene->ReleaseActor(*wall);
    }
}

// A flat box is hit on the face the ray comes to: both faces lie at one distance, and a ray from
// above a floor of no thickness was answered with a normal pointing down.
TEST_F(QueryTest, AFlatBoxIsHitOnTheSideTheRayComesFrom) {
    const Quaternionf tilt = AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.3f);
    ASSERT_NE(Static(Box(Vector3f(5, 0, 5)), Vector3f(0, 1, 0), tilt), nullptr);
    const Vector3f up = RotateVectorByQuat(tilt, Vector3f(0, 1, 0));
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const Vector3f origin = Vector3f(0, 1, 0) + up * (4.0f * side);
        RaycastHit hit;
        ASSERT_TRUE(scene->RaycastClosest(origin, up * -side, FLT_MAX, 0xFFFFFFFF, hit));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
        EXPECT_NEAR(Magnitude(hit.normal - up * side), 0.0f, 1e-5f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
