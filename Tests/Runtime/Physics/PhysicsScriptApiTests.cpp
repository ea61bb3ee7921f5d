// The managed physics classes over a live scene: the default arguments of the query overloads,
// the line, sphere and collider casts, box and sphere shapes, a collider that has no shape, and
// the components a hit or a collision report stands for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::ForceMode;
using OrvexEngine::Physics;
using OrvexEngine::Ray;
using OrvexEngine::RaycastHit;
using OrvexEngine::Vector3;
using OrvexTest::PhysicsScene;

// Wraps the script object that stands for a native one. T is only the type it is viewed as, so a
// box collider can be handled as a plain Collider; the overload below finds the component by class
// id first.
template <class T> ScriptRef<T> Managed(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }
template <class T> ScriptRef<T> Managed(GameObject& gameObject, int classID) {
    return Managed<T>(gameObject.QueryComponentDerived(classID));
}
ScriptObject* ManagedTransform(GameObject& gameObject) { return ObjectToScriptingObject(gameObject.GetTransformPtr()); }

constexpr int kIgnoreRaycastLayer = 2;

// The ground slab, far below, and a box on the ignored layer above it.
class LayeredScene : public testing::Test {
protected:
    // The ground's top is at y = 0. The unit box centred at y = 2 spans 1.5 to 2.5 and x from -0.5
    // to 0.5, so a ray coming down at x = 0 meets it first unless its layer is masked out.
    void SetUp() override {
        m_Scene.MakeGround();
        m_Ignored = &m_Scene.Make("ignored", Vector3f(0, 2, 0), "BoxCollider", nullptr);
        m_Ignored->SetLayer(kIgnoreRaycastLayer);
    }
    PhysicsScene m_Scene;
    GameObject* m_Ignored = nullptr;
};

TEST_F(LayeredScene, OverloadsWithoutDistanceOrMaskReachAnyDistanceAndSkipTheIgnoredLayer) {
    const Vector3 far{0, 1e5f, 0}, down{0, -1, 0};
    RaycastHit hit{};
    // Reaching y = 0 proves two defaults at once: the ray is long enough for a start at 100000,
    // and it passes the box whose top is at 2.5.
    ASSERT_TRUE(Physics::Raycast(far, down, hit));
    EXPECT_NEAR(hit.get_point().y, 0.0f, 1e-2f);
    ASSERT_TRUE(Physics::Raycast(Ray(far, down), hit));
    EXPECT_NEAR(hit.get_distance(), 1e5f, 1.0f);
    EXPECT_TRUE(Physics::Raycast(Ray(far, down), hit, 2e5f));
    EXPECT_NEAR(hit.get_point().y, 0.0f, 1e-2f);
    // Explicit masks and distances pass unchanged.
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 5, 0}, down, hit, 10.0f, -1));
    // The mask -1 has every layer bit set, so the box on the ignored layer is hit at its top, 2 +
    // 0.5.
    EXPECT_NEAR(hit.get_point().y, 2.5f, 1e-3f);
    // From y = 5 a reach of 1 ends at y = 4, short of the box. The hit still held the box from the
    // cast before, so the empty collider shows that a miss resets it.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, down, hit, 1.0f));
    EXPECT_FALSE(hit.get_collider());
    const auto all = Physics::RaycastAll(Ray(far, down));
    ASSERT_TRUE(all);
    // The ray passes through both objects, but the default mask leaves the ground alone in the
    // result.
    EXPECT_EQ(all->GetLength(), 1);
}

// A direction too long to measure in a float still points somewhere: its length used to overflow
// and leave no direction, so nothing was hit.
TEST_F(LayeredScene, ADirectionTooLongToMeasureIsStillADirection) {
    RaycastHit hit{};
    // The squared length would be 1e40, beyond the float limit of about 3.4e38.
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, -1e20f, 0}, hit, 10.0f, -1));
    EXPECT_NEAR(hit.get_point().y, 2.5f, 1e-3f);
    // Here even the plain length, about 4.2e38, is out of range. The direction is 45 degrees
    // downward, so from (3, 5) the ray meets the ground at x = 8, inside its half-width of 10,
    // after about 7.07 units.
    EXPECT_TRUE(Physics::Raycast(Vector3{3, 5, 0}, Vector3{3e38f, -3e38f, 0}, 10.0f, -1));
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, 1e-6f, 0}, hit, 10.0f, -1));
    // An infinite component cannot be scaled to a unit direction, so nothing is hit even though
    // the box lies straight below.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, -INFINITY, 0}, hit, 10.0f, -1));
}

