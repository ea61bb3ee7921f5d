// Joint components: what their settings become in the kit joint, the frames, the connection to
// other bodies or the world, breaking, and their stored forms.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/CharacterJoint.h"
#include "Runtime/Physics/ConfigurableJoint.h"
#include "Runtime/Physics/FixedJoint.h"
#include "Runtime/Physics/HingeJoint.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SpringJoint.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// The expected values are worked out in float, so results are compared with small tolerances: 45
// degrees becomes about 0.7854 radians, 90 about 1.5708.
constexpr float kPi = 3.1415927f;
constexpr float kRadiansPerDegree = kPi / 180.0f;
// CountMessages compares this with the logged message in full, so the wording here has to change
// together with the wording the hinge logs.
const char* const kHingeLimitMessage =
    "Joint limits for hinge joint out of bounds. Limits need to be between -360 and 360 degrees.";

template <class T>
ScriptClass* ClassOf() {
    return Orvex::Script::ScriptClassOf<T>::Get();
}

// Reads the settings back from the live kit joint instead of from the component, so the tests see
// what really arrived there. A function that returns a value can't use ASSERT_NE, so a missing kit
// joint is recorded as a failure and the untouched default desc is returned; the comparisons after
// it may then fail as well.
PhysicsKit::RevoluteJointDesc SavedHinge(Orvex::HingeJoint& joint) {
    PhysicsKit::RevoluteJointDesc desc;
    PhysicsKit::Joint* kitJoint = joint.GetKitJoint();
    EXPECT_NE(kitJoint, nullptr);
    if (kitJoint != nullptr) {
        EXPECT_TRUE(kitJoint->SaveToDesc(desc));
    }
    return desc;
}

// Adds one for a message equal to the text and nothing for others, so unrelated log output doesn't
// disturb the count.
int CountMessages(const OrvexTest::LogCapture& log, const char* text) {
    int count = 0;
    for (const auto& message : log.Get()) count += message.message == text;
    return count;
}

// One hinge goes through the rows in turn, so a row also shows that the values of the row before
// it don't linger in the kit joint.
TEST(Joints, HingeLimitsAreOrderedClampedAndConverted) {
    // The first four values go into the component, the next four are expected back from the kit.
    // There is one message per end that had to be clamped: -400..10 logs once, -500..500 twice.
    struct Case {
        float min, max, minBounce, maxBounce;
        float low, high, lowBounce, highBounce;  // degrees as the kit gets them
        int messages;
    };
    const Case cases[] = {
        {-20, 45, 0.1f, 0.2f, -20, 45, 0.1f, 0.2f, 0},
        {90, 30, 0.1f, 0.2f, 30, 90, 0.2f, 0.1f, 0},  // swapped whole, bounces along
        {-400, 10, 0, 0, -360, 10, 0, 0, 1},
        {-500, 500, 0, 0, -360, 360, 0, 0, 2},
    };
    PhysicsScene scene;
    GameObject& door = scene.Make("door", Vector3f(0, 2, 0), "HingeJoint", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(door, kClassHingeJoint);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        JointLimits limits;
        limits.min = c.min;
        limits.max = c.max;
        limits.minBounce = c.minBounce;
        limits.maxBounce = c.maxBounce;
        // The limits are set before the capture begins, so the count covers what the kit joint
        // update logs and nothing from the setter.
        hinge.SetLimits(limits);
        OrvexTest::LogCapture log;
        hinge.CreateOrUpdateKitJoint();
        EXPECT_EQ(CountMessages(log, kHingeLimitMessage), c.messages);
        const PhysicsKit::RevoluteJointDesc desc = SavedHinge(hinge);
        // For the row 90..30 the low end must come back as 30 degrees, about 0.5236 radians, with
        // the bounce 0.2 that was given along with the 30.
        EXPECT_NEAR(desc.low.value, c.low * kRadiansPerDegree, 1e-5f);
        EXPECT_NEAR(desc.high.value, c.high * kRadiansPerDegree, 1e-5f);
        EXPECT_FLOAT_EQ(desc.low.restitution, c.lowBounce);
        EXPECT_FLOAT_EQ(desc.high.restitution, c.highBounce);
        EXPECT_EQ(desc.low.hardness, 0.0f);
    }
}

