// Wheel colliders: a car rolling on four of them, their kit settings, scale, waking the body, and
// a wheel without a body.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// Compared as a whole string, both by the counting test and by the log handler near the end, so
// the wording must match the logged line exactly. With any other text the handler would never act
// and the count would stay 0.
const char* const kNoBodyMessage = "WheelCollider requires an attached Rigidbody to function.";

// `at` is a place in the world, not an offset from the car. The wheel's object is made bare and
// parented first, and gets its WheelCollider only then: the collider looks for a body as it is
// added, and without the car above it it would log the complaint and have no shape.
GameObject& MakeWheel(PhysicsScene& scene, GameObject& car, const Vector3f& at) {
    GameObject& wheelObject = scene.Make("wheel", at, nullptr);
    wheelObject.GetTransformPtr()->SetParent(car.GetTransformPtr());
    std::string error;
    EXPECT_NE(AddComponentByName(wheelObject, "WheelCollider", &error), nullptr) << error;
    auto& wheel = scene.Get<WheelCollider>(wheelObject, kClassWheelCollider);
    // The tests below expect these numbers back: radius and travel 0.3, spring 10000, damper 1000,
    // target 0.5, and mass 20 as an inverse of 0.05.
    wheel.SetRadius(0.3f);
    wheel.SetSuspensionDistance(0.3f);
    wheel.SetSuspensionSpring(JointSpring{10000.0f, 1000.0f, 0.5f});
    wheel.SetMass(20.0f);
    return wheelObject;
}

// A 100 kg box on four wheels, facing +z.
GameObject& MakeCar(PhysicsScene& scene, const Vector3f& at, std::vector<WheelCollider*>& wheels) {
    // Appends to `wheels` without clearing it, so callers pass an empty vector. The body exists
    // before the first wheel is added, which each wheel needs to get its shape.
    GameObject& car = scene.Make("car", at, "BoxCollider", "Rigidbody", nullptr);
    scene.Get<BoxCollider>(car, kClassBoxCollider).SetSize(Vector3f(2, 0.5f, 4));
    scene.Get<Rigidbody>(car, kClassRigidbody).SetMass(100.0f);
    // The order fixes the indices the tests use: 0 and 1 are the back pair at z = -1.5, 2 and 3
    // the front pair, with x = -1 first in each.
    for (const Vector3f& corner : {Vector3f(-1, -0.25f, -1.5f), Vector3f(1, -0.25f, -1.5f), Vector3f(-1, -0.25f, 1.5f),
                                   Vector3f(1, -0.25f, 1.5f)})
        wheels.push_back(&scene.Get<WheelCollider>(MakeWheel(scene, car, at + corner), kClassWheelCollider));
    return car;
}

TEST(WheelCollider, ACarRollsDownASlopeOnItsWheels) {
    PhysicsScene scene;
    GameObject& slope = scene.MakeGround();
    slope.GetTransformPtr()->SetRotation(AxisAngleToQuaternion(Vector3f(1, 0, 0), 0.15f));  // falls towards +z
    std::vector<WheelCollider*> wheels;
    GameObject& car = MakeCar(scene, Vector3f(0, 1.2f, 0), wheels);
    auto& body = scene.Get<Rigidbody>(car, kClassRigidbody);
    scene.Step(100);
    for (WheelCollider* wheel : wheels) {
        // Asserted rather than expected, since the next line reads through the shape.
        ASSERT_NE(wheel->GetShape(), nullptr);
        EXPECT_EQ(wheel->GetShape()->GetContact().otherShape,
                  scene.Get<BoxCollider>(slope, kClassBoxCollider).GetShape());
    }
    const Vector3f start = car.GetTransformPtr()->GetPosition();
    scene.Step(100);
    const Vector3f end = car.GetTransformPtr()->GetPosition();
    EXPECT_GT(end.z - start.z, 0.5f);  // rolled downhill
    EXPECT_LT(end.y, start.y);
    // The slope tilts about the x axis alone, so four equal wheels should give no sideways drift.
    EXPECT_NEAR(end.x, start.x, 0.1f);
    EXPECT_GT(body.GetVelocity().z, 0.0f);
    EXPECT_GT(wheels[0]->GetShape()->GetAxleSpeed(), 0.0f);  // the tires roll rather than slide
}