TEST_F(LayeredScene, ALineTestNeedsALengthAndSeesWhatLiesBetween) {
    // A line from a point to itself has no direction to cast along and reports nothing, even on
    // the ground's surface.
    EXPECT_FALSE(Physics::Linecast(Vector3{0, 0, 0}, Vector3{0, 0, 0}, -1));
    EXPECT_TRUE(Physics::Linecast(Vector3{3, 1, 0}, Vector3{3, -1, 0}, -1));
    // At x = 3 the line runs beside the box and stops at y = 1, above the ground. The same heights
    // at x = 0 cross the box, which the default mask then hides again.
    EXPECT_FALSE(Physics::Linecast(Vector3{3, 5, 0}, Vector3{3, 1, 0}, -1));
    EXPECT_TRUE(Physics::Linecast(Vector3{0, 5, 0}, Vector3{0, 1, 0}, -1));
    EXPECT_FALSE(Physics::Linecast(Vector3{0, 5, 0}, Vector3{0, 1, 0}, Physics::kDefaultRaycastLayers));
}

TEST_F(LayeredScene, ASphereCastIsACapsuleCastWithBothEndsAtTheOrigin) {
    const Vector3 origin{4, 5, 0}, down{0, -1, 0};
    RaycastHit sphere{}, capsule{};
    ASSERT_TRUE(Physics::SphereCast(origin, 0.5f, down, sphere, INFINITY, -1));
    ASSERT_TRUE(Physics::CapsuleCast(origin, origin, 0.5f, down, capsule, INFINITY, -1));
    EXPECT_FLOAT_EQ(sphere.get_distance(), capsule.get_distance());
    // The sphere stops when its centre is one radius above the ground: 5 - 0.5 = 4.5. At x = 4 it
    // clears the box, which the mask -1 would otherwise let it hit.
    EXPECT_NEAR(sphere.get_distance(), 4.5f, 1e-2f);
    EXPECT_EQ(sphere.get_collider().Object(), capsule.get_collider().Object());
    // Without a direction there is no cast, whatever the reach.
    EXPECT_FALSE(Physics::SphereCast(origin, 0.5f, Vector3{0, 0, 0}, sphere, INFINITY, -1));
}

