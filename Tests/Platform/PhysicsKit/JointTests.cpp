#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "Platform/PhysicsKit/Joint.h"
#include "Tests/Platform/PhysicsKit/PhysicsKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

Vector3f FromPose(const Actor* actor, const Vector3f& local) {
    Pose pose = actor->GetGlobalPose();
    return pose.position + RotateVectorByQuat(pose.rotation, local);
}

struct BreakRecorder : public JointBreakReport {
    bool OnJointBreak(float impulse, Joint& joint) override {
        ++breaks;
        lastImpulse = impulse;
        lastUserData = joint.userData;
        return release;
    }
    int breaks = 0;
    float lastImpulse = 0.0f;
    void* lastUserData = nullptr;
    bool release = true;
};

class JointTest : public OrvexTest::PhysicsKitTest {
protected:
    // A 1 kg bar hanging from the world by a hinge at its top end, turning about z.
    RevoluteJointDesc HingeAtTop(Actor* bar) {
        RevoluteJointDesc desc;
        desc.actors[0] = bar;
        desc.localAnchor[0] = Vector3f(0, 1, 0);
        desc.localAxis[0] = Vector3f(0, 0, 1);
        desc.localNormal[0] = Vector3f(1, 0, 0);
        desc.localAnchor[1] = bar->GetGlobalPose().position + Vector3f(0, 1, 0);
        desc.localAxis[1] = Vector3f(0, 0, 1);
        desc.localNormal[1] = Vector3f(1, 0, 0);
        return desc;
    }
    Actor* Bar(const Vector3f& at) { return Dynamic(Box(Vector3f(0.1f, 1, 0.1f)), at); }
};

TEST_F(JointTest, HingeSwingsFreelyWithoutLimits) {
    Actor* bar = Bar(Vector3f(0, 5, 0));
    ASSERT_NE(scene->CreateJoint(HingeAtTop(bar)), nullptr);
    bar->SetAngularVelocity(Vector3f(0, 0, 3));
    Step(20);
    Vector3f top = FromPose(bar, Vector3f(0, 1, 0));
    EXPECT_NEAR(top.x, 0.0f, 0.02f);
    EXPECT_NEAR(top.y, 6.0f, 0.02f);
    EXPECT_GT(std::fabs(bar->GetGlobalPose().position.x), 0.1f);
}

TEST_F(JointTest, HingeHoldsItsLimit) {
    Actor* bar = Bar(Vector3f(0, 5, 0));
    RevoluteJointDesc desc = HingeAtTop(bar);
    desc.flags = kRevoluteLimitEnabled;
    desc.low.value = -0.2f;
    desc.high.value = 0.2f;
    Joint* joint = scene->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        bar->AddTorque(Vector3f(0, 0, 20));
        Step(1);
        largest = std::max(largest, std::fabs(joint->GetAngle()));
    }
    EXPECT_LT(largest, 0.26f);
    EXPECT_GT(largest, 0.15f);
}

