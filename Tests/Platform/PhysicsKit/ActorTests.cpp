#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "Platform/PhysicsKit/KitErrors.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

class ActorTest : public OrvexTest::PhysicsKitTest {};

// Each component within a part in 10^4 of the expected one, measured without squares that would
// overflow near the top of the float range.
bool NearlyEqual(const Vector3f& a, const Vector3f& b) {
    const auto near = [](float x, float y) { return std::fabs(x - y) <= std::fabs(y) * 1e-4f; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

TEST_F(ActorTest, BoxFallsOntoPlaneComesToRestAndSleeps) {
    Ground();
    Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 3, 0));
    ASSERT_NE(box, nullptr);
    Step(10);
    EXPECT_LT(box->GetGlobalPose().position.y, 3.0f);
    EXPECT_FALSE(box->IsSleeping());
    Step(250);
    EXPECT_NEAR(box->GetGlobalPose().position.y, 0.5f, 0.03f);
    EXPECT_NEAR(box->GetGlobalPose().position.x, 0.0f, 1e-3f);
    EXPECT_TRUE(box->IsSleeping());
    // A force wakes it again.
    box->AddForce(Vector3f(0, 100, 0));
    EXPECT_FALSE(box->IsSleeping());
    Step(1);
    EXPECT_GT(box->GetGlobalPose().position.y, 0.5f);
    // Put to sleep in the air, it stays there until woken.
    box->PutToSleep();
    float y = box->GetGlobalPose().position.y;
    Step(5);
    EXPECT_TRUE(box->IsSleeping());
    EXPECT_FLOAT_EQ(box->GetGlobalPose().position.y, y);
    box->WakeUp();
    Step(5);
    EXPECT_LT(box->GetGlobalPose().position.y, y);
}

// A body asleep on what holds it up falls once that goes, moves or changes: it hung in the air
// where the ground had been.
TEST_F(ActorTest, ASleepingBodyFallsWhenWhatHoldsItUpGoesMovesOrShrinks) {
    struct Case {
        const char* name;
        void (*take)(Actor& ground);
    };
    const Case cases[] = {
        {"ground released", [](Actor& ground) { ground.GetScene().ReleaseActor(ground); }},
        {"ground's shape released", [](Actor& ground) { ground.ReleaseShape(*ground.GetShape(0)); }},
        {"ground made thinner", [](Actor& ground) { ground.GetShape(0)->SetDimensions(Vector3f(50, 0.1f, 50)); }},
        {"ground moved down", [](Actor& ground) { ground.SetGlobalPosition(Vector3f(0, -5, 0)); }},
    };
    for (const Case& c : cases) {
        Actor* ground = Ground();
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 0.6f, 0));
        Step(300);
        ASSERT_TRUE(box->IsSleeping()) << c.name;
        c.take(*ground);
        Step(20);
        EXPECT_LT(box->GetGlobalPose().position.y, 0.3f) << c.name;
        scene->ReleaseActor(*box);
        if (std::string(c.name) != "ground released") scene->ReleaseActor(*ground);
    }
}

TEST_F(ActorTest, ActorPoseStaysWhileTheCentreOfMassFollowsTheShapes) {
    ShapeDesc shape = Box(Vector3f(0.5f, 0.5f, 0.5f));
    shape.localPose.position = Vector3f(2, 0, 0);
    Actor* actor = Dynamic(shape, Vector3f(1, 5, 0), 0.0f, kBodyDisableGravity);
    ASSERT_NE(actor, nullptr);
    EXPECT_NEAR(actor->GetMass(), 1.0f, 1e-4f);  // density 1 times volume 1
    EXPECT_NEAR(actor->GetCMassLocalPose().position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(actor->GetCMassGlobalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(actor->GetGlobalPose().position.x, 1.0f, 1e-4f);
    EXPECT_TRUE(actor->UpdateMassFromShapes(0.0f, 4.0f));
    EXPECT_NEAR(actor->GetMass(), 4.0f, 1e-4f);
    Vector3f lo, hi;
    actor->GetShape(0)->GetWorldBounds(lo, hi);
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 3.0f, 1e-3f);
}

TEST_F(ActorTest, DampingScalesVelocityByOneMinusDampingTimesStepNeverBelowZero) {
    struct Case {
        float damping;
        float expected;
    };
    const Case cases[] = {{0.0f, 10.0f}, {2.0f, 8.0f}, {20.0f, 0.0f}};
    scene->SetTiming(1.0f, 8);
    for (const Case& c : cases) {
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 1.0f, kBodyDisableGravity);
        actor->SetLinearDamping(c.damping);
        actor->SetLinearVelocity(Vector3f(10, 0, 0));
        Step(1, 0.1f);
        EXPECT_NEAR(actor->GetLinearVelocity().x, c.expected, 1e-3f) << "damping " << c.damping;
        scene->ReleaseActor(*actor);
    }
}

