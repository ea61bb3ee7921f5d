#include <cfloat>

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

TEST_F(JointTest, JointBreaksAtItsForceLimitAndIsReleasedWhenTheReportSaysSo) {
    BreakRecorder recorder;
    scene->SetJointBreakReport(&recorder);
    struct Case {
        float maxForce;
        bool breaks;
    };
    // The hanging bar pulls with its weight, about 9.8 N.
    const Case cases[] = {{20.0f, false}, {5.0f, true}};
    for (const Case& c : cases) {
        Actor* bar = Bar(Vector3f(0, 5, 0));
        RevoluteJointDesc desc = HingeAtTop(bar);
        desc.maxForce = c.maxForce;
        desc.userData = &recorder;
        Joint* joint = scene->CreateJoint(desc);
        ASSERT_NE(joint, nullptr);
        recorder.breaks = 0;
        Step(10);
        EXPECT_EQ(recorder.breaks, c.breaks ? 1 : 0) << c.maxForce;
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

}}  // namespace ::ORVEX_FILE_ID
