// The joint components keep one library joint built from their settings.
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Animation/Animation.h"

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/DistanceJoint2D.h"
#include "Runtime/Physics2D/HingeJoint2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2DistanceJoint.h"
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"
#include "Runtime/Physics2D/Library/p2RopeJoint.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Physics2D/SliderJoint2D.h"
#include "Runtime/Physics2D/SpringJoint2D.h"
#include "Runtime/Physics2D/WheelJoint2D.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;

constexpr float kDegrees = 0.017453292f;

// Two weightless bodies a unit apart; the first carries the joint under test.
class TwoBodies : public testing::Test {
protected:
    template <class T>
    T& AddJoint(int classID) {
        std::string error;
        T* joint = static_cast<T*>(AddComponent(*own, classID, nullptr, &error));
        EXPECT_NE(joint, nullptr) << error;
        return *joint;
    }
    void SetUp() override {
        own = &scene.Make("own", Vector3f(0, 0, 0), "Rigidbody2D", nullptr);
        other = &scene.Make("other", Vector3f(1, 0, 0), "Rigidbody2D", nullptr);
        for (GameObject* object : {own, other}) scene.Get<Rigidbody2D>(*object, kClassRigidbody2D).SetGravityScale(0.0f);
    }
    Rigidbody2D& Body(GameObject& object) { return scene.Get<Rigidbody2D>(object, kClassRigidbody2D); }

    Physics2DScene scene;
    GameObject* own = nullptr;
    GameObject* other = nullptr;
};

TEST_F(TwoBodies, AJointConnectedToItsOwnBodyWarnsAndBuildsNothing) {
    OrvexTest::LogCapture log;
    HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    hinge.SetConnectedBody(&Body(*own));
    EXPECT_EQ(hinge.GetLibraryJoint(), nullptr);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_EQ(log.Get().back().message, "Cannot create 2D joint on 'own' as it connects to itself.\n");
    EXPECT_TRUE(hinge.GetEnabled());
}

// Adding a component resets it after attaching it, and the reset drops the joint the attachment
// built: a joint a script added to an active object, before any setter rebuilt it, held nothing.
TEST_F(TwoBodies, AJointAddedToAnActiveObjectHoldsItToTheGroundAtOnce) {
    for (const int classID : {kClassDistanceJoint2D, kClassHingeJoint2D, kClassSliderJoint2D, kClassSpringJoint2D}) {
        SCOPED_TRACE(classID);
        auto& joint = AddJoint<Joint2D>(classID);
        ASSERT_NE(joint.GetLibraryJoint(), nullptr);
        EXPECT_EQ(joint.GetLibraryJoint()->GetBodyA(), Body(*own).GetBody());
        EXPECT_EQ(joint.GetLibraryJoint()->GetBodyB(), GetGroundBody());
        DestroyObjectHighLevel(&joint, false);
    }
    EXPECT_EQ(Body(*own).GetBody()->GetJointList(), nullptr);
}

TEST_F(TwoBodies, HingeLimitsComeInOrderAndTheFirstReferenceAngleIsKeptUntilReset) {
    HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    JointAngleLimits2D limits;
    limits.m_LowerAngle = 30;
    limits.m_UpperAngle = -30;
    hinge.SetLimits(limits);
    hinge.SetUseLimits(true);
    hinge.SetConnectedBody(&Body(*other));
    auto* revolute = static_cast<p2RevoluteJoint*>(hinge.GetLibraryJoint());
    ASSERT_NE(revolute, nullptr);
    EXPECT_FLOAT_EQ(revolute->m_lowerAngle, -30 * kDegrees);
    EXPECT_FLOAT_EQ(revolute->m_upperAngle, 30 * kDegrees);
    EXPECT_FLOAT_EQ(revolute->m_referenceAngle, 0.0f);
    Body(*other).GetBody()->SetTransform(p2Vec2(1, 0), 0.5f);
    hinge.SetEnabled(false);
    hinge.SetEnabled(true);
    EXPECT_FLOAT_EQ(static_cast<p2RevoluteJoint*>(hinge.GetLibraryJoint())->m_referenceAngle, 0.0f);
    hinge.Reset();
    hinge.SetConnectedBody(&Body(*other));
    EXPECT_FLOAT_EQ(static_cast<p2RevoluteJoint*>(hinge.GetLibraryJoint())->m_referenceAngle, 0.5f);
}