// A step so much longer than the sub-step that its count overflows an integer is still taken in
// the most sub-steps allowed, as one just over that many sub-steps is.
TEST_F(ActorTest, AnEnormousStepCountIsCappedAtTheIterations) {
    const float maxTimeSteps[] = {0.1f, 1e-20f};
    float heights[2] = {};
    for (int i = 0; i < 2; ++i) {
        scene->SetTiming(maxTimeSteps[i], 8);
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 100, 0));
        actor->SetLinearDamping(0.0f);
        Step(1, 1.0f);
        heights[i] = actor->GetGlobalPose().position.y;
        scene->ReleaseActor(*actor);
    }
    EXPECT_LT(heights[0], 100.0f);
    EXPECT_EQ(heights[1], heights[0]);
}

TEST_F(ActorTest, AngularVelocityIsCappedByTheBodyOrTheKitParameter) {
    Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 1.0f, kBodyDisableGravity);
    actor->SetAngularDamping(0.0f);
    actor->SetAngularVelocity(Vector3f(0, 100, 0));
    Step(1);
    EXPECT_NEAR(Magnitude(actor->GetAngularVelocity()), sdk->GetParameter(kParamMaxAngularVelocity), 1e-3f);
    actor->SetMaxAngularVelocity(50.0f);
    actor->SetAngularVelocity(Vector3f(0, 100, 0));
    Step(1);
    EXPECT_NEAR(Magnitude(actor->GetAngularVelocity()), 50.0f, 1e-2f);
}

// A box tumbling free keeps its energy and its angular momentum, whatever its size: one of a few
// centimetres kept its spin in the world as it turned, and one of a metre or two lost a fifth or
// more of its energy in ten seconds.
TEST_F(ActorTest, ABoxTumblingFreeKeepsItsEnergyAndAngularMomentum) {
    struct Case {
        Vector3f halfExtents, spin;
    };
    const Case cases[] = {
        {Vector3f(0.1f, 0.5f, 1.0f), Vector3f(0.2f, 5.0f, 0.3f)},  // about the middle axis, which turns over
        {Vector3f(0.8f, 1.3f, 0.9f), Vector3f(-1.6f, -3.5f, -4.2f)},
        {Vector3f(0.05f, 0.05f, 0.015f), Vector3f(-3.4f, 3.0f, 3.7f)},
        {Vector3f(0.015f, 0.028f, 0.012f), Vector3f(-0.9f, 4.5f, 1.6f)},
    };
    // Energy and world momentum from the body-space spin about the principal axes.
    const auto measure = [](const Actor& actor, Vector3f& momentum) {
        const Quaternionf frame = actor.GetGlobalPose().rotation * actor.GetCMassLocalPose().rotation;
        const Vector3f w = RotateVectorByQuat(Inverse(frame), actor.GetAngularVelocity());
        const Vector3f i = actor.GetMassSpaceInertiaTensor(), iw(i.x * w.x, i.y * w.y, i.z * w.z);
        momentum = RotateVectorByQuat(frame, iw);
        return 0.5f * Dot(w, iw);
    };
    scene->SetGravity(Vector3f(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.halfExtents.x << " " << c.halfExtents.y << " " << c.halfExtents.z);
        Actor* box = Dynamic(Box(c.halfExtents), Vector3f(0, 0, 0), 2.0f);
        box->SetAngularDamping(0.0f);
        box->SetMaxAngularVelocity(100.0f);
        box->SetAngularVelocity(c.spin);
        Vector3f startMomentum, momentum;
        const float startEnergy = measure(*box, startMomentum);
        float energyChange = 0.0f, momentumChange = 0.0f;
        for (int step = 0; step < 500; ++step) {
            Step(1);
            energyChange = std::max(energyChange, std::fabs(measure(*box, momentum) / startEnergy - 1.0f));
            momentumChange = std::max(momentumChange, Magnitude(momentum - startMomentum) / Magnitude(startMomentum));
        }
        EXPECT_LT(energyChange, 0.01f);
        EXPECT_LT(momentumChange, 0.05f);
        scene->ReleaseActor(*box);
    }
}

