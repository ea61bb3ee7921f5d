// Touching pairs of colliders become one enter, stays and one exit per pair, sent after the step
// to the rigid bodies' and the colliders' objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Physics2DScene;
using OrvexTest::ReceivedTexts2D;
using Texts = std::vector<std::string>;

Texts Sorted(Texts texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// A box on the ground and a weightless ball resting on it, both recording their messages.
class BallOnBox : public testing::Test {
protected:
    void SetUp() override {
        box = &scene.Make("box", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
        scene.Get<BoxCollider2D>(*box, kClassBoxCollider2D).SetSize(Vector2f(4, 1));
        ball = &scene.Make("ball", Vector3f(0, 0.49f, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
        scene.Get<Rigidbody2D>(*ball, kClassRigidbody2D).SetGravityScale(0.0f);
        scene.Record(*box);
        scene.Record(*ball);
    }
    void MoveBallAway() { ball->GetTransformPtr()->SetPosition(Vector3f(0, 5, 0)); }

    Physics2DScene scene;
    GameObject* box = nullptr;
    GameObject* ball = nullptr;
};

TEST_F(BallOnBox, TouchingForOneStepGivesOneEnterThenOneExit) {
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionEnter2D:box", "box:OnCollisionEnter2D:ball"}));
    MoveBallAway();
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionExit2D:box", "box:OnCollisionExit2D:ball"}));
    scene.Step();
    EXPECT_TRUE(ReceivedTexts2D().empty());
}

TEST_F(BallOnBox, EachSideSeesTheNormalPointingTowardItself) {
    scene.Step();
    for (const OrvexTest::ReceivedMessage2D& message : OrvexTest::ReceivedMessages2D()) {
        const float expected = message.text.rfind("ball:", 0) == 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(message.normal.y, expected, 1e-4f) << message.text;
    }
    EXPECT_EQ(OrvexTest::ReceivedMessages2D().size(), 2u);
}

TEST_F(BallOnBox, APairThatBeginsAndEndsBetweenDispatchesSendsNothing) {
    p2World& world = *GetPhysics2DWorld();
    p2Body& body = *scene.Get<Rigidbody2D>(*ball, kClassRigidbody2D).GetBody();
    world.Step(0.02f, 8, 3);
    body.SetTransform(p2Vec2(0, 5), 0);
    world.Step(0.02f, 8, 3);
    GetCollisionListener2D().Dispatch();
    EXPECT_EQ(ReceivedTexts2D(), Texts{});
    EXPECT_EQ(GetCollisionListener2D().GetRecordCount(), 0u);
    // Moved back by its transform, the ball's fixtures are rebuilt keeping the pair: still no
    // exit for an enter that was never sent.
    body.SetTransform(p2Vec2(0, 0.49f), 0);
    world.Step(0.02f, 8, 3);
    MoveBallAway();
    world.Step(0.02f, 8, 3);
    GetCollisionListener2D().Dispatch();
    EXPECT_EQ(ReceivedTexts2D(), Texts{});
}

TEST_F(BallOnBox, DisablingATouchingColliderDropsThePairAndEnablingItEntersAgain) {
    scene.Step();
    ReceivedTexts2D();
    Collider2D& collider = scene.Get<Collider2D>(*box, kClassCollider2D);
    collider.SetEnabled(false);
    scene.Step();
    EXPECT_TRUE(ReceivedTexts2D().empty());
    collider.SetEnabled(true);
    scene.Step(2);
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionEnter2D:box", "ball:OnCollisionStay2D:box",
                                                "box:OnCollisionEnter2D:ball", "box:OnCollisionStay2D:ball"}));
}

TEST_F(BallOnBox, RebuildingFixturesThatStillTouchKeepsTheStays) {
    scene.Step();
    ReceivedTexts2D();
    box->GetTransformPtr()->SetLocalScale(Vector3f(1.1f, 1, 1));
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionStay2D:box", "box:OnCollisionStay2D:ball"}));
    // Rebuilt so small that it no longer touches: the exit follows.
    box->GetTransformPtr()->SetLocalScale(Vector3f(1, 0.2f, 1));
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionExit2D:box", "box:OnCollisionExit2D:ball"}));
}

// A clip that widens the box under the ball every frame rebuilds its fixtures after each sample:
// the pair went on as stays, where it was dropped and entered again at every frame.
TEST_F(BallOnBox, AClipAnimatingTheBoxKeepsItsContactsAsStays) {
    SetIsWorldPlaying(true);
    AnimationClip& clip = OrvexTest::NewClip("widen");
    const AnimationCurve width = OrvexTest::Line(0, 4, 1, 5);
    clip.SetCurve("", kClassBoxCollider2D, PPtr<MonoScript>(), "m_Size.x", &width);
    auto& animation = *static_cast<Animation*>(AddComponent(*box, kClassAnimation, nullptr, nullptr));
    animation.GetClips().push_back(&clip);
    ASSERT_TRUE(animation.Play("widen", kPlayModeSameLayer));
    const double start = GetTimeManager().GetCurTime();
    Texts received;
    for (int frame = 0; frame < 4; ++frame) {
        animation.UpdateAnimation(start + 0.1 * frame);
        scene.Step();
        for (const std::string& text : ReceivedTexts2D()) received.push_back(text);
    }
    EXPECT_FLOAT_EQ(scene.Get<BoxCollider2D>(*box, kClassBoxCollider2D).GetSize().x, 4.3f);
    EXPECT_EQ(Sorted(received), (Texts{"ball:OnCollisionEnter2D:box", "ball:OnCollisionStay2D:box",
                                       "ball:OnCollisionStay2D:box", "ball:OnCollisionStay2D:box",
                                       "box:OnCollisionEnter2D:ball", "box:OnCollisionStay2D:ball",
                                       "box:OnCollisionStay2D:ball", "box:OnCollisionStay2D:ball"}));
    DestroyObjectHighLevel(&animation);
    Object::DestroySingleObject(&clip);
    SetIsWorldPlaying(false);
}

// A clip that turns the touching box into a trigger rebuilds its fixtures keeping their contacts:
// the pair went on as a collision stay of a trigger, with no trigger enter and no collision enter.
// It starts again as the new kind, as when the flag is set from code.
TEST_F(BallOnBox, AClipTurningATouchingColliderIntoATriggerStartsThePairAgain) {
    scene.Step();
    ReceivedTexts2D();
    SetIsWorldPlaying(true);
    AnimationClip& clip = OrvexTest::NewClip("trigger");
    const AnimationCurve on = OrvexTest::Line(0, 1, 1, 1);
    clip.SetCurve("", kClassBoxCollider2D, PPtr<MonoScript>(), "m_IsTrigger", &on);
    auto& animation = *static_cast<Animation*>(AddComponent(*box, kClassAnimation, nullptr, nullptr));
    animation.GetClips().push_back(&clip);
    ASSERT_TRUE(animation.Play("trigger", kPlayModeSameLayer));
    animation.UpdateAnimation(GetTimeManager().GetCurTime() + 0.1);
    ASSERT_TRUE(scene.Get<Collider2D>(*box, kClassCollider2D).GetIsTrigger());
    scene.Step(2);
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnTriggerEnter2D:box", "ball:OnTriggerStay2D:box",
                                                "box:OnTriggerEnter2D:ball", "box:OnTriggerStay2D:ball"}));
    DestroyObjectHighLevel(&animation);
    Object::DestroySingleObject(&clip);
    SetIsWorldPlaying(false);
}