TEST_F(TwoBodies, MaxDistanceOnlyMakesARopeAndOtherwiseARigidDistance) {
    DistanceJoint2D& distance = AddJoint<DistanceJoint2D>(kClassDistanceJoint2D);
    distance.SetDistance(2.5f);
    distance.SetConnectedBody(&Body(*other));
    ASSERT_NE(distance.GetLibraryJoint(), nullptr);
    ASSERT_EQ(distance.GetLibraryJoint()->GetType(), e_distanceJoint);
    auto* rigid = static_cast<p2DistanceJoint*>(distance.GetLibraryJoint());
    EXPECT_FLOAT_EQ(rigid->m_length, 2.5f);
    EXPECT_FLOAT_EQ(rigid->m_dampingRatio, 1.0f);
    EXPECT_FLOAT_EQ(rigid->m_frequencyHz, 0.0f);
    distance.SetMaxDistanceOnly(true);
    distance.RecreateJoint();
    ASSERT_EQ(distance.GetLibraryJoint()->GetType(), e_ropeJoint);
    EXPECT_FLOAT_EQ(static_cast<p2RopeJoint*>(distance.GetLibraryJoint())->m_maxLength, 2.5f);
}

TEST_F(TwoBodies, AWheelNeedsAConnectedBody) {
    WheelJoint2D& wheel = AddJoint<WheelJoint2D>(kClassWheelJoint2D);
    EXPECT_EQ(wheel.GetLibraryJoint(), nullptr);
    wheel.SetConnectedBody(&Body(*other));
    ASSERT_NE(wheel.GetLibraryJoint(), nullptr);
    EXPECT_EQ(wheel.GetLibraryJoint()->GetType(), e_wheelJoint);
}

TEST_F(TwoBodies, AnchorsScaleWithTheirObjects) {
    own->GetTransformPtr()->SetLocalScale(Vector3f(2, 3, 1));
    SpringJoint2D& spring = AddJoint<SpringJoint2D>(kClassSpringJoint2D);
    spring.SetAnchor(Vector2f(1, 1));
    spring.SetConnectedBody(&Body(*other));
    ASSERT_NE(spring.GetLibraryJoint(), nullptr);
    const p2Vec2 anchor = spring.GetLibraryJoint()->WorldAnchorA();
    EXPECT_FLOAT_EQ(anchor.x, 2.0f);
    EXPECT_FLOAT_EQ(anchor.y, 3.0f);
}

// An anchor read or set far out of the library's reach: from about 10^19 the joint's mass terms
// overflowed, its impulses were no number, and both bodies were put back at the origin at every step.
TEST_F(TwoBodies, AJointWithAnAnchorOutOfReachIsNotBuilt) {
    const int classes[] = {kClassDistanceJoint2D, kClassHingeJoint2D, kClassSliderJoint2D, kClassSpringJoint2D,
                           kClassWheelJoint2D};
    for (const int classID : classes) {
        for (const bool connected : {false, true}) {
            SCOPED_TRACE(testing::Message() << classID << (connected ? " connected anchor" : " anchor"));
            auto& joint = AddJoint<AnchoredJoint2D>(classID);
            joint.SetConnectedBody(&Body(*other));
            ASSERT_NE(joint.GetLibraryJoint(), nullptr);
            const Vector2f far(1e20f, 0.0f);
            if (connected) joint.SetConnectedAnchor(far);
            else joint.SetAnchor(far);
            joint.CheckConsistency();
            EXPECT_EQ(joint.GetLibraryJoint(), nullptr);
            scene.Step(3);
            const p2Vec2 place = Body(*other).GetBody()->GetPosition();
            EXPECT_EQ(place.x, 1.0f);
            EXPECT_EQ(place.y, 0.0f);
            // Within reach, scaled by its object, the anchor builds again; scaled out of it, it does not.
            if (connected) joint.SetConnectedAnchor(Vector2f(1000, 0));
            else joint.SetAnchor(Vector2f(1000, 0));
            joint.RecreateJoint();
            EXPECT_NE(joint.GetLibraryJoint(), nullptr);
            (connected ? other : own)->GetTransformPtr()->SetLocalScale(Vector3f(10000, 1, 1));
            joint.RecreateJoint();
            EXPECT_EQ(joint.GetLibraryJoint(), nullptr);
            (connected ? other : own)->GetTransformPtr()->SetLocalScale(Vector3f(1, 1, 1));
            DestroyObjectHighLevel(&joint);
        }
    }
}