TEST(PhysicsScriptApi, ABoxKeepsTwiceTheExtentsAsItsSizeAndASphereItsRadius) {
    PhysicsScene scene;
    GameObject& object = scene.Make("shapes", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    auto box = Managed<OrvexEngine::BoxCollider>(object, kClassBoxCollider);
    box->set_extents(Vector3{1, 2, 3});
    const Vector3 size = box->get_size();
    EXPECT_EQ((std::array{size.x, size.y, size.z}), (std::array{2.0f, 4.0f, 6.0f}));
    box->set_center(Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(box->get_center().y, 1.0f);
    // Moving the centre shifts the bounds without resizing them, so the z extent is still the 3
    // set above.
    EXPECT_NEAR(box->get_bounds().m_Extents.z, 3.0f, 1e-3f);

    GameObject& ball = scene.Make("ball", Vector3f(10, 0, 0), "SphereCollider", nullptr);
    auto sphere = Managed<OrvexEngine::SphereCollider>(ball, kClassSphereCollider);
    sphere->set_radius(2.0f);
    EXPECT_FLOAT_EQ(sphere->get_radius(), 2.0f);
    // The probe spans y = 1.85 to 1.95, which a sphere of radius 2 at the origin's height
    // contains. The new radius has thus reached the shape that queries use, and not just the
    // stored value.
    EXPECT_TRUE(Physics::CheckSphere(Vector3{10, 1.9f, 0}, 0.05f, -1));
}

TEST(PhysicsScriptApi, AColliderWithoutAShapeAnswersFromItsTransform) {
    PhysicsScene scene;
    // The mesh collider is given no mesh, which is what leaves it without a shape.
    GameObject& object = scene.Make("empty", Vector3f(1, 2, 3), "MeshCollider", "Rigidbody", nullptr);
    auto collider = Managed<OrvexEngine::MeshCollider>(object, kClassMeshCollider);
    RaycastHit hit{};
    // Aimed straight down through the object's position, so only the absence of a shape can make
    // it miss.
    EXPECT_FALSE(collider->Raycast(Ray(Vector3{1, 10, 3}, Vector3{0, -1, 0}), hit, INFINITY));
    const Vector3 closest = collider->ClosestPointOnBounds(Vector3{9, 9, 9});
    // With no bounds to clamp to, the answer is the object's position, however far away the given
    // point is.
    EXPECT_EQ((std::array{closest.x, closest.y, closest.z}), (std::array{1.0f, 2.0f, 3.0f}));
    const OrvexEngine::Bounds bounds = collider->get_bounds();
    EXPECT_EQ((std::array{bounds.m_Center.x, bounds.m_Center.y, bounds.m_Center.z, bounds.m_Extents.x, bounds.m_Extents.y,
                          bounds.m_Extents.z}),
              (std::array{1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f}));
    // The body is found through the shape, so a Rigidbody on the same object is not enough.
    EXPECT_FALSE(collider->get_attachedRigidbody());
}

TEST(PhysicsScriptApi, AColliderCastsAgainstItselfAndClampsToItsBounds) {
    PhysicsScene scene;
    GameObject& ground = scene.MakeGround();
    GameObject& other = scene.Make("other", Vector3f(0, 3, 0), "BoxCollider", nullptr);
    auto collider = Managed<OrvexEngine::Collider>(ground, kClassBoxCollider);
    RaycastHit hit{};
    // The other box, at y = 2.5 to 3.5, stands in the ray's way, but a collider's own Raycast
    // tests that collider alone. The ground is 1000 units down, so the reach of 10 below misses.
    ASSERT_TRUE(collider->Raycast(Ray(Vector3{0, 1000, 0}, Vector3{0, -1, 0}), hit, INFINITY));
    EXPECT_EQ(hit.get_collider().Object(), collider.Object());
    EXPECT_FALSE(collider->Raycast(Ray(Vector3{0, 1000, 0}, Vector3{0, -1, 0}), hit, 10.0f));
    const Vector3 closest = collider->ClosestPointOnBounds(Vector3{30, 5, 0});
    // Each axis is clamped separately: x = 30 to the edge at 10, y = 5 to the top at 0, and z = 0
    // stays.
    EXPECT_EQ((std::array{closest.x, closest.y, closest.z}), (std::array{10.0f, 0.0f, 0.0f}));
    const Vector3 inside = collider->ClosestPointOnBounds(Vector3{1, -0.5f, 2});
    // A point already within the bounds comes back unchanged.
    EXPECT_EQ((std::array{inside.x, inside.y, inside.z}), (std::array{1.0f, -0.5f, 2.0f}));
    collider->set_enabled(false);
    EXPECT_FALSE(collider->get_enabled());
    // The ground would be 1 unit below this start and well within reach; z = 5 keeps the ray away
    // from the other box.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 1, 5}, Vector3{0, -1, 0}, 5.0f, -1));
    auto otherCollider = Managed<OrvexEngine::Collider>(other, kClassBoxCollider);
    otherCollider->set_isTrigger(true);
    EXPECT_TRUE(otherCollider->get_isTrigger());
}

TEST(PhysicsScriptApi, AHitStandsForTheBodyWhileItsColliderLives) {
    PhysicsScene scene;
    GameObject& crate = scene.Make("crate", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
    GameObject& wall = scene.Make("wall", Vector3f(5, 0, 0), "BoxCollider", nullptr);
    RaycastHit hit{};
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 5, 0}, Vector3{0, -1, 0}, hit));
    EXPECT_EQ(hit.get_rigidbody().Object(), ObjectToScriptingObject(crate.QueryComponentDerived(kClassRigidbody)));
    // With a body present the transform is the body's; the wall below has none and answers with
    // its collider's.
    EXPECT_EQ(hit.get_transform().Object(), ManagedTransform(crate));
    RaycastHit wallHit{};
    ASSERT_TRUE(Physics::Raycast(Vector3{5, 5, 0}, Vector3{0, -1, 0}, wallHit));
    EXPECT_FALSE(wallHit.get_rigidbody());
    EXPECT_EQ(wallHit.get_transform().Object(), ManagedTransform(wall));

    // Only the collider is destroyed and the body lives on, yet the hit loses both, because it
    // reaches the body through its collider.
    DestroyObjectHighLevel(crate.QueryComponentDerived(kClassBoxCollider));
    EXPECT_FALSE(hit.get_rigidbody());
    EXPECT_FALSE(hit.get_transform());
}