TEST_F(ActorTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.1 s step of a 2 kg body pushed by 10
    };
    const Case cases[] = {{kForce, 0.5f}, {kImpulse, 5.0f}, {kVelocityChange, 10.0f}, {kAcceleration, 1.0f}};
    scene->SetTiming(1.0f, 8);
    for (const Case& c : cases) {
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 2.0f, kBodyDisableGravity);
        actor->SetAngularDamping(0.0f);
        actor->AddForce(Vector3f(10, 0, 0), c.mode);
        Step(1, 0.1f);
        EXPECT_NEAR(actor->GetLinearVelocity().x, c.expected, 1e-3f) << "mode " << c.mode;
        // Forces do not carry over into the next step.
        Step(1, 0.1f);
        EXPECT_NEAR(actor->GetLinearVelocity().x, c.expected, 1e-3f) << "mode " << c.mode;
        scene->ReleaseActor(*actor);
    }
}

TEST_F(ActorTest, BodyFlagsFreezeMotionAndSwitchGravityAndKinematic) {
    Actor* frozen = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 1.0f, kBodyFreezePositionY);
    Actor* floating = Dynamic(Sphere(0.5f), Vector3f(5, 10, 0), 1.0f, kBodyDisableGravity);
    Actor* falling = Dynamic(Sphere(0.5f), Vector3f(10, 10, 0));
    Step(10);
    EXPECT_NEAR(frozen->GetGlobalPose().position.y, 10.0f, 1e-4f);
    EXPECT_NEAR(floating->GetGlobalPose().position.y, 10.0f, 1e-4f);
    EXPECT_LT(falling->GetGlobalPose().position.y, 9.9f);

    falling->RaiseBodyFlag(kBodyKinematic);
    float held = falling->GetGlobalPose().position.y;
    Step(5);
    EXPECT_FLOAT_EQ(falling->GetGlobalPose().position.y, held);
    falling->MoveGlobalPosition(Vector3f(10, 3, 0));
    Step(1);
    EXPECT_NEAR(falling->GetGlobalPose().position.y, 3.0f, 1e-4f);
    falling->ClearBodyFlag(kBodyKinematic);
    Step(5);
    EXPECT_LT(falling->GetGlobalPose().position.y, 3.0f);
}

// A freeze raised on a moving body holds it where it is: the speed it had along the frozen axis
// does not carry it on, and neither does one given after.
TEST_F(ActorTest, AFreezeRaisedInMotionHoldsTheAxis) {
    Actor* body = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0));
    body->SetAngularVelocity(Vector3f(0, 0, 3));
    Step(10);
    ASSERT_LT(body->GetLinearVelocity().y, -0.5f);
    body->RaiseBodyFlag(kBodyFreezePositionY | kBodyFreezeRotationZ);
    const float held = body->GetGlobalPose().position.y;
    const Quaternionf turned = body->GetGlobalPose().rotation;
    Step(10);
    EXPECT_FLOAT_EQ(body->GetGlobalPose().position.y, held);
    body->SetLinearVelocity(Vector3f(1, 5, 0));
    Step(10);
    EXPECT_FLOAT_EQ(body->GetGlobalPose().position.y, held);
    EXPECT_GT(body->GetGlobalPose().position.x, 0.1f);  // the free axes still move
    EXPECT_NEAR(std::fabs(Dot(body->GetGlobalPose().rotation, turned)), 1.0f, 1e-5f);
    // Released, the axis moves again under gravity.
    body->ClearBodyFlag(kBodyFreezePositionY);
    Step(10);
    EXPECT_LT(body->GetGlobalPose().position.y, held);
}

TEST_F(ActorTest, SavedBodyDescriptorRecreatesTheBody) {
    Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 3.0f, kBodyDisableGravity);
    actor->SetLinearDamping(0.25f);
    actor->SetLinearVelocity(Vector3f(1, 2, 3));
    BodyDesc saved;
    ASSERT_TRUE(actor->SaveBodyDesc(saved));
    EXPECT_FLOAT_EQ(saved.mass, 3.0f);
    EXPECT_FLOAT_EQ(saved.linearDamping, 0.25f);
    EXPECT_EQ(saved.flags & kBodyDisableGravity, (uint32_t)kBodyDisableGravity);
    ShapeDesc shape = Sphere(0.5f);
    ActorDesc desc;
    desc.body = &saved;
    desc.shapes = &shape;
    desc.shapeCount = 1;
    Actor* copy = scene->CreateActor(desc);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetLinearVelocity().z, 3.0f);
    EXPECT_FLOAT_EQ(copy->GetMass(), 3.0f);
    Actor* ground = Ground();
    EXPECT_FALSE(ground->SaveBodyDesc(saved));
}