// The connected body's object deactivated and activated again (as a pool does): its release took
// the joint's library joint, and nothing built it again, not even a move of either object.
TEST_F(TwoBodies, AJointBuildsAgainWhenItsConnectedBodyIsBack) {
    HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    hinge.SetConnectedBody(&Body(*other));
    Body(*other).GetBody()->SetTransform(p2Vec2(1, 0), 0.5f);
    hinge.RecreateJoint();
    other->SetActive(false);
    EXPECT_EQ(hinge.GetLibraryJoint(), nullptr);
    other->SetActive(true);
    ASSERT_NE(hinge.GetLibraryJoint(), nullptr);
    EXPECT_EQ(hinge.GetLibraryJoint()->GetBodyB(), Body(*other).GetBody());
    // The first reference angle is kept across the rebuild.
    EXPECT_FLOAT_EQ(static_cast<p2RevoluteJoint*>(hinge.GetLibraryJoint())->m_referenceAngle, 0.0f);
    // Deactivated with its own object, the joint builds again with that object and only once.
    other->SetActive(false);
    own->SetActive(false);
    other->SetActive(true);
    EXPECT_EQ(hinge.GetLibraryJoint(), nullptr);
    own->SetActive(true);
    ASSERT_NE(hinge.GetLibraryJoint(), nullptr);
    EXPECT_EQ(GetPhysics2DWorld()->GetJointCount(), 1);
    // A destroyed connected body is gone for good: nothing is kept to build.
    DestroyObjectHighLevel(&Body(*other));
    EXPECT_EQ(hinge.GetLibraryJoint(), nullptr);
}

// A joint connected to a body whose object is inactive at the time (a pooled object, or one a
// level keeps hidden until later) builds once that object is active, by itself or through its parent.
TEST_F(TwoBodies, AJointConnectedWhileItsBodysObjectIsInactiveBuildsOnceItIsActive) {
    GameObject& parent = scene.Make("parent", Vector3f(1, 0, 0), nullptr);
    for (const bool throughParent : {false, true}) {
        GameObject& switched = throughParent ? parent : *other;
        if (throughParent) other->GetTransformPtr()->SetParent(parent.GetTransformPtr());
        switched.SetActive(false);
        HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
        hinge.SetConnectedBody(&Body(*other));
        EXPECT_EQ(hinge.GetLibraryJoint(), nullptr);
        switched.SetActive(true);
        ASSERT_NE(hinge.GetLibraryJoint(), nullptr) << throughParent;
        EXPECT_EQ(hinge.GetLibraryJoint()->GetBodyB(), Body(*other).GetBody());
        EXPECT_EQ(GetPhysics2DWorld()->GetJointCount(), 1);
        DestroyObjectHighLevel(&hinge);
    }
}

TEST_F(TwoBodies, TheConsistencyChecksClampDistancesAndDamping) {
    SpringJoint2D& spring = AddJoint<SpringJoint2D>(kClassSpringJoint2D);
    spring.SetDistance(0.0f);
    spring.SetDampingRatio(2.0f);
    spring.CheckConsistency();
    EXPECT_FLOAT_EQ(spring.GetDistance(), 0.005f);
    EXPECT_FLOAT_EQ(spring.GetDampingRatio(), 1.0f);
    SliderJoint2D& slider = AddJoint<SliderJoint2D>(kClassSliderJoint2D);
    JointTranslationLimits2D limits;
    limits.m_LowerTranslation = 2;
    limits.m_UpperTranslation = -1;
    slider.SetLimits(limits);
    slider.CheckConsistency();
    EXPECT_FLOAT_EQ(slider.GetLimits().m_UpperTranslation, 2.0f);
}