// Speeds and angles are converted, strengths are not: 180 degrees a second becomes pi radians a
// second and a target of 90 degrees becomes half pi, while force, spring and damper arrive with
// the numbers that were set.
TEST(Joints, HingeMotorSpringAndFlagsReachTheKitInRadians) {
    PhysicsScene scene;
    GameObject& wheel = scene.Make("wheel", Vector3f(0, 2, 0), "HingeJoint", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(wheel, kClassHingeJoint);
    JointMotor motor;
    motor.targetVelocity = 180.0f;
    motor.force = 5.0f;
    motor.freeSpin = 1;
    hinge.SetMotor(motor);
    JointSpring spring;
    spring.spring = 3.0f;
    spring.damper = 0.5f;
    spring.targetPosition = 90.0f;
    hinge.SetSpring(spring);
    hinge.SetUseMotor(true);
    hinge.SetUseSpring(true);
    hinge.CreateOrUpdateKitJoint();
    const PhysicsKit::RevoluteJointDesc desc = SavedHinge(hinge);
    EXPECT_FLOAT_EQ(desc.motor.velTarget, 3.1415927f);
    EXPECT_EQ(desc.motor.maxForce, 5.0f);
    EXPECT_TRUE(desc.motor.freeSpin);
    EXPECT_EQ(desc.spring.spring, 3.0f);
    EXPECT_EQ(desc.spring.damper, 0.5f);
    EXPECT_FLOAT_EQ(desc.spring.target, kPi / 2.0f);
    // The flags are compared as a whole. SetUseLimits was not called, so a limit flag showing up
    // here would fail the test too.
    EXPECT_EQ(desc.flags, uint32_t(PhysicsKit::kRevoluteMotorEnabled | PhysicsKit::kRevoluteSpringEnabled));
    EXPECT_EQ(desc.maxForce, FLT_MAX);  // infinite break limits
    EXPECT_EQ(desc.maxTorque, FLT_MAX);
}

// A weightless door on a hinge to the world, limited to the angles given in degrees.
Orvex::HingeJoint& LimitedDoor(PhysicsScene& scene, float min, float max) {
    // The hinge is returned by reference and its object is reached through it, so a caller needs
    // nothing but the hinge and the scene it was made in.
    GameObject& door = scene.Make("door", Vector3f(0, 2, 0), "BoxCollider", "HingeJoint", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(door, kClassHingeJoint);
    // Without gravity the door's weight adds no torque of its own about the hinge, so the angle
    // depends on the torque a test applies and on the limits.
    scene.Get<Rigidbody>(door, kClassRigidbody).SetUseGravity(false);
    JointLimits limits;
    limits.min = min;
    limits.max = max;
    hinge.SetLimits(limits);
    // Setting limits doesn't switch them on; that is a separate setting. Both come before the
    // update that hands them to the kit.
    hinge.SetUseLimits(true);
    hinge.CreateOrUpdateKitJoint();
    return hinge;
}

// The limits are passed in reverse, 90 before 30, so the stop at 90 degrees also depends on their
// being put in order on the way to the kit.
TEST(Joints, AHingeHoldsItsLimitUnderATorque) {
    PhysicsScene scene;
    auto& hinge = LimitedDoor(scene, 90.0f, 30.0f);
    GameObject& door = hinge.GetGameObject();
    auto& body = scene.Get<Rigidbody>(door, kClassRigidbody);
    // This starts far below any angle in radians, so the first step replaces it. The largest angle
    // is kept because a door that swung well past the stop and came back would look right at the
    // last step.
    float largest = -1000.0f;
    for (int i = 0; i < 150; ++i) {
        // The torque is given again before each step, so the door is still pressed against its
        // stop when the angle is read at the end.
        body.AddTorque(Vector3f(20, 0, 0), PhysicsKit::kForce);
        scene.Step();
        largest = std::max(largest, hinge.GetKitJoint()->GetAngle());
    }
    EXPECT_NEAR(hinge.GetKitJoint()->GetAngle(), 90.0f * kRadiansPerDegree, 5.0f * kRadiansPerDegree);
    EXPECT_LT(largest, 95.0f * kRadiansPerDegree);
    // The joint keeps the body on its anchor at the world.
    EXPECT_NEAR(Magnitude(door.GetTransformPtr()->GetPosition() - Vector3f(0, 2, 0)), 0.0f, 0.05f);
}

// Limits that span more than half a turn can't be checked by the final angle alone, because the
// kit's reading wraps within half a turn. The test therefore pushes the door towards one stop and
// follows how far it gets past it.
TEST(Joints, AHingeWithLimitsBeyondHalfATurnKeepsItsJointAndHoldsThem) {
    struct Case {
        float min, max, torque, stop;  // degrees; the stop as the kit reads angles, within half a turn
    };
    // In the first two rows the torque pushes straight into the end at 0 degrees: a negative
    // torque against 0..270, a positive one against -270..0.
    const Case cases[] = {
        {0, 270, -20, 0},     // pushed away from the wide side
        {-270, 0, 20, 0},
        {-360, 360, 20, 0},   // the widest the component lets through: no stop, and a joint still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        PhysicsScene scene;
        auto& hinge = LimitedDoor(scene, c.min, c.max);
        auto& body = scene.Get<Rigidbody>(hinge.GetGameObject(), kClassRigidbody);
        // An ASSERT, because the loop below uses the kit joint in every step.
        ASSERT_NE(hinge.GetKitJoint(), nullptr);
        // It starts at zero, so a door that stays on the permitted side counts as not beyond at
        // all.
        float beyond = 0.0f;  // the largest angle past the stop, in the torque's direction
        for (int i = 0; i < 100; ++i) {
            body.AddTorque(Vector3f(c.torque, 0, 0), PhysicsKit::kForce);
            scene.Step();
            const float angle = hinge.GetKitJoint()->GetAngle() - c.stop * kRadiansPerDegree;
            // The sign is turned for a negative torque so that past the stop is positive in both
            // directions: with a torque of -20 and a stop at 0, an angle of -0.02 counts as 0.02
            // beyond.
            beyond = std::max(beyond, c.torque > 0 ? angle : -angle);
        }
        // The range tells the rows apart: 0..270 spans 270 degrees and has to hold within 5
        // degrees of its stop, while -360..360 spans exactly 720 and has to let the door turn more
        // than 90 degrees.
        if (c.max - c.min < 720.0f) {
            EXPECT_LT(beyond, 5.0f * kRadiansPerDegree);
        } else {
            EXPECT_GT(beyond, 90.0f * kRadiansPerDegree);
        }
    }
}

TEST(Joints, SpringDistancesAreOrderedWithAllThreeFlags) {
    PhysicsScene scene;
    GameObject& weight = scene.Make("weight", Vector3f(0, 2, 0), "SpringJoint", nullptr);
    auto& joint = scene.Get<Orvex::SpringJoint>(weight, kClassSpringJoint);
    EXPECT_EQ(joint.GetMaxDistance(), 0.5f);  // reset values
    EXPECT_EQ(joint.GetSpring(), 2.0f);
    // The distances are set the wrong way round, 3 and 1, and must reach the kit as a minimum of 1
    // and a maximum of 3. The setters don't have to put them in order; what counts is the desc
    // after the update.
    joint.SetMinDistance(3.0f);
    joint.SetMaxDistance(1.0f);
    joint.CreateOrUpdateKitJoint();
    PhysicsKit::DistanceJointDesc desc;
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    ASSERT_TRUE(joint.GetKitJoint()->SaveToDesc(desc));
    EXPECT_EQ(desc.minDistance, 1.0f);
    EXPECT_EQ(desc.maxDistance, 3.0f);
    // Spring and damper were not set here, so these are the reset values as they arrive in the
    // kit.
    EXPECT_EQ(desc.spring.spring, 2.0f);
    EXPECT_FLOAT_EQ(desc.spring.damper, 0.2f);
    // Seven is 1 + 2 + 4, so all three flags are on and no other bit is.
    EXPECT_EQ(desc.flags, 7u);
}

TEST(Joints, AFixedJointToAnInactiveBodyFixesToTheWorld) {
    PhysicsScene scene;
    GameObject& other = scene.Make("other", Vector3f(3, 2, 0), "Rigidbody", nullptr);
    GameObject& held = scene.Make("held", Vector3f(0, 2, 0), "SphereCollider", "FixedJoint", nullptr);
    auto& joint = scene.Get<Orvex::FixedJoint>(held, kClassFixedJoint);
    // The connection is made while the other body is still active and the body is switched off
    // afterwards, so the update finds a connected body that it can't tie to.
    joint.SetConnectedBody(&scene.Get<Rigidbody>(other, kClassRigidbody));
    other.SetActive(false);
    joint.CreateOrUpdateKitJoint();
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    EXPECT_EQ(joint.GetKitJoint()->GetActor(0), scene.Get<Rigidbody>(held, kClassRigidbody).GetActor());
    // Actor 0 is the joint's own body and actor 1 the one it is connected to; null there stands
    // for the world.
    EXPECT_EQ(joint.GetKitJoint()->GetActor(1), nullptr);
    scene.Step(50);
    EXPECT_NEAR(held.GetTransformPtr()->GetPosition().y, 2.0f, 0.02f);  // held against gravity
}

TEST(Joints, ANewConnectedBodyMakesANewKitJointAndANewAnchorUpdatesIt) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 2, 0), "HingeJoint", nullptr);
    GameObject& b = scene.Make("b", Vector3f(2, 2, 0), "Rigidbody", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(a, kClassHingeJoint);
    // The hinge has a kit joint as soon as the object is made, with no call to
    // CreateOrUpdateKitJoint. With no connected body it is tied to the world.
    PhysicsKit::Joint* first = hinge.GetKitJoint();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetActor(1), nullptr);

    auto& bodyB = scene.Get<Rigidbody>(b, kClassRigidbody);
    hinge.SetConnectedBody(&bodyB);
    hinge.CreateOrUpdateKitJoint();
    PhysicsKit::Joint* second = hinge.GetKitJoint();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetActor(1), bodyB.GetActor());
    // The two pointers aren't compared, since a new joint may be given the address of one just
    // released. The number of joints in the scene shows reliably that the first didn't stay behind
    // next to the second.
    EXPECT_EQ(GetMainScene()->GetJointCount(), 1u);  // the first one went
    // The connected anchor follows: the world anchor seen from b.
    EXPECT_NEAR(Magnitude(hinge.GetConnectedAnchor() - Vector3f(-2, 0, 0)), 0.0f, 1e-5f);

    // An anchor change needs no new kit joint: the setter updates the one in place, so the pointer
    // stays the same. The anchor (0, 1, 0) on a lies at (0, 3, 0) in the world, which seen from b
    // at (2, 2, 0) is (-2, 1, 0).
    hinge.SetAnchor(Vector3f(0, 1, 0));
    EXPECT_EQ(hinge.GetKitJoint(), second);
    const PhysicsKit::RevoluteJointDesc desc = SavedHinge(hinge);
    EXPECT_NEAR(Magnitude(desc.localAnchor[0] - Vector3f(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(Magnitude(desc.localAnchor[1] - Vector3f(-2, 1, 0)), 0.0f, 1e-5f);
    // The component's own connected anchor must follow as well, or it would disagree with the
    // frame the kit holds.
    EXPECT_NEAR(Magnitude(hinge.GetConnectedAnchor() - Vector3f(-2, 1, 0)), 0.0f, 1e-5f);
}

TEST(Joints, AConnectionToTheOwnBodyIsCleared) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 2, 0), "SpringJoint", nullptr);
    auto& joint = scene.Get<Orvex::SpringJoint>(a, kClassSpringJoint);
    joint.SetConnectedBody(&scene.Get<Rigidbody>(a, kClassRigidbody));
    // The consistency check is what guarantees the rule that a joint never ends up connecting a
    // body to itself; afterwards the joint counts as connected to the world.
    joint.CheckConsistency();
    EXPECT_EQ(joint.GetConnectedBody(), nullptr);
}

