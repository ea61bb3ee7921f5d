// Ray casts and overlaps against the scene, mesh colliders and their cooked data, materials and
// the cooked-data stream.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/IRaycast.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// A unit quad in the xz plane, two triangles facing up.
Mesh& MakeQuad(const std::vector<uint16_t>& indices = {0, 1, 2, 0, 2, 3}, int topology = kMeshTopologyTriangles) {
    // The mesh belongs to the caller, who destroys it with DestroySingleObject after the colliders
    // that use it, unless the test is about destroying it earlier.
    auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemBaseObject, kCreateDefault));
    // With the default indices, corners 0, 1, 2 cover the half where z is above x, and 0, 2, 3 the
    // half where x is above z. The edges (0, 0, 2) and (2, 0, 2) of the first have the cross
    // product (0, 4, 0), which points up.
    const Vector3f vertices[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->SetVertices(vertices, 4);
    // Set after the vertices, so that the indices refer to vertices the mesh already has.
    mesh->SetIndices(indices.data(), indices.size(), 0, topology, Mesh::kIndices16Bit);
    return *mesh;
}

TEST(PhysicsQueries, RaycastsHitWithPointNormalDistanceAndFace) {
    PhysicsScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    RaycastHit hit;
    // The unit box centred at z = 5 has its near face at 4.5, which gives both the point and the
    // distance. The mask ~0u accepts all layers.
    ASSERT_TRUE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), INFINITY, ~0u, hit));
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.collider, box.QueryComponentDerived(kClassCollider));
    // A reach of 4 ends half a unit before the face.
    EXPECT_FALSE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 4.0f, ~0u, hit));
    EXPECT_FALSE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), INFINITY, ~1u, hit));  // layer 0 masked

    Mesh& quad = MakeQuad();
    GameObject& floor = scene.Make("floor", Vector3f(0, -2, 0), "MeshCollider", nullptr);
    scene.Get<MeshCollider>(floor, kClassMeshCollider).SetSharedMesh(&quad);
    // The ray comes down at x = 0.5, z = -0.5. There x is above z, so it meets triangle 0, 2, 3,
    // which has face index 1. The floor lies 2 below the start.
    ASSERT_TRUE(scene.physics.Raycast(Vector3f(0.5f, 0, -0.5f), Vector3f(0, -1, 0), 10.0f, ~0u, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hit.faceID, 1u);  // the second triangle
    // The collider goes before the mesh its shape was built from.
    DestroyObjectHighLevel(&floor);
    Object::DestroySingleObject(&quad);
}

// Casts the same ray at the same trigger box with the setting off and then on, so the setting
// alone explains the different result.
TEST(PhysicsQueries, TriggersAreHitOnlyWhileTheSettingSaysSo) {
    PhysicsScene scene;
    scene.physics.SetRaycastsHitTriggers(false);
    GameObject& zone = scene.Make("zone", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    scene.Get<BoxCollider>(zone, kClassBoxCollider).SetIsTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 10.0f, ~0u, hit));
    scene.physics.SetRaycastsHitTriggers(true);
    // The trigger flag is applied again after the setting has changed. The test therefore does not
    // show that the setting by itself reaches a shape that already exists.
    scene.Get<BoxCollider>(zone, kClassBoxCollider).SetIsTrigger(true);
    EXPECT_TRUE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 10.0f, ~0u, hit));
    // The ray-cast service never reports triggers.
    const RaycastSegment segment{0, Vector3f(0, 0, 0), Vector3f(0, 0, 10)};
    SegmentHit found[1];
    // Checked while the setting is on, so the zero comes from the service and not from the
    // setting.
    EXPECT_EQ(GetRaycastInterface()->RaycastSegments(&segment, 1, found, ~0u, false), 0u);
}