// A legacy clip writes a joint's settings as its curves give them and announces the write; the
// joint is built from them clamped as a load clamps them. Unclamped, each of these gave both bodies a
// pose of no number, and the step put them back at the origin at every step.
TEST_F(TwoBodies, AJointWhoseSettingsAClipWritesBeyondTheirClampsKeepsItsBodiesInPlace) {
    struct Case {
        int classID;
        const char* field;
        float value;
    };
    // A clip leaves out keys of no number; huge ones it keeps.
    const Case cases[] = {
        {kClassSpringJoint2D, "m_Frequency", 1e30f},
        {kClassSpringJoint2D, "m_Distance", 1e38f},
        {kClassWheelJoint2D, "m_Suspension.m_Frequency", 1e30f},
    };
    SetIsWorldPlaying(true);
    for (const Case& c : cases) {
        own->GetTransformPtr()->SetPosition(Vector3f(3, 2, 0));
        other->GetTransformPtr()->SetPosition(Vector3f(4, 2, 0));
        Joint2D& joint = AddJoint<Joint2D>(c.classID);
        joint.SetConnectedBody(&Body(*other));
        AnimationClip& clip = OrvexTest::NewClip(c.field);
        const AnimationCurve curve = OrvexTest::Line(0, c.value, 1, c.value);
        clip.SetCurve("", c.classID, PPtr<MonoScript>(), c.field, &curve);
        auto& animation = *static_cast<Animation*>(AddComponent(*own, kClassAnimation, nullptr, nullptr));
        animation.GetClips().push_back(&clip);
        ASSERT_TRUE(animation.Play(c.field, kPlayModeSameLayer));
        animation.UpdateAnimation(GetTimeManager().GetCurTime() + 0.1);
        ASSERT_NE(joint.GetLibraryJoint(), nullptr) << c.field;
        scene.Step(3);
        for (GameObject* object : {own, other}) {
            const p2Vec2 position = Body(*object).GetBody()->GetPosition();
            EXPECT_GT(position.y, 1.5f) << c.field;
            EXPECT_LT(position.y, 2.5f) << c.field;
        }
        DestroyObjectHighLevel(&animation);
        DestroyObjectHighLevel(&joint);
        Object::DestroySingleObject(&clip);
    }
    SetIsWorldPlaying(false);
}

// The library joints have no setters: a clip's write reaches the joint only by its rebuild, from
// the legacy animation and the animator alike.
TEST_F(TwoBodies, AJointsSettingAClipWritesHoldsItsBodiesAtTheWrittenDistance) {
    SetIsWorldPlaying(true);
    DistanceJoint2D& joint = AddJoint<DistanceJoint2D>(kClassDistanceJoint2D);
    joint.SetConnectedBody(&Body(*other));
    AnimationClip& clip = OrvexTest::NewClip("m_Distance");
    const AnimationCurve curve = OrvexTest::Line(0, 3.0f, 1, 3.0f);
    clip.SetCurve("", kClassDistanceJoint2D, PPtr<MonoScript>(), "m_Distance", &curve);
    auto& animation = *static_cast<Animation*>(AddComponent(*own, kClassAnimation, nullptr, nullptr));
    animation.GetClips().push_back(&clip);
    ASSERT_TRUE(animation.Play("m_Distance", kPlayModeSameLayer));
    animation.UpdateAnimation(GetTimeManager().GetCurTime() + 0.1);
    scene.Step(60);
    const p2Vec2 a = Body(*own).GetBody()->GetPosition(), b = Body(*other).GetBody()->GetPosition();
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 3.0f, 0.05f);
    DestroyObjectHighLevel(&animation);
    Object::DestroySingleObject(&clip);
    SetIsWorldPlaying(false);
}