TEST(Joints, ABodyReleasedUnderTheJointLeavesNoDanglingKitJoint) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 2, 0), "FixedJoint", nullptr);
    GameObject& b = scene.Make("b", Vector3f(1, 2, 0), "Rigidbody", nullptr);
    auto& joint = scene.Get<Orvex::FixedJoint>(a, kClassFixedJoint);
    joint.SetConnectedBody(&scene.Get<Rigidbody>(b, kClassRigidbody));
    joint.CreateOrUpdateKitJoint();
    // The kit joint must exist first, or finding none after the body is parked would prove
    // nothing.
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    // Parking the connected body releases its actor, and the kit the joint with it.
    b.SetActive(false);
    // The joint itself was not touched, so it has to learn from the kit's release that its pointer
    // is no longer valid.
    EXPECT_EQ(joint.GetKitJoint(), nullptr);
    joint.SetAnchor(Vector3f(0, 1, 0));  // no kit joint to update
    // With no kit joint to pass it on to, the setting must still be kept in the component, which
    // the next line reads back.
    joint.SetEnableCollision(true);
    EXPECT_TRUE(joint.GetEnableCollision());
}

TEST(Joints, PastItsBreakForceAJointTellsItsObjectAndGoes) {
    PhysicsScene scene;
    GameObject& hanging = scene.Make("hanging", Vector3f(0, 2, 0), "SphereCollider", "HingeJoint", nullptr);
    // The script records the break message as an event, so the test can see that the object was
    // told and not just that the joint went.
    scene.AddScript(hanging, ClassOf<PhysicsTestScripts::JointBreakScript>());
    auto& hinge = scene.Get<Orvex::HingeJoint>(hanging, kClassHingeJoint);
    // The ID is taken while the hinge still exists. The step destroys it, and from then on the
    // reference must not be used; looking up the ID is how the test can still ask about it.
    const int hingeID = hinge.GetInstanceID();
    hinge.SetBreakForce(0.01f);  // gravity alone breaks it
    hinge.CreateOrUpdateKitJoint();
    ASSERT_NE(hinge.GetKitJoint(), nullptr);
    scene.Step();
    // The whole list is compared, so a second break message, or any other recorded event, would
    // fail here.
    EXPECT_EQ(OrvexTest::PhysicsEvents(), (std::vector<std::string>{"hanging:OnJointBreak"}));
    EXPECT_EQ(Object::IDToPointer(hingeID), nullptr);
    EXPECT_EQ(GetMainScene()->GetJointCount(), 0u);
}