TEST_F(JointTest, HingeLimitBouncesByItsRestitution) {
    float speeds[2];
    const float bounce[2] = {0.0f, 0.9f};
    for (int i = 0; i < 2; ++i) {
        Actor* bar = Dynamic(Box(Vector3f(0.1f, 1, 0.1f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.flags = kRevoluteLimitEnabled;
        desc.low.value = -0.3f;
        desc.high.value = 0.3f;
        desc.low.restitution = desc.high.restitution = bounce[i];
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        bar->SetAngularVelocity(Vector3f(0, 0, 8));
        // Into the high limit and, when bouncing, back off it: the fastest swing back.
        speeds[i] = 0.0f;
        for (int k = 0; k < 30; ++k) {
            Step(1);
            speeds[i] = std::min(speeds[i], bar->GetAngularVelocity().z);
        }
        scene->ReleaseActor(*bar);
    }
    EXPECT_GT(speeds[0], -0.1f);
    EXPECT_LT(speeds[1], -0.3f);
}

TEST_F(JointTest, HingeMotorDrivesToItsTargetAndFreeSpinNeverBrakes) {
    struct Case {
        float startSpin;
        bool freeSpin;
        float endSpin;
    };
    // Spins stay under the kit's angular velocity cap of 7.
    const Case cases[] = {{0.0f, false, 2.0f}, {0.0f, true, 2.0f}, {6.0f, false, 2.0f}, {6.0f, true, 6.0f}};
    for (const Case& c : cases) {
        Actor* bar = Dynamic(Box(Vector3f(0.1f, 1, 0.1f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.flags = kRevoluteMotorEnabled;
        desc.motor.velTarget = 2.0f;
        desc.motor.maxForce = 50.0f;
        desc.motor.freeSpin = c.freeSpin;
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        // Spin about the hinge: the bar's centre circles the pivot.
        bar->SetAngularVelocity(Vector3f(0, 0, c.startSpin));
        bar->SetLinearVelocity(Vector3f(c.startSpin, 0, 0));
        Step(50);
        EXPECT_NEAR(joint->GetVelocity(), c.endSpin, 0.5f) << c.startSpin << " " << c.freeSpin;
        scene->ReleaseActor(*bar);
    }
}

TEST_F(JointTest, HingeSpringSettlesOnATargetBeyondHalfATurn) {
    // A free hinge settles where the target turns it to; a limited one reaches the target inside its
    // limits the long way round.
    struct Case {
        bool limited;
        float target;
        float settled;  // the hinge angle as the library reads it, within one turn
    };
    const Case cases[] = {{false, 4.712389f, -1.570796f}, {false, -4.0f, 2.283185f}, {true, 4.0f, -2.283185f}};
    for (const Case& c : cases) {
        Actor* bar = Dynamic(Box(Vector3f(0.1f, 1, 0.1f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.flags = kRevoluteSpringEnabled | (c.limited ? kRevoluteLimitEnabled : 0u);
        desc.low.value = 0.0f;
        desc.high.value = 4.712389f;
        desc.spring = {20.0f, 5.0f, c.target};
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        Step(400);
        EXPECT_NEAR(joint->GetAngle(), c.settled, 0.05f) << c.limited << " " << c.target;
        EXPECT_NEAR(joint->GetVelocity(), 0.0f, 0.05f) << c.limited << " " << c.target;
        scene->ReleaseActor(*bar);
    }
}

TEST_F(JointTest, FreeHingeSpringTurnedRoundAndRoundSlowsDown) {
    // A free hinge with a spring towards 1 rad, spun either way about its top fast enough to turn past
    // the far side of its target again and again: the spring may swap speed for stretch but never add
    // any, so the damper slows the bar down.
    for (float spin : {8.0f, -8.0f}) {
        Actor* bar = Bar(Vector3f(0, 5, 0));
        bar->RaiseBodyFlag(kBodyDisableGravity);
        bar->SetMaxAngularVelocity(100.0f);
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.spring = {5.0f, 0.2f, 1.0f};
        desc.flags = kRevoluteSpringEnabled;
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        bar->SetAngularVelocity(Vector3f(0, 0, spin));
        bar->SetLinearVelocity(Vector3f(spin, 0, 0));
        float fastest = 0.0f;
        for (int i = 0; i < 300; ++i) {
            Step(1);
            fastest = std::max(fastest, std::fabs(joint->GetVelocity()));
        }
        // The spring holds at most 5 x pi^2 / 2 beyond the start, for the bar's inertia of 1.35 about its top.
        EXPECT_LT(fastest, 8.9f) << spin;
        EXPECT_LT(std::fabs(joint->GetVelocity()), 8.0f) << spin;
        scene->ReleaseActor(*bar);
    }
}

TEST_F(JointTest, JointBreaksAtItsForceLimitAndIsReleasedWhenTheReportSaysSo) {
    BreakRecorder recorder;
    scene->SetJointBreakReport(&recorder);
    struct Case {
        float maxForce;
        bool breaks;
        bool rope;  // hung by a taut distance joint from its top end, else by a hinge
    };
    // The hanging bar pulls with its weight, about 9.8 N.
    const Case cases[] = {{20.0f, false, false}, {5.0f, true, false}, {20.0f, false, true}, {5.0f, true, true}};
    for (const Case& c : cases) {
        Actor* bar = Bar(Vector3f(0, 5, 0));
        RevoluteJointDesc hinge = HingeAtTop(bar);
        hinge.maxForce = c.maxForce;
        hinge.userData = &recorder;
        DistanceJointDesc rope;
        static_cast<JointDesc&>(rope) = hinge;
        rope.localAnchor[1] += Vector3f(0, 0.5f, 0);
        rope.maxDistance = 0.5f;
        rope.flags = kDistanceMaxEnabled;
        Joint* joint = c.rope ? scene->CreateJoint(rope) : scene->CreateJoint(hinge);
        ASSERT_NE(joint, nullptr);
        recorder.breaks = 0;
        Step(10);
        EXPECT_EQ(recorder.breaks, c.breaks ? 1 : 0) << c.maxForce << (c.rope ? " rope" : " hinge") << " at " << recorder.lastImpulse;
        EXPECT_EQ(scene->GetJointCount(), c.breaks ? 0u : 1u);
        if (c.breaks) {
            EXPECT_GT(recorder.lastImpulse, c.maxForce);
            EXPECT_EQ(recorder.lastUserData, &recorder);
            EXPECT_LT(bar->GetGlobalPose().position.y, 4.9f);  // falling free
        } else {
            scene->ReleaseJoint(*joint);
        }
        scene->ReleaseActor(*bar);
    }
}

TEST_F(JointTest, FixedJointBreaksAtItsTorqueLimit) {
    BreakRecorder recorder;
    scene->SetJointBreakReport(&recorder);
    struct Case {
        float maxTorque;
        bool breaks;
    };
    // A 1 kg bar held level at one end: about 9.8 N m about the anchor.
    const Case cases[] = {{30.0f, false}, {5.0f, true}};
    for (const Case& c : cases) {
        Actor* bar = Dynamic(Box(Vector3f(1, 0.1f, 0.1f)), Vector3f(1, 5, 0));
        SixDofJointDesc desc;
        desc.actors[0] = bar;
        desc.localAnchor[0] = Vector3f(-1, 0, 0);
        desc.localAnchor[1] = Vector3f(0, 5, 0);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionLocked;
        desc.maxTorque = c.maxTorque;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        recorder.breaks = 0;
        Step(10);
        EXPECT_EQ(recorder.breaks, c.breaks ? 1 : 0) << c.maxTorque;
        if (c.breaks) {
            EXPECT_GT(recorder.lastImpulse, c.maxTorque);
        }
        scene->ReleaseActor(*bar);
        EXPECT_EQ(scene->GetJointCount(), 0u);
    }
}

TEST_F(JointTest, BrokenJointStaysBrokenWhenTheReportKeepsIt) {
    BreakRecorder recorder;
    recorder.release = false;
    scene->SetJointBreakReport(&recorder);
    Actor* bar = Bar(Vector3f(0, 5, 0));
    RevoluteJointDesc desc = HingeAtTop(bar);
    desc.maxForce = 1.0f;
    Joint* joint = scene->CreateJoint(desc);
    Step(5);
    EXPECT_EQ(recorder.breaks, 1);
    EXPECT_EQ(joint->GetState(), kJointBroken);
    EXPECT_EQ(scene->GetJointCount(), 1u);
}

TEST_F(JointTest, DistanceJointKeepsItsRangeAndSpringPullsBack) {
    struct Case {
        uint32_t flags;
        float spring;
    };
    const Case cases[] = {{kDistanceMaxEnabled | kDistanceMinEnabled, 0.0f},
                          {kDistanceMaxEnabled | kDistanceMinEnabled | kDistanceSpringEnabled, 200.0f}};
    for (const Case& c : cases) {
        Actor* ball = Dynamic(Sphere(0.2f), Vector3f(0, 5, 0));
        DistanceJointDesc desc;
        desc.actors[0] = ball;
        desc.localAnchor[1] = Vector3f(0, 7, 0);
        desc.minDistance = 0.5f;
        desc.maxDistance = 1.0f;
        desc.spring.spring = c.spring;
        desc.spring.damper = c.spring > 0 ? 5.0f : 0.0f;
        desc.flags = c.flags;
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        Step(c.spring > 0 ? 400 : 100);
        float distance = 7.0f - ball->GetGlobalPose().position.y;
        EXPECT_NEAR(distance, 1.0f, c.spring > 0 ? 0.1f : 0.03f) << c.flags;
        scene->ReleaseActor(*ball);
        EXPECT_EQ(scene->GetJointCount(), 0u);
    }
}

// Two overlapping boxes on a spring joint are pushed apart only when the joint lets them collide:
// they always did, the joint's collision switch never reaching the kit.
TEST_F(JointTest, BodiesOnADistanceJointCollideOnlyWhenItSaysSo) {
    scene->SetGravity(Vector3f(0, 0, 0));
    for (uint32_t flags : {0u, uint32_t(kJointCollisionEnabled)}) {
        Actor* a = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0));
        Actor* b = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0.6f, 5, 0));
        DistanceJointDesc desc;
        desc.actors[0] = a;
        desc.actors[1] = b;
        desc.maxDistance = 2.0f;
        desc.spring.spring = 2.0f;
        desc.flags = kDistanceMaxEnabled | kDistanceMinEnabled | kDistanceSpringEnabled;
        desc.jointFlags = flags;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        Step(20);
        const float gap = b->GetGlobalPose().position.x - a->GetGlobalPose().position.x;
        if (flags == 0)
            EXPECT_NEAR(gap, 0.6f, 1e-4f);
        else
            EXPECT_GT(gap, 1.0f);
        scene->ReleaseActor(*a);
        scene->ReleaseActor(*b);
    }
}

// A rope of hard distance limits carrying a heavy body at its end stays near its length as it
// swings: each limit pushed back once before the solve, apart from the others, so the pull of the
// heavy end reached the top only a link a step, and the rope stretched by a link's length or more.
TEST_F(JointTest, ARopeOfHardDistanceLimitsCarryingAHeavyBodyKeepsItsLength) {
    constexpr int kLinks = 6;
    constexpr float kLink = 0.5f;
    const Vector3f top(0, 10, 0);
    std::vector<Actor*> links;
    Actor* above = nullptr;
    for (int i = 0; i < kLinks; ++i) {
        Actor* link = Dynamic(Box(Vector3f(0.1f, 0.1f, 0.1f)), top + Vector3f(kLink * (i + 1), 0, 0), i == kLinks - 1 ? 10.0f : 0.5f);
        DistanceJointDesc desc;
        desc.actors[0] = link;
        desc.actors[1] = above;
        desc.localAnchor[1] = above ? Vector3f() : top;
        desc.maxDistance = kLink;
        desc.flags = kDistanceMaxEnabled;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        links.push_back(link);
        above = link;
    }
    float stretch = 0.0f;
    for (int step = 0; step < 200; ++step) {
        Step(1);
        Vector3f end = top;
        for (const Actor* link : links) {
            stretch = std::max(stretch, Magnitude(link->GetGlobalPose().position - end) - kLink);
            end = link->GetGlobalPose().position;
        }
    }
    EXPECT_LT(stretch, 0.15f);
}

TEST_F(JointTest, LockedSixDegreeJointHoldsTheBodyInPlace) {
    Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0));
    SixDofJointDesc desc;
    desc.actors[0] = box;
    desc.localAnchor[1] = Vector3f(0, 5, 0);
    desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
    desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionLocked;
    ASSERT_NE(scene->CreateJoint(desc), nullptr);
    box->AddTorque(Vector3f(0, 5, 0), kImpulse);
    Step(50);
    EXPECT_NEAR(box->GetGlobalPose().position.y, 5.0f, 0.02f);
    EXPECT_NEAR(std::fabs(box->GetGlobalPose().rotation.w), 1.0f, 0.01f);
}

// A weightless 1 kg ball joined to the world at its centre, all rotation free; the joint axes are
// the world's.
SixDofJointDesc BallJoint(Actor* ball) {
    SixDofJointDesc desc;
    desc.actors[0] = ball;
    desc.localAnchor[1] = ball->GetGlobalPose().position;
    for (int i = 0; i < 2; ++i) {
        desc.localAxis[i] = Vector3f(1, 0, 0);
        desc.localNormal[i] = Vector3f(0, 1, 0);
    }
    return desc;
}

TEST_F(JointTest, LimitedLinearAxesShareOneSphericalLimit) {
    struct Case {
        Motion z;
        Vector3f velocity;
        float largestDistance;
        float smallestDistance;
    };
    const float diagonal = 4.0f / std::sqrt(2.0f);
    const Case cases[] = {
        // Along a diagonal the ball stops on the sphere, not at the corner of a box of the radius.
        {kMotionLimited, Vector3f(diagonal, diagonal, 0), 1.05f, 0.9f},
        {kMotionLimited, Vector3f(0, 0, -4), 1.05f, 0.9f},
        // A free axis is not limited: the ball runs on along it.
        {kMotionFree, Vector3f(0, 0, 4), 100.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Actor* ball = Dynamic(Sphere(0.2f), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(ball);
        desc.xMotion = desc.yMotion = kMotionLimited;
        desc.zMotion = c.z;
        desc.linearLimit.value = 1.0f;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        ball->SetLinearVelocity(c.velocity);
        float largest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            Step(1);
            Vector3f offset = ball->GetGlobalPose().position - Vector3f(0, 5, 0);
            largest = std::max(largest, std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z));
        }
        EXPECT_LT(largest, c.largestDistance) << c.velocity.x << " " << c.velocity.z;
        EXPECT_GT(largest, c.smallestDistance) << c.velocity.x << " " << c.velocity.z;
        scene->ReleaseActor(*ball);
    }
}

TEST_F(JointTest, SphericalLimitBouncesByItsRestitution) {
    float speeds[2];
    const float restitution[2] = {0.0f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        Actor* ball = Dynamic(Sphere(0.2f), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(ball);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLimited;
        desc.linearLimit.value = 0.5f;
        desc.linearLimit.restitution = restitution[i];
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        ball->SetLinearVelocity(Vector3f(3, 0, 0));
        Step(25);
        speeds[i] = -ball->GetLinearVelocity().x;
        scene->ReleaseActor(*ball);
    }
    EXPECT_LT(std::fabs(speeds[0]), 0.3f);
    EXPECT_GT(speeds[1], 1.5f);  // coming back
}

TEST_F(JointTest, BodyTurningAboutSwingOnePastAQuarterTurnKeepsItsSpinAndItsLockedAxes) {
    // A box spinning about the swing 1 axis (y) with the other angular axes locked, or one of them
    // free: its spin passes the quarter turn many times and must stay as it was, about y alone.
    struct Case {
        Motion twist, swing1, swing2;
        float swing1Limit;
    };
    const Case cases[] = {
        {kMotionLocked, kMotionFree, kMotionLocked, 0.0f},
        {kMotionFree, kMotionFree, kMotionLocked, 0.0f},
        {kMotionLocked, kMotionFree, kMotionFree, 0.0f},
        {kMotionLocked, kMotionLimited, kMotionLocked, 3.0f},
    };
    for (const Case& c : cases) {
        Actor* box = Dynamic(Box(Vector3f(0.3f, 0.2f, 0.4f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.twistMotion = c.twist;
        desc.swing1Motion = c.swing1;
        desc.swing2Motion = c.swing2;
        desc.swing1Limit.value = c.swing1Limit;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        box->SetAngularVelocity(Vector3f(0, 2, 0));
        for (int i = 0; i < 150; ++i) {
            Step(1);
            const Vector3f spin = box->GetAngularVelocity();
            ASSERT_LT(std::fabs(spin.x) + std::fabs(spin.z), 0.05f) << "step " << i << " motions " << c.twist << c.swing1 << c.swing2;
            ASSERT_LT(std::fabs(spin.y), 2.05f) << "step " << i << " motions " << c.twist << c.swing1 << c.swing2;
        }
        if (c.swing1 == kMotionFree) {
            // Only the default angular damping slows it.
            EXPECT_NEAR(box->GetAngularVelocity().y, 2.0f * std::pow(1.0f - 0.05f * 0.02f, 150.0f), 0.05f) << c.twist << c.swing2;
        }
        scene->ReleaseActor(*box);
    }
}

// Kinetic and potential energy of a body under gravity along -y.
float Energy(const Actor* body, float gravity) {
    const Vector3f v = body->GetLinearVelocity();
    const Quaternionf frame = body->GetGlobalPose().rotation * body->GetCMassLocalPose().rotation;
    const Vector3f w = RotateVectorByQuat(Inverse(frame), body->GetAngularVelocity()), inertia = body->GetMassSpaceInertiaTensor();
    return 0.5f * body->GetMass() * (v.x * v.x + v.y * v.y + v.z * v.z) +
           0.5f * (inertia.x * w.x * w.x + inertia.y * w.y * w.y + inertia.z * w.z * w.z) + body->GetMass() * gravity * body->GetCMassGlobalPosition().y;
}

TEST_F(JointTest, BodiesSlidingOrHeldByTheirLinearLimitWhileTheyTurnGainNoEnergy) {
    // Boxes on six-degree joints whose anchors lie off their centres, turning as they slide along a
    // free axis or press on the limit of limited ones: the joint may take energy out, never put it in,
    // and a hard limit holds.
    struct Case {
        const char* name;
        Motion linear[3];
        float limit;
        bool chained;  // a second box hangs from the first by the same joint
        bool gravity;
        float spring = 0.0f;  // a soft limit's
    };
    const Motion L = kMotionLocked, M = kMotionLimited, F = kMotionFree;
    const Case cases[] = {
        {"slides along y", {L, F, L}, 0.0f, false, false},
        {"slides in the xy plane", {F, F, L}, 0.0f, false, false},
        {"sphere", {M, M, M}, 0.2f, false, true},
        {"disc", {M, M, L}, 0.2f, false, true},
        {"segment", {L, M, L}, 0.2f, false, true},
        {"segment of a second box", {F, F, M}, 0.3f, true, true},
        {"soft disc of a second box", {M, M, F}, 0.1f, true, true, 100.0f},
    };
    for (const Case& c : cases) {
        std::vector<Actor*> boxes;
        std::vector<SixDofJointDesc> joints;
        for (int i = 0; i < (c.chained ? 2 : 1); ++i) {
            Actor* box = Dynamic(Box(Vector3f(0.3f, 0.2f, 0.1f)), Vector3f(0.4f * float(i), 5.0f - 0.8f * float(i), 0), 0.5f + float(i),
                                 c.gravity ? 0u : uint32_t(kBodyDisableGravity));
            SixDofJointDesc desc = BallJoint(box);
            desc.localAnchor[0] = Vector3f(0.5f, 0.4f, 0.3f);
            desc.localAnchor[1] = box->GetGlobalPose().position + desc.localAnchor[0];
            desc.xMotion = c.linear[0], desc.yMotion = c.linear[1], desc.zMotion = c.linear[2];
            desc.twistMotion = kMotionFree;
            desc.swing1Motion = desc.swing2Motion = kMotionLocked;
            desc.linearLimit.value = c.limit;
            desc.linearLimit.spring = c.spring;
            if (!boxes.empty()) {
                desc.actors[1] = boxes.back();
                desc.localAnchor[1] = box->GetGlobalPose().position + desc.localAnchor[0] - boxes.back()->GetGlobalPose().position;
            }
            ASSERT_NE(scene->CreateJoint(desc), nullptr) << c.name;
            box->SetAngularVelocity(Vector3f(3, 0, 0));
            box->SetLinearVelocity(Vector3f(0, 1, 1));
            boxes.push_back(box);
            joints.push_back(desc);
        }
        // The anchor's reach along the limited axes of the joint's second frame.
        auto reach = [&](const SixDofJointDesc& joint) {
            const Pose other = joint.actors[1] ? joint.actors[1]->GetGlobalPose() : Pose();
            const Vector3f offset = FromPose(joint.actors[0], joint.localAnchor[0]) - (other.position + RotateVectorByQuat(other.rotation, joint.localAnchor[1]));
            const Motion motions[3] = {joint.xMotion, joint.yMotion, joint.zMotion};
            const Vector3f axes[3] = {Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1)};
            float squared = 0.0f;
            for (int i = 0; i < 3; ++i) {
                if (motions[i] != kMotionLimited) continue;
                const Vector3f axis = RotateVectorByQuat(other.rotation, axes[i]);
                const float along = offset.x * axis.x + offset.y * axis.y + offset.z * axis.z;
                squared += along * along;
            }
            return std::sqrt(squared);
        };
        const float gravity = c.gravity ? 9.81f : 0.0f;
        auto total = [&] {
            float sum = 0.0f;
            for (const Actor* box : boxes) sum += Energy(box, gravity);
            return sum;
        };
        const float start = total();
        for (int i = 0; i < 300; ++i) {
            Step(1);
            ASSERT_LT(total(), start + 0.05f) << c.name << " step " << i;
            if (c.spring > 0.0f) continue;
            for (const SixDofJointDesc& joint : joints) ASSERT_LT(reach(joint), c.limit + 0.05f) << c.name << " step " << i;
        }
        for (Actor* box : boxes) scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, StiffSpringsAndDampersOnALightBodyNeverAddEnergy) {
    // A 0.2 kg box of 0.2 m, held off its target by a spring of 100 or a damper of 10: taken over
    // the step as plain forces these overshoot further at each swing. Each case gives the spring
    // energy it starts with; the box may never move with more than that.
    struct Case {
        const char* name;
        std::function<Joint*(Actor*)> make;
        float springEnergy;
    };
    const Vector3f corner(0.1f, 0.1f, 0.1f);
    auto six = [&](Actor* box, const std::function<void(SixDofJointDesc&)>& set) {
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionLocked;
        set(desc);
        return scene->CreateJoint(desc);
    };
    const Case cases[] = {
        {"hinge spring",
         [&](Actor* box) {
             RevoluteJointDesc desc;
             desc.actors[0] = box;
             desc.localAnchor[1] = box->GetGlobalPose().position;
             desc.spring = {100.0f, 1.0f, 1.0f};
             desc.flags = kRevoluteSpringEnabled;
             return scene->CreateJoint(desc);
         },
         50.0f},
        {"soft twist limit",
         [&](Actor* box) {
             box->SetAngularVelocity(Vector3f(40, 0, 0));
             return six(box, [](SixDofJointDesc& d) {
                 d.twistMotion = kMotionLimited;
                 d.twistLimitLow = {-0.2f, 0.0f, 100.0f, 1.0f};
                 d.twistLimitHigh = {0.2f, 0.0f, 100.0f, 1.0f};
             });
         },
         0.0f},
        {"slerp drive",
         [&](Actor* box) {
             return six(box, [](SixDofJointDesc& d) {
                 d.twistMotion = d.swing1Motion = d.swing2Motion = kMotionFree;
                 d.slerpDrive = {1, 100.0f, 1.0f, FLT_MAX};
                 d.driveOrientation = Quaternionf(std::sin(0.5f), 0.0f, 0.0f, std::cos(0.5f));
                 d.flags = kSixDofSlerpDrive;
             });
         },
         50.0f},
        {"distance spring and damper",
         [&](Actor* box) {
             DistanceJointDesc desc;
             desc.actors[0] = box;
             desc.localAnchor[0] = corner;
             desc.localAnchor[1] = box->GetGlobalPose().position + corner + Vector3f(0, 1, 0);
             desc.minDistance = desc.maxDistance = 0.5f;
             desc.spring = {100.0f, 10.0f, 0.0f};
             desc.flags = kDistanceMaxEnabled | kDistanceMinEnabled | kDistanceSpringEnabled;
             return scene->CreateJoint(desc);
         },
         12.5f},
        {"soft spherical limit",
         [&](Actor* box) {
             box->SetLinearVelocity(Vector3f(4, 0, 0));
             return six(box, [&](SixDofJointDesc& d) {
                 d.localAnchor[0] = corner;
                 d.localAnchor[1] = box->GetGlobalPose().position + corner;
                 d.xMotion = d.yMotion = d.zMotion = kMotionLimited;
                 d.twistMotion = d.swing1Motion = d.swing2Motion = kMotionFree;
                 d.linearLimit = {0.1f, 0.0f, 100.0f, 10.0f};
             });
         },
         0.0f},
    };
    for (const Case& c : cases) {
        Actor* box = Dynamic(Box(Vector3f(0.1f, 0.1f, 0.1f)), Vector3f(0, 5, 0), 0.2f, kBodyDisableGravity);
        box->SetMaxAngularVelocity(1000.0f);
        ASSERT_NE(c.make(box), nullptr) << c.name;
        const float start = Energy(box, 0.0f) + c.springEnergy;
        for (int i = 0; i < 200; ++i) {
            Step(1);
            ASSERT_LT(Energy(box, 0.0f), start * 1.01f + 1e-3f) << c.name << " step " << i;
        }
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, ProjectionLeavesASoftLimitsStretchToItsSpring) {
    // Projection on, with a small distance and angle: a box hanging on a soft spherical limit settles
    // where the spring holds its weight, and one turned against a soft twist end where that spring
    // holds the torque, as without projection; snapped back each step, each kept the speed it gained.
    for (bool linear : {true, false}) {
        Actor* box = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(0, 5, 0), 1.0f, linear ? 0u : uint32_t(kBodyDisableGravity));
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = linear ? kMotionLimited : kMotionLocked;
        desc.twistMotion = linear ? kMotionFree : kMotionLimited;
        desc.swing1Motion = desc.swing2Motion = linear ? kMotionFree : kMotionLocked;
        desc.linearLimit = {0.1f, 0.0f, 50.0f, 5.0f};
        desc.twistLimitLow = {-0.2f, 0.0f, 50.0f, 5.0f};
        desc.twistLimitHigh = {0.2f, 0.0f, 50.0f, 5.0f};
        desc.projectionMode = 1;
        desc.projectionDistance = 0.01f;
        desc.projectionAngle = 0.01f;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        for (int i = 0; i < 200; ++i) {
            if (!linear) box->AddTorque(Vector3f(5, 0, 0));
            Step(1);
        }
        const Pose pose = box->GetGlobalPose();
        if (linear) {
            EXPECT_NEAR(pose.position.y, 5.0f - 0.1f - 9.81f / 50.0f, 0.02f);
        } else {
            EXPECT_NEAR(2.0f * std::atan2(pose.rotation.x, pose.rotation.w), 0.3f, 0.02f);
        }
        EXPECT_LT(std::sqrt(Dot(box->GetLinearVelocity(), box->GetLinearVelocity())), 0.05f) << linear;
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, ProjectedBodyHeldByConflictingJointsGathersNoSpeed) {
    // A box locked to the world and to a kinematic box moving away cannot be held by both: projection
    // moves it back each step. It kept the speed the joints gave it towards their places, which grew at
    // each step (past 150 m/s in 4 s while it moved at 2 m/s), and flew off at that speed once released.
    Actor* box = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(0, 5, 0));
    Actor* mover = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(1, 5, 0), 1.0f, kBodyKinematic);
    SixDofJointDesc world = BallJoint(box);
    SixDofJointDesc dragged = BallJoint(box);
    dragged.actors[1] = mover;
    dragged.localAnchor[1] = Vector3f(-1, 0, 0);
    Joint* joints[2] = {nullptr, nullptr};
    int index = 0;
    for (SixDofJointDesc* desc : {&world, &dragged}) {
        desc->xMotion = desc->yMotion = desc->zMotion = kMotionLocked;
        desc->projectionMode = 1;
        joints[index] = scene->CreateJoint(*desc);
        ASSERT_NE(joints[index++], nullptr);
    }
    float fastest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        mover->MoveGlobalPosition(Vector3f(1.0f + 0.04f * float(i + 1), 5, 0));
        Step(1);
        fastest = std::max(fastest, Magnitude(box->GetLinearVelocity()));
    }
    EXPECT_LT(fastest, 20.0f);
    for (Joint* joint : joints) scene->ReleaseJoint(*joint);
    Step(1);
    EXPECT_LT(Magnitude(box->GetLinearVelocity()), 20.0f);
}

TEST_F(JointTest, ATurnedBodyIsHeldAlongTheLockedAndLimitedAxesOfItsSecondFrame) {
    // Boxes on a joint to the world, turned a quarter turn and then pushed. The solver had locked
    // the axes of the box's own frame, which turned with it, while the limit and the projection
    // measured the world's: a box locked along x slid along the world's x, but was pulled back once
    // projected and pushed out again, gaining speed; one locked along x and y and limited along z
    // slid unbounded along the line its locked axes left it, which the limit no longer crossed.
    struct Case {
        const char* name;
        Motion linear[3];
        Vector3f spin;  // a quarter turn in 1 s
        Vector3f push;
    };
    const float quarter = 0.5f * 3.1415927f;
    const Motion L = kMotionLocked, M = kMotionLimited, F = kMotionFree;
    const Case cases[] = {
        {"locked x", {L, F, F}, Vector3f(0, 0, quarter), Vector3f(1, 0, 0)},
        {"locked x and y, limited z", {L, L, M}, Vector3f(quarter, 0, 0), Vector3f(0, 2, 0)},
    };
    for (const Case& c : cases) {
        for (int projection : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", projection " << projection);
            Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
            SixDofJointDesc desc = BallJoint(box);
            desc.xMotion = c.linear[0], desc.yMotion = c.linear[1], desc.zMotion = c.linear[2];
            desc.linearLimit.value = 0.5f;
            desc.projectionMode = projection;
            Joint* joint = scene->CreateJoint(desc);
            ASSERT_NE(joint, nullptr);
            box->SetAngularVelocity(c.spin);
            Step(50);
            box->SetAngularVelocity(Vector3f(0, 0, 0));
            box->SetLinearVelocity(c.push);
            Step(100);
            const Vector3f offset = box->GetGlobalPose().position - Vector3f(0, 5, 0);
            EXPECT_LT(std::fabs(Dot(offset, c.push)) / Magnitude(c.push), 0.05f);
            EXPECT_LT(Magnitude(box->GetLinearVelocity()), 0.05f);
            scene->ReleaseJoint(*joint);
            scene->ReleaseActor(*box);
        }
    }
}

TEST_F(JointTest, BodyProjectedOntoADynamicBodyGathersNoSpeed) {
    // A box locked to the world and to a carrier that a kinematic box drags away cannot be held by
    // both: projection moves it onto the carrier each step. It kept the speed the world's joint gave
    // it, and that speed grew with the distance dragged (past 100 m/s in 4 s while the carrier moved
    // at 2 m/s); taken back it goes in part to the carrier, so the pair keeps its momentum.
    Actor* box = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(0, 5, 0));
    Actor* carrier = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(1, 5, 0));
    Actor* mover = Dynamic(Box(Vector3f(0.2f, 0.2f, 0.2f)), Vector3f(2, 5, 0), 1.0f, kBodyKinematic);
    SixDofJointDesc world = BallJoint(box);
    SixDofJointDesc carried = BallJoint(box);
    carried.actors[0] = carrier;
    carried.actors[1] = box;
    carried.localAnchor[0] = Vector3f(-1, 0, 0);
    carried.localAnchor[1] = Vector3f(0, 0, 0);
    SixDofJointDesc dragged = BallJoint(carrier);
    dragged.actors[1] = mover;
    dragged.localAnchor[1] = Vector3f(-1, 0, 0);
    for (SixDofJointDesc* desc : {&world, &carried, &dragged}) {
        desc->xMotion = desc->yMotion = desc->zMotion = kMotionLocked;
        desc->projectionMode = 1;
        ASSERT_NE(scene->CreateJoint(*desc), nullptr);
    }
    float fastest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        mover->MoveGlobalPosition(Vector3f(2.0f + 0.04f * float(i + 1), 5, 0));
        Step(1);
        fastest = std::max(fastest, Magnitude(box->GetLinearVelocity()));
    }
    EXPECT_LT(fastest, 60.0f);
}

TEST_F(JointTest, SlerpDriveTurnsTheBodyAboutOneAxisToTheDriveOrientation) {
    // The drive orientation is the second frame (here the world) relative to the first (the body's),
    // so the body settles at its inverse.
    const float half = 0.5f * 2.6f;  // 150 degrees, beyond what per-axis angles follow
    const float s = std::sin(half) / std::sqrt(2.0f);
    Quaternionf target(s, s, 0, std::cos(half));
    Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
    SixDofJointDesc desc = BallJoint(box);
    desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
    desc.slerpDrive.driveType = 1;
    desc.slerpDrive.spring = 20.0f;
    desc.slerpDrive.damping = 3.0f;
    desc.driveOrientation = target;
    desc.flags = kSixDofSlerpDrive;
    ASSERT_NE(scene->CreateJoint(desc), nullptr);
    Step(300);
    Quaternionf q = box->GetGlobalPose().rotation;
    // q equals the inverse of the target, up to sign.
    float dot = q.x * -target.x + q.y * -target.y + q.z * -target.z + q.w * target.w;
    EXPECT_GT(std::fabs(dot), 0.999f);
}

TEST_F(JointTest, SlerpDriveOfVelocitySpinsTheBodyAndRespectsItsForceLimit) {
    struct Case {
        float forceLimit;
        float spin;
    };
    const Case cases[] = {{FLT_MAX, 2.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.slerpDrive.driveType = 2;
        desc.slerpDrive.damping = 10.0f;
        desc.slerpDrive.forceLimit = c.forceLimit;
        desc.driveAngularVelocity = Vector3f(0, 2, 0);
        desc.flags = kSixDofSlerpDrive;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        Step(100);
        EXPECT_NEAR(-box->GetAngularVelocity().y, c.spin, 0.05f) << c.forceLimit;
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, InvalidJointDescriptorsAreRefused) {
    Actor* bar = Bar(Vector3f(0, 5, 0));
    Actor* ground = Ground();
    RevoluteJointDesc reversed = HingeAtTop(bar);
    reversed.flags = kRevoluteLimitEnabled;
    reversed.low.value = 1.0f;
    reversed.high.value = -1.0f;
    RevoluteJointDesc noBodies;
    noBodies.actors[0] = ground;
    RevoluteJointDesc same = HingeAtTop(bar);
    same.actors[1] = bar;
    OrvexTest::LogCapture log;
    for (const RevoluteJointDesc* desc : {&reversed, &noBodies, &same}) EXPECT_EQ(scene->CreateJoint(*desc), nullptr);
    EXPECT_EQ(scene->GetJointCount(), 0u);
    EXPECT_EQ(log.Get().size(), 3u);
}

// A six-degree joint whose drive, limit or target is no number would make its bodies no number.
TEST_F(JointTest, SixDegreeDescriptorsWithValuesThatAreNoNumberAreRefused) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        void (*spoil)(SixDofJointDesc&, float);
    };
    const Case cases[] = {
        {"drive spring", [](SixDofJointDesc& d, float v) { d.xDrive = {1, v, 1.0f, FLT_MAX}; }},
        {"drive damping", [](SixDofJointDesc& d, float v) { d.twistDrive = {2, 1.0f, v, FLT_MAX}; }},
        {"drive force limit", [](SixDofJointDesc& d, float v) { d.slerpDrive = {3, 1.0f, 1.0f, v}; }},
        {"drive position", [](SixDofJointDesc& d, float v) { d.xDrive = {1, 10.0f, 1.0f, FLT_MAX}, d.drivePosition.x = v; }},
        {"drive orientation", [](SixDofJointDesc& d, float v) { d.swingDrive = {1, 10.0f, 1.0f, FLT_MAX}, d.driveOrientation.y = v; }},
        {"drive velocity", [](SixDofJointDesc& d, float v) { d.yDrive = {2, 0.0f, 1.0f, FLT_MAX}, d.driveLinearVelocity.y = v; }},
        {"drive spin", [](SixDofJointDesc& d, float v) { d.twistDrive = {2, 0.0f, 1.0f, FLT_MAX}, d.driveAngularVelocity.x = v; }},
        {"swing limit", [](SixDofJointDesc& d, float v) { d.swing1Motion = kMotionLimited, d.swing1Limit.value = v; }},
        {"limit spring", [](SixDofJointDesc& d, float v) { d.swing2Motion = kMotionLimited, d.swing2Limit = {0.5f, 0.0f, v, 1.0f}; }},
    };
    for (const Case& c : cases) {
        Actor* ball = Dynamic(Sphere(0.5f), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        ball->SetAngularVelocity(Vector3f(1, 2, 3));
        ball->SetLinearVelocity(Vector3f(0.5f, 0.5f, 0.5f));
        SixDofJointDesc desc = BallJoint(ball);
        c.spoil(desc, nan);
        OrvexTest::LogCapture log;
        EXPECT_EQ(scene->CreateJoint(desc), nullptr) << c.name;
        Step(10);
        const Pose pose = ball->GetGlobalPose();
        EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.rotation.w)) << c.name;
        scene->ReleaseActor(*ball);
    }
    EXPECT_EQ(scene->GetJointCount(), 0u);
    // A joint already made keeps its targets when given ones that are no number.
    Actor* ball = Dynamic(Sphere(0.5f), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
    SixDofJointDesc desc = BallJoint(ball);
    desc.xDrive = desc.yDrive = {3, 10.0f, 1.0f, FLT_MAX};
    desc.twistDrive = desc.swingDrive = {3, 10.0f, 1.0f, FLT_MAX};
    Joint* joint = scene->CreateJoint(desc);
    ASSERT_NE(joint, nullptr);
    joint->SetDrivePosition(Vector3f(nan, 0, 0));
    joint->SetDriveOrientation(Quaternionf(0, nan, 0, 1));
    joint->SetDriveLinearVelocity(Vector3f(0, nan, 0));
    joint->SetDriveAngularVelocity(Vector3f(nan, 0, 0));
    Step(10);
    const Pose pose = ball->GetGlobalPose();
    EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.rotation.w));
}