// Reads the settings back from the kit shape's description rather than from the collider's
// getters, so a setter that stored its value without passing it on would fail here.
TEST(WheelCollider, SettingsReachTheKitWheel) {
    PhysicsScene scene;
    std::vector<WheelCollider*> wheels;
    MakeCar(scene, Vector3f(0, 2, 0), wheels);
    WheelCollider& wheel = *wheels[0];
    wheel.SetForwardFriction(WheelFrictionCurve{1.5f, 300.0f, 3.0f, 200.0f, 0.5f});
    const PhysicsKit::ShapeDesc& desc = wheel.GetShape()->GetDesc();
    EXPECT_EQ(desc.type, PhysicsKit::kShapeWheel);
    EXPECT_FLOAT_EQ(desc.radius, 0.3f);
    EXPECT_FLOAT_EQ(desc.wheel.suspensionTravel, 0.3f);
    EXPECT_EQ(desc.wheel.suspensionSpring, 10000.0f);
    EXPECT_EQ(desc.wheel.suspensionDamper, 1000.0f);
    EXPECT_EQ(desc.wheel.suspensionTarget, 0.5f);
    // The kit holds the inverse of the mass: 20 becomes 0.05.
    EXPECT_FLOAT_EQ(desc.wheel.inverseWheelMass, 1.0f / 20.0f);
    // The curve's first number is the slip at the extremum and its last the stiffness. Only the
    // forward curve was set, so the sideways one below must still hold its defaults.
    EXPECT_EQ(desc.wheel.longitudinal.extremumSlip, 1.5f);
    EXPECT_EQ(desc.wheel.longitudinal.stiffnessFactor, 0.5f);
    EXPECT_EQ(desc.wheel.lateral.extremumValue, 20000.0f);  // the reset curve
    EXPECT_EQ(desc.wheel.wheelFlags, 6u);
    EXPECT_EQ(desc.materialIndex, 2);
    EXPECT_FALSE(wheel.GetIsTrigger());
}

// A suspension spring of infinite strength or target, or of a target that is no number, would
// push the car off the number line: the kit keeps the spring the wheel had.
TEST(WheelCollider, ASuspensionSpringOffTheNumberLineKeepsTheSpringBefore) {
    // Each row spoils one field and leaves the others as MakeWheel set them. The kept spring shows
    // in the first row, the kept target in the last two, and the infinite damper is judged by
    // where the car ends up after stepping.
    const JointSpring springs[] = {{INFINITY, 1000.0f, 0.5f}, {10000.0f, INFINITY, 0.5f}, {10000.0f, 1000.0f, -INFINITY},
                                   {10000.0f, 1000.0f, NAN}};
    for (const JointSpring& spring : springs) {
        PhysicsScene scene;
        scene.MakeGround();
        std::vector<WheelCollider*> wheels;
        GameObject& car = MakeCar(scene, Vector3f(0, 1.2f, 0), wheels);
        for (WheelCollider* wheel : wheels) wheel->SetSuspensionSpring(spring);
        EXPECT_EQ(wheels[0]->GetShape()->GetDesc().wheel.suspensionSpring, 10000.0f);
        EXPECT_EQ(wheels[0]->GetShape()->GetDesc().wheel.suspensionTarget, 0.5f);
        scene.Step(60);
        const Vector3f position = car.GetTransformPtr()->GetPosition();
        // The car starts at 1.2, so staying between 0 and 1.5 means it neither fell through the
        // ground nor was thrown up by its springs.
        EXPECT_TRUE(std::isfinite(position.y) && position.y > 0.0f && position.y < 1.5f)
            << spring.spring << " " << spring.damper << " " << spring.targetPosition;
    }
}

// A mass of 0 is raised to 1e-5, which keeps the inverse finite: 1 / 1e-5 = 1e5.
TEST(WheelCollider, MassIsKeptAboveZeroAndReappliedWhenUnchanged) {
    PhysicsScene scene;
    std::vector<WheelCollider*> wheels;
    MakeCar(scene, Vector3f(0, 2, 0), wheels);
    WheelCollider& wheel = *wheels[0];
    wheel.SetMass(0.0f);
    EXPECT_EQ(wheel.GetMass(), 1e-5f);
    EXPECT_FLOAT_EQ(wheel.GetShape()->GetDesc().wheel.inverseWheelMass, 1e5f);
    // The same value again stores nothing new but still reaches the shape.
    PhysicsKit::WheelDesc changed = wheel.GetShape()->GetDesc().wheel;
    // `changed` is a copy, and the 3 is put into the shape behind the collider's back. If SetMass
    // returned early on an equal value, the 3 would survive the call below.
    changed.inverseWheelMass = 3.0f;
    wheel.GetShape()->SetWheel(changed);
    wheel.SetMass(1e-5f);
    EXPECT_EQ(wheel.GetMass(), 1e-5f);
    EXPECT_FLOAT_EQ(wheel.GetShape()->GetDesc().wheel.inverseWheelMass, 1e5f);
}

