// Bodies under simulation: falling and sleeping, write-back order, interpolation, colliders that
// change owner, root motion and constant forces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/ConstantForce.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// Wakes a body at rest and steps it until one step before it would fall asleep again.
void RestUntilAboutToSleep(PhysicsScene& scene, Rigidbody& body) {
    body.WakeUp();
    int stepsToSleep = 0;
    while (!body.IsSleeping() && stepsToSleep < 100) {
        scene.Step();
        ++stepsToSleep;
    }
    body.WakeUp();
    scene.Step(stepsToSleep - 1);
    ASSERT_FALSE(body.IsSleeping());
}

TEST(Simulation, ABoxFallsOntoThePlaneAndSleeps) {
    PhysicsScene scene;
    scene.MakeGround();
    GameObject& box = scene.Make("box", Vector3f(0, 3, 0), "BoxCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
    scene.Step(10);
    EXPECT_LT(box.GetTransformPtr()->GetPosition().y, 3.0f);  // written back while falling
    scene.Step(400);
    EXPECT_NEAR(box.GetTransformPtr()->GetPosition().y, 0.5f, 0.05f);
    EXPECT_TRUE(body.IsSleeping());
}

// A box asleep on a collider, or resting there about to fall asleep, falls once a script disables,
// shrinks, destroys or moves that collider: it hung in the air where the ground had been (about to
// sleep, it fell asleep there in the next step).
TEST(Simulation, ABoxAsleepOnAColliderFallsWhenTheColliderGoes) {
    struct Case {
        const char* name;
        void (*take)(GameObject& ground);
    };
    const Case cases[] = {
        {"disabled",
         [](GameObject& ground) { static_cast<Collider*>(ground.QueryComponentDerived(kClassCollider))->SetEnabled(false); }},
        {"shrunk",
         [](GameObject& ground) {
             static_cast<BoxCollider*>(ground.QueryComponentDerived(kClassBoxCollider))->SetSize(Vector3f(20, 0.2f, 20));
         }},
        {"destroyed", [](GameObject& ground) { DestroyObjectHighLevel(&ground); }},
        {"moved down", [](GameObject& ground) { ground.GetTransformPtr()->SetPosition(Vector3f(0, -5, 0)); }},
    };
    for (const Case& c : cases) {
        for (const bool asleep : {true, false}) {
            const std::string name = std::string(c.name) + (asleep ? ", asleep" : ", about to sleep");
            PhysicsScene scene;
            GameObject& ground = scene.MakeGround();
            GameObject& box = scene.Make("box", Vector3f(0, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
            Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
            scene.Step(300);
            ASSERT_TRUE(body.IsSleeping()) << name;
            if (!asleep) RestUntilAboutToSleep(scene, body);
            c.take(ground);
            scene.Step(20);
            EXPECT_LT(box.GetTransformPtr()->GetPosition().y, 0.3f) << name;
        }
    }
}

BoxCollider& BoxOf(GameObject& box) { return *static_cast<BoxCollider*>(box.QueryComponentDerived(kClassBoxCollider)); }

// A box asleep on the ground whose own collider a script grows, moves up or disables settles
// anew: it stayed sunk into the ground, hung above it, or hung with no collider at all.
TEST(Simulation, ABoxAsleepSettlesAnewWhenItsOwnColliderChanges) {
    struct Case {
        const char* name;
        void (*change)(GameObject& box);
        float minY, maxY;
    };
    const Case cases[] = {
        {"grown", [](GameObject& box) { BoxOf(box).SetSize(Vector3f(2, 2, 2)); }, 0.9f, 1.1f},
        {"centre raised", [](GameObject& box) { BoxOf(box).SetCenter(Vector3f(0, 1, 0)); }, -0.6f, -0.4f},
        {"disabled", [](GameObject& box) { BoxOf(box).SetEnabled(false); }, -1e9f, 0.3f},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        scene.MakeGround();
        GameObject& box = scene.Make("box", Vector3f(0, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
        scene.Step(300);
        ASSERT_TRUE(scene.Get<Rigidbody>(box, kClassRigidbody).IsSleeping()) << c.name;
        c.change(box);
        scene.Step(100);
        const float y = box.GetTransformPtr()->GetPosition().y;
        EXPECT_GT(y, c.minY) << c.name;
        EXPECT_LT(y, c.maxY) << c.name;
    }
}

// A box asleep on the ground, or resting there about to fall asleep, that a script, a network
// update or its transform puts up in the air is shown there and falls back: it went on sleeping (or
// fell asleep in the next step), hung where it was put, and its transform kept the old place while
// its collider stood at the new one.
TEST(Simulation, ABoxPutElsewhereWhileAtRestIsShownThereAndFalls) {
    struct Case {
        const char* name;
        void (*put)(GameObject& box, Rigidbody& body);
    };
    const Vector3f up(2, 5, 0);
    static const Quaternionf turned = AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.5f);
    const Case cases[] = {
        {"MovePosition", [](GameObject&, Rigidbody& body) { body.MovePosition(Vector3f(2, 5, 0)); }},
        {"SetPosition", [](GameObject&, Rigidbody& body) { body.SetPosition(Vector3f(2, 5, 0)); }},
        {"transform", [](GameObject& box, Rigidbody&) { box.GetTransformPtr()->SetPosition(Vector3f(2, 5, 0)); }},
        {"MoveRotation then MovePosition",
         [](GameObject&, Rigidbody& body) {
             body.MoveRotation(turned);
             body.MovePosition(Vector3f(2, 5, 0));
         }},
    };
    for (const Case& c : cases) {
        for (const bool asleep : {true, false}) {
            const std::string name = std::string(c.name) + (asleep ? ", asleep" : ", about to sleep");
            PhysicsScene scene;
            scene.MakeGround();
            GameObject& box = scene.Make("box", Vector3f(0, 0.5f, 0), "BoxCollider", "Rigidbody", nullptr);
            Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
            scene.Step(300);
            ASSERT_TRUE(body.IsSleeping()) << name;
            if (!asleep) RestUntilAboutToSleep(scene, body);
            c.put(box, body);
            scene.Step();
            const Vector3f shown = box.GetTransformPtr()->GetPosition();
            EXPECT_NEAR(shown.x, up.x, 1e-3f) << name;
            EXPECT_LT(shown.y, up.y) << name;
            EXPECT_GT(shown.y, up.y - 0.1f) << name;
            EXPECT_NEAR(std::fabs(Dot(box.GetTransformPtr()->GetRotation(), body.GetRotation())), 1.0f, 1e-4f) << name;
            scene.Step(150);
            EXPECT_LT(box.GetTransformPtr()->GetPosition().y, 1.0f) << name;
        }
    }
}

// A script's velocity too large for the float range must not take the body it rests on, nor the
// transforms written back from them, out of the number line.
TEST(Simulation, AVelocityPastTheNumberRangeLeavesTheStackWhole) {
    PhysicsScene scene;
    scene.MakeGround();
    GameObject& bottom = scene.Make("bottom", Vector3f(0, 0.5f, 0), "BoxCollider", "Rigidbody", nullptr);
    GameObject& top = scene.Make("top", Vector3f(0, 1.5f, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.Step(5);
    OrvexTest::LogCapture log;
    scene.Get<Rigidbody>(top, kClassRigidbody).SetVelocity(Vector3f(0, -std::numeric_limits<float>::max(), 0));
    scene.Step(3);
    for (GameObject* object : {&bottom, &top}) {
        EXPECT_TRUE(IsFinite(object->GetTransformPtr()->GetPosition())) << object->GetName();
        EXPECT_TRUE(IsFinite(scene.Get<Rigidbody>(*object, kClassRigidbody).GetVelocity())) << object->GetName();
    }
    EXPECT_NEAR(bottom.GetTransformPtr()->GetPosition().y, 0.5f, 0.05f);
}

// A body turns about its centre of mass: with a collider's centre set near the largest float, its
// own frame swung past the float range though the centre did not, and the body and its transform
// went to no number. The body stops where the step began.
TEST(Simulation, ABodyWhoseFrameTurnsPastTheNumberRangeAboutAFarCentreStops) {
    PhysicsScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.Get<BoxCollider>(box, kClassBoxCollider).SetCenter(Vector3f(2e38f, 0, 0));
    Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
    body.SetUseGravity(false);
    body.SetAngularVelocity(Vector3f(0, 0, 5));
    OrvexTest::LogCapture log;
    for (int step = 0; step < 40; ++step) {
        scene.Step();
        ASSERT_TRUE(IsFinite(body.GetActor()->GetGlobalPose().position)) << step;
        ASSERT_TRUE(IsFinite(box.GetTransformPtr()->GetPosition())) << step;
    }
    EXPECT_EQ(log.Get().back().message, "Physics kit: bodies moved past the number range; they were stopped where the step began");
}

// A stored mass so large that its inertia leaves the float range keeps the body's mass before.
TEST(Simulation, AMassWhoseInertiaOverflowsLeavesTheBodyFallingAsBefore) {
    PhysicsScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
    scene.Get<SphereCollider>(ball, kClassSphereCollider).SetRadius(2.0f);
    Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
    body.SetMass(std::numeric_limits<float>::max());
    scene.Step(5);
    EXPECT_TRUE(IsFinite(ball.GetTransformPtr()->GetPosition()));
    EXPECT_LT(ball.GetTransformPtr()->GetPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(body.GetMass(), 1.0f);
}

// A body whose bounds reach a million units across is still simulated: it hung where it was put,
// and spun at any speed it was given, past the largest angular velocity.
TEST(Simulation, ABodyAMillionUnitsAcrossFallsAndKeepsItsSpinLimit) {
    for (const float size : {1e6f, 3e6f, 9e6f}) {
        PhysicsScene scene;
        GameObject& box = scene.Make("box", Vector3f(0, 4, 0), "BoxCollider", "Rigidbody", nullptr);
        scene.Get<BoxCollider>(box, kClassBoxCollider).SetSize(Vector3f(size, size, size));
        Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
        scene.Step(10);
        EXPECT_LT(box.GetTransformPtr()->GetPosition().y, 3.9f) << size;
        EXPECT_LT(body.GetVelocity().y, -1.0f) << size;
        // Its bounds grew with its size and move with it: a ray finds its top where it fell to.
        RaycastHit hit;
        const float top = box.GetTransformPtr()->GetPosition().y + size * 0.5f;
        ASSERT_TRUE(scene.physics.Raycast(Vector3f(0, top + 10.0f, 0), Vector3f(0, -1, 0), 100.0f, ~0u, hit)) << size;
        EXPECT_NEAR(hit.point.y, top, size * 1e-6f) << size;
        body.SetAngularVelocity(Vector3f(100, 0, 0));
        scene.Step(1);
        EXPECT_LE(body.GetAngularVelocity().x, 7.0f + 1e-3f) << size;
    }
}

// A spin whose squared length a float cannot hold slows to the largest angular velocity, whether a
// script set it or pushed the body to it: the body stopped dead instead.
TEST(Simulation, ASpinPastTheFloatsMeasureSlowsToTheLimit) {
    for (const float spin : {3e19f, 1e30f, std::numeric_limits<float>::max()}) {
        for (const bool pushed : {false, true}) {
            SCOPED_TRACE(testing::Message() << spin << (pushed ? " pushed" : " set"));
            PhysicsScene scene;
            GameObject& box = scene.Make("box", Vector3f(0, 4, 0), "BoxCollider", "Rigidbody", nullptr);
            Rigidbody& body = scene.Get<Rigidbody>(box, kClassRigidbody);
            body.SetUseGravity(false);
            OrvexTest::LogCapture log;
            if (pushed)
                body.AddTorque(Vector3f(spin, 0, 0), PhysicsKit::kVelocityChange);
            else
                body.SetAngularVelocity(Vector3f(spin, 0, 0));
            scene.Step(1);
            const Vector3f turning = body.GetAngularVelocity();
            EXPECT_GT(turning.x, 6.9f);
            EXPECT_LE(turning.x, 7.0f);
            EXPECT_EQ(turning.y, 0.0f);
            EXPECT_EQ(turning.z, 0.0f);
            ASSERT_EQ(log.Get().size(), 1u);
            EXPECT_NE(log.Get()[0].message.find("spin too fast"), std::string::npos);
        }
    }
}

TEST(Simulation, ParentsAreWrittenBackBeforeChildrenAfterReparenting) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    GameObject& b = scene.Make("b", Vector3f(5, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& bodyA = scene.Get<Rigidbody>(a, kClassRigidbody);
    Rigidbody& bodyB = scene.Get<Rigidbody>(b, kClassRigidbody);
    EXPECT_EQ(bodyA.depthListIndex, 0);
    // a becomes a child of b at run time: its depth list follows.
    a.GetTransformPtr()->SetParent(b.GetTransformPtr());
    EXPECT_EQ(bodyA.depthListIndex, 1);
    EXPECT_EQ(bodyB.depthListIndex, 0);
    ASSERT_EQ(scene.physics.GetDepthList(1).size(), 1u);
    EXPECT_EQ(scene.physics.GetDepthList(1)[0], &bodyA);
}

TEST(Simulation, InterpolationMovesBodiesBetweenSteps) {
    PhysicsScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
    body.SetUseGravity(false);
    body.SetInterpolation(Rigidbody::kInterpolate);
    body.SetVelocity(Vector3f(10, 0, 0));
    ASSERT_NE(body.GetInterpolationEntry(), nullptr);
    EXPECT_EQ(body.GetInterpolationEntry()->skip, 1);
    scene.Step(2);
    const float simulated = ball.GetTransformPtr()->GetPosition().x;
    // No time has passed since the last step (t = 0): the previous step's pose is shown.
    scene.physics.InterpolateBodies();
    EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().x, simulated - 0.2f, 1e-3f);
    // The next frame's first fixed step sees the simulated pose again.
    scene.physics.RestoreInterpolatedPoses();
    EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().x, simulated, 1e-4f);
}

TEST(Simulation, ATeleportedInterpolatingBodyIsShownWhereItWasPut) {
    for (const bool byTransform : {true, false}) {
        SCOPED_TRACE(byTransform ? "by its transform" : "by its body");
        PhysicsScene scene;
        GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
        Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
        body.SetUseGravity(false);
        body.SetInterpolation(Rigidbody::kInterpolate);
        scene.Step(2);
        const Vector3f there(50, 10, 0);
        if (byTransform)
            ball.GetTransformPtr()->SetPosition(there);
        else
            body.SetPosition(there);
        scene.physics.InterpolateBodies();
        const Vector3f shown = ball.GetTransformPtr()->GetPosition();
        EXPECT_NEAR(Magnitude(shown - (byTransform ? there : Vector3f(0, 10, 0))), 0.0f, 1e-3f);
        // After the next step the pose before it is the teleported one: nothing is drawn on the way.
        scene.physics.RestoreInterpolatedPoses();
        scene.Step();
        scene.physics.InterpolateBodies();
        EXPECT_NEAR(Magnitude(ball.GetTransformPtr()->GetPosition() - there), 0.0f, 1e-3f);
    }
}

// A body at rest under a moving parent body, both shown between steps, the child's entry made
// first: moving or restoring the parent afterwards carried the child off its own pose.
TEST(Simulation, ABodyUnderAnInterpolatingParentIsShownAndRestoredAtItsOwnPose) {
    for (const int childMode : {int(Rigidbody::kInterpolate), int(Rigidbody::kExtrapolate)}) {
        SCOPED_TRACE(childMode);
        PhysicsScene scene;
        GameObject& child = scene.Make("child", Vector3f(3, 10, 0), "SphereCollider", "Rigidbody", nullptr);
        Rigidbody& childBody = scene.Get<Rigidbody>(child, kClassRigidbody);
        childBody.SetUseGravity(false);
        childBody.SetInterpolation(childMode);
        GameObject& parent = scene.Make("parent", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
        Rigidbody& parentBody = scene.Get<Rigidbody>(parent, kClassRigidbody);
        parentBody.SetUseGravity(false);
        parentBody.SetInterpolation(Rigidbody::kInterpolate);
        parentBody.SetVelocity(Vector3f(10, 0, 0));
        child.GetTransformPtr()->SetParent(parent.GetTransformPtr());
        for (int frame = 0; frame < 3; ++frame) {
            scene.Step();
            scene.physics.InterpolateBodies();
            EXPECT_NEAR(Magnitude(child.GetTransformPtr()->GetPosition() - Vector3f(3, 10, 0)), 0.0f, 1e-3f) << frame;
            scene.physics.RestoreInterpolatedPoses();
            EXPECT_NEAR(Magnitude(child.GetTransformPtr()->GetPosition() - Vector3f(3, 10, 0)), 0.0f, 1e-4f) << frame;
        }
    }
}

TEST(Simulation, AnInterpolationModeOfNoKnownKindMovesNothing) {
    PhysicsScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
    body.SetUseGravity(false);
    body.SetInterpolation(3);  // as a stored file or a script may hold
    body.SetVelocity(Vector3f(10, 0, 0));
    scene.Step(2);
    const Vector3f simulated = ball.GetTransformPtr()->GetPosition();
    scene.physics.InterpolateBodies();
    EXPECT_NEAR(Magnitude(ball.GetTransformPtr()->GetPosition() - simulated), 0.0f, 1e-4f);
}

TEST(Simulation, CollidersOfADestroyedBodyMoveUpOrBecomeStatic) {
    PhysicsScene scene;
    GameObject& parent = scene.Make("parent", Vector3f(0, 0, 0), "Rigidbody", nullptr);
    GameObject& child = scene.Make("child", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    child.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    SphereCollider& collider = scene.Get<SphereCollider>(child, kClassSphereCollider);
    Rigidbody& childBody = scene.Get<Rigidbody>(child, kClassRigidbody);
    Rigidbody& parentBody = scene.Get<Rigidbody>(parent, kClassRigidbody);
    ASSERT_EQ(collider.GetAttachedRigidbody(), &childBody);
    DestroyObjectHighLevel(&childBody);
    ASSERT_NE(collider.GetShape(), nullptr);
    EXPECT_EQ(collider.GetAttachedRigidbody(), &parentBody);
    DestroyObjectHighLevel(&parentBody);
    ASSERT_NE(collider.GetShape(), nullptr);  // still colliding, now static
    EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);
    RaycastHit hit;
    EXPECT_TRUE(scene.physics.Raycast(Vector3f(0, 5, 0), Vector3f(0, -1, 0), 10.0f, ~0u, hit));
}

// However a solid collider leaves its body, the body's centre of mass and inertia stop counting it:
// a box that kept the centre of a child collider it had lost tipped over on its own.
TEST(Simulation, ABodyThatLosesAColliderNoLongerCountsItsShape) {
    enum Way { kDisable, kDeactivate, kDestroy, kReparent };
    for (Way way : {kDisable, kDeactivate, kDestroy, kReparent}) {
        SCOPED_TRACE(int(way));
        PhysicsScene scene;
        scene.MakeGround();
        GameObject& box = scene.Make("box", Vector3f(0, 0.5f, 0), "BoxCollider", "Rigidbody", nullptr);
        GameObject& side = scene.Make("side", Vector3f(2, 0.5f, 0), "BoxCollider", nullptr);
        side.GetTransformPtr()->SetParent(box.GetTransformPtr());
        PhysicsKit::Actor& actor = *scene.Get<Rigidbody>(box, kClassRigidbody).GetActor();
        ASSERT_NEAR(actor.GetCMassGlobalPosition().x, 1.0f, 1e-4f);
        BoxCollider& collider = scene.Get<BoxCollider>(side, kClassBoxCollider);
        if (way == kDisable) collider.SetEnabled(false);
        if (way == kDeactivate) side.SetActive(false);
        if (way == kDestroy) DestroyObjectHighLevel(&collider);
        if (way == kReparent) side.GetTransformPtr()->SetParent(nullptr);
        EXPECT_NEAR(actor.GetCMassGlobalPosition().x, 0.0f, 1e-4f);
        scene.Step(50);
        EXPECT_NEAR(box.GetTransformPtr()->GetPosition().y, 0.5f, 0.02f);
        EXPECT_NEAR(std::fabs(box.GetTransformPtr()->GetRotation().w), 1.0f, 1e-3f);
    }
}

// A box of size 0, or on an object scaled to 0 as a grow-in animation starts, is created with zero
// half extents and follows its size and scale from there.
TEST(Simulation, ABoxOfSizeZeroOrScaledToZeroIsCreatedAndFollowsItsSize) {
    PhysicsScene scene;
    OrvexTest::LogCapture log;
    GameObject& still = scene.Make("still", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    BoxCollider& box = scene.Get<BoxCollider>(still, kClassBoxCollider);
    box.SetSize(Vector3f(0, 0, 0));
    box.RecreateCollider();
    ASSERT_NE(box.GetShape(), nullptr);
    EXPECT_EQ(box.GetShape()->GetDesc().dimensions, Vector3f(0, 0, 0));
    box.SetSize(Vector3f(2, 2, 2));
    EXPECT_EQ(box.GetShape()->GetDesc().dimensions, Vector3f(1, 1, 1));
    RaycastHit hit;
    EXPECT_TRUE(scene.physics.Raycast(Vector3f(0, 5, 0), Vector3f(0, -1, 0), 10.0f, ~0u, hit));

    GameObject& grown = scene.Make("grown", Vector3f(5, 0, 0), "BoxCollider", "Rigidbody", nullptr);
    BoxCollider& grownBox = scene.Get<BoxCollider>(grown, kClassBoxCollider);
    grown.GetTransformPtr()->SetLocalScale(Vector3f(0, 0, 0));
    grownBox.RecreateCollider();
    ASSERT_NE(grownBox.GetShape(), nullptr);
    // A point box that falls onto another box stays a number.
    grown.GetTransformPtr()->SetPosition(Vector3f(0, 1.5f, 0));
    for (int i = 0; i < 30; ++i) scene.Step();
    const Vector3f fallen = grown.GetTransformPtr()->GetPosition();
    EXPECT_TRUE(std::isfinite(fallen.x) && std::isfinite(fallen.y) && std::isfinite(fallen.z));
    grown.GetTransformPtr()->SetLocalScale(Vector3f(1, 1, 1));
    EXPECT_EQ(grownBox.GetShape()->GetDesc().dimensions, Vector3f(0.5f, 0.5f, 0.5f));
    for (const OrvexTest::LoggedMessage& message : log.Get()) {
        EXPECT_FALSE(message.mode & kLogModeError) << message.message;
    }
}

// A sphere or capsule given an infinite size keeps the shape it had in the kit, and its bounds are
// those of that shape.
TEST(Simulation, ARoundColliderRefusedAnInfiniteSizeKeepsTheBoundsOfItsShape) {
    PhysicsScene scene;
    OrvexTest::LogCapture log;
    const float infinity = std::numeric_limits<float>::infinity();
    GameObject& pill = scene.Make("pill", Vector3f(0, 0, 0), "CapsuleCollider", nullptr);
    CapsuleCollider& capsule = scene.Get<CapsuleCollider>(pill, kClassCapsuleCollider);
    capsule.SetHeight(4.0f);
    capsule.SetRadius(infinity);
    AABB bounds = capsule.GetBounds();
    EXPECT_NEAR(bounds.m_Center.y, 0.0f, 1e-5f);
    EXPECT_NEAR(bounds.m_Extent.x, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.m_Extent.y, 2.0f, 1e-5f);
    capsule.SetRadius(0.5f);
    capsule.SetHeight(infinity);
    bounds = capsule.GetBounds();
    EXPECT_NEAR(bounds.m_Center.y, 0.0f, 1e-5f);
    EXPECT_NEAR(bounds.m_Extent.y, 2.0f, 1e-5f);

    GameObject& ball = scene.Make("ball", Vector3f(5, 0, 0), "SphereCollider", nullptr);
    SphereCollider& sphere = scene.Get<SphereCollider>(ball, kClassSphereCollider);
    sphere.SetRadius(infinity);
    bounds = sphere.GetBounds();
    EXPECT_NEAR(bounds.m_Center.x, 5.0f, 1e-5f);
    EXPECT_NEAR(bounds.m_Extent.x, 0.5f, 1e-5f);
}

// Near the largest float the two ends of a collider's box sum past it: the bounds' centre must still
// be the collider's place, and its closest point a number.
TEST(Simulation, CollidersNearTheLargestFloatHaveFiniteBoundsAroundThem) {
    for (const char* kind : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        for (const Vector3f& at : {Vector3f(0, 3e38f, 0), Vector3f(-3e38f, 0, 0), Vector3f(0, 0, 2e38f)}) {
            SCOPED_TRACE(testing::Message() << kind << " at " << at.x << ", " << at.y << ", " << at.z);
            PhysicsScene scene;
            GameObject& object = scene.Make("far", at, kind, nullptr);
            auto* collider = static_cast<Collider*>(object.QueryComponentDerived(kClassCollider));
            ASSERT_NE(collider->GetShape(), nullptr);
            const AABB bounds = collider->GetBounds();
            EXPECT_FLOAT_EQ(bounds.m_Center.x, at.x);
            EXPECT_FLOAT_EQ(bounds.m_Center.y, at.y);
            EXPECT_FLOAT_EQ(bounds.m_Center.z, at.z);
            float distance = 0.0f;
            const Vector3f closest = collider->ClosestPointOnBounds(Vector3f(), distance);
            EXPECT_TRUE(std::isfinite(closest.x) && std::isfinite(closest.y) && std::isfinite(closest.z));
            EXPECT_FALSE(std::isnan(distance));
        }
    }
}

TEST(Simulation, RootMotionCompensatesGravityAsAnAcceleration) {
    PhysicsScene scene;
    GameObject& walker = scene.Make("walker", Vector3f(0, 10, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(walker, kClassRigidbody);
    body.SetMass(5.0f);
    AnimatorRootMotion motion;
    motion.gravityWeight = 0.0f;  // the animation carries all vertical motion
    MessageData data;
    data.type = MessageIdentifier::kAnimatorMoveBuiltin;
    data.data = reinterpret_cast<intptr_t>(&motion);
    walker.SendMessage(kMsgOnAnimatorMoveBuiltin, data);
    EXPECT_EQ(motion.handled, 1);
    scene.Step();
    // Gravity and its compensation cancel whatever the mass.
    EXPECT_NEAR(body.GetVelocity().y, 0.0f, 1e-3f);
}

TEST(Simulation, ConstantForcePushesItsBodyAndComplainsWithoutOne) {
    PhysicsScene scene;
    GameObject& rocket = scene.Make("rocket", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", "ConstantForce", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(rocket, kClassRigidbody);
    body.SetUseGravity(false);
    ConstantForce& push = scene.Get<ConstantForce>(rocket, kClassConstantForce);
    push.force = Vector3f(0, 0, 2);
    push.FixedUpdate();
    scene.Step();
    EXPECT_GT(body.GetVelocity().z, 0.0f);
    // Attached past the component rules, which would add the body.
    GameObject& lonely = scene.Make("lonely", Vector3f(0, 0, 0), nullptr);
    auto* orphan = static_cast<ConstantForce*>(Object::Produce(kClassConstantForce, 0, kMemBaseObject, kCreateDefault));
    lonely.AddComponentInternal(orphan);
    OrvexTest::LogCapture log;
    orphan->FixedUpdate();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "ConstantForce requires a Rigidbody component, but non is present.");
}

bool BuiltContinuous(GameObject& gameObject) {
    const PhysicsKit::Shape* shape = static_cast<Collider*>(gameObject.QueryComponentDerived(kClassCollider))->GetShape();
    return shape != nullptr && (shape->GetFlags() & PhysicsKit::kShapeDynamicDynamicContinuous) != 0;
}

TEST(Simulation, ALoadedCollisionDetectionModeIsTheOneItsShapesRunAndCanBeChanged) {
    PhysicsScene scene;
    GameObject& stored = scene.Make("stored", Vector3f(), "Rigidbody", nullptr);
    scene.Get<Rigidbody>(stored, kClassRigidbody).SetCollisionDetection(2);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(scene.Get<Rigidbody>(stored, kClassRigidbody));
    for (const bool colliderFirst : {false, true}) {
        SCOPED_TRACE(colliderFirst ? "shape built before the read" : "shape built after the read");
        GameObject& fast = colliderFirst ? scene.Make("fast", Vector3f(0, 5, 0), "SphereCollider", "Rigidbody", nullptr)
                                         : scene.Make("fast", Vector3f(0, 5, 0), "Rigidbody", nullptr);
        Rigidbody& body = scene.Get<Rigidbody>(fast, kClassRigidbody);
        SerializeTest::ReadFromBytes(body, bytes);
        body.FinishLoad(kAwakeFromRead);
        if (!colliderFirst) {
            std::string error;
            ASSERT_NE(AddComponentByName(fast, "SphereCollider", &error), nullptr) << error;
        }
        EXPECT_TRUE(BuiltContinuous(fast));
        // A script switching it off afterwards reaches the shapes.
        body.SetCollisionDetection(0);
        EXPECT_EQ(body.GetCollisionDetection(), 0);
        EXPECT_FALSE(BuiltContinuous(fast));
    }
}

TEST(Simulation, AnExplosionPushesFromItsCentreWithItsFalloff) {
    struct Case {
        Vector3f centre;
        float radius, upwards;
        Vector3f velocity;  // of a ball of mass 1 after an impulse of 10
    };
    // The ball's box spans -0.5..0.5; the closest point to (10, 0, 0) is 9.5 away.
    const Case cases[] = {
        {Vector3f(10, 0, 0), 0.0f, 0.0f, Vector3f(-10, 0, 0)},      // no radius: the full force at any distance
        {Vector3f(10, 0, 0), 19.0f, 0.0f, Vector3f(-5, 0, 0)},      // half way out: half the force
        {Vector3f(10, 0, 0), 5.0f, 0.0f, Vector3f(0, 0, 0)},        // out of reach
        {Vector3f(0.1f, 0, 0), 5.0f, 0.0f, Vector3f(0, 10, 0)},     // inside the box: straight up, no falloff
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << " r " << c.radius);
        PhysicsScene scene;
        GameObject& ball = scene.Make("ball", Vector3f(), "SphereCollider", "Rigidbody", nullptr);
        Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
        body.SetUseGravity(false);
        body.AddExplosionForce(10.0f, c.centre, c.radius, c.upwards, PhysicsKit::kImpulse);
        const Vector3f velocity = body.GetVelocity();
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(velocity.z, c.velocity.z, 1e-3f);
    }
}

// From an explosion some 10^19 away the body is pushed at its own closest point, with the falloff of
// its true distance: the squared distance overflowed, and the push came from the world origin, or
// had no direction at all.
TEST(Simulation, AFarExplosionPushesTheBodyAtItsClosestPoint) {
    struct Case {
        float radius;
        float velocity;  // along y, of a ball of mass 1 after an impulse of 10
    };
    const Case cases[] = {{0.0f, -10.0f}, {6e19f, -5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.radius);
        PhysicsScene scene;
        GameObject& ball = scene.Make("ball", Vector3f(5, 0, 0), "SphereCollider", "Rigidbody", nullptr);
        Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
        body.SetUseGravity(false);
        body.AddExplosionForce(10.0f, Vector3f(5, 3e19f, 0), c.radius, 0.0f, PhysicsKit::kImpulse);
        EXPECT_NEAR(body.GetVelocity().x, 0.0f, 1e-3f);
        EXPECT_NEAR(body.GetVelocity().y, c.velocity, 1e-3f);
        EXPECT_NEAR(Magnitude(body.GetAngularVelocity()), 0.0f, 1e-3f);
    }
}

TEST(Simulation, FreezingRotationStopsABodyThatSpins) {
    PhysicsScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 5, 0), "SphereCollider", "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(ball, kClassRigidbody);
    body.SetUseGravity(false);
    body.SetAngularVelocity(Vector3f(0, 4, 0));
    scene.Step(5);
    body.SetFreezeRotation(true);
    const Quaternionf held = ball.GetTransformPtr()->GetRotation();
    scene.Step(10);
    EXPECT_NEAR(std::fabs(Dot(ball.GetTransformPtr()->GetRotation(), held)), 1.0f, 1e-6f);
    EXPECT_NEAR(Magnitude(body.GetAngularVelocity()), 0.0f, 1e-6f);
}

TEST(Simulation, ABodyStoredWithDragsOrAMassOutOfRangeIsStillMadeAndFalls) {
    struct Case {
        float mass, drag, angularDrag;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{1.0f, -1.0f, 0.05f}, {1.0f, 0.0f, -2.0f}, {1.0f, nan, nan}, {nan, 0.0f, 0.05f}};
    PhysicsScene scene;
    GameObject& stored = scene.Make("stored", Vector3f(), "Rigidbody", nullptr);
    Rigidbody& source = scene.Get<Rigidbody>(stored, kClassRigidbody);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " " << c.drag << " " << c.angularDrag);
        source.SetMass(c.mass);
        source.SetDrag(c.drag);
        source.SetAngularDrag(c.angularDrag);
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
        // Read as a load reads a new body: the actor is built from the stored fields.
        GameObject& loaded = scene.Make("loaded", Vector3f(0, 5, 0), nullptr);
        auto* body = static_cast<Rigidbody*>(Object::Produce(kClassRigidbody, 0, kMemBaseObject, kCreateDefault));
        SerializeTest::ReadFromBytes(*body, bytes);
        loaded.AddComponentInternal(body);
        body->CheckConsistency();
        body->FinishLoad(kAwakeFromRead);
        ASSERT_NE(body->GetActor(), nullptr);
        scene.Step(5);
        EXPECT_LT(loaded.GetTransformPtr()->GetPosition().y, 5.0f);
        EXPECT_TRUE(std::isfinite(body->GetMass()));
    }
}


// A kinematic body that follows its transform and is sent to a place or rotation of no number
// refuses it with an error and keeps following its transform, wherever the script's call came from.
TEST(Simulation, AKinematicBodyRefusingAMoveOfNoNumberStaysDrivenByItsTransform) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        void (*apply)(Rigidbody&, float);
    };
    const Case cases[] = {
        {"move position", [](Rigidbody& b, float v) { b.MovePosition(Vector3f(v, 0, 0)); }},
        {"move rotation", [](Rigidbody& b, float v) { b.MoveRotation(Quaternionf(v, 0, 0, 1)); }},
        {"set position", [](Rigidbody& b, float v) { b.SetPosition(Vector3f(0, v, 0)); }},
        {"set rotation", [](Rigidbody& b, float v) { b.SetRotation(Quaternionf(0, v, 0, 1)); }},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        GameObject& lift = scene.Make("lift", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
        Rigidbody& body = scene.Get<Rigidbody>(lift, kClassRigidbody);
        body.SetIsKinematic(true);
        lift.GetTransformPtr()->SetPosition(Vector3f(0, 2, 0));
        ASSERT_TRUE(body.IsDrivenByTransform()) << c.name;
        OrvexTest::LogCapture log;
        c.apply(body, nan);
        ASSERT_EQ(log.Get().size(), 1u) << c.name;
        EXPECT_TRUE(log.Get()[0].mode & kLogModeError) << c.name;
        EXPECT_NE(log.Get()[0].message.find("non-finite"), std::string::npos) << log.Get()[0].message;
        EXPECT_TRUE(body.IsDrivenByTransform()) << c.name;
        scene.Step(2);
        EXPECT_EQ(body.GetPosition(), Vector3f(0, 2, 0)) << c.name;
        EXPECT_EQ(lift.GetTransformPtr()->GetPosition(), Vector3f(0, 2, 0)) << c.name;
        // A move of a number hands the body back to the simulation.
        c.apply(body, 0.0f);
        EXPECT_FALSE(body.IsDrivenByTransform()) << c.name;
    }
}

}}  // namespace ::ORVEX_FILE_ID