// A script puts the connected body so far out that the spring's length overflows: its impulse is no
// number, and with a fixed step as long as the time to sleep the bodies fell asleep in that very
// step. The write-back passes sleeping bodies by, so they kept the pose of no number for good: they
// never moved or touched anything again, while their objects showed the last pose written.
TEST_F(TwoBodies, BodiesGivenAPoseOfNoNumberAsTheyFallAsleepAreStillPutBack) {
    SpringJoint2D& spring = AddJoint<SpringJoint2D>(kClassSpringJoint2D);
    spring.SetConnectedBody(&Body(*other));
    ASSERT_NE(spring.GetLibraryJoint(), nullptr);
    scene.time.SetFixedDeltaTime(1.0f);
    other->GetTransformPtr()->SetPosition(Vector3f(1e20f, 0, 0));
    scene.Step();
    for (GameObject* object : {own, other}) {
        const p2Body& body = *Body(*object).GetBody();
        EXPECT_EQ(body.GetPosition().x, 0.0f) << object->GetName();
        EXPECT_EQ(body.GetPosition().y, 0.0f) << object->GetName();
        EXPECT_EQ(body.GetAngle(), 0.0f) << object->GetName();
        EXPECT_EQ(object->GetTransformPtr()->GetPosition().x, 0.0f) << object->GetName();
    }
    EXPECT_NE(spring.GetLibraryJoint(), nullptr);
}

// The same overflow with the connected body kinematic: the solvers give such a body no mass, but no
// mass times an impulse of no number is no number, and the kinematic body was put back at the origin
// with the dynamic one, away from where its script had put it and was moving it.
TEST_F(TwoBodies, AKinematicBodyKeepsItsOwnMotionWhenItsJointsImpulseIsNoNumber) {
    SpringJoint2D& spring = AddJoint<SpringJoint2D>(kClassSpringJoint2D);
    Rigidbody2D& kinematic = Body(*other);
    kinematic.SetIsKinematic(true);
    spring.SetConnectedBody(&kinematic);
    ASSERT_NE(spring.GetLibraryJoint(), nullptr);
    other->GetTransformPtr()->SetPosition(Vector3f(1e20f, 2, 0));
    kinematic.GetBody()->SetLinearVelocity(p2Vec2(0, 1));
    scene.Step();
    const p2Body& body = *kinematic.GetBody();
    EXPECT_EQ(body.GetPosition().x, 1e20f);
    EXPECT_FLOAT_EQ(body.GetPosition().y, 2.02f);
    EXPECT_EQ(body.GetLinearVelocity().x, 0.0f);
    EXPECT_EQ(body.GetLinearVelocity().y, 1.0f);
    EXPECT_EQ(body.GetAngle(), 0.0f);
    EXPECT_EQ(other->GetTransformPtr()->GetPosition().x, 1e20f);
    // The dynamic body took the impulse, and is put back.
    EXPECT_EQ(Body(*own).GetBody()->GetPosition().x, 0.0f);
    EXPECT_EQ(Body(*own).GetBody()->GetPosition().y, 0.0f);
}

// A joint built between bodies at rest wakes both, or it would hold nothing until a contact woke them.
TEST_F(TwoBodies, AJointBuiltBetweenSleepingBodiesWakesBoth) {
    scene.Step(60);
    ASSERT_FALSE(Body(*own).GetBody()->IsAwake());
    ASSERT_FALSE(Body(*other).GetBody()->IsAwake());
    HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    scene.Step(60);
    ASSERT_FALSE(Body(*own).GetBody()->IsAwake());
    hinge.SetConnectedBody(&Body(*other));
    EXPECT_TRUE(Body(*own).GetBody()->IsAwake());
    EXPECT_TRUE(Body(*other).GetBody()->IsAwake());
}

TEST_F(TwoBodies, AJointWithoutARigidBodyOrWithADestroyedComponentLeavesNoJoint) {
    HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    hinge.SetConnectedBody(&Body(*other));
    p2World& world = *GetPhysics2DWorld();
    ASSERT_EQ(world.GetJointCount(), 1);
    DestroyObjectHighLevel(&hinge);
    EXPECT_EQ(world.GetJointCount(), 0);
    // Destroying a body takes its joints' library joints with it.
    HingeJoint2D& again = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
    again.SetConnectedBody(&Body(*other));
    ASSERT_EQ(world.GetJointCount(), 1);
    DestroyObjectHighLevel(&Body(*other));
    EXPECT_EQ(world.GetJointCount(), 0);
    EXPECT_EQ(again.GetLibraryJoint(), nullptr);
}