TEST_F(ActorTest, InvalidShapesAreRefusedWithAnError) {
    ShapeDesc negativeBox = Box(Vector3f(1, -1, 1));
    ShapeDesc zeroSphere = Sphere(0.0f);
    ShapeDesc nanCapsule;
    nanCapsule.type = kShapeCapsule;
    nanCapsule.radius = std::nanf("");
    ShapeDesc noMesh;
    noMesh.type = kShapeMesh;
    ShapeDesc badGroup = Box(Vector3f(1, 1, 1));
    badGroup.group = 40;
    const ShapeDesc* cases[] = {&negativeBox, &zeroSphere, &nanCapsule, &noMesh, &badGroup};
    Actor* holder = Dynamic(Sphere(0.5f), Vector3f(0, 0, 0));
    for (const ShapeDesc* desc : cases) {
        OrvexTest::LogCapture log;
        EXPECT_EQ(Static(*desc), nullptr);
        EXPECT_EQ(holder->CreateShape(*desc), nullptr);
        ASSERT_EQ(log.Get().size(), 2u);
        EXPECT_TRUE(log.Get()[0].mode & kLogModeError);
    }
    EXPECT_EQ(holder->GetShapeCount(), 1u);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(holder->GetShape(0)->SetRadius(-2.0f));
    EXPECT_FLOAT_EQ(holder->GetShape(0)->GetDesc().radius, 0.5f);
    EXPECT_TRUE(holder->GetShape(0)->SetRadius(2.0f));
    EXPECT_EQ(scene->GetActorCount(), 1u);
}

TEST_F(ActorTest, ContinuousCollisionStopsAFastBodyTunnellingThroughAThinWall) {
    const Vector3f cube[] = {{-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}};
    CcdSkeleton* skeleton = sdk->CreateCcdSkeleton(cube, 2);
    ASSERT_NE(skeleton, nullptr);
    Static(Box(Vector3f(0.05f, 5, 5)), Vector3f(5, 0, 0));
    struct Case {
        float parameter;
        bool stops;
    };
    const Case cases[] = {{0.0f, false}, {1.0f, true}};
    for (const Case& c : cases) {
        sdk->SetParameter(kParamContinuousCollision, c.parameter);
        ShapeDesc bullet = Sphere(0.1f);
        bullet.ccdSkeleton = skeleton;
        Actor* shot = Dynamic(bullet, Vector3f(0, 0, 0), 0.01f, kBodyDisableGravity);
        shot->SetLinearVelocity(Vector3f(400, 0, 0));
        Step(3);
        EXPECT_EQ(shot->GetGlobalPose().position.x < 5.0f, c.stops) << c.parameter;
        scene->ReleaseActor(*shot);
    }
    OrvexTest::LogCapture log;
    EXPECT_EQ(sdk->CreateCcdSkeleton(cube, 0), nullptr);
    EXPECT_TRUE(sdk->ReleaseCcdSkeleton(*skeleton));
}

TEST(PhysicsKitErrors, GoToTheOutputStreamWhileTheKitLivesElseToTheLog) {
    struct Recorder : public OutputStream {
        void ReportError(int code, const char* message, const char*, int) override {
            codes.push_back(code);
            messages.push_back(message);
        }
        AssertResponse ReportAssertion(const char*, const char*, int) override { return kAssertContinue; }
        void Print(const char*) override {}
        std::vector<int> codes;
        std::vector<std::string> messages;
    } recorder;
    OrvexTest::LogCapture log;
    Sdk* sdk = Sdk::Create(&recorder);
    Scene* scene = sdk->CreateScene();
    ShapeDesc bad;
    bad.type = kShapeSphere;
    bad.radius = -1.0f;
    ActorDesc desc;
    desc.shapes = &bad;
    desc.shapeCount = 1;
    EXPECT_EQ(scene->CreateActor(desc), nullptr);
    ASSERT_EQ(recorder.codes.size(), 1u);
    EXPECT_EQ(recorder.codes[0], (int)kErrorInvalidParameter);
    EXPECT_TRUE(log.Get().empty());
    Sdk::Release(sdk);
    sdk = Sdk::Create();
    scene = sdk->CreateScene();
    EXPECT_EQ(scene->CreateActor(desc), nullptr);
    EXPECT_EQ(recorder.codes.size(), 1u);
    EXPECT_EQ(log.Get().size(), 1u);
    Sdk::Release(sdk);
}