// A spring or damper of infinite strength, a hinge spring's infinite target, a minimum distance or
// an angular range without an end that reaches the library would make their bodies no number; where
// the kit leaves the value unused or brings it into range the joint is made.
TEST_F(JointTest, InfiniteSpringsAndRangesWithoutAnEndAreRefusedWhereTheyAct) {
    const float inf = INFINITY;
    struct Case {
        const char* name;
        std::function<Joint*(Actor*)> make;
        bool made;
    };
    auto hinge = [&](Actor* bar, const JointSpring& spring, uint32_t flags) {
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.spring = spring;
        desc.flags = flags;
        return scene->CreateJoint(desc);
    };
    auto distance = [&](Actor* bar, const JointSpring& spring, float minDistance = 0.5f, float maxDistance = 0.6f) {
        DistanceJointDesc desc;
        desc.actors[0] = bar;
        desc.localAnchor[1] = bar->GetGlobalPose().position + Vector3f(0, 1, 0);
        desc.minDistance = minDistance;
        desc.maxDistance = maxDistance;
        desc.spring = spring;
        desc.flags = kDistanceMaxEnabled | kDistanceMinEnabled | kDistanceSpringEnabled;
        return scene->CreateJoint(desc);
    };
    auto six = [&](Actor* bar, void (*limit)(SixDofJointDesc&, float)) {
        SixDofJointDesc desc = BallJoint(bar);
        limit(desc, inf);
        return scene->CreateJoint(desc);
    };
    const Case cases[] = {
        {"hinge spring", [&](Actor* a) { return hinge(a, {inf, 1, 0.5f}, kRevoluteSpringEnabled); }, false},
        {"hinge damper", [&](Actor* a) { return hinge(a, {1, inf, 0.5f}, kRevoluteSpringEnabled); }, false},
        {"hinge target", [&](Actor* a) { return hinge(a, {1, 1, inf}, kRevoluteSpringEnabled); }, false},
        {"hinge target, spring off", [&](Actor* a) { return hinge(a, {1, 1, inf}, 0); }, true},
        {"distance spring", [&](Actor* a) { return distance(a, {inf, 1, 0}); }, false},
        {"distance damper", [&](Actor* a) { return distance(a, {1, inf, 0}); }, false},
        {"distance target", [&](Actor* a) { return distance(a, {1, 1, inf}); }, true},
        {"distance minimum", [&](Actor* a) { return distance(a, {2, 0.2f, 0}, inf, inf); }, false},
        {"distance maximum", [&](Actor* a) { return distance(a, {2, 0.2f, 0}, 0.5f, inf); }, true},
        {"spherical limit spring",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) { d.xMotion = d.yMotion = kMotionLimited, d.linearLimit = {0.2f, 0, v, 1}; });
         },
         false},
        {"spherical limit damper",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) { d.xMotion = d.yMotion = kMotionLimited, d.linearLimit = {0.2f, 0, 1, v}; });
         },
         false},
        {"spherical limit bounce, brought into range",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) { d.xMotion = d.yMotion = d.zMotion = kMotionLimited, d.linearLimit = {0.2f, v, 0, 0}; });
         },
         true},
        {"swing 2 limit spring",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) { d.swing2Motion = kMotionLimited, d.swing2Limit = {0.2f, 0, v, 0}; });
         },
         false},
        {"twist limit damper",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) {
                 d.twistMotion = kMotionLimited, d.twistLimitLow = {-0.2f, 0, 1, v}, d.twistLimitHigh.value = 0.2f;
             });
         },
         false},
        {"hard twist limit, damper unused",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) {
                 d.twistMotion = kMotionLimited, d.twistLimitLow = {-0.2f, 0, 0, v}, d.twistLimitHigh.value = 0.2f;
             });
         },
         true},
        {"twist range",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) {
                 d.twistMotion = kMotionLimited, d.twistLimitLow.value = -v, d.twistLimitHigh.value = 0.1f;
             });
         },
         false},
        {"swing 2 range",
         [&](Actor* a) { return six(a, [](SixDofJointDesc& d, float v) { d.swing2Motion = kMotionLimited, d.swing2Limit.value = v; }); },
         false},
        {"swing 1 range, within a quarter turn",
         [&](Actor* a) { return six(a, [](SixDofJointDesc& d, float v) { d.swing1Motion = kMotionLimited, d.swing1Limit.value = v; }); },
         true},
        {"soft twist range",
         [&](Actor* a) {
             return six(a, [](SixDofJointDesc& d, float v) {
                 d.twistMotion = kMotionLimited, d.twistLimitLow = {-v, 0, 1, 1}, d.twistLimitHigh = {v, 0, 1, 1};
             });
         },
         true},
    };
    for (const Case& c : cases) {
        Actor* bar = Bar(Vector3f(0, 5, 0));
        bar->SetAngularVelocity(Vector3f(1, 2, 3));
        bar->SetLinearVelocity(Vector3f(3, 0, 0));
        OrvexTest::LogCapture log;
        Joint* joint = c.make(bar);
        EXPECT_EQ(joint != nullptr, c.made) << c.name;
        Step(10);
        const Pose pose = bar->GetGlobalPose();
        EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.rotation.w)) << c.name;
        EXPECT_TRUE(IsFinite(bar->GetLinearVelocity()) && IsFinite(bar->GetAngularVelocity())) << c.name;
        if (joint != nullptr) scene->ReleaseJoint(*joint);
        scene->ReleaseActor(*bar);
    }
}