// A heavy body without colliders turns at inertia 1, so its slider's matrix keeps nothing of its
// mass beside the lever terms, and the pull back onto the slider's angle was summed from huge parts
// of opposite sense: a script's near half or full turn slid the body 9 to 1,500 units along its axis,
// or flung it off. Pulled back, it ends where a light body ends.
TEST_F(TwoBodies, AHeavyBodyTurnedOffItsSliderEndsWhereALightOneDoes) {
    struct Case {
        float mass, turn, lever;
    };
    const Case cases[] = {{1e6f, 177.6f, 3}, {1e5f, 355.2f, 10}, {1e6f, 355.2f, 3}};
    const auto turnOnSlider = [&](float mass, float turn, float lever) {
        Rigidbody2D& body = Body(*own);
        body.SetMass(mass);
        own->GetTransformPtr()->SetPosition(Vector3f(0, 0, 0));
        own->GetTransformPtr()->SetRotation(Quaternionf(0, 0, 0, 1));
        SliderJoint2D& slider = AddJoint<SliderJoint2D>(kClassSliderJoint2D);
        slider.SetAnchor(Vector2f(lever, 0));
        slider.SetConnectedAnchor(Vector2f(lever, 0));
        EXPECT_NE(slider.GetLibraryJoint(), nullptr);
        const float half = turn * kDegrees / 2;
        own->GetTransformPtr()->SetRotation(Quaternionf(0, 0, std::sin(half), std::cos(half)));
        scene.Step(30);
        const p2Body& moved = *body.GetBody();
        const Vector3f pose(moved.GetPosition().x, moved.GetPosition().y, moved.GetAngle());
        DestroyObjectHighLevel(&slider, false);
        return pose;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " " << c.turn << " " << c.lever);
        const Vector3f light = turnOnSlider(1, c.turn, c.lever);
        const Vector3f heavy = turnOnSlider(c.mass, c.turn, c.lever);
        EXPECT_NEAR(heavy.x, light.x, 0.05f);
        EXPECT_NEAR(heavy.y, light.y, 0.01f);
        EXPECT_NEAR(heavy.z, light.z, 0.01f);
        EXPECT_LT(std::fabs(light.y) + std::fabs(light.z), 0.01f);
    }
}