TEST_F(ActorTest, SeveralShapesOnOneActorMoveTogether) {
    Ground();
    ShapeDesc shapes[2] = {Box(Vector3f(0.5f, 0.5f, 0.5f)), Sphere(0.5f)};
    shapes[1].localPose.position = Vector3f(0, 1, 0);
    BodyDesc body;
    body.mass = 0.0f;
    ActorDesc desc;
    desc.body = &body;
    desc.globalPose.position = Vector3f(0, 2, 0);
    desc.shapes = shapes;
    desc.shapeCount = 2;
    Actor* actor = scene->CreateActor(desc);
    ASSERT_NE(actor, nullptr);
    EXPECT_GT(actor->GetCMassLocalPose().position.y, 0.0f);
    Step(150);
    EXPECT_NEAR(actor->GetGlobalPose().position.y, 0.5f, 0.05f);
    EXPECT_NEAR(actor->GetShape(1)->GetGlobalPose().position.y, 1.5f, 0.05f);
}

// A value that is no number, or a rotation of zero length, must never reach the body: once its pose
// is no number it leaves the simulation for good and hands that pose back.
// Finite pushes too large for the float range carried the pushed body and the one it stands on out
// of the number line for good; both stop where the step began, with the kit's error.
TEST_F(ActorTest, APushPastTheNumberRangeStopsTheBodiesItReachesWhereTheyWere) {
    struct Case {
        const char* name;
        float topMass;
        void (*push)(Actor&);
    };
    const Case cases[] = {
        {"velocity", 1.0f, [](Actor& a) { a.SetLinearVelocity(Vector3f(0, -FLT_MAX, 0)); }},
        {"angular velocity", 1.0f, [](Actor& a) { a.SetAngularVelocity(Vector3f(1e20f, 0, 1e20f)); }},
        {"impulse on a light body", 1e-7f, [](Actor& a) { a.AddForce(Vector3f(0, -1e20f, 0), kImpulse); }},
    };
    for (const Case& c : cases) {
        Actor* ground = Ground();
        Actor* bottom = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 0.5f, 0), 100.0f);
        Actor* top = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 1.5f, 0), c.topMass);
        Step(5);
        OrvexTest::LogCapture log;
        c.push(*top);
        Step(3);
        for (Actor* actor : {bottom, top}) {
            const Pose pose = actor->GetGlobalPose();
            EXPECT_TRUE(IsFinite(pose.position) && std::isfinite(pose.rotation.w) && IsFinite(actor->GetLinearVelocity()) &&
                        IsFinite(actor->GetAngularVelocity()))
                << c.name;
        }
        EXPECT_NEAR(bottom->GetGlobalPose().position.y, 0.5f, 0.05f) << c.name;
        EXPECT_FALSE(log.Get().empty()) << c.name;
        // The pair goes on touching and simulating as before.
        Step(10);
        EXPECT_NEAR(top->GetGlobalPose().position.y, 1.5f, 0.05f) << c.name;
        for (Actor* actor : {top, bottom, ground}) scene->ReleaseActor(*actor);
    }
}

// An impulse whose velocity leaves the float range is refused when it is given, not a step later:
// until then a script read a velocity of infinity. A velocity change of a heavy body is the change
// itself; made an impulse through its mass first, it overflowed on the way.
TEST_F(ActorTest, APushWhoseVelocityLeavesTheNumberRangeIsRefusedAtOnce) {
    struct Case {
        const char* name;
        float mass;
        void (*push)(Actor&);
        Vector3f linear, angular;  // the velocities right after the push; infinity: refused
    };
    const float big = 1e30f;
    const Case cases[] = {
        {"impulse on a light body", 1e-7f, [](Actor& a) { a.AddForce(Vector3f(3e38f, 0, 0), kImpulse); }, {}, {}},
        {"impulse far off the centre", 1.0f,
         [](Actor& a) { a.AddForceAtPosition(Vector3f(0, 3e38f, 0), Vector3f(1e10f, 10, 0), kImpulse); }, {}, {}},
        {"torque impulse on a light body", 1e-7f, [](Actor& a) { a.AddTorque(Vector3f(0, 0, 3e38f), kImpulse); }, {}, {}},
        {"velocity change of a heavy body", 1e10f, [](Actor& a) { a.AddForce(Vector3f(1e30f, 0, 0), kVelocityChange); },
         {big, 0, 0}, {}},
        {"turning change of a heavy body", 1e10f,
         [](Actor& a) { a.AddTorque(Vector3f(0, 0, 1e30f), kVelocityChange); }, {}, {0, 0, big}},
    };
    for (const Case& c : cases) {
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), c.mass, kBodyDisableGravity);
        OrvexTest::LogCapture log;
        c.push(*actor);
        const Vector3f linear = actor->GetLinearVelocity(), angular = actor->GetAngularVelocity();
        EXPECT_TRUE(IsFinite(linear) && IsFinite(angular)) << c.name;
        EXPECT_TRUE(NearlyEqual(linear, c.linear) && NearlyEqual(angular, c.angular)) << c.name;
        EXPECT_EQ(log.Get().empty(), c.linear != Vector3f() || c.angular != Vector3f()) << c.name;
        scene->ReleaseActor(*actor);
    }
}