// Both spheres have radius 0.5. The corner query sits 0.45 off the near centre on each axis, about
// 0.78 away, which is more than 0.5 + 0.05 although it lies within the sphere's bounding box.
TEST(PhysicsQueries, RaycastAllOverlapAndSegments) {
    PhysicsScene scene;
    scene.Make("near", Vector3f(0, 0, 3), "SphereCollider", nullptr);
    scene.Make("far", Vector3f(0, 0, 6), "SphereCollider", nullptr);
    EXPECT_EQ(scene.physics.RaycastAll(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 10.0f, ~0u).size(), 2u);
    EXPECT_EQ(scene.physics.RaycastAll(Vector3f(0, 0, 0), Vector3f(0, 0, -1), 10.0f, ~0u).size(), 0u);
    // Touching the bounding box corner of a sphere is not touching the sphere.
    EXPECT_TRUE(scene.physics.OverlapSphere(Vector3f(0.45f, 0.45f, 3.45f), 0.05f, ~0u).empty());
    EXPECT_EQ(scene.physics.OverlapSphere(Vector3f(0, 0, 3), 0.1f, ~0u).size(), 1u);
    // The query centre is 0.4 from the far sphere's centre, well inside the combined reach of 0.5
    // + 0.2.
    EXPECT_TRUE(scene.physics.CheckSphere(Vector3f(0, 0, 6.4f), 0.2f, ~0u));
    // The second segment runs at x = 5 and meets nothing, so two segments give one hit. The
    // segmentIndex of a hit tells which segment it belongs to.
    const RaycastSegment segments[] = {{0, Vector3f(0, 0, 0), Vector3f(0, 0, 10)}, {0, Vector3f(5, 0, 0), Vector3f(5, 0, 10)}};
    SegmentHit hits[2];
    ASSERT_EQ(GetRaycastInterface()->RaycastSegments(segments, 2, hits, ~0u, false), 1u);
    EXPECT_EQ(hits[0].segmentIndex, 0);
    // The nearer sphere, centred at z = 3, is met at 3 - 0.5 = 2.5.
    EXPECT_NEAR(hits[0].hit.point.z, 2.5f, 1e-4f);
}

// A segment from far away still reports what it meets: its squared length passes the float range.
TEST(PhysicsQueries, AFarSegmentReportsWhatItMeets) {
    PhysicsScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    // At 4e19 the segment is 8e19 long and its square, 6.4e39, is above the largest float, about
    // 3.4e38. At 1e17 the square still fits, but neighbouring floats near the start are already
    // billions apart.
    for (float height : {10.0f, 1e17f, 4e19f}) {
        SCOPED_TRACE(height);
        const RaycastSegment segment{0, Vector3f(0, height, 0), Vector3f(0, -height, 0)};
        SegmentHit hits[1];
        ASSERT_EQ(GetRaycastInterface()->RaycastSegments(&segment, 1, hits, ~0u, false), 1u);
        // This hit type carries the collider's instance ID, so it is compared by ID and not by
        // pointer.
        EXPECT_EQ(hits[0].hit.colliderInstanceID, box.QueryComponentDerived(kClassCollider)->GetInstanceID());
    }
}

TEST(PhysicsQueries, SpheresOfAnySizeOverlapTheCollidersInsideThem) {
    PhysicsScene scene;
    scene.Make("box", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    // From 1e20 on, the squared radius no longer fits a float, and infinity has no finite square
    // at all. Each of these spheres is centred on the box and must still find it.
    for (float radius : {1.0f, 1e6f, 1e8f, 1e10f, 1e20f, 1e30f, INFINITY}) {
        SCOPED_TRACE(radius);
        EXPECT_EQ(scene.physics.OverlapSphere(Vector3f(0, 0, 5), radius, ~0u).size(), 1u);
        // Starts 3 to the side, 2.5 from the box's face. Even the smallest case reaches it, with a
        // radius of 4.
        EXPECT_TRUE(scene.physics.CheckSphere(Vector3f(3, 0, 5), radius * 4.0f, ~0u));
    }
    // Negative and NaN radii find nothing, although the centre is inside the box.
    for (float radius : {-1.0f, NAN, -INFINITY}) EXPECT_TRUE(scene.physics.OverlapSphere(Vector3f(0, 0, 5), radius, ~0u).empty());
}

// A sphere of no size is a point: it overlaps what holds it, as a rope of no thickness asks before
// it sweeps.
TEST(PhysicsQueries, ASphereOfRadiusZeroOverlapsWhatHoldsItsCentre) {
    PhysicsScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    // The point is 0.2, 0.1 and 0.3 off the box's centre, each below the half size of 0.5.
    const std::vector<Collider*>& found = scene.physics.OverlapSphere(Vector3f(0.2f, 0.1f, 5.3f), 0.0f, ~0u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], box.QueryComponentDerived(kClassCollider));
    EXPECT_TRUE(scene.physics.CheckSphere(Vector3f(0.2f, 0.1f, 5.3f), 0.0f, ~0u));
    // z = 5.6 is 0.1 beyond the face at 5.5, and a radius of zero does not bridge that gap.
    EXPECT_FALSE(scene.physics.CheckSphere(Vector3f(0, 0, 5.6f), 0.0f, ~0u));
    EXPECT_TRUE(scene.physics.OverlapSphere(Vector3f(0.6f, 0, 5), 0.0f, ~0u).empty());
}