// Wheels have no volume: a body left with them alone takes the plain centre of mass and inertia,
// not those of the box it had.
TEST(WheelCollider, ABodyLeftWithWheelsAloneTakesThePlainMassFrame) {
    // Three ways for the box to stop counting towards the mass: destroyed, disabled or made a
    // trigger. The first leaves `box` dangling, so the loop must not touch it after the removal.
    const std::function<void(BoxCollider&)> removals[] = {
        [](BoxCollider& box) { DestroyObjectHighLevel(&box); },
        [](BoxCollider& box) { box.SetEnabled(false); },
        [](BoxCollider& box) { box.SetIsTrigger(true); },
    };
    for (size_t i = 0; i < std::size(removals); ++i) {
        SCOPED_TRACE(i);
        PhysicsScene scene;
        std::vector<WheelCollider*> wheels;
        GameObject& car = MakeCar(scene, Vector3f(0, 2, 0), wheels);
        auto& box = scene.Get<BoxCollider>(car, kClassBoxCollider);
        // Moves the centre of mass off the origin. With the box centred it would be zero both
        // before and after the removal, and the check would show nothing.
        box.SetCenter(Vector3f(0, 2, 0));
        const PhysicsKit::Actor& actor = *scene.Get<Rigidbody>(car, kClassRigidbody).GetActor();
        ASSERT_EQ(actor.GetCMassLocalPose().position, Vector3f(0, 2, 0));
        removals[i](box);
        // The mass set on the body stays; only the centre and the inertia fall back, to zero and
        // to one on each axis.
        EXPECT_EQ(actor.GetMass(), 100.0f);
        EXPECT_EQ(actor.GetCMassLocalPose().position, Vector3f());
        EXPECT_EQ(actor.GetMassSpaceInertiaTensor(), Vector3f(1, 1, 1));
    }
}

// The 3 on x and z must leave no trace: 0.3 * 2 = 0.6, not 0.9. Halving the car's y scale then
// gives 2 * 0.5 = 1 and 0.3 again, so a parent's scale must reach the wheel's shape too.
TEST(WheelCollider, OnlyTheYScaleSizesTheWheel) {
    PhysicsScene scene;
    std::vector<WheelCollider*> wheels;
    GameObject& car = MakeCar(scene, Vector3f(0, 2, 0), wheels);
    WheelCollider& wheel = *wheels[0];
    wheel.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(3, 2, 3));
    EXPECT_FLOAT_EQ(wheel.GetShape()->GetDesc().radius, 0.6f);
    EXPECT_FLOAT_EQ(wheel.GetShape()->GetDesc().wheel.suspensionTravel, 0.6f);
    car.GetTransformPtr()->SetLocalScale(Vector3f(1, 0.5f, 1));  // lossy scale 1 again
    EXPECT_FLOAT_EQ(wheel.GetShape()->GetDesc().radius, 0.3f);
}