// A clip turning a touching body kinematic changes its type, which drops its contacts outside the
// step; a pair that touches again at the next step went on with a second enter that no exit had
// closed, so a script counting what touches it counted the crate twice.
TEST_F(BallOnBox, ABodyAClipTurnsKinematicGoesOnTouchingWithoutASecondEnter) {
    GameObject& crate = scene.Make("crate", Vector3f(0, 1.48f, 0), "Rigidbody2D", "BoxCollider2D", nullptr);
    scene.Get<Rigidbody2D>(crate, kClassRigidbody2D).SetGravityScale(0.0f);
    scene.Record(crate);
    scene.Step(2);
    ReceivedTexts2D();
    SetIsWorldPlaying(true);
    AnimationClip& clip = OrvexTest::NewClip("kinematic");
    const AnimationCurve on = OrvexTest::Line(0, 1, 1, 1);
    clip.SetCurve("", kClassRigidbody2D, PPtr<MonoScript>(), "m_IsKinematic", &on);
    auto& animation = *static_cast<Animation*>(AddComponent(*ball, kClassAnimation, nullptr, nullptr));
    animation.GetClips().push_back(&clip);
    ASSERT_TRUE(animation.Play("kinematic", kPlayModeSameLayer));
    animation.UpdateAnimation(GetTimeManager().GetCurTime() + 0.1);
    ASSERT_TRUE(scene.Get<Rigidbody2D>(*ball, kClassRigidbody2D).GetIsKinematic());
    scene.Step(2);
    // A kinematic body meets no static collider: that pair ends.
    EXPECT_EQ(Sorted(ReceivedTexts2D()),
              (Texts{"ball:OnCollisionExit2D:box", "ball:OnCollisionStay2D:crate", "ball:OnCollisionStay2D:crate",
                     "box:OnCollisionExit2D:ball", "crate:OnCollisionStay2D:ball", "crate:OnCollisionStay2D:ball"}));
    DestroyObjectHighLevel(&animation);
    Object::DestroySingleObject(&clip);
    SetIsWorldPlaying(false);
}