// A body takes its angle from its rotation, within two turns of zero, when a script writes the
// rotation back as read or its object is activated again (as a pool does), dropping the double
// turns a spinning pair had taken together.
class SpinningPair : public TwoBodies {
protected:
    enum Action { kRewriteOwnRotation, kReactivateOwn, kReactivateOther };
    struct Case {
        float spin, lever;
        Action action;
    };
    void SetUp() override {
        TwoBodies::SetUp();
        // Twice the inertia on the connected body: a wind-back is not shared in whole turns.
        std::string error;
        auto* wheel = static_cast<CircleCollider2D*>(AddComponent(*other, kClassCircleCollider2D, nullptr, &error));
        ASSERT_NE(wheel, nullptr) << error;
        wheel->SetRadius(2);
    }
    // Spins the pair on the joint `build` adds, anchored at the lever given, lets a body take its
    // rotation again and expects both to go on from where they were.
    template <class Build>
    void ExpectPoseKept(const Case& c, Build build) {
        SCOPED_TRACE(testing::Message() << c.spin << " " << c.lever << " " << c.action);
        const float kTurn = 6.2831855f;
        for (GameObject* object : {own, other}) {
            object->GetTransformPtr()->SetPosition(Vector3f(0, 0, 0));
            object->GetTransformPtr()->SetRotation(Quaternionf(0, 0, 0, 1));
            Body(*object).GetBody()->SetTransform(p2Vec2(0, 0), 0);
        }
        AnchoredJoint2D& joint = build();
        joint.SetConnectedBody(&Body(*other));
        joint.SetAnchor(Vector2f(0, c.lever));
        joint.SetConnectedAnchor(Vector2f(0, c.lever));
        for (GameObject* object : {own, other}) {
            Body(*object).GetBody()->SetLinearVelocity(p2Vec2(0, 0));
            Body(*object).GetBody()->SetAngularVelocity(c.spin);
        }
        scene.Step(100);
        ASSERT_GT(std::fabs(Body(*own).GetBody()->GetAngle()), kTurn);
        struct Pose {
            p2Vec2 next, velocity;
            float angle, spin;
        };
        Pose poses[2];
        for (int i = 0; i < 2; ++i) {
            const p2Body& body = *Body(i == 0 ? *own : *other).GetBody();
            poses[i] = {body.GetPosition() + 0.02f * body.GetLinearVelocity(), body.GetLinearVelocity(),
                        body.GetAngle() + 0.02f * body.GetAngularVelocity(), body.GetAngularVelocity()};
        }
        if (c.action == kRewriteOwnRotation) {
            own->GetTransformPtr()->SetRotation(own->GetTransformPtr()->GetRotation());
        } else {
            GameObject& object = c.action == kReactivateOwn ? *own : *other;
            object.SetActive(false);
            object.SetActive(true);
            // A body built again starts at rest.
            const Pose& pose = poses[c.action == kReactivateOwn ? 0 : 1];
            Body(object).GetBody()->SetLinearVelocity(pose.velocity);
            Body(object).GetBody()->SetAngularVelocity(pose.spin);
        }
        ASSERT_NE(joint.GetLibraryJoint(), nullptr);
        scene.Step(1);
        for (int i = 0; i < 2; ++i) {
            const p2Body& body = *Body(i == 0 ? *own : *other).GetBody();
            EXPECT_NEAR(std::remainder(body.GetAngle() - poses[i].angle, kTurn), 0.0f, 0.01f) << i;
            EXPECT_LT(p2Distance(body.GetPosition(), poses[i].next), 0.05f) << i;
        }
        DestroyObjectHighLevel(&joint, false);
    }
};

// The slider between them, holding the angle it was first built at, wound the pair back by those
// turns, shared by their inertias, and both bodies jumped by a part of a turn.
TEST_F(SpinningPair, ASpinningPairOnASliderKeepsItsPoseWhenABodyTakesItsRotationAgain) {
    const Case cases[] = {{10, 0, kRewriteOwnRotation}, {10, 2, kRewriteOwnRotation}, {-25, 0.5f, kRewriteOwnRotation},
                          {30, 10, kRewriteOwnRotation}, {10, 0, kReactivateOther}, {-25, 2, kReactivateOwn}};
    for (const Case& c : cases) ExpectPoseKept(c, [&]() -> AnchoredJoint2D& { return AddJoint<SliderJoint2D>(kClassSliderJoint2D); });
}