TEST_F(JointTest, SoftAngularLimitGivesWayToItsSpringWhileAHardOneHolds) {
    // A steady torque of 5 against a limit of 0.2 rad: a spring of 50 settles 0.1 rad beyond it.
    struct Case {
        Vector3f torqueAxis;
        Motion SixDofJointDesc::*motion;
    };
    const Case cases[] = {
        {Vector3f(1, 0, 0), &SixDofJointDesc::twistMotion},
        {Vector3f(0, 1, 0), &SixDofJointDesc::swing1Motion},
        {Vector3f(0, 0, 1), &SixDofJointDesc::swing2Motion},
    };
    for (const Case& c : cases) {
        for (float spring : {0.0f, 50.0f}) {
            Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
            SixDofJointDesc desc = BallJoint(box);
            desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
            desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionLocked;
            desc.*c.motion = kMotionLimited;
            for (SoftLimit* limit : {&desc.twistLimitLow, &desc.twistLimitHigh, &desc.swing1Limit, &desc.swing2Limit}) {
                limit->value = 0.2f;
                limit->spring = spring;
                limit->damping = 5.0f;
            }
            desc.twistLimitLow.value = -0.2f;
            ASSERT_NE(scene->CreateJoint(desc), nullptr);
            for (int i = 0; i < 150; ++i) {
                box->AddTorque(c.torqueAxis * 5.0f);
                Step(1);
            }
            Quaternionf q = box->GetGlobalPose().rotation;
            Vector3f along(q.x, q.y, q.z);
            float angle = 2.0f * std::atan2(along.x * c.torqueAxis.x + along.y * c.torqueAxis.y + along.z * c.torqueAxis.z, q.w);
            EXPECT_NEAR(angle, spring > 0.0f ? 0.3f : 0.2f, 0.02f) << c.torqueAxis.x << c.torqueAxis.y << c.torqueAxis.z << " " << spring;
            scene->ReleaseActor(*box);
        }
    }
}