// A hinge spring pulling to a target that is no number, or of infinite strength, is refused by
// the kit: the hinge has no kit joint, and its body falls as it would without one.
TEST(Joints, AHingeSpringThatIsNoNumberOrInfiniteMakesNoKitJoint) {
    // The values are spring, damper and target. One row has a target that is no number, the others
    // an infinite spring and an infinite damper, with the remaining values ordinary so that a
    // single one is enough for the refusal.
    const JointSpring springs[] = {{10.0f, 1.0f, NAN}, {INFINITY, 1.0f, 30.0f}, {10.0f, INFINITY, 30.0f}};
    for (const JointSpring& spring : springs) {
        // A new scene for each row, so the fall of one door has no part in the next.
        PhysicsScene scene;
        GameObject& door = scene.Make("door", Vector3f(0, 2, 0), "BoxCollider", "HingeJoint", nullptr);
        auto& hinge = scene.Get<Orvex::HingeJoint>(door, kClassHingeJoint);
        // The anchor sits away from the object's origin, so a hinge that did act would move the
        // door's position and not just turn it.
        hinge.SetAnchor(Vector3f(0.5f, 0.5f, 0));
        hinge.SetAxis(Vector3f(0, 0, 1));
        hinge.SetSpring(spring);
        hinge.SetUseSpring(true);
        OrvexTest::LogCapture log;
        hinge.CreateOrUpdateKitJoint();
        // The hinge had default settings when it was made, so the update also has to let go of a
        // kit joint made from them.
        EXPECT_EQ(hinge.GetKitJoint(), nullptr) << spring.spring << " " << spring.damper << " " << spring.targetPosition;
        scene.Step(30);
        const Vector3f position = door.GetTransformPtr()->GetPosition();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << spring.spring << " " << spring.targetPosition;
        // The door starts at a height of 2, so a lower one after 30 steps shows that nothing holds
        // it.
        EXPECT_LT(position.y, 2.0f);
    }
}

TEST(Joints, EnablingCollisionSetsTheKitFlag) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 2, 0), "HingeJoint", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(a, kClassHingeJoint);
    // The setter reaches the existing kit joint directly; no update is called here. The mask
    // leaves other joint flags out of the comparison, and the second half shows that the flag is
    // also taken away again.
    hinge.SetEnableCollision(true);
    EXPECT_EQ(SavedHinge(hinge).jointFlags & PhysicsKit::kJointCollisionEnabled,
              uint32_t(PhysicsKit::kJointCollisionEnabled));
    hinge.SetEnableCollision(false);
    EXPECT_EQ(SavedHinge(hinge).jointFlags & PhysicsKit::kJointCollisionEnabled, 0u);
}

// Stores a joint in binary form in memory. The owner reference is left out, so joints on two
// different objects can give equal bytes; whoever reads them back has to set the same flag, or the
// fields would be looked for in the wrong places.
dynamic_array<uint8_t> WriteJoint(Orvex::Joint& joint) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.SetFlagsAndTargetPlatform(TransferSkipOwnerReference, kTargetPlatformMemory);
    transfer.GetCursor().Init(writer);
    // Called through the base class, this writes the settings of the joint's actual kind, so one
    // helper serves every kind.
    joint.VirtualRedirectTransfer(transfer);
    // The writer works on the array through a cache, so writing has to be finished before the
    // bytes are returned.
    transfer.GetCursor().FinishWriting();
    return bytes;
}

// The counterpart of SavedHinge for character and configurable joints, which both become a
// six-degree joint in the kit. It takes the base class for that reason and likewise returns a
// default desc if there is no kit joint.
PhysicsKit::SixDofJointDesc SavedSixDof(Orvex::Joint& joint) {
    PhysicsKit::SixDofJointDesc desc;
    PhysicsKit::Joint* kitJoint = joint.GetKitJoint();
    EXPECT_NE(kitJoint, nullptr);
    if (kitJoint != nullptr) {
        EXPECT_TRUE(kitJoint->SaveToDesc(desc));
    }
    return desc;
}

TEST(Joints, CharacterTwistIsOrderedAndSwingAndTwistStayLimited) {
    PhysicsScene scene;
    GameObject& arm = scene.Make("arm", Vector3f(0, 2, 0), "CharacterJoint", nullptr);
    auto& joint = scene.Get<Orvex::CharacterJoint>(arm, kClassCharacterJoint);
    // The low limit of 50 lies above the high one of -30, so they must change places on the way to
    // the kit. The bounce of 0.3 has to go with the 50 and so ends up on the high side.
    joint.SetLowTwistLimit(SoftJointLimit{50.0f, 0.3f});
    joint.SetHighTwistLimit(SoftJointLimit{-30.0f});
    joint.SetSwing1Limit(SoftJointLimit{25.0f});
    joint.CreateOrUpdateKitJoint();
    PhysicsKit::SixDofJointDesc desc = SavedSixDof(joint);
    EXPECT_NEAR(desc.twistLimitLow.value, -30.0f * kRadiansPerDegree, 1e-5f);
    EXPECT_NEAR(desc.twistLimitHigh.value, 50.0f * kRadiansPerDegree, 1e-5f);
    EXPECT_FLOAT_EQ(desc.twistLimitHigh.restitution, 0.3f);  // swapped whole
    EXPECT_NEAR(desc.swing1Limit.value, 25.0f * kRadiansPerDegree, 1e-5f);
    EXPECT_EQ(desc.xMotion, PhysicsKit::kMotionLocked);
    EXPECT_EQ(desc.swing2Motion, PhysicsKit::kMotionLimited);
    EXPECT_EQ(desc.flags, uint32_t(PhysicsKit::kSixDofSlerpDrive));
    // A frame change keeps the swing and twist limited.
    joint.SetSwingAxis(Vector3f(0, 0, 1));
    // The desc is read again without an update in between, so the axis setter itself must have
    // changed the kit joint, and must have done so without losing the limited motions.
    desc = SavedSixDof(joint);
    EXPECT_EQ(desc.twistMotion, PhysicsKit::kMotionLimited);
    EXPECT_NEAR(Magnitude(desc.localNormal[0] - Vector3f(0, 0, 1)), 0.0f, 1e-5f);
}

