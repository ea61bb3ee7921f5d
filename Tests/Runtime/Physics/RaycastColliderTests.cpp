// The ray collider: its thin swept capsule, its pose below the centre, its length under scale,
// and a body's mass that it never changes.
#include <cmath>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// Reads each result from the kit's side (the shape's descriptor and global pose, or the actor's
// mass data) after changing the collider or its transform. Most reads follow a setter with no
// simulation step between, so the change must reach the kit at once. The shape is fetched again
// after each change, so no check relies on the same shape object surviving it. Only the last test
// steps the scene, to see the mass frame act on motion.
TEST(RaycastCollider, IsAThinSweptCapsuleWiderAsATrigger) {
    PhysicsScene scene;
    GameObject& probe = scene.Make("probe", Vector3f(0, 2, 0), "RaycastCollider", nullptr);
    auto& ray = scene.Get<RaycastCollider>(probe, kClassRaycastCollider);
    for (bool trigger : {false, true}) {
        ray.SetIsTrigger(trigger);
        // Built anew after the flag is set, so the radius read below belongs to a shape made in
        // that mode.
        ray.CreateShape(nullptr);
        ASSERT_NE(ray.GetShape(), nullptr);
        const PhysicsKit::ShapeDesc& desc = ray.GetShape()->GetDesc();
        EXPECT_EQ(desc.type, PhysicsKit::kShapeCapsule);
        EXPECT_FLOAT_EQ(desc.radius, trigger ? 0.05f : 1e-5f) << trigger;
        EXPECT_EQ(desc.capsuleFlags, 1u);
        EXPECT_FLOAT_EQ(desc.height, 1.0f);
    }
}