// Forces near the top of the float range whose velocity stays inside it: summed, or made a force
// through a mass above 1, they overflowed, and the step stopped the body with an error.
TEST_F(ActorTest, ForcesNearTheTopOfTheNumberRangeMoveTheBodyAsTheirSumSays) {
    struct Case {
        const char* name;
        float mass;
        void (*push)(Actor&);
        Vector3f linear, angular;  // the velocities after one step of 0.02 s
    };
    const Case cases[] = {
        {"two forces", 4.0f,
         [](Actor& a) {
             a.AddForce(Vector3f(FLT_MAX, 0, 0), kForce);
             a.AddForce(Vector3f(FLT_MAX, 0, 0), kForce);
         },
         {FLT_MAX * 0.01f, 0, 0}, {}},
        {"acceleration of a heavy body", 2.0f, [](Actor& a) { a.AddForce(Vector3f(0, 0, FLT_MAX), kAcceleration); },
         {0, 0, FLT_MAX * 0.02f}, {}},
        {"two accelerations", 1.0f,
         [](Actor& a) {
             a.AddForce(Vector3f(0, -FLT_MAX, 0), kAcceleration);
             a.AddForce(Vector3f(0, -FLT_MAX, 0), kAcceleration);
         },
         {0, -FLT_MAX * 0.04f, 0}, {}},
        {"turning acceleration of a heavy body", 1e20f,
         [](Actor& a) { a.AddTorque(Vector3f(0, 1e20f, 0), kAcceleration); }, {}, {0, 2e18f, 0}},
    };
    scene->SetTiming(1.0f, 8);
    for (const Case& c : cases) {
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), c.mass, kBodyDisableGravity);
        actor->SetMaxAngularVelocity(FLT_MAX);
        actor->SetAngularDamping(0.0f);
        OrvexTest::LogCapture log;
        c.push(*actor);
        Step(1);
        EXPECT_TRUE(NearlyEqual(actor->GetLinearVelocity(), c.linear)) << c.name;
        EXPECT_TRUE(NearlyEqual(actor->GetAngularVelocity(), c.angular)) << c.name;
        EXPECT_TRUE(log.Get().empty()) << c.name;
        scene->ReleaseActor(*actor);
    }
}

// A body that moves more than a million units in a step goes on being simulated: the library took
// it out of the simulation for good, and it hung where it was, asleep to every push and move after.
TEST_F(ActorTest, ABodyFastEnoughToCrossAMillionUnitsInAStepKeepsMoving) {
    Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0), 1.0f, kBodyDisableGravity);
    actor->SetLinearVelocity(Vector3f(1e8f, 0, 0));
    Step(1);
    EXPECT_NEAR(actor->GetGlobalPose().position.x, 2e6f, 1.0f);
    EXPECT_FALSE(actor->IsSleeping());
    actor->SetGlobalPosition(Vector3f(0, 10, 0));
    actor->SetLinearVelocity(Vector3f(1, 0, 0));
    Step(10);
    EXPECT_NEAR(actor->GetGlobalPose().position.x, 0.2f, 1e-3f);
}

// A stored mass near the top of the float range gives an inertia past it: the mass before stays.
TEST_F(ActorTest, AMassWhoseInertiaOverflowsIsRefusedAndThePoseStays) {
    Actor* actor = Dynamic(Sphere(2.0f), Vector3f(0, 10, 0));
    EXPECT_FALSE(actor->UpdateMassFromShapes(0.0f, FLT_MAX));
    EXPECT_FLOAT_EQ(actor->GetMass(), 1.0f);
    EXPECT_TRUE(IsFinite(actor->GetMassSpaceInertiaTensor()));
    Step(5);
    const Pose pose = actor->GetGlobalPose();
    EXPECT_TRUE(IsFinite(pose.position) && std::isfinite(pose.rotation.w));
    EXPECT_LT(pose.position.y, 10.0f);
    // A large mass that still fits is taken.
    EXPECT_TRUE(actor->UpdateMassFromShapes(0.0f, 1e30f));
    EXPECT_FLOAT_EQ(actor->GetMass(), 1e30f);
}

