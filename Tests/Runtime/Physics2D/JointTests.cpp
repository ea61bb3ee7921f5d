/*
 * Builds small physics worlds, joins bodies in them, steps the simulation and compares the
 * resulting poses, speeds, reactions and joint lists with values that can be worked out by hand.
 * Definitions are made by Def and then filled in by the test. Bodies have to exist before a
 * definition can name them, and a gear also needs its two joints created first. Bodies and joints
 * are held as raw pointers into a world local to the test, so they are useful only while that
 * world lives and until they are destroyed in it. Many tests first show that something really
 * moved or touched, because a scene at rest would pass the tolerance checks too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Runtime/Physics2D/Library/p2DistanceJoint.h"
#include "Runtime/Physics2D/Library/p2FrictionJoint.h"
#include "Runtime/Physics2D/Library/p2GearJoint.h"
#include "Runtime/Physics2D/Library/p2MotorJoint.h"
#include "Runtime/Physics2D/Library/p2MouseJoint.h"
#include "Runtime/Physics2D/Library/p2PrismaticJoint.h"
#include "Runtime/Physics2D/Library/p2PulleyJoint.h"
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"
#include "Runtime/Physics2D/Library/p2RopeJoint.h"
#include "Runtime/Physics2D/Library/p2WeldJoint.h"
#include "Runtime/Physics2D/Library/p2WheelJoint.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

using namespace PhysicsTestScenes;

namespace { namespace ORVEX_FILE_ID {

// The empty braces give the fields a test leaves alone their defaults instead of stack garbage.
// Nothing ties D to type, so the caller has to pair them; one test passes e_unknownJoint on
// purpose to see it refused.
template <typename D> D Def(JointType type, p2Body* a, p2Body* b) {
    D def = {};
    def.type = type;
    def.bodyA = a;
    def.bodyB = b;
    return def;
}

struct RecordingDestructionListener : p2DestructionListener {
    // Filled in the order of the callbacks, which the tests rely on when they index it. The tests
    // compare the stored pointers by address and don't dereference them, as the joints are on
    // their way out.
    std::vector<p2Joint*> destroyed;
    void JointDestroyed(p2Joint* joint) override { destroyed.push_back(joint); }
};

// A static anchor body and a heavy box hanging below it.
struct HangingScene {
    // Declared first so that it is constructed before the constructor body creates bodies in it.
    // The two pointers below refer to bodies of this world and end with it.
    p2World world{p2Vec2(0.0f, -10.0f)};
    p2Body* ground;
    p2Body* box;
    HangingScene() {
        // No fixture is added, so this body is purely an anchor and nothing can collide with it.
        // Its origin (0, 10) is the pivot in the tests, which is why a zero local anchor on it is
        // enough.
        p2BodyDef def = BodyDef(p2_staticBody, p2Vec2(0.0f, 10.0f));
        ground = world.CreateBody(&def);
        // The box starts at offset (1, -2) from the anchor, a distance of sqrt(5), about 2.236.
        // Several lengths and limits in the tests are chosen against that number.
        box = AddBox(world, p2_dynamicBody, p2Vec2(1.0f, 8.0f), 0.5f, 0.25f);
    }
};

// Perpendicular distance of p from the line through a along axis.
float OffAxis(const p2Vec2& p, const p2Vec2& a, const p2Vec2& axis) {
    // The axis must have unit length, or the result is scaled by its length. With axis (0, 1) and
    // p - a = (1, -2) the cross product is 0 * -2 - 1 * 1 = -1, so the distance is 1.
    return std::fabs(p2Cross(axis, p - a));
}

}} // namespace

// Runs each joint type through the same disturbance and holds its worst constraint error to the
// linear slop. A new joint type needs just another row with its own way to measure the error.
TEST(P2Joints, EachJointHoldsItsAnchorsUnderLoad) {
    using namespace ORVEX_FILE_ID;
    // The create function builds the joint in a scene and may add bodies to it. The error function
    // returns how far the constraint is violated, as a length, with 0 meaning it holds.
    struct Case {
        const char* name;
        std::function<p2Joint*(HangingScene&)> create;
        std::function<float(const HangingScene&, const p2Joint*)> error;
    };
    const p2Vec2 pivot(0.0f, 10.0f);
    const Case cases[] = {
        {"revolute",
         [&](HangingScene& s) {
             auto def = Def<p2RevoluteJointDef>(e_revoluteJoint, s.ground, s.box);
             def.localAnchorA = p2Vec2(0.0f, 0.0f);
             // With the box unrotated at (1, 8) this gives the local point (-1, 2). Both anchors
             // then start on the pivot, so an error seen later comes from the simulation and not
             // from the setup.
             def.localAnchorB = s.box->GetLocalPoint(pivot);
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) { return p2Distance(j->WorldAnchorA(), j->WorldAnchorB()); }},
        {"weld",
         [&](HangingScene& s) {
             auto def = Def<p2WeldJointDef>(e_weldJoint, s.ground, s.box);
             // The error for this case compares the anchors alone; the relative angle a weld also
             // fixes is not measured here.
             def.localAnchorB = s.box->GetLocalPoint(pivot);
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) { return p2Distance(j->WorldAnchorA(), j->WorldAnchorB()); }},
        {"distance",
         [&](HangingScene& s) {
             auto def = Def<p2DistanceJointDef>(e_distanceJoint, s.ground, s.box);
             // Uses the starting distance, about 2.236, so the joint begins satisfied.
             def.length = p2Distance(pivot, s.box->GetPosition());
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) {
             const p2DistanceJoint* d = static_cast<const p2DistanceJoint*>(j);
             return std::fabs(p2Distance(j->WorldAnchorA(), j->WorldAnchorB()) - d->m_length);
         }},
        {"rope",
         [&](HangingScene& s) {
             auto def = Def<p2RopeJointDef>(e_ropeJoint, s.ground, s.box);
             // Shorter than the starting distance of about 2.236, so the rope begins overstretched
             // by about 0.236 and has to pull the box in. The steps skipped before measuring leave
             // time for that.
             def.maxLength = 2.0f;
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) {
             // Being nearer than the maximum is slack, not an error, so negative differences are
             // clamped to 0.
             return p2MaxT(0.0f, p2Distance(j->WorldAnchorA(), j->WorldAnchorB()) - 2.0f);
         }},
        {"prismatic",
         [&](HangingScene& s) {
             auto def = Def<p2PrismaticJointDef>(e_prismaticJoint, s.ground, s.box);
             // Not of unit length; the error function therefore reads the axis back from the
             // joint, where it is normalised, and does not reuse this value.
             def.localAxisA = p2Vec2(1.0f, -1.0f);
             def.localAnchorB = s.box->GetLocalPoint(pivot);
             def.enableLimit = true;
             def.lowerTranslation = -1.0f;
             def.upperTranslation = 1.5f;
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) {
             const p2PrismaticJoint* p = static_cast<const p2PrismaticJoint*>(j);
             p2Vec2 axis = p2Mul(p->GetBodyA()->GetTransform().q, p->m_localXAxisA);
             float translation = p->GetJointTranslation();
             // Gravity and the sideways push both have a positive component along the axis (1,
             // -1), so the box runs toward the upper limit and that is the end measured.
             float beyond = p2MaxT(0.0f, translation - 1.5f);
             return p2MaxT(OffAxis(j->WorldAnchorB(), j->WorldAnchorA(), axis), beyond);
         }},
        {"wheel",
         [&](HangingScene& s) {
             auto def = Def<p2WheelJointDef>(e_wheelJoint, s.ground, s.box);
             // The spring carries the box along this vertical axis and may stretch, so the error
             // counts sideways distance alone.
             def.localAxisA = p2Vec2(0.0f, 1.0f);
             def.localAnchorB = s.box->GetLocalPoint(pivot);
             def.frequencyHz = 4.0f;
             def.dampingRatio = 0.7f;
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) {
             return OffAxis(j->WorldAnchorB(), j->WorldAnchorA(), p2Vec2(0.0f, 1.0f));
         }},
        {"pulley",
         [&](HangingScene& s) {
             // This case joins the box to a second body and leaves the scene's ground out of it.
             // The ground anchors sit straight above the bodies, giving starting lengths of 10 - 8
             // = 2 and 10 - 6 = 4, the same as lengthA and lengthB.
             p2Body* other = AddBox(s.world, p2_dynamicBody, p2Vec2(4.0f, 6.0f), 0.5f, 0.5f);
             auto def = Def<p2PulleyJointDef>(e_pulleyJoint, s.box, other);
             def.groundAnchorA = p2Vec2(1.0f, 10.0f);
             def.groundAnchorB = p2Vec2(4.0f, 10.0f);
             def.lengthA = 2.0f;
             def.lengthB = 4.0f;
             def.ratio = 2.0f;
             return s.world.CreateJoint(&def);
         },
         [](const HangingScene&, const p2Joint* j) {
             const p2PulleyJoint* p = static_cast<const p2PulleyJoint*>(j);
             float la = p2Distance(j->WorldAnchorA(), p->m_groundAnchorA);
             float lb = p2Distance(j->WorldAnchorB(), p->m_groundAnchorB);
             // The pulley keeps la + 2 * lb constant, at the start 2 + 2 * 4 = 10. If both lengths
             // are off by e the sum is off by 3e, so dividing by 1 + ratio = 3 turns it back into
             // a length comparable with the slop.
             return std::fabs(la + 2.0f * lb - p->m_constant) / 3.0f;
         }},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so neither motion nor added bodies carry over.
        HangingScene scene;
        p2Joint* joint = c.create(scene);
        ASSERT_NE(joint, nullptr) << c.name;
        scene.box->SetLinearVelocity(p2Vec2(3.0f, 0.0f)); // swing it about
        float worst = 0.0f;
        for (int step = 0; step < 180; ++step) {
            RunSteps(scene.world, 1);
            // The first 30 steps are left out so that joints that start stretched, or react to the
            // sudden push, can settle. The remaining 150 count towards the worst error.
            if (step >= 30)
                worst = p2MaxT(worst, c.error(scene, joint));
        }
        EXPECT_LE(worst, p2LinearSlop) << c.name;
    }
}

TEST(P2Joints, PendulumChainEnergyDriftStaysBounded) {
    using namespace ORVEX_FILE_ID;
    // Chains of thin links hinged end to end, released horizontally from a static pivot and left
    // to swing for 10 s. Energy is measured against its scale, the potential drop from horizontal
    // to hanging, m * g * (0.5 + 1.5 + ...). The velocity solve projects each step's velocities
    // onto the joints' constraints at the new positions, which removes energy in proportion to
    // (step * angular speed)^2 per step; iteration counts barely change it, the step does. So the
    // chain never gains energy, and loses less the smaller the step.
    struct Case {
        // The allowed loss is a fraction of the scale, not an absolute energy. The two rows with
        // three links differ in the step alone, which is what shows the loss shrinking with it.
        int links;
        float dt;
        float maxLoss;
    };
    const Case cases[] = {
        {1, 1.0f / 60.0f, 0.58f}, // a single link is left with 43%: a swing of 55 of its 90 degrees
        {3, 1.0f / 60.0f, 0.61f},
        {3, 1.0f / 240.0f, 0.35f},
    };
    for (const Case& c : cases) {
        p2World world(p2Vec2(0.0f, -10.0f));
        p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
        p2Body* ground = world.CreateBody(&groundDef);
        std::vector<p2Body*> links;
        p2Body* previous = ground;
        float scale = 0.0f;
        for (int i = 0; i < c.links; ++i) {
            p2Body* link = AddBox(world, p2_dynamicBody, p2Vec2(0.5f + i, 0.0f), 0.5f, 0.05f);
            // A link falling asleep would freeze part of the chain in the middle of the
            // measurement.
            link->m_flags &= ~p2Body::e_autoSleepFlag;
            link->GetFixtureList()->m_filter.groupIndex = -1; // links pass through each other
            auto def = Def<p2RevoluteJointDef>(e_revoluteJoint, previous, link);
            // Hinge i lies at the world point (i, 0). For i = 0 that is the static pivot; for i =
            // 1 it is (0.5, 0) on the link centred at 0.5 and (-0.5, 0) on the one centred at 1.5.
            def.localAnchorA = previous->GetLocalPoint(p2Vec2((float)i, 0.0f));
            def.localAnchorB = link->GetLocalPoint(p2Vec2((float)i, 0.0f));
            world.CreateJoint(&def);
            links.push_back(link);
            previous = link;
            // The centre of link i can fall 0.5 + i below the pivot, so three links of mass m add
            // up to m * 10 * (0.5 + 1.5 + 2.5) = 45 m. The 10 has to match the world's gravity.
            scale += link->GetMass() * 10.0f * (0.5f + i);
        }
        // Sums linear and rotational kinetic energy and the potential energy, with height 0 at the
        // pivot. The links start at rest at that height, so the starting energy is 0.
        auto energy = [&]() {
            float e = 0.0f;
            for (p2Body* b : links) {
                e += 0.5f * b->GetMass() * b->GetLinearVelocity().LengthSquared();
                e += 0.5f * b->m_I * b->GetAngularVelocity() * b->GetAngularVelocity();
                e += b->GetMass() * 10.0f * b->GetWorldCenter().y;
            }
            return e;
        };
        float start = energy();
        float lowest = start, highest = start;
        // Gives 600 steps at 1/60 and 2400 at 1/240. Rounding matters because dt is a float: the
        // quotient may fall just below the whole number, and truncating would drop a step.
        int steps = (int)std::lround(10.0 / c.dt);
        for (int step = 0; step < steps; ++step) {
            // Stepping one at a time lets the extremes catch a brief gain that a comparison of
            // start and end would miss.
            RunSteps(world, 1, c.dt);
            lowest = p2MinT(lowest, energy());
            highest = p2MaxT(highest, energy());
        }
        const long hertz = std::lround(1.0 / c.dt);
        // The gain is allowed a ten-thousandth of the scale for rounding, while the loss below has
        // a bound for each case.
        EXPECT_LE((highest - start) / scale, 0.0001f) << c.links << " links at " << hertz << " Hz";
        EXPECT_LE((start - lowest) / scale, c.maxLoss) << c.links << " links at " << hertz << " Hz";
    }
}

// Two independent scenes: a motor spinning a wheel without gravity, then a limit stopping a
// swinging box.
TEST(P2Joints, RevoluteMotorAndLimit) {
    using namespace ORVEX_FILE_ID;
    {
        p2World world(p2Vec2(0.0f, 0.0f));
        p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
        p2Body* ground = world.CreateBody(&groundDef);
        p2Body* wheel = AddCircle(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 1.0f);
        auto def = Def<p2RevoluteJointDef>(e_revoluteJoint, ground, wheel);
        def.enableMotor = true;
        def.motorSpeed = 2.0f;
        def.maxMotorTorque = 100.0f;
        p2Joint* joint = world.CreateJoint(&def);
        RunSteps(world, 30);
        EXPECT_NEAR(wheel->GetAngularVelocity(), 2.0f, 1e-3f);
        // Together the two bounds pin the reported torque to 0 within 1e-6. The argument is the
        // inverse of the time step, which turns a step's impulse into a torque.
        EXPECT_GT(joint->ReactionTorque(60.0f), -1e-6f); // the motor torque is not reported
        EXPECT_LT(std::fabs(joint->ReactionTorque(60.0f)), 1e-6f);
    }
    {
        // A pendulum released sideways stops at its lower limit.
        HangingScene s;
        auto def = Def<p2RevoluteJointDef>(e_revoluteJoint, s.ground, s.box);
        def.localAnchorB = s.box->GetLocalPoint(p2Vec2(0.0f, 10.0f));
        def.enableLimit = true;
        def.lowerAngle = -0.25f;
        def.upperAngle = 0.25f;
        p2RevoluteJoint* joint = static_cast<p2RevoluteJoint*>(s.world.CreateJoint(&def));
        // From the pivot the box lies at (1, -2), and (1, -2) x (-8, 0) = -16, a negative turn.
        // Gravity turns it the same way, so it is the lower limit that gets hit.
        s.box->SetLinearVelocity(p2Vec2(-8.0f, 0.0f));
        // Below any absolute value, so the first sample replaces it.
        float worst = -1.0f;
        for (int step = 0; step < 120; ++step) {
            RunSteps(s.world, 1);
            worst = p2MaxT(worst, std::fabs(joint->GetJointAngle()));
        }
        EXPECT_LE(worst, 0.25f + p2AngularSlop);
        // Shows that the box really swung out near the limit; a joint that never moved would pass
        // the upper bound alone.
        EXPECT_GT(worst, 0.2f);
    }
}

TEST(P2Joints, PrismaticMotorStopsAtTheLimit) {
    using namespace ORVEX_FILE_ID;
    p2World world(p2Vec2(0.0f, 0.0f));
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);
    p2Body* slider = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 0.5f, 0.5f);
    auto def = Def<p2PrismaticJointDef>(e_prismaticJoint, ground, slider);
    def.localAxisA = p2Vec2(2.0f, 0.0f); // normalised by the joint
    def.enableMotor = true;
    def.motorSpeed = 3.0f;
    def.maxMotorForce = 1000.0f;
    def.enableLimit = true;
    def.lowerTranslation = -1.0f;
    def.upperTranslation = 2.0f;
    p2PrismaticJoint* joint = static_cast<p2PrismaticJoint*>(world.CreateJoint(&def));
    EXPECT_EQ(joint->m_localXAxisA, p2Vec2(1.0f, 0.0f));
    // Ten steps at speed 3 cover about 0.5, well short of the limit at 2, so the motor's speed can
    // be read before the limit interferes.
    RunSteps(world, 10);
    EXPECT_NEAR(slider->GetLinearVelocity().x, 3.0f, 1e-3f);
    // Another second at speed 3 would carry the slider to about 3.5, so ending at 2 is the work of
    // the limit against a motor still pushing.
    RunSteps(world, 60);
    EXPECT_NEAR(joint->GetJointTranslation(), 2.0f, p2LinearSlop + 1e-4f); // the slop absorbs the rest
    EXPECT_EQ(joint->GetLimitState(), e_atUpperLimit);
    EXPECT_NEAR(slider->GetPosition().y, 0.0f, p2LinearSlop);
    EXPECT_NEAR(slider->GetAngle(), 0.0f, p2AngularSlop);
}

// Limits closer than two slops lock the slider where they lie; the position step drew the body to
// translation 0 instead, out of its limits, against a velocity step that held it where it was.
TEST(P2Joints, ASliderLockedByItsLimitsHoldsTheBodyAtThem) {
    using namespace ORVEX_FILE_ID;
    // The ground sits at the origin and the axis is +x, so start is both the body's x and the
    // joint's initial translation.
    struct Case {
        float start, lower, upper;
    };
    // The rows cover a start on equal limits, a start on the lower of two limits 0.004 apart, a
    // start 0.195 beyond the upper limit, and a start 1.5 short of the limits. The last two need
    // the joint to pull the body in.
    const Case cases[] = {{2.0f, 2.0f, 2.0f}, {-3.0f, -3.0f, -2.996f}, {5.0f, 4.8f, 4.805f}, {0.0f, 1.5f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.lower << " " << c.upper);
        p2World world(p2Vec2(0.0f, 0.0f));
        p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
        p2Body* ground = world.CreateBody(&groundDef);
        p2Body* slider = AddBox(world, p2_dynamicBody, p2Vec2(c.start, 0.0f), 0.5f, 0.5f);
        auto def = Def<p2PrismaticJointDef>(e_prismaticJoint, ground, slider);
        def.localAxisA = p2Vec2(1.0f, 0.0f);
        def.enableLimit = true;
        def.lowerTranslation = c.lower;
        def.upperTranslation = c.upper;
        p2PrismaticJoint* joint = static_cast<p2PrismaticJoint*>(world.CreateJoint(&def));
        RunSteps(world, 120);
        EXPECT_EQ(joint->GetLimitState(), e_equalLimits);
        // The lower limit can stand for both, as the widest gap among the cases is 0.005.
        EXPECT_NEAR(joint->GetJointTranslation(), c.lower, p2LinearSlop);
        EXPECT_NEAR(slider->GetPosition().y, 0.0f, p2LinearSlop);
    }
}

TEST(P2Joints, GearCouplesTwoRevoluteJoints) {
    using namespace ORVEX_FILE_ID;
    p2World world(p2Vec2(0.0f, 0.0f));
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);
    p2Body* wheelA = AddCircle(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 1.0f);
    p2Body* wheelB = AddCircle(world, p2_dynamicBody, p2Vec2(3.0f, 0.0f), 0.5f);
    auto defA = Def<p2RevoluteJointDef>(e_revoluteJoint, ground, wheelA);
    defA.enableMotor = true;
    defA.motorSpeed = 1.0f;
    defA.maxMotorTorque = 1000.0f;
    p2Joint* jointA = world.CreateJoint(&defA);
    // This hinge gets no motor, so whatever turns wheel B has to come through the gear.
    auto defB = Def<p2RevoluteJointDef>(e_revoluteJoint, ground, wheelB);
    defB.localAnchorA = p2Vec2(3.0f, 0.0f);
    p2Joint* jointB = world.CreateJoint(&defB);
    // The gear's bodies are the moving bodies of the two hinges, in the same order as joint1 and
    // joint2 below.
    auto gearDef = Def<p2GearJointDef>(e_gearJoint, wheelA, wheelB);
    gearDef.joint1 = jointA;
    gearDef.joint2 = jointB;
    gearDef.ratio = 2.0f;
    ASSERT_NE(world.CreateJoint(&gearDef), nullptr);
    RunSteps(world, 90);
    // At 1 radian per second, 90 steps turn wheel A by about 1.5. Without this check two wheels at
    // rest would satisfy the coupling below.
    EXPECT_GT(std::fabs(wheelA->GetAngle()), 1.0f);
    // The gear keeps angle A + ratio * angle B constant, here 0: when A has turned 1.5, B stands
    // at -0.75.
    EXPECT_NEAR(wheelA->GetAngle() + 2.0f * wheelB->GetAngle(), 0.0f, p2AngularSlop);

    // A gear lacking one of its joints is refused with a null result.
    auto bad = Def<p2GearJointDef>(e_gearJoint, wheelA, wheelB);
    bad.joint1 = jointA;
    bad.joint2 = nullptr;
    EXPECT_EQ(world.CreateJoint(&bad), nullptr);
}

TEST(P2Joints, DestroyingACoupledJointDestroysItsGearsAndTellsTheListener) {
    using namespace ORVEX_FILE_ID;
    // Declared before the world, so it is destroyed after it and the world's pointer to it stays
    // valid to the end.
    RecordingDestructionListener listener;
    p2World world(p2Vec2(0.0f, -10.0f));
    world.SetDestructionListener(&listener);
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);
    p2Body* a = AddCircle(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 1.0f);
    p2Body* b = AddBox(world, p2_dynamicBody, p2Vec2(3.0f, 0.0f), 0.5f, 0.5f);
    auto revDef = Def<p2RevoluteJointDef>(e_revoluteJoint, ground, a);
    p2Joint* revolute = world.CreateJoint(&revDef);
    auto priDef = Def<p2PrismaticJointDef>(e_prismaticJoint, ground, b);
    priDef.localAnchorA = p2Vec2(3.0f, 0.0f);
    priDef.localAxisA = p2Vec2(0.0f, 1.0f);
    p2Joint* prismatic = world.CreateJoint(&priDef);
    auto gearDef = Def<p2GearJointDef>(e_gearJoint, a, b);
    gearDef.joint1 = revolute;
    gearDef.joint2 = prismatic;
    gearDef.ratio = 1.0f;
    p2Joint* gear = world.CreateJoint(&gearDef);
    ASSERT_NE(gear, nullptr);
    RunSteps(world, 10);
    // Moving B down along the axis turns A: d(angle A) = -ratio * d(translation).
    EXPECT_NEAR(a->GetAngle() + (b->GetPosition().y - 0.0f), 0.0f, p2LinearSlop);
    // Proves that B fell, so the sum above is not merely 0 + 0.
    EXPECT_LT(b->GetPosition().y, -0.01f);

    world.DestroyJoint(revolute);
    // The one entry is the gear, which went as a consequence. The revolute joint was named by the
    // caller and is not reported, and the prismatic joint is the one still counted below.
    ASSERT_EQ(listener.destroyed.size(), 1u);
    EXPECT_EQ(listener.destroyed[0], gear);
    EXPECT_EQ(world.GetJointCount(), 1);
    RunSteps(world, 10); // no dangling gear left to step

    // Destroying a body tells the listener about each joint it takes along.
    world.DestroyBody(b);
    EXPECT_EQ(listener.destroyed.size(), 2u);
    EXPECT_EQ(listener.destroyed[1], prismatic);
    EXPECT_EQ(world.GetJointCount(), 0);
    // Body A survives, but its list must have lost both the revolute joint and the gear.
    EXPECT_EQ(a->GetJointList(), nullptr);
}

// Three independent pairs share one world without gravity. They start 10 apart on x, and the
// ground has no fixture, so they don't disturb one another.
TEST(P2Joints, MotorMouseAndFrictionJointsDriveWithinTheirLimits) {
    using namespace ORVEX_FILE_ID;
    p2World world(p2Vec2(0.0f, 0.0f));
    p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
    p2Body* ground = world.CreateBody(&groundDef);

    p2Body* driven = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 0.5f, 0.5f);
    auto motorDef = Def<p2MotorJointDef>(e_motorJoint, ground, driven);
    // The pose the driven box should reach relative to the ground. As the ground is unrotated at
    // the origin, these are also the world values checked at the end.
    motorDef.linearOffset = p2Vec2(2.0f, 1.0f);
    motorDef.angularOffset = 0.5f;
    motorDef.maxForce = 100.0f;
    motorDef.maxTorque = 100.0f;
    motorDef.correctionFactor = 0.3f;
    world.CreateJoint(&motorDef);

    p2Body* dragged = AddBox(world, p2_dynamicBody, p2Vec2(10.0f, 0.0f), 0.5f, 0.5f);
    auto mouseDef = Def<p2MouseJointDef>(e_mouseJoint, ground, dragged);
    // The target starts on the box's own position, so the joint takes hold of it there.
    mouseDef.target = p2Vec2(10.0f, 0.0f);
    mouseDef.maxForce = 1000.0f;
    mouseDef.frequencyHz = 5.0f;
    mouseDef.dampingRatio = 0.7f;
    p2MouseJoint* mouse = static_cast<p2MouseJoint*>(world.CreateJoint(&mouseDef));
    // Moving the origin subtracts the shift from the target: (10, 0) - (0, -3) = (10, 3). The box
    // itself is not shifted, so it now has to be dragged 3 up.
    mouse->TranslateOrigin(p2Vec2(0.0f, -3.0f)); // the target moves to (10, 3)
    EXPECT_EQ(mouse->WorldAnchorA(), p2Vec2(10.0f, 3.0f));

    p2Body* sliding = AddBox(world, p2_dynamicBody, p2Vec2(-10.0f, 0.0f), 0.5f, 0.5f);
    sliding->SetLinearVelocity(p2Vec2(5.0f, 0.0f));
    auto frictionDef = Def<p2FrictionJointDef>(e_frictionJoint, ground, sliding);
    frictionDef.localAnchorA = p2Vec2(-10.0f, 0.0f);
    frictionDef.maxForce = 10.0f;
    frictionDef.maxTorque = 1.0f;
    p2Joint* friction = world.CreateJoint(&frictionDef);

    RunSteps(world, 1);
    // At most maxForce * dt of impulse per step: 10 / 60 on a unit mass.
    EXPECT_NEAR(sliding->GetLinearVelocity().x, 5.0f - 10.0f * kStep, 1e-4f);
    EXPECT_LE(friction->ReactionForce(1.0f / kStep).Length(), 10.0f + 1e-3f);
    RunSteps(world, 299);
    EXPECT_NEAR(driven->GetPosition().x, 2.0f, 0.01f);
    EXPECT_NEAR(driven->GetPosition().y, 1.0f, 0.01f);
    EXPECT_NEAR(driven->GetAngle(), 0.5f, 0.01f);
    EXPECT_NEAR(dragged->GetPosition().y, 3.0f, 0.01f);
    EXPECT_LT(std::fabs(sliding->GetLinearVelocity().x), 1e-3f);
}

TEST(P2Joints, CreationAndDestructionManageListsAndFiltering) {
    using namespace ORVEX_FILE_ID;
    p2World world(p2Vec2(0.0f, -10.0f));
    p2Body* ground = AddGround(world);
    p2Body* box = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.5f), 0.5f, 0.5f);
    RunSteps(world, 2);
    // The contact has to exist first, or its disappearance after joining would prove nothing.
    ASSERT_EQ(world.GetContactCount(), 1);

    auto none = Def<p2DistanceJointDef>(e_unknownJoint, ground, box);
    // An unknown type yields null and leaves the joint count unchanged.
    EXPECT_EQ(world.CreateJoint(&none), nullptr);
    EXPECT_EQ(world.GetJointCount(), 0);

    auto def = Def<p2DistanceJointDef>(e_distanceJoint, ground, box);
    // The anchor at height 3 is 2.5 above the box's centre at 0.5, equal to the length, so the box
    // hangs where it already rests.
    def.localAnchorA = ground->GetLocalPoint(p2Vec2(0.0f, 3.0f));
    def.length = 2.5f;
    p2Joint* first = world.CreateJoint(&def);
    p2Joint* second = world.CreateJoint(&def);
    // New joints go to the head of the body's list, so the later one comes first.
    EXPECT_EQ(box->GetJointList()->joint, second);
    RunSteps(world, 1);
    EXPECT_EQ(world.GetContactCount(), 0); // the joined bodies no longer collide

    RunSteps(world, 200);
    // The wake-up checks that follow mean something only if the box is asleep here.
    ASSERT_FALSE(box->IsAwake());
    // One joint remains after this, so the pair still does not collide; it takes the removal of
    // the last one below to let the contact return.
    world.DestroyJoint(second);
    EXPECT_TRUE(box->IsAwake());
    EXPECT_EQ(box->m_sleepTime, 0.0f);
    EXPECT_EQ(box->GetJointList()->joint, first);
    world.DestroyJoint(first);
    EXPECT_EQ(box->GetJointList(), nullptr);
    EXPECT_EQ(ground->GetJointList(), nullptr);
    // The pair is found again once the falling box leaves its fat box.
    RunSteps(world, 30);
    EXPECT_EQ(world.GetContactCount(), 1);
    // The box landed again near its resting height of 0.5 and did not fall through the ground.
    EXPECT_GT(box->GetPosition().y, 0.4f);
}

TEST(P2Joints, WheelWithoutSpringSlidesFreelyAndRopeOnlyPulls) {
    using namespace ORVEX_FILE_ID;
    {
        HangingScene s;
        auto def = Def<p2WheelJointDef>(e_wheelJoint, s.ground, s.box);
        def.localAxisA = p2Vec2(0.0f, 1.0f);
        def.localAnchorB = p2Vec2(0.0f, 0.0f);
        // Evaluates to (1, -2) on the ground, so both anchors start on the box's centre and the
        // axis runs vertically through it.
        def.localAnchorA = s.ground->GetLocalPoint(s.box->GetPosition());
        p2Joint* joint = s.world.CreateJoint(&def);
        RunSteps(s.world, 30);
        // Free fall along the axis: y = 8 - g t^2 / 2 in discrete steps, and no sideways motion.
        EXPECT_LT(s.box->GetPosition().y, 8.0f - 1.0f);
        EXPECT_NEAR(s.box->GetPosition().x, 1.0f, 1e-4f);
        EXPECT_EQ(joint->ReactionTorque(60.0f), 0.0f);
    }
    {
        HangingScene s;
        auto def = Def<p2RopeJointDef>(e_ropeJoint, s.ground, s.box);
        def.maxLength = 5.0f; // slack: the box starts about 2.2 away
        p2Joint* rope = s.world.CreateJoint(&def);
        RunSteps(s.world, 10);
        // The box has dropped only about 0.15 by now and the rope is still slack, so its force
        // must be exactly 0.
        EXPECT_EQ(rope->ReactionForce(60.0f).Length(), 0.0f);
        // The rope tightens after a drop of about 2.9, which free fall covers in roughly 46 steps,
        // so the rope is tested well after that.
        RunSteps(s.world, 120);
        EXPECT_LE(p2Distance(rope->WorldAnchorA(), rope->WorldAnchorB()), 5.0f + p2LinearSlop);
        EXPECT_GT(rope->ReactionForce(60.0f).Length(), 0.0f);
    }
}

TEST(P2Joints, DumpPrintsTheDefinitionWithIndexZero) {
    using namespace ORVEX_FILE_ID;
    HangingScene s;
    auto revolute = Def<p2RevoluteJointDef>(e_revoluteJoint, s.ground, s.box);
    revolute.upperAngle = 0.5f;
    p2Joint* joint = s.world.CreateJoint(&revolute);
    auto mouseDef = Def<p2MouseJointDef>(e_mouseJoint, s.ground, s.box);
    p2Joint* mouse = s.world.CreateJoint(&mouseDef);
    // Capturing has to begin before the dumps and end after both, as they write to standard
    // output.
    testing::internal::CaptureStdout();
    joint->Dump();
    mouse->Dump();
    std::string out = testing::internal::GetCapturedStdout();
    // Position 0 means the revolute dump must open the output, so it has to be dumped before the
    // mouse joint.
    EXPECT_EQ(out.find("  p2RevoluteJointDef jd;\n"), 0u);
    // 0.5 is exact in binary, so the printed digits are exact too.
    EXPECT_NE(out.find("  jd.upperAngle = 5.000000000000000e-01f;\n"), std::string::npos);
    EXPECT_NE(out.find("  joints[0] = m_world->CreateJoint(&jd);\n"), std::string::npos);
    EXPECT_NE(out.find("Mouse joint dumping is not supported.\n"), std::string::npos);
}

// A chain of eight bodies, tiny to large, held by hinges whose anchors lie near the reach of a
// shape point: on the lightest body the hinges' mass determinants overflowed the float range (from
// about 2·10^5 free, from less with a limit), their impulses were no number, and the engine put
// the bodies back at the origin.
TEST(P2Joints, HingesWithLongLeversOnLightBodiesKeepEveryBodyFinite) {
    using namespace ORVEX_FILE_ID;
    for (const bool limited : {false, true}) {
        // The values lie on both sides of the threshold given above for free hinges.
        for (const float reach : {1e5f, 3e5f, 999999.0f}) {
            SCOPED_TRACE(testing::Message() << (limited ? "limited" : "free") << " hinges, reach " << reach);
            p2World world{p2Vec2(0.0f, -10.0f)};
            std::vector<p2Body*> bodies;
            // From the first to the last body the sizes grow 20,000-fold, which puts very unequal
            // masses on the two sides of the chain.
            const float sizes[] = {0.005f, 0.02f, 0.1f, 0.5f, 2.0f, 8.0f, 30.0f, 100.0f};
            for (int i = 0; i < 8; ++i) {
                const p2Vec2 place(3.0f * i, 5.0f);
                // Circles and boxes alternate. At a spacing of 3 the larger ones start
                // overlapping, which is fine because the test asks for finite values and not for a
                // sensible pose.
                bodies.push_back(i % 2 ? AddBox(world, p2_dynamicBody, place, sizes[i], sizes[i])
                                       : AddCircle(world, p2_dynamicBody, place, sizes[i]));
            }
            for (int i = 0; i + 1 < 8; ++i) {
                auto def = Def<p2RevoluteJointDef>(e_revoluteJoint, bodies[i], bodies[i + 1]);
                // Just body A's anchor is moved out, so the hinge starts far from closed and is
                // worked hard from the first step.
                def.localAnchorA = p2Vec2(reach, reach);
                def.enableLimit = limited;
                def.lowerAngle = -0.25f;
                def.upperAngle = 0.25f;
                world.CreateJoint(&def);
            }
            bool finite = true;
            for (int step = 0; step < 200 && finite; ++step) {
                world.Step(0.02f, 8, 3);
                for (const p2Body* body : bodies) {
                    const p2Vec2 p = body->GetPosition();
                    // Once false it stays false, and the step loop then ends early.
                    finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(body->GetAngle());
                }
            }
            EXPECT_TRUE(finite);
        }
    }
}

// A box on a slider to the ground, sent along its axis, free or into a limit 3,000 away: its lever
// to the ground's anchor grows with the slide, and from some thousand units the float constraint
// matrix kept nothing of the box's mass, its determinant cancelled to rounding, and the box left its
// axis, spun and flew off; with the limit it stopped short of it.
TEST(P2Joints, ABoxSlidFarAlongItsSliderKeepsToItsAxis) {
    using namespace ORVEX_FILE_ID;
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "limited" : "free");
        p2World world{p2Vec2(0.0f, -10.0f)};
        p2BodyDef groundDef = BodyDef(p2_staticBody, p2Vec2(0.0f, 0.0f));
        p2Body* ground = world.CreateBody(&groundDef);
        p2Body* box = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.0f), 0.5f, 0.5f);
        // The box is body A, so the axis and the translation are taken in its frame. Gravity acts
        // across the axis, so the joint has to carry the box's weight during the whole slide and a
        // loss of precision shows up in y or in the angle.
        auto def = Def<p2PrismaticJointDef>(e_prismaticJoint, box, ground);
        def.localAxisA = p2Vec2(1.0f, 0.0f);
        def.enableLimit = limited;
        def.lowerTranslation = -3000.0f;
        def.upperTranslation = 3000.0f;
        world.CreateJoint(&def);
        box->SetLinearVelocity(p2Vec2(-100.0f, 0.0f));
        // 1800 steps of 0.02 are 36 s: at speed 100 the free box covers 3,600, while the limited
        // one meets its limit after about 30 s and must then hold there for the remaining 300
        // steps.
        for (int step = 0; step < 1800; ++step) {
            world.Step(0.02f, 8, 3);
            // Checked after each step and fatal, so the message names the first step at which the
            // box strays.
            ASSERT_LT(std::fabs(box->GetPosition().y), 0.01f) << step;
            ASSERT_LT(std::fabs(box->GetAngle()), 0.01f) << step;
        }
        // The translation is the ground's anchor less the box's along the box's axis: 3,000 at x = -3,000.
        if (limited) EXPECT_NEAR(box->GetPosition().x, -3000.0f, 0.05f);
        else EXPECT_NEAR(box->GetPosition().x, -3600.0f, 1.0f);
    }
}
