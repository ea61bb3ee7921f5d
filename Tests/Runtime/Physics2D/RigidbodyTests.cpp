// Rigid bodies under the fixed step: write-back that keeps depth and tilt, sleeping bodies left
// alone, teleports by script, interpolation and extrapolation between steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/HingeJoint2D.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

constexpr float kDegrees = 0.017453292f;

Quaternionf AboutX(float radians) { return Quaternionf(std::sin(radians / 2), 0, 0, std::cos(radians / 2)); }

GameObject& MakeGround(Physics2DScene& scene) {
    GameObject& ground = scene.Make("ground", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(20, 1));
    return ground;
}

TEST(Rigidbody2D, ACircleFallsOntoABoxGroundAndRestsKeepingItsDepthAndTilt) {
    Physics2DScene scene;
    MakeGround(scene);
    GameObject& ball = scene.Make("ball", Vector3f(0, 3, 7), "Rigidbody2D", "CircleCollider2D", nullptr);
    ball.GetTransformPtr()->SetRotation(AboutX(30 * kDegrees));
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    scene.Step(200);
    const Vector3f position = ball.GetTransformPtr()->GetPosition();
    EXPECT_NEAR(position.y, 0.5f, 0.02f);
    EXPECT_NEAR(position.x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(position.z, 7.0f);
    const Quaternionf rotation = ball.GetTransformPtr()->GetRotation();
    EXPECT_NEAR(rotation.x, AboutX(30 * kDegrees).x, 1e-4f);
    EXPECT_NEAR(body.GetLinearVelocity().y, 0.0f, 0.05f);
    EXPECT_FALSE(body.GetBody()->IsAwake());
}

TEST(Rigidbody2D, ASleepingBodyIsNotWrittenBackAndKeepsWhatAScriptGaveIt) {
    Physics2DScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 3, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    body.SetSleepingMode(Rigidbody2D::kStartAsleep);
    body.GetBody()->SetAwake(false);
    scene.Step(5);
    EXPECT_FLOAT_EQ(ball.GetTransformPtr()->GetPosition().y, 3.0f);
    // Never sleeping wakes it, and it falls.
    body.SetSleepingMode(Rigidbody2D::kNeverSleep);
    scene.Step(5);
    EXPECT_LT(ball.GetTransformPtr()->GetPosition().y, 3.0f);
}

TEST(Rigidbody2D, MovingTheTransformTeleportsTheBodyAndMakingItKinematicStopsIt) {
    Physics2DScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    scene.Step(3);
    ball.GetTransformPtr()->SetPosition(Vector3f(4, 2, 0));
    EXPECT_FLOAT_EQ(body.GetBody()->GetPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(body.GetBody()->GetPosition().y, 2.0f);
    EXPECT_FALSE(body.HasPreviousPose());
    EXPECT_LT(body.GetLinearVelocity().y, 0.0f);
    body.SetIsKinematic(true);
    EXPECT_EQ(body.GetLinearVelocity().y, 0.0f);
    scene.Step(3);
    EXPECT_FLOAT_EQ(ball.GetTransformPtr()->GetPosition().y, 2.0f);
}

TEST(Rigidbody2D, InterpolationShowsThePreviousPoseAtTheStepAndThePhysicsPoseAStepLater) {
    Physics2DScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 10, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    body.SetGravityScale(0.0f);
    body.SetInterpolate(Rigidbody2D::kInterpolate);
    body.GetBody()->SetLinearVelocity(p2Vec2(10, 0));
    scene.Step(3);
    const float simulated = ball.GetTransformPtr()->GetPosition().x;
    Physics2DManager& manager = *GetPhysics2DManagerPtr();
    manager.InterpolatePosesAt(-0.005f, 0.02f);
    EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().x, simulated - 0.2f, 1e-4f);
    // The interpolation's own write does not teleport the body.
    EXPECT_NEAR(body.GetBody()->GetPosition().x, simulated, 1e-4f);
    manager.InterpolatePosesAt(0.05f, 0.02f);
    EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().x, simulated, 1e-4f);
    manager.InterpolatePosesAt(0.01f, 0.02f);
    EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().x, simulated - 0.1f, 1e-4f);
}