TEST(PhysicsQueries, RaysOfNegativeOrNoLengthHitNothing) {
    PhysicsScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    BoxCollider& collider = scene.Get<BoxCollider>(box, kClassBoxCollider);
    RaycastHit hit;
    // The hit with an infinite length proves that the ray's line is right, so the misses below are
    // due to the distance alone.
    EXPECT_TRUE(collider.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), INFINITY, hit));
    // NaN is a case of its own because it compares false with everything: a plain test for a
    // distance below zero would let it through. The collider's own ray cast and the three scene
    // queries must agree.
    for (float distance : {-1.0f, -INFINITY, NAN}) {
        SCOPED_TRACE(distance);
        EXPECT_FALSE(collider.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), distance, hit));
        EXPECT_FALSE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, 0, 1), distance, ~0u, hit));
        EXPECT_FALSE(scene.physics.RaycastTest(Vector3f(0, 0, 0), Vector3f(0, 0, 1), distance, ~0u));
        EXPECT_TRUE(scene.physics.RaycastAll(Vector3f(0, 0, 0), Vector3f(0, 0, 1), distance, ~0u).empty());
    }
}

// Far from the origin a float's step outgrows a unit: the ray still reaches past the bounds it is
// clipped to, and a ray some 10^20 long keeps its direction and meets a unit box.
TEST(PhysicsQueries, LongRaysHitCollidersFarFromTheOrigin) {
    PhysicsScene scene;
    Mesh& quad = MakeQuad();
    GameObject& floor = scene.Make("floor", Vector3f(0, -1e7f, 0), "MeshCollider", nullptr);
    // The scale stretches the quad to 1e7 on each side of the centre, so the ray at 5e6, -5e6
    // comes down inside the second triangle.
    floor.GetTransformPtr()->SetLocalScale(Vector3f(1e7f, 1, 1e7f));
    scene.Get<MeshCollider>(floor, kClassMeshCollider).SetSharedMesh(&quad);
    for (float distance : {1e8f, 1e30f, INFINITY}) {
        RaycastHit hit;
        ASSERT_TRUE(scene.physics.Raycast(Vector3f(5e6f, 0, -5e6f), Vector3f(0, -1, 0), distance, ~0u, hit)) << distance;
        // Floats near 1e7 are one unit apart, hence a tolerance of a whole unit.
        EXPECT_NEAR(hit.distance, 1e7f, 1.0f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    }
    // Triangles some 10^10 across: the library's normal of them overflows.
    floor.GetTransformPtr()->SetPosition(Vector3f(0, -1e10f, 0));
    // The edges become 2e10 long, so their cross product is 4e20 and the square of that, 1.6e41,
    // is out of float range. Normalising it directly would not give the unit normal checked below.
    floor.GetTransformPtr()->SetLocalScale(Vector3f(1e10f, 1, 1e10f));
    // Rebuilds the shape explicitly after the move and the new scale, before the ray is cast.
    scene.Get<MeshCollider>(floor, kClassMeshCollider).RecreateCollider();
    RaycastHit wide;
    ASSERT_TRUE(scene.physics.Raycast(Vector3f(5e9f, 0, -5e9f), Vector3f(0, -1, 0), 1e30f, ~0u, wide));
    // Floats near 1e10 are 1024 apart, so 1e4 allows about ten steps.
    EXPECT_NEAR(wide.distance, 1e10f, 1e4f);
    EXPECT_NEAR(wide.normal.y, 1.0f, 1e-4f);
    DestroyObjectHighLevel(&floor);
    Object::DestroySingleObject(&quad);

    // Near 1e20 neighbouring floats are trillions apart, so the box's top and bottom round to the
    // same height. The ray has to find a box that is flat in world coordinates.
    GameObject& box = scene.Make("box", Vector3f(0, -1e20f, 0), "BoxCollider", nullptr);
    for (float distance : {1e21f, 1e30f, INFINITY}) {
        RaycastHit hit;
        ASSERT_TRUE(scene.physics.Raycast(Vector3f(0, 0, 0), Vector3f(0, -1, 0), distance, ~0u, hit)) << distance;
        EXPECT_EQ(hit.collider, box.QueryComponentDerived(kClassCollider));
        EXPECT_NEAR(hit.distance, 1e20f, 1e16f);
    }
}

TEST(PhysicsQueries, CapsuleCastsHitTheFirstColliderAlongTheSweep) {
    PhysicsScene scene;
    GameObject& wall = scene.Make("wall", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    // Lies on the same path but further on, so the test can tell the first hit from just any hit.
    scene.Make("behind", Vector3f(0, 0, 8), "BoxCollider", nullptr);
    const Vector3f bottom(0, -0.5f, 0), top(0, 0.5f, 0);
    RaycastHit hit;
    ASSERT_TRUE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(0, 0, 1), 10.0f, ~0u, hit));
    EXPECT_EQ(hit.collider, wall.QueryComponentDerived(kClassCollider));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);  // the wall's face at 4.5 less the radius
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    // An infinite distance sweeps 1e6 and measures along it.
    ASSERT_TRUE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(0, 0, 1), INFINITY, ~0u, hit));
    // The tolerance is 0.1 against 1e-3 above, as the distance is now measured along a sweep a
    // hundred thousand times longer.
    EXPECT_NEAR(hit.distance, 4.0f, 0.1f);
    // The capsule touches the wall after 4 units, so 3.9 stops just short.
    EXPECT_FALSE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(0, 0, 1), 3.9f, ~0u, hit));
    EXPECT_FALSE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(0, 0, 1), 10.0f, ~1u, hit));  // layer 0 masked
    // Sweeping along x keeps the capsule within 0.5 of z = 0, while the wall starts at z = 4.5.
    EXPECT_FALSE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(1, 0, 0), 10.0f, ~0u, hit));
    // A sweep of negative length or of no number goes nowhere: it neither reaches back to what lies
    // behind nor forward.
    scene.Make("back", Vector3f(0, 0, -5), "BoxCollider", nullptr);
    // The box at z = -5 has its face 4 units behind the capsule's surface. A length of -10 would
    // reach it if the sign were taken as a backward sweep.
    for (float distance : {-1.0f, -10.0f, -INFINITY, NAN}) {
        SCOPED_TRACE(distance);
        EXPECT_FALSE(scene.physics.CapsuleCast(bottom, top, 0.5f, Vector3f(0, 0, 1), distance, ~0u, hit));
    }
}