TEST(WheelCollider, SettersAndTransformChangesWakeTheBody) {
    PhysicsScene scene;
    std::vector<WheelCollider*> wheels;
    GameObject& car = MakeCar(scene, Vector3f(0, 2, 0), wheels);
    auto& body = scene.Get<Rigidbody>(car, kClassRigidbody);
    WheelCollider& wheel = *wheels[1];
    Transform& wheelTransform = *wheel.GetGameObject().GetTransformPtr();
    // The changes add up on one wheel, and the last check depends on three of them: centre 0.1,
    // local y -0.3 and y scale 1.1 give -0.3 + 0.11 = -0.19.
    const std::function<void()> changes[] = {
        [&] { wheel.SetCenter(Vector3f(0, 0.1f, 0)); },
        [&] { wheel.SetRadius(0.35f); },
        [&] { wheel.SetSuspensionDistance(0.2f); },
        [&] { wheel.SetSuspensionSpring(JointSpring{5000.0f, 500.0f, 0.4f}); },
        [&] { wheel.SetForwardFriction(WheelFrictionCurve{}); },
        [&] { wheel.SetSidewaysFriction(WheelFrictionCurve{}); },
        [&] { wheel.SetMass(10.0f); },
        [&] { wheelTransform.SetLocalPosition(Vector3f(1, -0.3f, -1.5f)); },
        [&] { wheelTransform.SetLocalScale(Vector3f(1, 1.1f, 1)); },
    };
    int index = 0;
    for (const auto& change : changes) {
        // Put to sleep again before each change, and asserted asleep, so that waking can only come
        // from the change under test.
        body.GetActor()->PutToSleep();
        ASSERT_TRUE(body.IsSleeping());
        change();
        EXPECT_FALSE(body.IsSleeping()) << "change " << index;
        ++index;
    }
    // A re-pose follows the centre in the body's space.
    EXPECT_NEAR(wheel.GetShape()->GetLocalPose().position.y, -0.3f + 0.1f * 1.1f, 1e-5f);
}

TEST(WheelCollider, WithoutABodyItComplainsOncePerAttemptAndHasNoShape) {
    PhysicsScene scene;
    OrvexTest::LogCapture log;
    GameObject& loose = scene.Make("loose", Vector3f(), "WheelCollider", nullptr);
    auto& wheel = scene.Get<WheelCollider>(loose, kClassWheelCollider);
    EXPECT_EQ(wheel.GetShape(), nullptr);
    auto count = [&log] {
        int n = 0;
        for (const auto& message : log.Get()) n += message.message == kNoBodyMessage;
        return n;
    };
    // Adding the component may complain more than once, so this count is only a baseline; each
    // later CreateShape must then add exactly one line.
    const int afterAdding = count();
    EXPECT_GE(afterAdding, 1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        wheel.CreateShape(nullptr);
        EXPECT_EQ(count(), afterAdding + attempt);
        EXPECT_EQ(wheel.GetShape(), nullptr);
    }
}

// A script told of the complaint of the first wheel left without its body may destroy another
// wheel that the body's destruction has yet to hand on.
int s_DoomedWheel = 0;

// Acts once: the ID is cleared before the destruction, so a complaint logged while the wheel is
// being destroyed returns at the first check instead of coming back in here.
void DestroyAnotherWheelOnLog(const char* message, const char*, int) {
    if (s_DoomedWheel == 0 || std::string(message) != kNoBodyMessage) return;
    Object* wheel = Object::IDToPointer(s_DoomedWheel);
    s_DoomedWheel = 0;
    DestroyObjectHighLevel(wheel, true);
}

// Keeps IDs rather than pointers, because one wheel is freed along the way and its ID then looks
// up as null. Of four wheels three must be left, each without a shape.
TEST(WheelCollider, AWheelDestroyedByAScriptAsItsBodyGoesIsSkipped) {
    PhysicsScene scene;
    std::vector<WheelCollider*> wheels;
    GameObject& car = MakeCar(scene, Vector3f(0, 1.2f, 0), wheels);
    std::vector<int> ids;
    for (WheelCollider* wheel : wheels) {
        ASSERT_NE(wheel->GetShape(), nullptr);
        ids.push_back(wheel->GetInstanceID());
    }
    // The wheels are handed on in the order they joined the body: the last goes under the first's complaint.
    s_DoomedWheel = ids.back();
    // Set only around the destruction and taken off at once, so no other log line reaches the
    // handler.
    SetScriptLogCallback(&DestroyAnotherWheelOnLog, false);
    DestroyObjectHighLevel(car.QueryComponentDerived(kClassRigidbody), true);
    SetScriptLogCallback(nullptr, false);
    // Zero shows the handler really ran; otherwise the test would pass through no wheel being
    // destroyed midway.
    EXPECT_EQ(s_DoomedWheel, 0);
    int left = 0;
    for (int id : ids) {
        auto* wheel = static_cast<WheelCollider*>(Object::IDToPointer(id));
        if (wheel == nullptr) continue;
        ++left;
        EXPECT_EQ(wheel->GetShape(), nullptr);
    }
    EXPECT_EQ(left, 3);
}

}}  // namespace ::ORVEX_FILE_ID