// A shape held far off its actor's origin puts the centre of mass there: a finite pose that carries
// that centre past the float range is refused, set or moved, and the body stays where it was.
TEST_F(ActorTest, APoseThatPutsTheCentreOfMassPastTheNumberRangeIsRefused) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        ShapeDesc offset = Sphere(0.5f);
        offset.localPose.position = Vector3f(0, 0, 3e38f);
        Actor* actor = Dynamic(offset, Vector3f(), 1.0f, kinematic ? uint32_t(kBodyKinematic) : 0u);
        ASSERT_NE(actor, nullptr);
        const Pose before = actor->GetGlobalPose();
        OrvexTest::LogCapture log;
        const Pose far{Vector3f(0, 0, 3e38f), Quaternionf()};
        EXPECT_FALSE(kinematic ? actor->MoveGlobalPose(far) : actor->SetGlobalPose(far));
        EXPECT_EQ(log.Get().size(), 1u);
        Step(2);
        const Pose after = actor->GetGlobalPose();
        EXPECT_TRUE(IsFinite(after.position) && std::isfinite(after.rotation.w));
        EXPECT_LT(std::fabs(after.position.z - before.position.z), 1.0f);
        // A pose that keeps the centre within the range is taken.
        EXPECT_TRUE(kinematic ? actor->MoveGlobalPose({Vector3f(0, 0, -1e38f), Quaternionf()})
                              : actor->SetGlobalPose({Vector3f(0, 0, -1e38f), Quaternionf()}));
        scene->ReleaseActor(*actor);
    }
    // So is the mass of an actor standing far out taken from its one shape moved far off it.
    Actor* far = Dynamic(Sphere(0.5f), Vector3f(0, 3e38f, 0));
    ASSERT_NE(far, nullptr);
    far->GetShape(0)->SetLocalPose({Vector3f(0, 1e38f, 0), Quaternionf()});
    OrvexTest::LogCapture log;
    EXPECT_FALSE(far->UpdateMassFromShapes(0.0f, 2.0f));
    EXPECT_FLOAT_EQ(far->GetMass(), 1.0f);
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_TRUE(IsFinite(far->GetCMassGlobalPosition()));
    EXPECT_FLOAT_EQ(far->GetGlobalPose().position.y, 3e38f);
}