TEST(PhysicsScriptApi, ACollisionWithoutALiveBodyReportsTheCollider) {
    PhysicsScene scene;
    GameObject& wall = scene.Make("wall", Vector3f(5, 0, 0), "BoxCollider", nullptr);
    GameObject& crate = scene.Make("crate", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
    // Filled in by hand, so that the choice between body and collider is tested without a
    // simulated contact.
    auto collision = New<OrvexEngine::Collision>();
    collision->m_Collider = Managed<OrvexEngine::Collider>(wall, kClassBoxCollider);
    EXPECT_EQ(collision->get_transform().Object(), ManagedTransform(wall));
    EXPECT_EQ(collision->get_gameObject().Object(), ObjectToScriptingObject(&wall));

    collision->m_Rigidbody = Managed<OrvexEngine::Rigidbody>(crate, kClassRigidbody);
    // Collider and body belong to different objects here, which shows that a live body is
    // preferred.
    EXPECT_EQ(collision->get_transform().Object(), ManagedTransform(crate));
    DestroyObjectHighLevel(crate.QueryComponentDerived(kClassRigidbody));
    // The field still refers to the destroyed body, but that counts as none, so the answer returns
    // to the wall.
    EXPECT_EQ(collision->get_gameObject().Object(), ObjectToScriptingObject(&wall));
}

TEST(PhysicsScriptApi, TheOneArgumentForceIsAForceAndMovesWakeTheBody) {
    PhysicsScene scene;
    // Without gravity the applied forces are all that moves the bodies, and 10 units of spacing
    // keep them from touching.
    scene.physics.SetGravity(Vector3f(0, 0, 0));
    GameObject& first = scene.Make("first", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    GameObject& second = scene.Make("second", Vector3f(10, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    GameObject& third = scene.Make("third", Vector3f(20, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    auto a = Managed<OrvexEngine::Rigidbody>(first, kClassRigidbody);
    auto b = Managed<OrvexEngine::Rigidbody>(second, kClassRigidbody);
    auto c = Managed<OrvexEngine::Rigidbody>(third, kClassRigidbody);
    a->AddForce(Vector3{0, 0, 10});
    b->AddForce(Vector3{0, 0, 10}, ForceMode::Force);
    c->AddForce(Vector3{0, 0, 10}, ForceMode::Impulse);
    scene.Step();
    // With mass 1 and a step of 0.02, a force of 10 adds about 0.2 to the speed, while an impulse
    // of 10 adds about 10. Equal speeds for the first two bodies and a different one for the third
    // therefore identify the default mode as Force.
    EXPECT_FLOAT_EQ(a->get_velocity().z, b->get_velocity().z);
    EXPECT_GT(a->get_velocity().z, 0.0f);
    EXPECT_NE(a->get_velocity().z, c->get_velocity().z);

    a->set_drag(0.5f);
    EXPECT_FLOAT_EQ(a->get_drag(), 0.5f);
    EXPECT_FLOAT_EQ(a->get_mass(), 1.0f);
    a->set_useGravity(false);
    EXPECT_FALSE(a->get_useGravity());
    a->set_angularVelocity(Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(a->get_angularVelocity().y, 1.0f);
    a->set_freezeRotation(true);
    EXPECT_TRUE(a->get_freezeRotation());
}

}}  // namespace ::ORVEX_FILE_ID