TEST(RaycastCollider, SitsHalfALengthBelowItsCentrePointingDown) {
    PhysicsScene scene;
    GameObject& probe = scene.Make("probe", Vector3f(1, 5, 0), "RaycastCollider", nullptr);
    auto& ray = scene.Get<RaycastCollider>(probe, kClassRaycastCollider);
    ray.SetLength(2.0f);
    ray.SetCenter(Vector3f(0, 2, 0));
    PhysicsKit::Pose pose = ray.GetShape()->GetGlobalPose();
    EXPECT_NEAR(Magnitude(pose.position - Vector3f(1, 6, 0)), 0.0f, 1e-5f);  // 5 + 2 - 2 / 2
    // The capsule's own Y axis comes out as world down, so the shape is turned over and not merely
    // shifted.
    EXPECT_NEAR(RotateVectorByQuat(pose.rotation, Vector3f(0, 1, 0)).y, -1.0f, 1e-5f);
    // On a turned transform the ray turns with it.
    probe.GetTransformPtr()->SetRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 3.1415927f / 2.0f));
    pose = ray.GetShape()->GetGlobalPose();
    // The local offset is 2 - 2 / 2 = 1 up; a quarter turn about Z takes it to (-1, 0, 0), so (1,
    // 5, 0) becomes (0, 5, 0). Down turns to +X in the same way.
    EXPECT_NEAR(Magnitude(pose.position - Vector3f(0, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(RotateVectorByQuat(pose.rotation, Vector3f(0, 1, 0)).x, 1.0f, 1e-5f);
}

TEST(RaycastCollider, OnlyTheYScaleLengthensIt) {
    struct Case {
        Vector3f scale;
        float height;
    };
    // With a length of 1.5, a Y scale of 2 gives 3, and -2 gives the same because the sign is
    // dropped. X and Z scales of 3 change nothing, and a Y scale of 0 stops at a tiny positive
    // height instead of zero.
    const Case cases[] = {{{1, 2, 1}, 3.0f}, {{3, 1, 3}, 1.5f}, {{1, -2, 1}, 3.0f}, {{1, 0, 1}, 1e-5f}};
    PhysicsScene scene;
    GameObject& probe = scene.Make("probe", Vector3f(0, 2, 0), "RaycastCollider", nullptr);
    auto& ray = scene.Get<RaycastCollider>(probe, kClassRaycastCollider);
    ray.SetLength(1.5f);
    for (const Case& c : cases) {
        probe.GetTransformPtr()->SetLocalScale(c.scale);
        EXPECT_FLOAT_EQ(ray.GetShape()->GetDesc().height, c.height) << c.scale.x << " " << c.scale.y;
    }
}

TEST(RaycastCollider, LeavesItsBodysMassCentreAndInertiaAlone) {
    PhysicsScene scene;
    GameObject& car = scene.Make("car", Vector3f(0, 2, 0), "BoxCollider", "Rigidbody", nullptr);
    auto& body = scene.Get<Rigidbody>(car, kClassRigidbody);
    // Sized before the values below are taken, since they must describe the finished box. Its
    // three different sides give a different inertia about each axis.
    scene.Get<BoxCollider>(car, kClassBoxCollider).SetSize(Vector3f(2, 1, 4));
    // A reference to the live actor, while mass, centre and inertia are copies: later reads
    // compare its present state with the state before the ray.
    const PhysicsKit::Actor& actor = *body.GetActor();
    const float mass = actor.GetMass();
    const Vector3f centre = actor.GetCMassLocalPose().position;
    const Vector3f inertia = actor.GetMassSpaceInertiaTensor();

    GameObject& wheel = scene.Make("wheel", Vector3f(1, 1, 2), "RaycastCollider", nullptr);
    wheel.GetTransformPtr()->SetParent(car.GetTransformPtr());
    auto& ray = scene.Get<RaycastCollider>(wheel, kClassRaycastCollider);
    ray.CreateShape(nullptr);
    // Without this the checks below would prove nothing, as a ray outside the body could not alter
    // its mass. The wheel sits off the car's centre, so counting it would move the centre of mass.
    ASSERT_EQ(ray.GetAttachedRigidbody(), &body);
    ray.SetLength(3.0f);
    ray.SetCenter(Vector3f(0, -1, 0));
    wheel.GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));
    EXPECT_EQ(actor.GetMass(), mass);
    EXPECT_EQ(actor.GetCMassLocalPose().position, centre);
    EXPECT_EQ(actor.GetMassSpaceInertiaTensor(), inertia);
    // Removing a shape is one more moment at which the body's mass data could be worked out again.
    DestroyObjectHighLevel(&ray);
    EXPECT_EQ(actor.GetCMassLocalPose().position, centre);
    EXPECT_EQ(actor.GetMassSpaceInertiaTensor(), inertia);
}

// A body held by rays and wheels alone has no shape with mass: it keeps the plain centre of mass
// and inertia, and a small twist turns it slowly.
TEST(RaycastCollider, ABodyOfRaysAndWheelsAloneKeepsThePlainMassFrame) {
    PhysicsScene scene;
    GameObject& cart = scene.Make("cart", Vector3f(0, 2, 0), "Rigidbody", "RaycastCollider", "WheelCollider", nullptr);
    auto& body = scene.Get<Rigidbody>(cart, kClassRigidbody);
    const PhysicsKit::Actor& actor = *body.GetActor();
    // Both shapes must be on the actor, or the plain frame below would only be that of an empty
    // body.
    ASSERT_EQ(actor.GetShapeCount(), 2u);
    EXPECT_EQ(actor.GetCMassLocalPose().position, Vector3f());
    EXPECT_EQ(actor.GetMassSpaceInertiaTensor(), Vector3f(1, 1, 1));
    body.SetUseGravity(false);
    body.AddTorque(Vector3f(0, 1, 0), 0);
    scene.Step();
    // A torque of 1 on an inertia of 1 for one step of 0.02 s gives about 0.02; an inertia of 0.1
    // would give 0.2 and fail.
    EXPECT_LT(Magnitude(body.GetAngularVelocity()), 0.1f);
}

}}  // namespace ::ORVEX_FILE_ID