TEST_F(ActorTest, NonFiniteMotionAndZeroRotationsAreRefusedAndTheBodyKeepsFalling) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    struct Case {
        const char* name;
        void (*apply)(Actor&, float);
    };
    const Case cases[] = {
        {"velocity", [](Actor& a, float v) { a.SetLinearVelocity(Vector3f(v, 0, 0)); }},
        {"angular velocity", [](Actor& a, float v) { a.SetAngularVelocity(Vector3f(0, v, 0)); }},
        {"force", [](Actor& a, float v) { a.AddForce(Vector3f(0, v, 0)); }},
        {"impulse", [](Actor& a, float v) { a.AddForce(Vector3f(v, 0, 0), kImpulse); }},
        {"acceleration", [](Actor& a, float v) { a.AddForce(Vector3f(v, 0, 0), kAcceleration); }},
        {"force at a point", [](Actor& a, float) { a.AddForceAtPosition(Vector3f(0, 1, 0), Vector3f(INFINITY, 0, 0)); }},
        {"torque", [](Actor& a, float v) { a.AddTorque(Vector3f(0, 0, v)); }},
        {"torque impulse", [](Actor& a, float v) { a.AddTorque(Vector3f(0, 0, v), kImpulse); }},
        {"local force", [](Actor& a, float v) { a.AddLocalForce(Vector3f(v, 0, 0), kVelocityChange); }},
        {"linear damping", [](Actor& a, float v) { a.SetLinearDamping(v); }},
        {"angular damping", [](Actor& a, float v) { a.SetAngularDamping(v); }},
        {"mass", [](Actor& a, float v) { a.SetMass(v); }},
        {"mass from the shapes", [](Actor& a, float v) { a.UpdateMassFromShapes(0.0f, v); }},
        {"zero rotation", [](Actor& a, float) { a.SetGlobalOrientation(Quaternionf(0, 0, 0, 0)); }},
        {"zero pose", [](Actor& a, float) { a.SetGlobalPose({Vector3f(0, 10, 0), Quaternionf(0, 0, 0, 0)}); }},
    };
    for (const float value : {nan, inf}) {
        for (const Case& c : cases) {
            Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0));
            OrvexTest::LogCapture log;
            c.apply(*actor, value);
            Step(5);
            const Pose pose = actor->GetGlobalPose();
            EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.rotation.w))
                << c.name << " " << value;
            EXPECT_LT(pose.position.y, 10.0f) << c.name << " " << value;
            EXPECT_NEAR(pose.position.x, 0.0f, 1e-3f) << c.name << " " << value;
            EXPECT_FALSE(std::isnan(actor->GetLinearDamping()) || std::isnan(actor->GetAngularDamping())) << c.name;
            EXPECT_FLOAT_EQ(actor->GetMass(), 1.0f) << c.name << " " << value;
            scene->ReleaseActor(*actor);
        }
    }
    // So is a gravity that is not finite: the scene keeps the one before.
    for (const float value : {nan, inf}) {
        Actor* actor = Dynamic(Sphere(0.5f), Vector3f(0, 10, 0));
        OrvexTest::LogCapture log;
        scene->SetGravity(Vector3f(0, value, 0));
        Step(5);
        EXPECT_EQ(scene->GetGravity(), Vector3f(0, -9.81f, 0)) << value;
        const Pose pose = actor->GetGlobalPose();
        EXPECT_TRUE(std::isfinite(pose.position.y) && pose.position.y < 10.0f) << value;
        scene->ReleaseActor(*actor);
    }
    // A kinematic target with a zero rotation is refused as well.
    BodyDesc body;
    body.flags |= kBodyKinematic;
    ShapeDesc shape = Sphere(0.5f);
    ActorDesc desc;
    desc.body = &body;
    desc.globalPose.position = Vector3f(0, 10, 0);
    desc.shapes = &shape;
    desc.shapeCount = 1;
    Actor* kinematic = scene->CreateActor(desc);
    ASSERT_NE(kinematic, nullptr);
    OrvexTest::LogCapture log;
    kinematic->MoveGlobalOrientation(Quaternionf(0, 0, 0, 0));
    Step(1);
    EXPECT_TRUE(std::isfinite(kinematic->GetGlobalPose().rotation.w));
    EXPECT_FLOAT_EQ(kinematic->GetGlobalPose().position.y, 10.0f);
    // A target of no number is refused as the setter refuses it: the same error, and false for the
    // caller that keeps state on the move.
    for (const float value : {nan, inf}) {
        log.Clear();
        EXPECT_FALSE(kinematic->SetGlobalPosition(Vector3f(value, 0, 0)));
        EXPECT_FALSE(kinematic->MoveGlobalPosition(Vector3f(value, 0, 0)));
        EXPECT_FALSE(kinematic->MoveGlobalOrientation(Quaternionf(value, 0, 0, 1)));
        ASSERT_EQ(log.Get().size(), 3u) << value;
        for (const auto& message : log.Get()) {
            EXPECT_TRUE(message.mode & kLogModeError);
            EXPECT_EQ(message.message, log.Get()[0].message);
        }
        Step(1);
        EXPECT_FLOAT_EQ(kinematic->GetGlobalPose().position.x, 0.0f) << value;
    }
    EXPECT_TRUE(kinematic->MoveGlobalPosition(Vector3f(1, 10, 0)));
}

// A kinematic body moved between two far-apart places of the float range passes through the
// places between them: it went to no number, and its transform with it.
TEST_F(ActorTest, AKinematicMoveAcrossTheFloatRangeArrivesAtItsTarget) {
    const struct {
        float from;
        float to;
    } cases[] = {{3e38f, -3e38f}, {-FLT_MAX, FLT_MAX}, {0.0f, 1e37f}};
    for (const auto& c : cases) {
        Actor* kinematic = Dynamic(Sphere(0.5f), Vector3f(0, 0, c.from), 1.0f, kBodyKinematic);
        ASSERT_NE(kinematic, nullptr);
        OrvexTest::LogCapture log;
        kinematic->MoveGlobalPosition(Vector3f(0, 0, c.to));
        for (int step = 0; step < 2; ++step) {
            Step(1, 0.05f);
            const Pose pose = kinematic->GetGlobalPose();
            ASSERT_TRUE(IsFinite(pose.position) && IsFinite(kinematic->GetLinearVelocity())) << c.from << " " << step;
            EXPECT_FLOAT_EQ(pose.position.z, c.to) << c.from << " " << step;
        }
        scene->ReleaseActor(*kinematic);
    }
}

}}  // namespace ::ORVEX_FILE_ID