TEST_F(JointTest, TwistEndsAreSoftOrHardEachByTheirOwnSpring) {
    // Low end soft, high end hard: pushed past the high end the body stops on it, past the low end
    // its spring gives way.
    for (float torque : {5.0f, -5.0f}) {
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.swing1Motion = desc.swing2Motion = kMotionLocked;
        desc.twistMotion = kMotionLimited;
        desc.twistLimitLow = {-0.2f, 0.0f, 50.0f, 5.0f};
        desc.twistLimitHigh = {0.2f, 0.0f, 0.0f, 0.0f};
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        for (int i = 0; i < 150; ++i) {
            box->AddTorque(Vector3f(torque, 0, 0));
            Step(1);
        }
        Quaternionf q = box->GetGlobalPose().rotation;
        EXPECT_NEAR(2.0f * std::atan2(q.x, q.w), torque > 0.0f ? 0.2f : -0.3f, 0.02f) << torque;
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, TwistRangeReachingPastHalfATurnStillHoldsBothEnds) {
    // Twist from -0.5 rad to 3.5 rad (past half a turn): pushed down the body stops on the low end,
    // pushed up it stops at half a turn rather than spinning free.
    for (float torque : {-5.0f, 5.0f}) {
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
        desc.swing1Motion = desc.swing2Motion = kMotionLocked;
        desc.twistMotion = kMotionLimited;
        desc.twistLimitLow.value = -0.5f;
        desc.twistLimitHigh.value = 3.5f;
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        for (int i = 0; i < 200; ++i) {
            box->AddTorque(Vector3f(torque, 0, 0));
            Step(1);
        }
        Quaternionf q = box->GetGlobalPose().rotation;
        const float turned = std::fabs(2.0f * std::atan2(q.x, q.w));
        EXPECT_NEAR(turned, torque < 0.0f ? 0.5f : 3.1415927f, 0.05f) << torque;
        EXPECT_NEAR(box->GetAngularVelocity().x, 0.0f, 0.1f) << torque;
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, ProjectionMovesTheBodyBackOntoTheJointPastItsDistanceOrAngle) {
    struct Case {
        Motion linear;
        Vector3f displacement;
        float turn;  // about y, radians
        int projectionMode;
        float largestDistance, smallestDistance;
        float largestTurn;
        bool bodySecond;  // the world is the first actor
    };
    const Case cases[] = {
        {kMotionLocked, Vector3f(0, 2, 0), 0.0f, 1, 0.001f, 0.0f, 0.01f, false},
        {kMotionLocked, Vector3f(0, 2, 0), 0.0f, 0, 100.0f, 0.5f, 0.01f, false},
        {kMotionLocked, Vector3f(), 1.0f, 1, 0.001f, 0.0f, 0.001f, false},
        {kMotionLocked, Vector3f(0, 2, 0), 1.0f, 1, 0.001f, 0.0f, 0.001f, true},
        // A limited axis is brought back to its limit (the limit's pull may take it further in).
        {kMotionLimited, Vector3f(2, 0, 0), 0.0f, 1, 0.51f, 0.0f, 0.01f, false},
    };
    for (const Case& c : cases) {
        Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
        SixDofJointDesc desc = BallJoint(box);
        desc.xMotion = desc.yMotion = desc.zMotion = c.linear;
        desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionLocked;
        desc.linearLimit.value = 0.5f;
        desc.projectionMode = c.projectionMode;
        if (c.bodySecond) {
            std::swap(desc.actors[0], desc.actors[1]);
            std::swap(desc.localAnchor[0], desc.localAnchor[1]);
        }
        ASSERT_NE(scene->CreateJoint(desc), nullptr);
        Pose pose = box->GetGlobalPose();
        pose.position = pose.position + c.displacement;
        pose.rotation = Quaternionf(0, std::sin(0.5f * c.turn), 0, std::cos(0.5f * c.turn));
        box->SetGlobalPose(pose);
        Step(1);
        Pose after = box->GetGlobalPose();
        Vector3f offset = after.position - Vector3f(0, 5, 0);
        float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        EXPECT_LT(distance, c.largestDistance) << c.projectionMode << " " << c.turn;
        EXPECT_GE(distance, c.smallestDistance) << c.projectionMode << " " << c.turn;
        EXPECT_GT(std::fabs(after.rotation.w), std::cos(0.5f * c.largestTurn)) << c.projectionMode << " " << c.turn;
        scene->ReleaseActor(*box);
    }
}

TEST_F(JointTest, TorquesOfTheKitsOwnLimitsSpringsAndDrivesBreakTheJointAtItsTorqueLimit) {
    BreakRecorder recorder;
    scene->SetJointBreakReport(&recorder);
    // A steady torque of 5 about x held by a soft twist limit, a hinge spring or a slerp drive.
    enum Holder { kSoftTwistLimit, kHingeSpring, kSlerpDrive };
    for (Holder holder : {kSoftTwistLimit, kHingeSpring, kSlerpDrive}) {
        for (float maxTorque : {3.0f, 20.0f}) {
            Actor* box = Dynamic(Box(Vector3f(0.5f, 0.5f, 0.5f)), Vector3f(0, 5, 0), 1.0f, kBodyDisableGravity);
            Joint* joint = nullptr;
            if (holder == kHingeSpring) {
                RevoluteJointDesc desc;
                desc.actors[0] = box;
                desc.localAnchor[1] = Vector3f(0, 5, 0);
                for (int i = 0; i < 2; ++i) {
                    desc.localAxis[i] = Vector3f(1, 0, 0);
                    desc.localNormal[i] = Vector3f(0, 1, 0);
                }
                desc.flags = kRevoluteSpringEnabled;
                desc.spring.spring = 50.0f;
                desc.spring.damper = 5.0f;
                desc.maxTorque = maxTorque;
                joint = scene->CreateJoint(desc);
            } else {
                SixDofJointDesc desc = BallJoint(box);
                desc.xMotion = desc.yMotion = desc.zMotion = kMotionLocked;
                if (holder == kSoftTwistLimit) {
                    desc.swing1Motion = desc.swing2Motion = kMotionLocked;
                    desc.twistMotion = kMotionLimited;
                    desc.twistLimitLow = {-0.2f, 0.0f, 50.0f, 5.0f};
                    desc.twistLimitHigh = {0.2f, 0.0f, 50.0f, 5.0f};
                } else {
                    desc.twistMotion = desc.swing1Motion = desc.swing2Motion = kMotionFree;
                    desc.flags = kSixDofSlerpDrive;
                    desc.slerpDrive.driveType = 1;
                    desc.slerpDrive.spring = 50.0f;
                    desc.slerpDrive.damping = 5.0f;
                }
                desc.maxTorque = maxTorque;
                joint = scene->CreateJoint(desc);
            }
            ASSERT_NE(joint, nullptr) << holder;
            recorder.breaks = 0;
            for (int i = 0; i < 100 && recorder.breaks == 0; ++i) {
                box->AddTorque(Vector3f(5, 0, 0));
                Step(1);
            }
            EXPECT_EQ(recorder.breaks, maxTorque < 5.0f ? 1 : 0) << holder << " " << maxTorque;
            if (maxTorque < 5.0f) {
                EXPECT_GT(recorder.lastImpulse, maxTorque) << holder;
            }
            scene->ReleaseActor(*box);
            EXPECT_EQ(scene->GetJointCount(), 0u);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