// The same for a hinge with limits: its joint angle, off by the dropped double turns, lay far
// outside them, and the limit wound the pair back through the turns.
TEST_F(SpinningPair, ASpinningPairOnALimitedHingeKeepsItsPoseWhenABodyTakesItsRotationAgain) {
    const Case cases[] = {{10, 0, kRewriteOwnRotation}, {-25, 1, kRewriteOwnRotation}, {30, 3, kRewriteOwnRotation},
                          {10, 0, kReactivateOther}, {-25, 2, kReactivateOwn}};
    // Limits of more than a turn, too: the joint angle off them by fewer turns than it was wound.
    const JointAngleLimits2D ranges[] = {{-30, 30}, {10, 70}, {-400, -340}, {-100, 500}, {-500, 100}};
    for (const JointAngleLimits2D& range : ranges) {
        SCOPED_TRACE(range.m_LowerAngle);
        for (const Case& c : cases) {
            ExpectPoseKept(c, [&]() -> AnchoredJoint2D& {
                HingeJoint2D& hinge = AddJoint<HingeJoint2D>(kClassHingeJoint2D);
                hinge.SetLimits(range);
                hinge.SetUseLimits(true);
                return hinge;
            });
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Eight bodies of the default mass, their shapes tiny to large, in a chain of hinges anchored near
// the reach of a shape point: the hinge on the tiniest shape gave impulses of no number, and the
// step put the bodies back at the origin.
TEST(HingeChain2D, HingesAnchoredFarFromTinyShapesLeaveNoBodyAtTheOrigin) {
    using namespace ORVEX_FILE_ID;
    Physics2DScene scene;
    std::vector<Rigidbody2D*> bodies;
    const float sizes[] = {0.0001f, 0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 50.0f, 100.0f};
    for (int i = 0; i < 8; ++i) {
        const bool box = i % 2 == 1;
        const char* collider = box ? "BoxCollider2D" : "CircleCollider2D";
        GameObject& object = scene.Make("link", Vector3f(3.0f * i, 5, 0), "Rigidbody2D", collider, nullptr);
        if (box) scene.Get<BoxCollider2D>(object, kClassBoxCollider2D).SetSize(Vector2f(sizes[i], sizes[i]));
        else scene.Get<CircleCollider2D>(object, kClassCircleCollider2D).SetRadius(sizes[i]);
        bodies.push_back(&scene.Get<Rigidbody2D>(object, kClassRigidbody2D));
    }
    for (int i = 0; i + 1 < 8; ++i) {
        GameObject& object = bodies[i]->GetGameObject();
        auto* hinge = static_cast<HingeJoint2D*>(AddComponent(object, kClassHingeJoint2D, nullptr, nullptr));
        hinge->SetAnchor(Vector2f(999999, 0));
        hinge->SetConnectedBody(bodies[i + 1]);
        ASSERT_NE(hinge->GetLibraryJoint(), nullptr);
    }
    bool away = true;
    for (int step = 0; step < 100 && away; ++step) {
        scene.Step();
        for (Rigidbody2D* body : bodies) away = away && body->GetBody()->GetPosition() != p2Vec2(0, 0);
    }
    EXPECT_TRUE(away);
}

// A kinematic turntable a script turns by its transform, with a flap hinged on it within limits:
// each time the table's rotation passed two turns its angle fell back by them, and the hinge's
// limits wound the flap round through two turns on the table.
TEST(HingeChain2D, AFlapHingedWithinLimitsOnATurntableTurnedByItsTransformIsNeverWoundRoundIt) {
    using namespace ORVEX_FILE_ID;
    Physics2DScene scene;
    GameObject& table = scene.Make("table", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    GameObject& flap = scene.Make("flap", Vector3f(2, 0, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
    Rigidbody2D& tableBody = scene.Get<Rigidbody2D>(table, kClassRigidbody2D);
    Rigidbody2D& flapBody = scene.Get<Rigidbody2D>(flap, kClassRigidbody2D);
    tableBody.SetIsKinematic(true);
    flapBody.SetGravityScale(0);
    auto* hinge = static_cast<HingeJoint2D*>(AddComponent(flap, kClassHingeJoint2D, nullptr, nullptr));
    ASSERT_NE(hinge, nullptr);
    hinge->SetLimits(JointAngleLimits2D{-20, 20});
    hinge->SetUseLimits(true);
    hinge->SetConnectedBody(&tableBody);
    hinge->SetAnchor(Vector2f(-1, 0));
    hinge->SetConnectedAnchor(Vector2f(1, 0));
    const float kTurn = 6.2831855f;
    float previous = 0.0f, turned = 0.0f, farthest = 0.0f;
    for (int frame = 1; frame <= 600; ++frame) {
        const float half = 0.0125f * frame;
        table.GetTransformPtr()->SetRotation(Quaternionf(0, 0, std::sin(half), std::cos(half)));
        scene.Step();
        const float relative = flapBody.GetBody()->GetAngle() - tableBody.GetBody()->GetAngle();
        turned += std::remainder(relative - previous, kTurn);
        previous = relative;
        farthest = std::fmax(farthest, std::fabs(turned));
    }
    ASSERT_LT(tableBody.GetBody()->GetAngle(), 14.0f);  // it fell back past two turns
    EXPECT_LT(farthest, 1.0f) << turned;
}