// A capsule of no thickness is its segment, and a sphere of none a point: they sweep as a ray
// does. A radius below zero or of no number sweeps nothing.
TEST(PhysicsQueries, CapsuleCastsOfRadiusZeroSweepTheirSegment) {
    PhysicsScene scene;
    GameObject& wall = scene.Make("wall", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    GameObject& ground = scene.MakeGround();
    RaycastHit hit;
    // Equal end points with radius 0 make a single point. With no radius to take off, it travels
    // the full 4.5 to the wall's face. Its height of 0.25 keeps it clear of the ground.
    ASSERT_TRUE(scene.physics.CapsuleCast(Vector3f(0, 0.25f, 0), Vector3f(0, 0.25f, 0), 0.0f, Vector3f(0, 0, 1), 10.0f, ~0u, hit));
    EXPECT_EQ(hit.collider, wall.QueryComponentDerived(kClassCollider));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // A vertical segment falling onto the ground's top face.
    ASSERT_TRUE(scene.physics.CapsuleCast(Vector3f(3, 2, 0), Vector3f(3, 3, 0), 0.0f, Vector3f(0, -1, 0), 10.0f, ~0u, hit));
    EXPECT_EQ(hit.collider, ground.QueryComponentDerived(kClassCollider));
    // The lower end starts at y = 2 and meets the ground's top at y = 0. The upper end at y = 3
    // has no part in the distance.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(scene.physics.CapsuleCast(Vector3f(0, 0.25f, 0), Vector3f(0, 0.25f, 0), 0.0f, Vector3f(0, 0, 1), 4.4f, ~0u, hit));
    // A radius of -0.5 must not be taken for 0.5, and NaN must not be taken for zero: the same
    // sweep hits the wall with radius 0.
    for (float radius : {-0.5f, NAN, -INFINITY}) {
        SCOPED_TRACE(radius);
        EXPECT_FALSE(scene.physics.CapsuleCast(Vector3f(0, 0.25f, 0), Vector3f(0, 0.25f, 0), radius, Vector3f(0, 0, 1), 10.0f, ~0u, hit));
    }
}

TEST(MeshColliders, UnscaledCollidersShareCookedDataAndScaledOnesCookTheirOwn) {
    PhysicsScene scene;
    Mesh& quad = MakeQuad();
    GameObject& a = scene.Make("a", Vector3f(0, 0, 0), "MeshCollider", nullptr);
    GameObject& b = scene.Make("b", Vector3f(5, 0, 0), "MeshCollider", nullptr);
    MeshCollider& first = scene.Get<MeshCollider>(a, kClassMeshCollider);
    MeshCollider& second = scene.Get<MeshCollider>(b, kClassMeshCollider);
    first.SetSharedMesh(&quad);
    second.SetSharedMesh(&quad);
    // Checked first, because two null pointers would also pass the comparison below.
    ASSERT_NE(first.GetCookedMesh(), nullptr);
    EXPECT_EQ(first.GetCookedMesh(), second.GetCookedMesh());
    EXPECT_TRUE(first.UsesSharedCookedData());
    // Kept only to compare identities; it is not dereferenced.
    void* shared = first.GetCookedMesh();
    a.GetTransformPtr()->SetPosition(Vector3f(0, 1, 0));
    EXPECT_EQ(first.GetCookedMesh(), shared);  // moving does not cook again
    // A scale other than one gives this collider a cook of its own. The other collider must keep
    // the shared data.
    a.GetTransformPtr()->SetLocalScale(Vector3f(2, 1, 2));
    EXPECT_NE(first.GetCookedMesh(), shared);
    EXPECT_FALSE(first.UsesSharedCookedData());
    EXPECT_EQ(second.GetCookedMesh(), shared);
    // Destroying the mesh takes every shape built from it first.
    Object::DestroySingleObject(&quad);
    // This collider is still alive and unscaled, yet its shape must be gone with the mesh.
    EXPECT_EQ(second.GetShape(), nullptr);
}

// A script that switched the collider off and then gave it a mesh must not find it in the world.
TEST(MeshColliders, ADisabledColliderGivenAMeshStaysOutOfTheWorldUntilEnabled) {
    PhysicsScene scene;
    Mesh& quad = MakeQuad();
    // The same two triangles with their corners reversed, so this mesh faces down. The ray from
    // above is expected to hit it as well.
    Mesh& other = MakeQuad({0, 2, 1, 0, 3, 2});
    GameObject& floor = scene.Make("floor", Vector3f(0, -2, 0), "MeshCollider", nullptr);
    MeshCollider& collider = scene.Get<MeshCollider>(floor, kClassMeshCollider);
    RaycastHit hit;
    for (Mesh* mesh : {&quad, &other}) {
        // Disabled before the mesh is given, as that is the order under test: SetSharedMesh on a
        // disabled collider must store the mesh without building a shape.
        collider.SetEnabled(false);
        collider.SetSharedMesh(mesh);
        EXPECT_EQ(collider.GetShape(), nullptr);
        EXPECT_FALSE(scene.physics.Raycast(Vector3f(0.5f, 0, -0.5f), Vector3f(0, -1, 0), 10.0f, ~0u, hit));
        // Enabling alone must build the shape from the stored mesh, without another SetSharedMesh.
        collider.SetEnabled(true);
        ASSERT_NE(collider.GetShape(), nullptr);
        EXPECT_TRUE(scene.physics.Raycast(Vector3f(0.5f, 0, -0.5f), Vector3f(0, -1, 0), 10.0f, ~0u, hit));
    }
    DestroyObjectHighLevel(&floor);
    Object::DestroySingleObject(&other);
    Object::DestroySingleObject(&quad);
}

// The last mesh a script gave wins, also when it is the one the lost shape was built from.
TEST(MeshColliders, AColliderOutOfTheWorldTakesTheLastMeshItWasGiven) {
    PhysicsScene scene;
    Mesh& quad = MakeQuad();
    Mesh& other = MakeQuad();
    GameObject& floor = scene.Make("floor", Vector3f(0, -2, 0), "MeshCollider", nullptr);
    MeshCollider& collider = scene.Get<MeshCollider>(floor, kClassMeshCollider);
    struct Case {
        const char* name;
        void (*leave)(GameObject&, MeshCollider&);
        void (*enter)(GameObject&, MeshCollider&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of Case.
    const Case cases[] = {
        {"disabled", [](GameObject&, MeshCollider& c) { c.SetEnabled(false); },
         [](GameObject&, MeshCollider& c) { c.SetEnabled(true); }},
        {"inactive", [](GameObject& g, MeshCollider&) { g.SetActive(false); },
         [](GameObject& g, MeshCollider&) { g.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collider.SetSharedMesh(&quad);
        ASSERT_NE(collider.GetShape(), nullptr);
        c.leave(floor, collider);
        // While out of the world the collider gets another mesh and then the first one back. A
        // check that only compares with the mesh of the lost shape would see no change in the
        // second call and leave the wrong mesh in place.
        collider.SetSharedMesh(&other);
        collider.SetSharedMesh(&quad);
        EXPECT_EQ(collider.GetSharedMesh(), &quad);
        c.enter(floor, collider);
        EXPECT_EQ(collider.GetSharedMesh(), &quad);
        ASSERT_NE(collider.GetShape(), nullptr);
        // Destroying the mesh the script took back must take the shape with it.
        collider.SetSharedMesh(&other);
        collider.SetSharedMesh(&quad);
    }
    // The collider is in the world with this mesh here, so the shape must go although the collider
    // and the other mesh live on.
    Object::DestroySingleObject(&quad);
    EXPECT_EQ(collider.GetShape(), nullptr);
    DestroyObjectHighLevel(&floor);
    Object::DestroySingleObject(&other);
}

// The first case has index 7 in a mesh of four vertices; the second holds lines instead of
// triangles.
TEST(MeshColliders, BadMeshesAreRefusedAndNotRetriedOnEveryMove) {
    PhysicsScene scene;
    struct Case {
        std::vector<uint16_t> indices;
        int topology;
        const char* message;
    };
    const Case cases[] = {
        {{0, 1, 7}, kMeshTopologyTriangles, "Failed to extract collision data: a sub-mesh index is out of the vertex range."},
        {{0, 1}, kMeshTopologyLines, "Failed to extract collision data: non-triangle mesh."},
    };
    for (const Case& c : cases) {
        // Starts out as a valid single triangle, so that SetIndices accepts it before the indices
        // are spoiled.
        Mesh& mesh = MakeQuad({0, 1, 2}, kMeshTopologyTriangles);
        // Indices written past the checks of the mesh itself, as stored data could hold them.
        const_cast<uint16_t*>(mesh.GetSubMeshIndexPointer(0))[0] = c.indices[0];
        // Lines are stored through the normal call. For triangles the bad third index is written
        // straight into the index buffer instead.
        if (c.topology != kMeshTopologyTriangles) mesh.SetIndices(c.indices.data(), c.indices.size(), 0, c.topology, Mesh::kIndices16Bit);
        else const_cast<uint16_t*>(mesh.GetSubMeshIndexPointer(0))[2] = c.indices[2];
        // Capturing begins once the mesh is ready, so only messages from the collider's work are
        // counted.
        OrvexTest::LogCapture log;
        GameObject& object = scene.Make("bad", Vector3f(0, 0, 0), "MeshCollider", nullptr);
        // The scale is set before the mesh is given, so the failure happens in the collider's own
        // cook and not in the shared data.
        object.GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));  // a private cook
        MeshCollider& collider = scene.Get<MeshCollider>(object, kClassMeshCollider);
        collider.SetSharedMesh(&mesh);
        EXPECT_EQ(collider.GetShape(), nullptr);
        ASSERT_EQ(log.Get().size(), 1u) << c.message;
        EXPECT_EQ(log.Get()[0].message, c.message);
        // Two moves after the refusal. One retry on each would raise the message count from 1 to
        // 3.
        object.GetTransformPtr()->SetPosition(Vector3f(1, 0, 0));
        object.GetTransformPtr()->SetPosition(Vector3f(2, 0, 0));
        EXPECT_EQ(log.Get().size(), 1u);
        DestroyObjectHighLevel(&object);
        Object::DestroySingleObject(&mesh);
    }
}

TEST(MeshCooking, OneTriangleCooksAsTwoAndMirroringFlipsTheWinding) {
    PhysicsScene scene;
    Mesh& mesh = MakeQuad({0, 1, 2});
    PhysicsModule module;
    MemoryStream plain;
    ASSERT_TRUE(module.CookMeshToStream(mesh, IPhysics::kTriangleMesh, Matrix4x4f(), false, plain));
    PhysicsKit::CookedMesh cooked;
    ASSERT_TRUE(PhysicsKit::ReadCookedMesh(plain, cooked));
    // Three indices went in and six come out: the second triangle fills places 3 to 5.
    ASSERT_EQ(cooked.indices.size(), 6u);
    // Place 4 is the middle corner of the second triangle, and it must be the same vertex as the
    // middle corner of the first.
    EXPECT_EQ(cooked.indices[1], cooked.indices[4]);
    Matrix4x4f mirror;
    // A negative scale on one axis turns triangles inside out, so two corners must be swapped to
    // keep them facing the same way.
    mirror.SetScale(Vector3f(-1, 1, 1));
    MemoryStream mirrored;
    ASSERT_TRUE(module.CookMeshToStream(mesh, IPhysics::kTriangleMesh, mirror, true, mirrored));
    PhysicsKit::CookedMesh flipped;
    ASSERT_TRUE(PhysicsKit::ReadCookedMesh(mirrored, flipped));
    // Corner 1 of the mirrored triangle is what corner 2 was: 0, 1, 2 becomes 0, 2, 1.
    EXPECT_EQ(flipped.indices[1], cooked.indices[2]);
    Object::DestroySingleObject(&mesh);
}

TEST(MemoryStreams, GrowAsNeededAndReadOnlyWhatWasWritten) {
    MemoryStream big;
    std::vector<uint8_t> bytes(5000, 7);
    big.WriteBytes(bytes.data(), bytes.size());
    // Writing 5000 bytes leaves room for twice as many, while the 10 bytes below leave a capacity
    // of 4096.
    EXPECT_EQ(big.GetCapacity(), 10000u);
    MemoryStream small;
    small.WriteBytes(bytes.data(), 10);
    EXPECT_EQ(small.GetCapacity(), 4096u);
    uint8_t out[16] = {};
    EXPECT_FALSE(small.ReadBytes(out, 11));  // within the capacity, past the written bytes
    // The buffer began as zeros, so a zero here shows that the refused read copied nothing, not
    // even the bytes it could have had.
    EXPECT_EQ(out[0], 0);
    // The refused read must not have used anything up: all ten bytes are still there to read.
    EXPECT_TRUE(small.ReadBytes(out, 10));
    EXPECT_EQ(out[9], 7);
}

TEST(PhysicMaterials, BouncinessIsClampedAndAnisotropyNeedsALength) {
    PhysicsScene scene;
    auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
    material->Reset();
    struct Case {
        float bounciness;
        Vector3f direction;
        float restitution;
        bool anisotropic;
    };
    // The first direction is 0.05 long, too short to count, and the second is 2 long. Bounciness
    // 1.5 becomes 1 and -0.2 becomes 0.
    for (const Case& c : {Case{1.5f, Vector3f(0, 0.05f, 0), 1.0f, false}, Case{-0.2f, Vector3f(0, 2, 0), 0.0f, true}}) {
        material->bounciness = c.bounciness;
        material->frictionDirection2 = c.direction;
        // The fields are written directly, so this call is what carries them to the scene's
        // material.
        material->FinishLoad(kAwakeFromCode);
        const PhysicsKit::MaterialDesc* desc = GetMainScene()->GetMaterial(material->GetMaterialIndex());
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->restitution, c.restitution);
        EXPECT_EQ((desc->flags & PhysicsKit::kMaterialAnisotropic) != 0, c.anisotropic);
    }
    // The direction (0, 2, 0) of the last case is stored with length one.
    EXPECT_EQ(GetMainScene()->GetMaterial(material->GetMaterialIndex())->anisotropyDirection, Vector3f(0, 1, 0));
    // The default material is copied into the scene's material 0.
    scene.physics.SetDefaultMaterial(material);
    // Loaded again after becoming the default, so slot 0 is checked for the material's current
    // values: restitution 0 and the anisotropic flag.
    material->FinishLoad(kAwakeFromCode);
    EXPECT_EQ(GetMainScene()->GetMaterial(0)->restitution, 0.0f);
    EXPECT_EQ(GetMainScene()->GetMaterial(0)->flags & PhysicsKit::kMaterialAnisotropic, PhysicsKit::kMaterialAnisotropic);
    // The manager lets go of the material before it is destroyed.
    scene.physics.SetDefaultMaterial(nullptr);
    Object::DestroySingleObject(material);
}

// Values the kit refuses on a second load keep the kit material as it was, and say so as the first
// load does.
TEST(PhysicMaterials, ALoadWithValuesOfNoNumberKeepsTheKitMaterialAndSaysSo) {
    PhysicsScene scene;
    auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
    material->Reset();
    material->FinishLoad(kAwakeFromCode);
    const int index = material->GetMaterialIndex();
    // Slot 0 holds the default material, so a material of its own needs an index above it.
    ASSERT_GT(index, 0);
    // The first pass loads a fresh material for the first time; the second reloads the one that is
    // already in the scene.
    for (const bool first : {true, false}) {
        PhysicMaterial* loaded = material;
        if (first) {
            loaded = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
            loaded->Reset();
        }
        loaded->dynamicFriction = std::nanf("");
        OrvexTest::LogCapture log;
        loaded->FinishLoad(kAwakeFromCode);
        int said = 0;
        // Adds 1 for each message that contains the text, so other log lines do not disturb the
        // count.
        for (const auto& message : log.Get()) said += message.message.find("Invalid physics material") != std::string::npos;
        EXPECT_EQ(said, 1) << first;
        // The fresh material is destroyed here, while the original is still needed for the checks
        // after the loop.
        if (first) Object::DestroySingleObject(loaded);
    }
    EXPECT_EQ(material->GetMaterialIndex(), index);
    // 0.4 is the friction the material had from Reset when it was first loaded, so the NaN never
    // reached the scene.
    EXPECT_FLOAT_EQ(GetMainScene()->GetMaterial(index)->dynamicFriction, 0.4f);
    Object::DestroySingleObject(material);
}

TEST(PhysicMaterials, AColliderWhoseMaterialIsDestroyedTakesTheDefaultNotTheNextMaterial) {
    PhysicsScene scene;
    auto make = [](float bounciness) {
        auto* material = static_cast<PhysicMaterial*>(Object::Produce(kClassPhysicMaterial, 0, kMemBaseObject, kCreateDefault));
        material->Reset();
        material->bounciness = bounciness;
        material->FinishLoad(kAwakeFromCode);
        return material;
    };
    PhysicMaterial* ice = make(0.0f);
    GameObject& block = scene.Make("block", Vector3f(), "BoxCollider", nullptr);
    auto& collider = scene.Get<BoxCollider>(block, kClassBoxCollider);
    collider.SetMaterial(ice);
    const int iceIndex = ice->GetMaterialIndex();
    ASSERT_GT(iceIndex, 0);
    // The shape refers to its material by index. After the material is destroyed, a stale index
    // would silently mean whatever takes that slot next.
    ASSERT_EQ(collider.GetShape()->GetMaterial(), iceIndex);
    Object::DestroySingleObject(ice);
    // The next material made may take the freed slot; the block is not made of it.
    PhysicMaterial* rubber = make(1.0f);
    // Asserts that the slot really is used again; without that, the check below could pass for the
    // wrong reason.
    ASSERT_EQ(rubber->GetMaterialIndex(), iceIndex);
    // Index 0 is the default material, so the block has not turned into rubber.
    EXPECT_EQ(collider.GetShape()->GetMaterial(), 0);
    Object::DestroySingleObject(rubber);
}

}}  // namespace ::ORVEX_FILE_ID