// A handler that disables a collider of the pair stops the pair's remaining messages only when
// the settings say that changes stop callbacks.
TEST_F(BallOnBox, ChangesByAHandlerStopTheRestOfThePairsMessagesWhenTheSettingSaysSo) {
    for (bool stops : {false, true}) {
        scene.settings.SetChangeStopsCallbacks(stops);
        Collider2D& collider = scene.Get<Collider2D>(*box, kClassCollider2D);
        OrvexTest::OnNextMessage2D() = [&collider] { collider.SetEnabled(false); };
        scene.Step();
        EXPECT_EQ(ReceivedTexts2D().size(), stops ? 1u : 2u) << stops;
        collider.SetEnabled(true);
        scene.Step();
        ReceivedTexts2D();
        MoveBallAway();
        scene.Step();
        ball->GetTransformPtr()->SetPosition(Vector3f(0, 0.49f, 0));
        ReceivedTexts2D();
    }
}

// A handler that moves the ball rebuilds its fixtures while the queue still holds its other pair:
// that pair's enter went out as a stay and its exit as a stay too, so a script counting what
// touches it saw a pair that never came, or one that never left.
TEST_F(BallOnBox, AHandlerRebuildingFixturesKeepsTheQueuedMessagesOfItsOtherPairs) {
    GameObject& wall = scene.Make("wall", Vector3f(0.99f, 0.49f, 0), "BoxCollider2D", nullptr);
    scene.Record(wall);
    const auto nudge = [this] { ball->GetTransformPtr()->SetPosition(Vector3f(0, 0.48f, 0)); };
    OrvexTest::OnNextMessage2D() = nudge;
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionEnter2D:box", "ball:OnCollisionEnter2D:wall",
                                                "box:OnCollisionEnter2D:ball", "wall:OnCollisionEnter2D:ball"}));
    scene.Step();
    ReceivedTexts2D();
    MoveBallAway();
    OrvexTest::OnNextMessage2D() = [this] { ball->GetTransformPtr()->SetPosition(Vector3f(0, 5.01f, 0)); };
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionExit2D:box", "ball:OnCollisionExit2D:wall",
                                                "box:OnCollisionExit2D:ball", "wall:OnCollisionExit2D:ball"}));
    scene.Step();
    EXPECT_TRUE(ReceivedTexts2D().empty());
}

// A handler that deactivates the other object of the pair takes its body, fixtures and records
// away while the queue still holds the pair: the rest of the messages read nothing that is gone, and
// the pair enters again once the object is back.
TEST_F(BallOnBox, AHandlerDeactivatingTheOtherObjectLeavesTheQueueSound) {
    for (bool stops : {false, true}) {
        scene.settings.SetChangeStopsCallbacks(stops);
        OrvexTest::OnNextMessage2D() = [this] { ball->SetActive(false); };
        scene.Step();
        ReceivedTexts2D();
        EXPECT_EQ(scene.Get<Rigidbody2D>(*ball, kClassRigidbody2D).GetBody(), nullptr);
        scene.Step();
        EXPECT_TRUE(ReceivedTexts2D().empty()) << stops;
        ball->SetActive(true);
        scene.Step();
        EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionEnter2D:box", "box:OnCollisionEnter2D:ball"}))
            << stops;
    }
}

// With an asymmetric matrix the pair is judged the same whichever collider the library puts first.
TEST_F(BallOnBox, EitherLayerRowClearingThePairKeepsItApart) {
    scene.settings.SetLayerCollisionMask(3, ~(1u << 7));
    for (const auto& [ballLayer, boxLayer] : {std::pair{3, 7}, std::pair{7, 3}}) {
        ball->SetLayer(ballLayer);
        box->SetLayer(boxLayer);
        scene.Step(2);
        EXPECT_EQ(ReceivedTexts2D(), Texts{}) << ballLayer;
    }
}

// A layer change refilters the touching pair: moved to a layer the matrix keeps apart from the
// box's, the ball leaves with an exit; moved back, it enters again.
TEST_F(BallOnBox, ALayerChangeWhileTouchingEndsThePairWithAnExit) {
    scene.settings.SetLayerCollisionMask(5, ~1u);
    scene.Step();
    ReceivedTexts2D();
    ball->SetLayer(5);
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionExit2D:box", "box:OnCollisionExit2D:ball"}));
    scene.Step();
    EXPECT_TRUE(ReceivedTexts2D().empty());
    // The pair is found at the end of the next step and touches in the one after.
    ball->SetLayer(0);
    scene.Step(2);
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"ball:OnCollisionEnter2D:box", "box:OnCollisionEnter2D:ball"}));
}

