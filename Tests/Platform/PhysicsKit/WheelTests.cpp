#include <cfloat>
#include <cmath>

#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

class WheelTest : public OrvexTest::PhysicsKitTest {
protected:
    static ShapeDesc Wheel(const Vector3f& at) {
        ShapeDesc desc;
        desc.type = kShapeWheel;
        desc.radius = 0.3f;
        desc.localPose.position = at;
        desc.wheel.suspensionTravel = 0.3f;
        desc.wheel.suspensionSpring = 10000.0f;
        desc.wheel.suspensionDamper = 1000.0f;
        desc.wheel.suspensionTarget = 0.5f;
        desc.wheel.inverseWheelMass = 1.0f / 20.0f;
        desc.wheel.longitudinal = {1.0f, 20000.0f, 2.0f, 10000.0f, 0.05f};
        desc.wheel.lateral = {1.0f, 20000.0f, 2.0f, 10000.0f, 0.05f};
        return desc;
    }
    // A 100 kg chassis on four wheels, facing +z.
    Actor* Car() {
        ShapeDesc shapes[5] = {Box(Vector3f(1, 0.25f, 2)), Wheel({-1, -0.25f, -1.5f}), Wheel({1, -0.25f, -1.5f}),
                               Wheel({-1, -0.25f, 1.5f}), Wheel({1, -0.25f, 1.5f})};
        BodyDesc body;
        ActorDesc desc;
        desc.body = &body;
        desc.globalPose.position = Vector3f(0, 1, 0);
        desc.shapes = shapes;
        desc.shapeCount = 5;
        Actor* car = scene->CreateActor(desc);
        if (car) car->UpdateMassFromShapes(0.0f, 100.0f);
        return car;
    }
    void Drive(Actor* car, float motor, float brake) {
        for (uint32_t i = 1; i < car->GetShapeCount(); ++i) {
            WheelDesc wheel = car->GetShape(i)->GetDesc().wheel;
            wheel.motorTorque = motor;
            wheel.brakeTorque = brake;
            car->GetShape(i)->SetWheel(wheel);
        }
        car->WakeUp();  // as the wheel component does on every change
    }
};

TEST_F(WheelTest, CarRestsOnItsSuspensionAtTheSpringsBalance) {
    Ground();
    Actor* car = Car();
    ASSERT_NE(car, nullptr);
    Step(150);
    // Each spring carries a quarter of the weight: compression = target x travel + load / spring.
    float load = 100.0f * 9.81f / 4.0f;
    float extension = 0.3f - (0.15f + load / 10000.0f);
    EXPECT_NEAR(car->GetGlobalPose().position.y, 0.25f + 0.3f + extension, 0.02f);
    const WheelContact& contact = car->GetShape(1)->GetContact();
    ASSERT_NE(contact.otherShape, nullptr);
    EXPECT_NEAR(contact.contactForce, load, 25.0f);
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(car->GetGlobalPose().position.x), 0.0f, 1e-2f);
}

// A light car on stiff springs settles on them as a heavy one does: held for the step, each spring
// threw the 2 kg car higher at every bounce, until it flew off.
TEST_F(WheelTest, ALightCarOnStiffSpringsSettlesOnThem) {
    Ground();
    Actor* car = Car();
    ASSERT_NE(car, nullptr);
    car->UpdateMassFromShapes(0.0f, 2.0f);
    float highest = 0.0f;
    for (int step = 0; step < 150; ++step) {
        Step(1);
        highest = std::max(highest, car->GetGlobalPose().position.y);
    }
    EXPECT_LT(highest, 1.05f);  // it starts at 1 m
    EXPECT_LT(Magnitude(car->GetLinearVelocity()), 0.1f);
    // Nearly no load: the springs stand out to their target.
    EXPECT_NEAR(car->GetGlobalPose().position.y, 0.25f + 0.3f + 0.15f, 0.02f);
}

TEST_F(WheelTest, MotorDrivesBrakeStopsAndSideFrictionHolds) {
    Ground();
    Actor* car = Car();
    Step(100);
    Drive(car, 20.0f, 0.0f);
    Step(50);
    EXPECT_GT(car->GetLinearVelocity().z, 1.0f);
    EXPECT_GT(car->GetShape(1)->GetAxleSpeed(), 0.0f);
    EXPECT_NEAR(car->GetLinearVelocity().x, 0.0f, 0.05f);
    Drive(car, 0.0f, 200.0f);
    Step(100);
    EXPECT_NEAR(car->GetLinearVelocity().z, 0.0f, 0.1f);
    EXPECT_NEAR(std::fabs(car->GetGlobalPose().rotation.w), 1.0f, 0.01f);  // still upright
    // Pushed sideways, the tires stop the slide.
    car->SetLinearVelocity(Vector3f(3, 0, 0));
    Step(50);
    EXPECT_LT(std::fabs(car->GetLinearVelocity().x), 0.2f);
}