TEST(Rigidbody2D, ExtrapolationTurnsOnAtTheBodysAngularVelocity) {
    Physics2DScene scene;
    GameObject& wheel = scene.Make("wheel", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(wheel, kClassRigidbody2D);
    body.SetGravityScale(0.0f);
    body.SetInterpolate(Rigidbody2D::kExtrapolate);
    body.GetBody()->m_angularDamping = 0.0f;
    body.GetBody()->SetAngularVelocity(90 * kDegrees);
    scene.Step(2);
    const float simulated = AngleAboutZ(wheel.GetTransformPtr()->GetRotation());
    GetPhysics2DManagerPtr()->InterpolatePosesAt(0.01f, 0.02f);
    EXPECT_NEAR(AngleAboutZ(wheel.GetTransformPtr()->GetRotation()) - simulated, 0.9f * kDegrees, 1e-5f);
}

TEST(Rigidbody2D, ParentsAreWrittenBackBeforeTheirChildren) {
    Physics2DScene scene;
    GameObject& child = scene.Make("child", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    GameObject& parent = scene.Make("parent", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    child.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    const BodyList2D& second = GetPhysics2DManagerPtr()->GetDepthList(1);
    int count = 0;
    const_cast<BodyList2D&>(second).ForEach([&](Rigidbody2D& body) {
        EXPECT_EQ(&body, &scene.Get<Rigidbody2D>(child, kClassRigidbody2D));
        ++count;
    });
    EXPECT_EQ(count, 1);
}

TEST(Rigidbody2D, ConsistencyCheckClampsTheSettings) {
    Physics2DScene scene;
    GameObject& ball = scene.Make("ball", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    body.SetInterpolate(7);
    body.CheckConsistency();
    EXPECT_EQ(body.GetInterpolate(), Rigidbody2D::kNoInterpolation);
    body.SetMass(0.0f);
    EXPECT_FLOAT_EQ(body.GetMass(), 0.0001f);
}

// The player's last clean-up deletes the objects one by one without deactivating them, the game
// object first and then its components in any order: the world keeps nothing of what they held.
TEST(Rigidbody2D, ComponentsDeletedWithoutDeactivationTakeTheirFixturesBodiesAndJointsAlong) {
    for (const bool colliderFirst : {true, false}) {
        SCOPED_TRACE(colliderFirst ? "collider first" : "body first");
        Physics2DScene scene;
        GameObject& ground = MakeGround(scene);
        GameObject& anchor = scene.Make("anchor", Vector3f(2, 3, 0), "Rigidbody2D", nullptr);
        p2World& world = *GetPhysics2DWorld();
        const int bodies = world.GetBodyCount();
        GameObject& swing = scene.Make("swing", Vector3f(0, 3, 0), "Rigidbody2D", "BoxCollider2D", "HingeJoint2D", nullptr);
        scene.Get<HingeJoint2D>(swing, kClassHingeJoint2D).SetConnectedBody(&scene.Get<Rigidbody2D>(anchor, kClassRigidbody2D));
        scene.Step(5);
        ASSERT_EQ(world.GetBodyCount(), bodies + 1);
        ASSERT_EQ(world.GetJointCount(), 1);
        Object* collider = &scene.Get<BoxCollider2D>(swing, kClassBoxCollider2D);
        Object* body = &scene.Get<Rigidbody2D>(swing, kClassRigidbody2D);
        Object* joint = &scene.Get<HingeJoint2D>(swing, kClassHingeJoint2D);
        Object* transform = swing.GetTransformPtr();
        Object::DestroySingleObject(&swing);
        for (Object* component : colliderFirst ? std::vector<Object*>{collider, joint, body, transform}
                                               : std::vector<Object*>{body, joint, collider, transform})
            Object::DestroySingleObject(component);
        EXPECT_EQ(world.GetBodyCount(), bodies);
        EXPECT_EQ(world.GetJointCount(), 0);
        for (p2Body* left = world.GetBodyList(); left != nullptr; left = left->GetNext())
            for (p2Fixture* fixture = left->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
                EXPECT_NE(fixture->GetUserData(), collider);
        scene.Step(5);
        EXPECT_NE(ground.QueryComponentDerived(kClassBoxCollider2D), nullptr);
    }
}

// The rotational inertia about the centre of mass of a collider far from its body's origin: taken
// as the inertia about the origin less the shift, float left nothing of it, and the body's inverse
// inertia turned infinite and its contacts' impulses to no number.
TEST(Rigidbody2D, AColliderFarFromItsBodysOriginKeepsItsInertiaAndRests) {
    Physics2DScene scene;
    GameObject& ground = scene.Make("ground", Vector3f(1000, 0, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(ground, kClassBoxCollider2D).SetSize(Vector2f(20, 1));
    GameObject& holder = scene.Make("holder", Vector3f(0, 5, 0), "Rigidbody2D", nullptr);
    GameObject& block = scene.Make("block", Vector3f(1000, 5, 0), "BoxCollider2D", nullptr);
    scene.Get<BoxCollider2D>(block, kClassBoxCollider2D).SetSize(Vector2f(0.2f, 0.2f));
    block.GetTransformPtr()->SetParent(holder.GetTransformPtr());
    const p2Body& body = *scene.Get<Rigidbody2D>(holder, kClassRigidbody2D).GetBody();
    // A square of side 0.2 and mass 1: m (w^2 + h^2) / 12 about its centre.
    EXPECT_NEAR(body.m_I, 0.08f / 12.0f, 1e-4f);
    scene.Step(150);
    EXPECT_NEAR(block.GetTransformPtr()->GetPosition().y, 0.6f, 0.05f);
    EXPECT_TRUE(std::isfinite(body.GetAngularVelocity()));
}

// A circle of the least radius off its body's origin gives the body nearly no inertia of its own;
// hinged at that origin it is a pendulum. The joint solve lost it to rounding: within a few steps
// the body spun at the rotation limit and flew off, until the fixed step put it back at the origin.
TEST(Rigidbody2D, ACircleOfNoRadiusHingedOffItsCentreSwingsAsAPendulum) {
    for (const float lever : {1.0f, 10.0f}) {
        SCOPED_TRACE(lever);
        Physics2DScene scene;
        GameObject& pivot = scene.Make("pivot", Vector3f(0, 5, 0), "Rigidbody2D", nullptr);
        scene.Get<Rigidbody2D>(pivot, kClassRigidbody2D).SetIsKinematic(true);
        GameObject& bob = scene.Make("bob", Vector3f(0, 5, 0), "Rigidbody2D", "CircleCollider2D", "HingeJoint2D", nullptr);
        CircleCollider2D& circle = scene.Get<CircleCollider2D>(bob, kClassCircleCollider2D);
        circle.SetRadius(0.0f);
        circle.SetCenter(Vector2f(lever, 0));
        scene.Get<HingeJoint2D>(bob, kClassHingeJoint2D).SetConnectedBody(&scene.Get<Rigidbody2D>(pivot, kClassRigidbody2D));
        const p2Body& body = *scene.Get<Rigidbody2D>(bob, kClassRigidbody2D).GetBody();
        // Let go level, the bob is fastest at the bottom: w^2 = 2 g / lever.
        const float fastest = std::sqrt(2.0f * 9.81f / lever);
        float lowest = 0.0f;
        for (int step = 0; step < 150; ++step) {
            scene.Step();
            ASSERT_NEAR(body.GetPosition().x, 0.0f, 0.01f) << step;
            ASSERT_NEAR(body.GetPosition().y, 5.0f, 0.01f) << step;
            ASSERT_LT(std::fabs(body.GetAngularVelocity()), fastest * 1.05f) << step;
            lowest = std::min(lowest, body.GetWorldCenter().y - 5.0f);
        }
        EXPECT_NEAR(lowest, -lever, 0.01f * lever);
    }
}

// Fixing or freeing the rotation stops the body's spin; a rotation override (root motion) active at
// that moment gave the spin it had saved back at the end of the step, and a body whose rotation a
// clip had just fixed went on turning at that rate for good.
TEST(Rigidbody2D, FixingTheRotationDuringARotationOverrideStopsTheSpinForGood) {
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed);
        Physics2DScene scene;
        GameObject& wheel = scene.Make("wheel", Vector3f(0, 5, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
        Rigidbody2D& body = scene.Get<Rigidbody2D>(wheel, kClassRigidbody2D);
        body.SetGravityScale(0.0f);
        body.SetFixedAngle(!fixed);
        body.FinishLoad(kAwakeFromCode);
        body.GetBody()->SetAngularVelocity(5.0f);
        body.MoveRotation(body.GetBody()->GetAngle() + 0.1f);
        body.SetFixedAngle(fixed);
        body.FinishLoad(kAwakeFromCode);
        scene.Step();
        const float angle = body.GetBody()->GetAngle();
        scene.Step(10);
        EXPECT_EQ(body.GetBody()->GetAngle(), angle);
        EXPECT_EQ(body.GetAngularVelocity(), 0.0f);
    }
}

// A rotation override (root motion) still running when the body's object is switched off died with
// its body: the body built again at rest took the old body's saved spin at the end of its first
// step, and reported it before.
TEST(Rigidbody2D, ABodySwitchedOffDuringARotationOverrideComesBackAtRest) {
    Physics2DScene scene;
    GameObject& wheel = scene.Make("wheel", Vector3f(0, 5, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(wheel, kClassRigidbody2D);
    body.SetGravityScale(0.0f);
    body.GetBody()->SetAngularVelocity(5.0f);
    body.MoveRotation(body.GetBody()->GetAngle() + 0.1f);
    wheel.SetActive(false);
    wheel.SetActive(true);
    ASSERT_NE(body.GetBody(), nullptr);
    EXPECT_FALSE(body.HasAngularOverride());
    EXPECT_EQ(body.GetAngularVelocity(), 0.0f);
    scene.Step();
    EXPECT_EQ(body.GetAngularVelocity(), 0.0f);
}

// A pose of no number given to the transform (a rotation a script built from a zero vector, a
// parent scaled by no number) is not the body's: it took it, the step found it invalid, and put the
// body back at the origin at rest; the write-back then kept the rotation of no number for good, the
// colliders, which had found no shape under it, stayed without fixtures, and the interpolation
// turned from it.
TEST(Rigidbody2D, APoseOfNoNumberFromTheTransformLeavesTheBodyWhereItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        Physics2DScene scene;
        MakeGround(scene);
        GameObject& parent = scene.Make("parent", Vector3f(0, 0, 0), nullptr);
        GameObject& ball = scene.Make("ball", Vector3f(2, 3, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
        ball.GetTransformPtr()->SetParent(parent.GetTransformPtr());
        scene.Get<Rigidbody2D>(ball, kClassRigidbody2D).SetInterpolate(Rigidbody2D::kInterpolate);
        const p2Body& body = *scene.Get<Rigidbody2D>(ball, kClassRigidbody2D).GetBody();
        scene.Step(2);
        const float y = body.GetPosition().y;
        if (variant == 0) ball.GetTransformPtr()->SetRotation(Quaternionf(nan, 0, 0, 1));
        if (variant == 1) ball.GetTransformPtr()->SetLocalRotation(Quaternionf(0, 0, nan, nan));
        if (variant == 2) parent.GetTransformPtr()->SetLocalScale(Vector3f(nan, nan, nan));
        EXPECT_EQ(body.GetPosition().x, 2.0f);
        EXPECT_EQ(body.GetPosition().y, y);
        EXPECT_EQ(body.GetAngle(), 0.0f);
        scene.Step();
        // The interpolation starts from the repaired pose, not from the one of no number.
        GetPhysics2DManagerPtr()->InterpolatePosesAt(0.01f, 0.02f);
        if (variant != 2) {
            EXPECT_NEAR(ball.GetTransformPtr()->GetRotation().w, 1.0f, 1e-6f);
        }
        scene.Step();
        EXPECT_EQ(body.GetPosition().x, 2.0f);
        EXPECT_LT(body.GetPosition().y, y);
        EXPECT_GT(body.GetPosition().y, 2.5f);
        EXPECT_LT(body.GetLinearVelocity().y, 0.0f);
        if (variant == 2) continue;
        const Quaternionf rotation = ball.GetTransformPtr()->GetRotation();
        EXPECT_EQ(rotation.w, 1.0f);
        EXPECT_EQ(rotation.z, 0.0f);
        EXPECT_EQ(ball.GetTransformPtr()->GetPosition().x, 2.0f);
        EXPECT_NE(body.GetFixtureList(), nullptr);
        scene.Step(150);
        EXPECT_NEAR(ball.GetTransformPtr()->GetPosition().y, 0.5f, 0.02f);
    }
}

// A place or depth of no number written to a resting body's transform (a script's division by
// zero) is not the body's either: it kept its own, but its colliders had found no shape there and
// the write-back told them nothing, so the body fell through the ground; a body that fell asleep in
// that step, as one floating at rest does, kept the transform of no number too.
TEST(Rigidbody2D, APoseOfNoNumberFromTheTransformLeavesARestingBodyItsPlaceAndColliders) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    // On the ground, or floating without gravity at (1, 3).
    const auto makeBox = [](Physics2DScene& scene, bool floating) -> GameObject& {
        if (!floating) MakeGround(scene);
        GameObject& box = scene.Make("box", Vector3f(1, floating ? 3.0f : 0.5f, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
        if (floating) scene.Get<Rigidbody2D>(box, kClassRigidbody2D).SetGravityScale(0.0f);
        return box;
    };
    // The steps after which the floating box falls asleep: one fewer leaves it a step to do so in.
    int untilAsleep = 0;
    {
        Physics2DScene scene;
        const p2Body& body = *scene.Get<Rigidbody2D>(makeBox(scene, true), kClassRigidbody2D).GetBody();
        while (body.IsAwake() && untilAsleep < 200) scene.Step(), ++untilAsleep;
    }
    ASSERT_LT(untilAsleep, 200);
    // Which part of the pose is written as no number or infinite: x, y, z, or the turn.
    for (const int part : {0, 1, 2, 3}) {
        for (const bool floating : {false, true}) {
            SCOPED_TRACE(testing::Message() << "part " << part << " floating " << floating);
            Physics2DScene scene;
            GameObject& box = makeBox(scene, floating);
            const p2Body& body = *scene.Get<Rigidbody2D>(box, kClassRigidbody2D).GetBody();
            scene.Step(floating ? untilAsleep - 1 : 5);
            ASSERT_TRUE(body.IsAwake());
            Transform& transform = *box.GetTransformPtr();
            Vector3f written = transform.GetPosition();
            if (part == 3) {
                transform.SetRotation(Quaternionf(0, 0, nan, nan));
            } else {
                (part == 0 ? written.x : part == 1 ? written.y : written.z) = part == 1 ? infinity : nan;
                transform.SetPosition(written);
            }
            scene.Step();
            const Vector3f position = transform.GetPosition();
            EXPECT_EQ(position.x, body.GetPosition().x);
            EXPECT_EQ(position.y, body.GetPosition().y);
            EXPECT_EQ(position.z, 0.0f);
            EXPECT_TRUE(std::isfinite(transform.GetRotation().w));
            EXPECT_NE(body.GetFixtureList(), nullptr);
            scene.Step(60);
            EXPECT_NEAR(transform.GetPosition().y, floating ? 3.0f : 0.5f, 0.02f);
        }
    }
}

// The object a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// Writing a body back moves what its transform carries: a collider of the 3-D physics below it at no
// finite place logs, and a script told of the line may destroy that body or the next one to be
// written back. Neither is read after, and the walk goes on to the bodies after them.
TEST(Rigidbody2D, BodiesDestroyedByALogHandlerDuringTheWriteBackAreLeftAndTheRestWritten) {
    OrvexTest::ScopedPhysicsManager physics;
    for (const bool interpolating : {false, true}) {
        for (const size_t doomed : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "interpolating " << interpolating << " doomed " << doomed);
            Physics2DScene scene;
            std::vector<GameObject*> balls;
            for (const float x : {0.0f, 3.0f, 6.0f}) {
                balls.push_back(&scene.Make("ball", Vector3f(x, 5, 0), "Rigidbody2D", "CircleCollider2D", nullptr));
                if (interpolating)
                    scene.Get<Rigidbody2D>(*balls.back(), kClassRigidbody2D).SetInterpolate(Rigidbody2D::kInterpolate);
            }
            // The first ball's hitbox: a kinematic body of the 3-D physics with a sphere below it.
            GameObject& hitbox = scene.Make("hitbox", Vector3f(0, 5, 0), "Rigidbody", nullptr);
            scene.Get<Rigidbody>(hitbox, kClassRigidbody).SetIsKinematic(true);
            GameObject& sphere = scene.Make("sphere", Vector3f(0, 5, 0), "SphereCollider", nullptr);
            sphere.GetTransformPtr()->SetParent(hitbox.GetTransformPtr());
            hitbox.GetTransformPtr()->SetParent(balls[0]->GetTransformPtr());
            scene.Step(2);
            {
                OrvexTest::LogCapture log;
                sphere.GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
            }
            const int doomedID = balls[doomed]->GetInstanceID();
            s_DestroyedOnLog = doomedID;
            const float before = balls[2]->GetTransformPtr()->GetPosition().y;
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            if (interpolating)
                GetPhysics2DManagerPtr()->InterpolatePosesAt(0.01f, 0.02f);
            else
                scene.Step();
            SetScriptLogCallback(nullptr, false);
            EXPECT_EQ(s_DestroyedOnLog, 0);
            EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
            // The last ball is written back: to its body's place after a step, halfway from the step
            // before between two.
            const p2Body& last = *scene.Get<Rigidbody2D>(*balls[2], kClassRigidbody2D).GetBody();
            const float written = balls[2]->GetTransformPtr()->GetPosition().y;
            if (interpolating) {
                EXPECT_GT(written, before);
            } else {
                EXPECT_EQ(written, last.GetPosition().y);
                EXPECT_LT(written, before);
            }
            scene.Step();
            EXPECT_EQ(balls[2]->GetTransformPtr()->GetPosition().y, last.GetPosition().y);
        }
    }
}

// Under a deep chain of parents each scaled just above the collapse, the local position of the
// point the fall reaches overflowed once it was some 0.07 from the chain's origin, and the parents'
// scales turned it to no number for good. The transform now stays where it could last be held and
// keeps taking the body's turn; the body falls on as the physics has it.
TEST(Rigidbody2D, AFallUnderParentsThatCannotHoldItLeavesTheTransformWhereItWas) {
    Physics2DScene scene;
    Transform* parent = nullptr;
    for (int level = 0; level < 8; ++level) {
        Transform* link = scene.Make("link", Vector3f(0, 0, 0), nullptr).GetTransformPtr();
        link->SetParent(parent);
        link->SetLocalScale(Vector3f(1.1e-5f, 1.1e-5f, 1.1e-5f));
        parent = link;
    }
    GameObject& ball = scene.Make("ball", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
    Transform& transform = *ball.GetTransformPtr();
    transform.SetParent(parent);
    Rigidbody2D& body = scene.Get<Rigidbody2D>(ball, kClassRigidbody2D);
    body.GetBody()->SetAngularVelocity(1.0f);
    scene.Step(60);
    EXPECT_LT(body.GetBody()->GetPosition().y, -1.0f);
    const Vector3f position = transform.GetPosition();
    EXPECT_TRUE(IsFinite(transform.GetLocalPosition()));
    EXPECT_TRUE(IsFinite(position));
    EXPECT_LT(position.y, -0.01f);
    EXPECT_GT(position.y, -0.1f);
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_NEAR(AngleAboutZ(transform.GetRotation()), body.GetBody()->GetAngle(), 1e-5f);
}

// A parent that flattens its depth, turned about X under a parent squeezed in one axis: the
// transform cannot take the body's place and the depth kept lands it elsewhere, two or three times as
// deep at every step; within a hundred steps its position overflowed and turned to no number. The
// transform now takes only the writes that bring it no farther from the body in the plane.
TEST(Rigidbody2D, AFallUnderAFlattenedTurnedParentNeverRunsTheTransformAway) {
    for (const float turn : {45 * kDegrees, -45 * kDegrees}) {
        SCOPED_TRACE(turn);
        Physics2DScene scene;
        Transform& squeezed = *scene.Make("squeezed", Vector3f(0, 0, 0), nullptr).GetTransformPtr();
        squeezed.SetLocalRotation(AboutX(45 * kDegrees));
        squeezed.SetLocalScale(Vector3f(1, 0.1f, 1));
        Transform& flat = *scene.Make("flat", Vector3f(0, 0, 0), nullptr).GetTransformPtr();
        flat.SetParent(&squeezed);
        flat.SetLocalRotation(AboutX(turn));
        flat.SetLocalScale(Vector3f(1, 1, 0));
        GameObject& ball = scene.Make("ball", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
        Transform& transform = *ball.GetTransformPtr();
        transform.SetParent(&flat);
        const p2Body& body = *scene.Get<Rigidbody2D>(ball, kClassRigidbody2D).GetBody();
        for (int step = 0; step < 150; ++step) {
            const Vector3f before = transform.GetPosition();
            scene.Step();
            const Vector3f after = transform.GetPosition();
            ASSERT_TRUE(IsFinite(after)) << step;
            const p2Vec2 place = body.GetPosition();
            EXPECT_LE(std::hypot(after.x - place.x, after.y - place.y), std::hypot(before.x - place.x, before.y - place.y))
                << step;
        }
        EXPECT_LT(body.GetPosition().y, -10.0f);
    }
}

// Root motion: a kinematic body is moved by the motion's step and turned to its rotation; a dynamic
// body is steered by velocity, keeping the fall its gravity weight leaves it. A step or a gravity
// weight of no number (a damaged clip) gave the dynamic body a velocity or a force of no number, and
// the fixed step put it back at the origin.
TEST(Rigidbody2D, RootMotionMovesAKinematicBodyAndSteersADynamicOne) {
    Physics2DScene scene;
    GameObject& carried = scene.Make("carried", Vector3f(2, 3, 0), "Rigidbody2D", nullptr);
    Rigidbody2D& kinematic = scene.Get<Rigidbody2D>(carried, kClassRigidbody2D);
    kinematic.SetIsKinematic(true);
    AnimatorMoveBuiltin motion;
    motion.deltaPosition = Vector3f(1, -1, 5);
    motion.rotation = Quaternionf(0, 0, std::sin(0.25f), std::cos(0.25f));
    kinematic.AnimatorMove(motion);
    EXPECT_EQ(motion.consumed, 1);
    EXPECT_FLOAT_EQ(kinematic.GetBody()->GetPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(kinematic.GetBody()->GetPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(kinematic.GetBody()->GetAngle(), 0.5f);
    // A record another component took is left alone.
    kinematic.AnimatorMove(motion);
    EXPECT_FLOAT_EQ(kinematic.GetBody()->GetPosition().x, 3.0f);

    GameObject& walker = scene.Make("walker", Vector3f(-2, 3, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    Rigidbody2D& dynamic = scene.Get<Rigidbody2D>(walker, kClassRigidbody2D);
    scene.Step(3);
    const float falling = dynamic.GetLinearVelocity().y;
    ASSERT_LT(falling, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AnimatorMoveBuiltin still;
    still.rotation = Quaternionf(0, 0, 0, 1);
    for (const float weight : {1.0f, nan}) {
        still.consumed = 0;
        still.deltaPosition = weight == 1.0f ? Vector3f(0, 0, 0) : Vector3f(nan, nan, 0);
        still.gravityWeight = weight;
        dynamic.AnimatorMove(still);
        EXPECT_FLOAT_EQ(dynamic.GetLinearVelocity().x, 0.0f);
        EXPECT_FLOAT_EQ(dynamic.GetLinearVelocity().y, falling);
    }
    const float y = dynamic.GetBody()->GetPosition().y;
    scene.Step();
    EXPECT_EQ(dynamic.GetBody()->GetPosition().x, -2.0f);
    EXPECT_LT(dynamic.GetBody()->GetPosition().y, y);
    EXPECT_GT(dynamic.GetBody()->GetPosition().y, 2.0f);
}

}}  // namespace ::ORVEX_FILE_ID
// The same pendulum, free on long levers or let go level into a lower limit of -45 degrees. The float
// matrix of the point and the limit cancelled its determinant to nothing on a body of so little
// inertia, and from a lever of some hundred units its entries kept nothing of the body's mass: the
// bob spun off at the rotation limit instead of swinging or coming to rest on the limit.
TEST(Rigidbody2D, ALightBobOnAHingeSwingsAndComesToRestOnItsLimit) {
    using namespace ORVEX_FILE_ID;
    const struct { float lever, radius; bool limited; } cases[] = {
        {1.0f, 0.0f, true}, {10.0f, 0.0f, true}, {10.0f, 0.05f, true}, {100.0f, 0.0f, true},
        {100.0f, 0.0f, false}, {1000.0f, 0.05f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lever " << c.lever << ", radius " << c.radius << (c.limited ? ", limited" : ""));
        Physics2DScene scene;
        GameObject& pivot = scene.Make("pivot", Vector3f(0, 5, 0), "Rigidbody2D", nullptr);
        scene.Get<Rigidbody2D>(pivot, kClassRigidbody2D).SetIsKinematic(true);
        GameObject& bob = scene.Make("bob", Vector3f(0, 5, 0), "Rigidbody2D", "CircleCollider2D", "HingeJoint2D", nullptr);
        CircleCollider2D& circle = scene.Get<CircleCollider2D>(bob, kClassCircleCollider2D);
        circle.SetRadius(c.radius);
        circle.SetCenter(Vector2f(c.lever, 0));
        HingeJoint2D& hinge = scene.Get<HingeJoint2D>(bob, kClassHingeJoint2D);
        hinge.SetUseLimits(c.limited);
        JointAngleLimits2D limits;
        limits.m_LowerAngle = -45.0f;
        limits.m_UpperAngle = 45.0f;
        hinge.SetLimits(limits);
        hinge.SetConnectedBody(&scene.Get<Rigidbody2D>(pivot, kClassRigidbody2D));
        const p2Body& body = *scene.Get<Rigidbody2D>(bob, kClassRigidbody2D).GetBody();
        const float lowest = -0.7853982f;
        const float fastest = std::sqrt(2.0f * 9.81f / c.lever);
        for (int step = 0; step < 400; ++step) {
            scene.Step();
            ASSERT_LT((body.GetPosition() - p2Vec2(0.0f, 5.0f)).Length(), 0.03f) << step;
            ASSERT_LT(std::fabs(body.GetAngularVelocity()), fastest * 1.05f) << step;
            if (c.limited) {
                ASSERT_GT(body.GetAngle(), lowest - 0.05f) << step;
            }
        }
        if (c.limited) {
            EXPECT_NEAR(body.GetAngle(), lowest, 0.05f);
            EXPECT_NEAR(body.GetAngularVelocity(), 0.0f, 1e-3f);
        }
    }
}