TEST(Joints, CharacterLimitsAreClampedByTheConsistencyCheck) {
    PhysicsScene scene;
    GameObject& arm = scene.Make("arm", Vector3f(0, 2, 0), "CharacterJoint", nullptr);
    auto& joint = scene.Get<Orvex::CharacterJoint>(arm, kClassCharacterJoint);
    EXPECT_EQ(joint.GetLowTwistLimit().limit, -20.0f);  // reset values
    EXPECT_EQ(joint.GetSwing1Limit().limit, 40.0f);
    // Twist limits are kept within -180 to 180 degrees and swing limits within 0 to 180: -200
    // becomes -180, a swing of -10 becomes 0 and one of 190 becomes 180. The results are read from
    // the component, so this is about the stored values and not about what the kit gets.
    joint.SetLowTwistLimit(SoftJointLimit{-200.0f});
    joint.SetHighTwistLimit(SoftJointLimit{200.0f});
    joint.SetSwing1Limit(SoftJointLimit{-10.0f});
    joint.SetSwing2Limit(SoftJointLimit{190.0f});
    joint.CheckConsistency();
    EXPECT_EQ(joint.GetLowTwistLimit().limit, -180.0f);
    EXPECT_EQ(joint.GetHighTwistLimit().limit, 180.0f);
    EXPECT_EQ(joint.GetSwing1Limit().limit, 0.0f);
    EXPECT_EQ(joint.GetSwing2Limit().limit, 180.0f);
}

TEST(Joints, ACharacterJointTakesItsObjectsRotationAsTheDriveTarget) {
    PhysicsScene scene;
    GameObject& arm = scene.Make("arm", Vector3f(0, 2, 0), "CharacterJoint", nullptr);
    const Quaternionf turned = AxisAngleToQuaternion(Vector3f(0, 1, 0), 0.5f);
    // The object is turned before the kit joint is updated, since the update is what takes the
    // rotation over as the target.
    arm.GetTransformPtr()->SetRotation(turned);
    auto& joint = scene.Get<Orvex::CharacterJoint>(arm, kClassCharacterJoint);
    joint.CreateOrUpdateKitJoint();
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared with 1 instead of comparing the components.
    EXPECT_NEAR(std::fabs(Dot(joint.GetTargetRotation(), turned)), 1.0f, 1e-5f);
    // With the default axes the joint frame is the object's own: the drive turns it back.
    const Quaternionf drive = SavedSixDof(joint).driveOrientation;
    EXPECT_NEAR(std::fabs(Dot(drive, Inverse(turned))), 1.0f, 1e-4f);
}