// A car with no motor on light wheels only loses speed: the tire's reaction on a light wheel, held
// for the step, turned its rim past the ground's speed at each step, and the car, pushed to 2 m/s,
// drove itself ever faster.
TEST_F(WheelTest, ACarOnLightWheelsWithNoMotorGainsNoSpeed) {
    Ground();
    Actor* car = Car();
    ASSERT_NE(car, nullptr);
    for (uint32_t i = 1; i < car->GetShapeCount(); ++i) {
        WheelDesc wheel = car->GetShape(i)->GetDesc().wheel;
        wheel.inverseWheelMass = 1.0f / 0.01f;
        wheel.longitudinal.stiffnessFactor = 1.0f;
        car->GetShape(i)->SetWheel(wheel);
    }
    Step(100);
    car->SetLinearVelocity(Vector3f(0, 0, 2));
    float fastest = 0.0f;
    for (int step = 0; step < 300; ++step) {
        Step(1);
        fastest = std::max(fastest, Magnitude(car->GetLinearVelocity()));
    }
    EXPECT_LT(fastest, 2.05f);
    EXPECT_NEAR(std::fabs(car->GetGlobalPose().rotation.w), 1.0f, 0.01f);  // still upright
}

// Spinning free in the air the axle meets no tire force: the largest torque must still leave it a
// speed, and the car lands on finite forces.
TEST_F(WheelTest, AirborneWheelUnderTheLargestTorqueKeepsAFiniteSpeed) {
    Actor* car = Car();
    ASSERT_NE(car, nullptr);
    Drive(car, FLT_MAX, 0.0f);
    Step(120);
    EXPECT_TRUE(std::isfinite(car->GetShape(1)->GetAxleSpeed()));
    Static(Box(Vector3f(50, 0.5f, 50)), car->GetGlobalPose().position - Vector3f(0, 1.2f, 0));
    Step(20);
    const Vector3f velocity = car->GetLinearVelocity(), position = car->GetGlobalPose().position;
    for (float v : {velocity.x, velocity.y, velocity.z, position.x, position.y, position.z}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(car->GetShape(1)->GetAxleSpeed()));
}

TEST_F(WheelTest, InvalidWheelsAreRefused) {
    ShapeDesc badCurve = Wheel(Vector3f());
    badCurve.wheel.lateral.asymptoteSlip = 0.5f;  // not beyond the extremum
    ShapeDesc badMass = Wheel(Vector3f());
    badMass.wheel.inverseWheelMass = 0.0f;
    ShapeDesc badRadius = Wheel(Vector3f());
    badRadius.radius = -1.0f;
    OrvexTest::LogCapture log;
    for (const ShapeDesc* desc : {&badCurve, &badMass, &badRadius}) EXPECT_EQ(Static(*desc), nullptr);
    EXPECT_EQ(log.Get().size(), 3u);
}

// A ray meets a wheel on its sphere: the library's convex cast stopped some millimetres short.
TEST_F(WheelTest, ARayMeetsAWheelOnItsSphere) {
    Actor* car = Car();
    ASSERT_NE(car, nullptr);
    // The front left wheel's centre is at (-1, 0.75, -1.5), its radius 0.3.
    const struct {
        float height, distance;
    } rays[] = {{0.75f, 10.0f - 1.3f}, {0.93f, 10.0f - 1.0f - std::sqrt(0.09f - 0.0324f)}};
    for (const auto& ray : rays) {
        RaycastHit hit;
        ASSERT_TRUE(scene->RaycastClosest(Vector3f(-10, ray.height, -1.5f), Vector3f(1, 0, 0), FLT_MAX, 0xFFFFFFFF, hit));
        EXPECT_EQ(hit.shape->GetType(), kShapeWheel);
        EXPECT_NEAR(hit.distance, ray.distance, 1e-4f) << ray.height;
        EXPECT_NEAR(Magnitude(hit.point - Vector3f(-1, 0.75f, -1.5f)), 0.3f, 1e-4f) << ray.height;
    }
}

}}  // namespace ::ORVEX_FILE_ID