TEST(ContactMessages2D, AColliderOnAChildGivesTheChildAndTheBodysObjectEachMessage) {
    Physics2DScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
    GameObject& body = scene.Make("body", Vector3f(0, 0.49f, 0), "Rigidbody2D", nullptr);
    GameObject& foot = scene.Make("foot", Vector3f(0, 0.49f, 0), "CircleCollider2D", nullptr);
    foot.GetTransformPtr()->SetParent(body.GetTransformPtr());
    scene.Get<Rigidbody2D>(body, kClassRigidbody2D).SetGravityScale(0.0f);
    for (GameObject* object : {&box, &body, &foot}) scene.Record(*object);
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"body:OnCollisionEnter2D:box", "box:OnCollisionEnter2D:foot",
                                                "foot:OnCollisionEnter2D:box"}));
}

TEST(ContactMessages2D, TwoKinematicBodiesTouchOnlyThroughATrigger) {
    Physics2DScene scene;
    GameObject& a = scene.Make("a", Vector3f(0, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    GameObject& b = scene.Make("b", Vector3f(0.5f, 0, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    for (GameObject* object : {&a, &b}) {
        scene.Get<Rigidbody2D>(*object, kClassRigidbody2D).SetIsKinematic(true);
        scene.Record(*object);
    }
    scene.Step(2);
    EXPECT_TRUE(ReceivedTexts2D().empty());
    scene.Get<Collider2D>(b, kClassCollider2D).SetIsTrigger(true);
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()), (Texts{"a:OnTriggerEnter2D:b", "b:OnTriggerEnter2D:a"}));
}

// The module cleaned up and started again (a second engine run in one process) keeps no pair of
// the world it dropped: the first dispatch sent messages to the colliders and bodies of that world,
// gone with their objects.
TEST(ContactMessages2D, AModuleStartedAgainAfterItsCleanUpKeepsNoPairOfTheOldWorld) {
    Physics2DScene scene;
    GameObject& box = scene.Make("box", Vector3f(0, -0.5f, 0), "BoxCollider2D", nullptr);
    GameObject& ball = scene.Make("ball", Vector3f(0, 0.49f, 0), "Rigidbody2D", "CircleCollider2D", nullptr);
    scene.Get<Rigidbody2D>(ball, kClassRigidbody2D).SetGravityScale(0.0f);
    scene.Record(box);
    scene.Record(ball);
    scene.Step(2);
    EXPECT_EQ(ReceivedTexts2D().size(), 4u);
    EXPECT_EQ(GetCollisionListener2D().GetRecordCount(), 1u);
    CleanupPhysics2DModule();
    DestroyObjectHighLevel(&box, true);
    DestroyObjectHighLevel(&ball, true);
    InitializePhysics2DModule();
    EXPECT_EQ(GetCollisionListener2D().GetRecordCount(), 0u);
    scene.Step();
    EXPECT_TRUE(ReceivedTexts2D().empty());
}

// A collider moved under another rigid body keeps its fixtures' pairs across the rebuild, but the
// pair's receivers change: the new rigid body's object got stays and an exit that never entered,
// and the old one an enter that never left.
TEST_F(BallOnBox, AColliderMovedUnderAnotherRigidBodyLeavesTheOldOneAndEntersTheNew) {
    GameObject& holder = scene.Make("holder", Vector3f(3, 5, 0), "Rigidbody2D", nullptr);
    scene.Get<Rigidbody2D>(holder, kClassRigidbody2D).SetGravityScale(0.0f);
    scene.Record(holder);
    GameObject& pad = scene.Make("pad", Vector3f(-1, 0.49f, 0), "CircleCollider2D", nullptr);
    scene.Record(pad);
    pad.GetTransformPtr()->SetParent(ball->GetTransformPtr());
    scene.Step();
    ReceivedTexts2D();
    pad.GetTransformPtr()->SetParent(holder.GetTransformPtr());
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()),
              (Texts{"ball:OnCollisionExit2D:box", "ball:OnCollisionStay2D:box", "box:OnCollisionEnter2D:pad",
                     "box:OnCollisionExit2D:pad", "box:OnCollisionStay2D:ball", "holder:OnCollisionEnter2D:box",
                     "pad:OnCollisionEnter2D:box", "pad:OnCollisionExit2D:box"}));
    scene.Step();
    EXPECT_EQ(Sorted(ReceivedTexts2D()),
              (Texts{"ball:OnCollisionStay2D:box", "box:OnCollisionStay2D:ball", "box:OnCollisionStay2D:pad",
                     "holder:OnCollisionStay2D:box", "pad:OnCollisionStay2D:box"}));
}

}}  // namespace ::ORVEX_FILE_ID