// Stored limits whose spring is infinite where it acts, or spring distances without an end, would
// carry the joint's body out of the number line: the kit refuses the joint and the body moves free.
TEST(Joints, StoredLimitsOfInfiniteStrengthOrDistanceLeaveTheBodyWithoutAJoint) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each row pairs a kind of joint with a function that puts the given value where it matters
    // for that kind. The lambdas capture nothing, which is what lets them be stored as plain
    // function pointers.
    struct Case {
        const char* kind;
        void (*set)(Orvex::Joint&, float);
    };
    const Case cases[] = {
        {"ConfigurableJoint",
         [](Orvex::Joint& j, float v) {
             // The cast holds because the row's kind is the one the object is made with; kind and
             // function must stay matched.
             auto& joint = static_cast<Orvex::ConfigurableJoint&>(j);
             // The motions are limited on all three axes so that the linear limit, and with it the
             // infinite spring, really acts. An infinite value on a free axis would have no effect
             // to refuse.
             for (auto axis : {Orvex::ConfigurableJoint::kX, Orvex::ConfigurableJoint::kY, Orvex::ConfigurableJoint::kZ})
                 joint.SetMotion(axis, PhysicsKit::kMotionLimited);
             joint.SetLinearLimit(SoftJointLimit{0.2f, 0.0f, v, 1.0f});
         }},
        {"CharacterJoint",
         [](Orvex::Joint& j, float v) { static_cast<Orvex::CharacterJoint&>(j).SetSwing1Limit(SoftJointLimit{10.0f, 0.0f, v, 1.0f}); }},
        {"SpringJoint",
         [](Orvex::Joint& j, float v) {
             static_cast<Orvex::SpringJoint&>(j).SetMinDistance(v);
             static_cast<Orvex::SpringJoint&>(j).SetMaxDistance(v);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PhysicsScene scene;
        GameObject& arm = scene.Make("arm", Vector3f(0, 2, 0), c.kind, nullptr);
        // Looking the joint up by its base class lets the same loop serve all three kinds.
        auto& joint = *static_cast<Orvex::Joint*>(arm.QueryComponentDerived(kClassJoint));
        auto& body = scene.Get<Rigidbody>(arm, kClassRigidbody);
        // There is a working kit joint before the infinite value goes in, so finding none
        // afterwards means that the update dropped it.
        ASSERT_NE(joint.GetKitJoint(), nullptr);
        c.set(joint, inf);
        OrvexTest::LogCapture log;
        joint.CreateOrUpdateKitJoint();
        EXPECT_EQ(joint.GetKitJoint(), nullptr);
        // The body is given a push and a spin, so that there is movement for a leftover joint to
        // act on during the steps.
        body.SetVelocity(Vector3f(3, 0, 0));
        body.SetAngularVelocity(Vector3f(1, 2, 3));
        scene.Step(20);
        EXPECT_TRUE(IsFinite(body.GetPosition()) && IsFinite(body.GetVelocity()) && IsFinite(body.GetAngularVelocity()));
    }
}

TEST(Joints, ConfigurableMotionsLimitsDrivesAndFlagsReachTheKit) {
    PhysicsScene scene;
    GameObject& slider = scene.Make("slider", Vector3f(0, 2, 0), "ConfigurableJoint", nullptr);
    auto& joint = scene.Get<Orvex::ConfigurableJoint>(slider, kClassConfigurableJoint);
    // The rotation drive mode decides this flag: none with mode 0 here, the slerp flag once the
    // mode is 1 below.
    EXPECT_EQ(SavedSixDof(joint).flags, 0u);  // rotation drive mode 0
    joint.SetMotion(Orvex::ConfigurableJoint::kY, PhysicsKit::kMotionLocked);
    joint.SetMotion(Orvex::ConfigurableJoint::kAngularX, PhysicsKit::kMotionLimited);
    // Given as 40 and -10, the angular limits must arrive as -10 and 40, put in order like the
    // twist of a character joint.
    joint.SetAngularXLimits(SoftJointLimit{40.0f}, SoftJointLimit{-10.0f});
    joint.SetLinearLimit(SoftJointLimit{1.5f});
    JointDrive drive;
    drive.mode = 1;
    drive.positionSpring = 10.0f;
    joint.SetXDrive(drive);
    joint.SetTargetPosition(Vector3f(0.5f, 0, 0));
    joint.SetProjection(1, 0.2f, 90.0f);
    joint.SetRotationDriveMode(1);
    joint.CreateOrUpdateKitJoint();
    const PhysicsKit::SixDofJointDesc desc = SavedSixDof(joint);
    EXPECT_EQ(desc.yMotion, PhysicsKit::kMotionLocked);
    // X was given no motion, so it stays free although it has a drive and a target; a drive
    // doesn't limit the axis.
    EXPECT_EQ(desc.xMotion, PhysicsKit::kMotionFree);
    EXPECT_EQ(desc.twistMotion, PhysicsKit::kMotionLimited);
    EXPECT_NEAR(desc.twistLimitLow.value, -10.0f * kRadiansPerDegree, 1e-5f);
    EXPECT_NEAR(desc.twistLimitHigh.value, 40.0f * kRadiansPerDegree, 1e-5f);
    EXPECT_EQ(desc.linearLimit.value, 1.5f);  // metres, not converted
    EXPECT_EQ(desc.xDrive.driveType, 1);
    EXPECT_EQ(desc.xDrive.spring, 10.0f);
    // The y drive was left alone, so this is the default force limit and shows that the x drive's
    // settings went to x.
    EXPECT_EQ(desc.yDrive.forceLimit, FLT_MAX);
    EXPECT_EQ(desc.drivePosition.x, 0.5f);
    EXPECT_EQ(desc.projectionMode, 1);
    EXPECT_NEAR(desc.projectionAngle, kPi / 2.0f, 1e-6f);
    EXPECT_EQ(desc.flags, uint32_t(PhysicsKit::kSixDofSlerpDrive));
}

TEST(Joints, SwappedBodiesPutTheWorldFirstAndKeepEachFrameWithItsBody) {
    PhysicsScene scene;
    GameObject& slider = scene.Make("slider", Vector3f(0, 2, 0), "ConfigurableJoint", nullptr);
    auto& joint = scene.Get<Orvex::ConfigurableJoint>(slider, kClassConfigurableJoint);
    joint.SetSwapBodies(true);
    joint.SetAnchor(Vector3f(0, 1, 0));
    // The component merely drops its pointer here, and the kit joint stays in the scene. It is
    // therefore released by hand in the next line; otherwise it would go on holding the body
    // beside the new one. It is the scene's first joint because the slider has the only one.
    joint.ForgetKitJoint();  // a fresh kit joint, as after loading
    GetMainScene()->ReleaseJoint(*GetMainScene()->GetJoints()[0]);
    joint.CreateOrUpdateKitJoint();
    ASSERT_NE(joint.GetKitJoint(), nullptr);
    EXPECT_EQ(joint.GetKitJoint()->GetActor(0), nullptr);
    EXPECT_EQ(joint.GetKitJoint()->GetActor(1), scene.Get<Rigidbody>(slider, kClassRigidbody).GetActor());
    PhysicsKit::SixDofJointDesc desc = SavedSixDof(joint);
    // The slider stands at (0, 2, 0), so its anchor (0, 1, 0) lies at (0, 3, 0) in the world. With
    // the bodies swapped, the body's frame is at index 1 and the world's at index 0.
    EXPECT_NEAR(Magnitude(desc.localAnchor[1] - Vector3f(0, 1, 0)), 0.0f, 1e-5f);  // the body's own
    EXPECT_NEAR(Magnitude(desc.localAnchor[0] - Vector3f(0, 3, 0)), 0.0f, 1e-5f);  // the world's
    // A new anchor lands on the body's side too.
    joint.SetAnchor(Vector3f(0, -1, 0));
    desc = SavedSixDof(joint);
    EXPECT_NEAR(Magnitude(desc.localAnchor[1] - Vector3f(0, -1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(Magnitude(desc.localAnchor[0] - Vector3f(0, 1, 0)), 0.0f, 1e-5f);
    // An update keeps the frames where they are.
    joint.CreateOrUpdateKitJoint();
    // Another update must not swap the frames a second time, which would put the world's anchor on
    // the body.
    desc = SavedSixDof(joint);
    EXPECT_NEAR(Magnitude(desc.localAnchor[1] - Vector3f(0, -1, 0)), 0.0f, 1e-5f);
}

TEST(Joints, EveryJointKindWritesReadsAndWritesTheSameBytes) {
    const char* const kinds[] = {"HingeJoint", "FixedJoint", "SpringJoint", "CharacterJoint", "ConfigurableJoint"};
    PhysicsScene scene;
    GameObject& other = scene.Make("other", Vector3f(5, 0, 0), "Rigidbody", nullptr);
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        GameObject& a = scene.Make("a", Vector3f(), kind, nullptr);
        GameObject& b = scene.Make("b", Vector3f(), kind, nullptr);
        auto& source = *static_cast<Orvex::Joint*>(a.QueryComponentDerived(kClassJoint));
        auto& copy = *static_cast<Orvex::Joint*>(b.QueryComponentDerived(kClassJoint));
        // Connected body, break force and anchor are changed on the source alone, so the copy can
        // match only if they came through the stored bytes.
        source.SetConnectedBody(&scene.Get<Rigidbody>(other, kClassRigidbody));
        source.SetBreakForce(12.0f);
        source.SetAnchor(Vector3f(1, 2, 3));
        const dynamic_array<uint8_t> bytes = WriteJoint(source);
        MemoryCacheReader reader(bytes);
        BinaryReadTransfer read;
        read.SetFlags(TransferSkipOwnerReference);
        // The reader is given the exact length, so the check of the end position below shows that
        // reading used up just what writing produced, with nothing left over.
        read.GetCursor().Init(reader, 0, bytes.size());
        copy.VirtualRedirectTransfer(read);
        EXPECT_FALSE(read.GetCursor().IsCorrupt());
        EXPECT_EQ(read.GetCursor().End(), bytes.size());
        // The reference is stored in a form that leads back to the same body, not to a copy of it.
        EXPECT_EQ(copy.GetConnectedBody(), source.GetConnectedBody());
        EXPECT_EQ(copy.GetBreakForce(), 12.0f);
        const dynamic_array<uint8_t> again = WriteJoint(copy);
        // The sizes are compared first: std::equal runs over the length of the first range and
        // would read past the end of a shorter second one.
        EXPECT_TRUE(again.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), again.begin()));
    }
}

TEST(Joints, HingeSettingsAreStoredInTheirOrder) {
    PhysicsScene scene;
    GameObject& a = scene.Make("a", Vector3f(), "HingeJoint", nullptr);
    auto& hinge = scene.Get<Orvex::HingeJoint>(a, kClassHingeJoint);
    // Four different values, so that two fields stored in each other's place would show.
    JointLimits limits;
    limits.min = 1;
    limits.max = 2;
    limits.minBounce = 3;
    limits.maxBounce = 4;
    hinge.SetLimits(limits);
    hinge.SetUseLimits(true);
    const dynamic_array<uint8_t> bytes = WriteJoint(hinge);
    // Breaking: two floats and a byte with its padding, after the limits.
    ASSERT_GE(bytes.size(), 40u);
    float stored[4];
    // The last 12 bytes are the breaking settings, 4 + 4 + 1 and 3 of padding, and the four limits
    // are the 16 bytes before them. They are copied out because the array holds bytes, with no
    // promise of the alignment a float needs.
    std::memcpy(stored, bytes.data() + bytes.size() - 12 - sizeof(stored), sizeof(stored));
    EXPECT_EQ(stored[0], 1.0f);
    EXPECT_EQ(stored[1], 2.0f);
    EXPECT_EQ(stored[2], 3.0f);
    EXPECT_EQ(stored[3], 4.0f);
    // The switch is one byte padded to four, so it sits 4 bytes before the limits.
    EXPECT_EQ(bytes[bytes.size() - 12 - sizeof(stored) - 4], 1);  // m_UseLimits
}

// A lamp hung by a joint of the kind given from a kinematic hook a metre above it.
struct HungLamp {
    // The tests unpack these with a structured binding, which goes by position, so the order of
    // the members matters. They are references to objects in the scene and hold nothing
    // themselves.
    GameObject& hook;
    Rigidbody& hookBody;
    GameObject& lamp;
    Orvex::Joint& joint;
};

HungLamp HangLamp(PhysicsScene& scene, const char* kind) {
    GameObject& hook = scene.Make("hook", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    Rigidbody& hookBody = scene.Get<Rigidbody>(hook, kClassRigidbody);
    // A kinematic hook doesn't fall or give way under the lamp's weight, so what happens to the
    // lamp comes from the joint.
    hookBody.SetIsKinematic(true);
    GameObject& lamp = scene.Make("lamp", Vector3f(0, 4, 0), "SphereCollider", "Rigidbody", kind, nullptr);
    Orvex::Joint& joint = scene.Get<Orvex::Joint>(lamp, kClassJoint);
    joint.SetConnectedBody(&hookBody);
    // The body is connected first, because finishing the load is where the joint is expected to be
    // tied to it; no separate update follows.
    joint.FinishLoad(0);
    return {hook, hookBody, lamp, joint};
}

// A lamp asleep on a joint to a kinematic hook follows the hook when it is moved, and falls when
// its joint or its hook goes: it stayed asleep and hung where the joint had held it.
TEST(Joints, ABodyAsleepOnAJointFollowsOrFallsWhenWhatHoldsItMovesOrGoes) {
    struct Case {
        const char* name;
        bool falls;
        void (*change)(GameObject& hook, Orvex::Joint& joint);
    };
    const Case cases[] = {
        {"hook's transform moved", false,
         [](GameObject& hook, Orvex::Joint&) { hook.GetTransformPtr()->SetPosition(Vector3f(3, 5, 0)); }},
        {"hook moved by MovePosition", false,
         [](GameObject& hook, Orvex::Joint&) {
             static_cast<Rigidbody*>(hook.QueryComponentDerived(kClassRigidbody))->MovePosition(Vector3f(3, 5, 0));
         }},
        {"joint destroyed", true, [](GameObject&, Orvex::Joint& joint) { DestroyObjectHighLevel(&joint, true); }},
        {"hook's body destroyed", true,
         [](GameObject& hook, Orvex::Joint&) { DestroyObjectHighLevel(hook.QueryComponentDerived(kClassRigidbody), true); }},
        {"hook switched off", true, [](GameObject& hook, Orvex::Joint&) { hook.SetActive(false); }},
    };
    for (const char* kind : {"HingeJoint", "FixedJoint", "CharacterJoint"}) {
        for (const Case& c : cases) {
            const std::string name = std::string(kind) + ", " + c.name;
            PhysicsScene scene;
            const auto [hook, hookBody, lamp, joint] = HangLamp(scene, kind);
            // Enough steps for the lamp to settle and fall asleep. The next line insists on it,
            // since a lamp still awake would follow or fall without being woken and the row would
            // prove nothing.
            scene.Step(400);
            ASSERT_TRUE(scene.Get<Rigidbody>(lamp, kClassRigidbody).IsSleeping()) << name;
            // Some of the changes destroy the joint or the hook's body, so from here on the test
            // looks at the lamp alone.
            c.change(hook, joint);
            scene.Step(100);
            const Vector3f shown = lamp.GetTransformPtr()->GetPosition();
            if (c.falls) {
                // The lamp hung at a height of 4; being below 0 after 100 steps means that it fell
                // freely.
                EXPECT_LT(shown.y, 0.0f) << name;
            } else {
                // The hook moved from x 0 to x 3 at the same height, so the lamp must end up at x
                // 3, still a metre below it at 4.
                EXPECT_NEAR(shown.x, 3.0f, 0.05f) << name;
                EXPECT_NEAR(shown.y, 4.0f, 0.05f) << name;
            }
        }
    }
}

// A lamp on a joint to a hook that is switched off and on again hangs from the hook again: the kit
// let go of the joint with the hook's parked actor, and nothing tied it again, so the lamp fell for
// good under a joint that still named the hook. A joint re-aimed or gone meanwhile is left alone.
TEST(Joints, AJointToABodySwitchedOffAndOnHoldsAgain) {
    // A row says how many steps pass while the hook is off, and what happens to the joint
    // meanwhile. No function means that the joint is left as it is, and zero steps switches the
    // hook back on before the scene has moved.
    struct Case {
        const char* name;
        int stepsOff;
        bool holds;
        void (*whileOff)(Orvex::Joint& joint);
    };
    const Case cases[] = {
        {"on again in the same frame", 0, true, nullptr},
        {"on again a step later", 1, true, nullptr},
        {"joint re-aimed at the world while off", 1, false, [](Orvex::Joint& joint) { joint.SetConnectedBody(nullptr); }},
        {"joint destroyed while off", 1, false, [](Orvex::Joint& joint) { DestroyObjectHighLevel(&joint, true); }},
    };
    for (const char* kind : {"HingeJoint", "FixedJoint", "CharacterJoint"}) {
        for (const Case& c : cases) {
            const std::string name = std::string(kind) + ", " + c.name;
            PhysicsScene scene;
            const auto [hook, hookBody, lamp, joint] = HangLamp(scene, kind);
            scene.Step(20);
            hook.SetActive(false);
            if (c.whileOff != nullptr) c.whileOff(joint);
            scene.Step(c.stepsOff);
            hook.SetActive(true);
            scene.Step(100);
            const float y = lamp.GetTransformPtr()->GetPosition().y;
            // The joint may be touched only in the rows where it holds: in the last row it has
            // been destroyed and the reference leads nowhere.
            if (c.holds) {
                EXPECT_GT(y, 3.9f) << name;
                ASSERT_NE(joint.GetKitJoint(), nullptr) << name;
                // The hook's actor is asked for now and not remembered from before, since the
                // earlier one was released when the hook was switched off.
                EXPECT_EQ(joint.GetKitJoint()->GetActor(1), hookBody.GetActor()) << name;
            } else {
                EXPECT_LT(y, 0.0f) << name;
                // Switching the hook on must not tie a joint that no longer names it, nor bring
                // back one that is gone, so the scene has none in either row.
                EXPECT_EQ(GetMainScene()->GetJointCount(), 0u) << name;
            }
        }
    }
}

// A joint made while its connected body is switched off holds on to the world there; once the body
// is on again it is tied to the body, where the lamp hangs then, and follows it.
TEST(Joints, AJointMadeWhileItsBodyIsOffIsTiedToItOnceItIsOn) {
    for (const char* kind : {"HingeJoint", "FixedJoint", "CharacterJoint"}) {
        PhysicsScene scene;
        GameObject& hook = scene.Make("hook", Vector3f(0, 5, 0), "Rigidbody", nullptr);
        Rigidbody& hookBody = scene.Get<Rigidbody>(hook, kClassRigidbody);
        hookBody.SetIsKinematic(true);
        // The hook is switched off before the joint exists, so unlike in the test above there was
        // never a tie to it that could be restored.
        hook.SetActive(false);
        GameObject& lamp = scene.Make("lamp", Vector3f(0, 4, 0), "SphereCollider", "Rigidbody", kind, nullptr);
        Orvex::Joint& joint = scene.Get<Orvex::Joint>(lamp, kClassJoint);
        joint.SetConnectedBody(&hookBody);
        joint.FinishLoad(0);
        scene.Step(20);
        EXPECT_NEAR(lamp.GetTransformPtr()->GetPosition().y, 4.0f, 0.05f) << kind;  // held by the world
        hook.SetActive(true);
        // No step has run since the hook came on, so the tie must be made while it is being
        // switched on.
        ASSERT_NE(joint.GetKitJoint(), nullptr) << kind;
        EXPECT_EQ(joint.GetKitJoint()->GetActor(1), hookBody.GetActor()) << kind;
        hookBody.MovePosition(Vector3f(3, 5, 0));
        scene.Step(100);
        // The hook moves 3 metres to the side. The lamp may still be swinging under it, so the
        // test asks for more than 2.5 and not for an exact place; a lamp still tied to the world
        // would have stayed near 0.
        EXPECT_GT(lamp.GetTransformPtr()->GetPosition().x, 2.5f) << kind;
    }
}

}}  // namespace ::ORVEX_FILE_ID
