// Tweens and follow helpers on an object with a rigid body hand each move to the body, and the
// tween steps only in the fixed update.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

class TweenRigidbodyTest : public testing::Test {
protected:
    void TearDown() override { TweenKit::StopAll(); }
    // A body that only its moves carry.
    GameObject& Body() {
        GameObject& body = m_Scene.Make("body", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
        Rigidbody& rigidbody = m_Scene.Get<Rigidbody>(body, kClassRigidbody);
        rigidbody.SetUseGravity(false);
        rigidbody.SetIsKinematic(true);
        return body;
    }
    ScriptRef<Transform> TransformOf(GameObject& object) { return Handle(object)->get_transform(); }
    OrvexTest::PhysicsScene m_Scene;
};

TEST_F(TweenRigidbodyTest, ATranslateTweenOnARigidBodyStepsOnlyInTheFixedUpdateAndHandsTheMoveToTheBody) {
    GameObject& body = Body();
    const Table table = TweenKit::CleanArgs(MakeTable({{"place", Box(Vector3(10, 0, 0))}, {"curve", Text("Linear")}, {"duration", Box<float>(1)}}));
    table->set_Item(Tween::Arg::kind(), Tween::Arg::translate());
    table->set_Item(Tween::Arg::variant(), Tween::Arg::toValue());
    TweenKit::Launch(Handle(body), table);
    const ScriptRef<TweenKit> tween = TweensOn(body)->Get(0);
    ASSERT_TRUE(tween->drivesRigidbody);
    tween->BeginTween();
    tween->progress = 0.5f;
    tween->Update();
    EXPECT_EQ(tween->progress, 0.5f);
    ExpectNear(TransformOf(body)->get_position(), Vector3(0, 0, 0));

    tween->FixedUpdate();
    EXPECT_NE(tween->progress, 0.5f);   // the step ran and advanced the pass
    // The transform keeps its pose until the body carries out the move.
    ExpectNear(TransformOf(body)->get_position(), Vector3(0, 0, 0));
    ExpectNear(tween->stepEnd, Vector3(5, 0, 0));
    m_Scene.Step();
    ExpectNear(TransformOf(body)->get_position(), Vector3(5, 0, 0));
}

// A body destroyed mid-tween leaves the move to the transform and the later steps to the frame
// update, as on an object that never had one.
TEST_F(TweenRigidbodyTest, ATweenWhoseBodyIsDestroyedMovesTheTransformItselfFromThenOn) {
    struct Case { ScriptString* kind; const char* key; Vector3 target; Vector3 (Transform::*read)(); };
    for (const Case& c : {Case{Tween::Arg::translate(), "place", Vector3(10, 0, 0), &Transform::get_position},
                          Case{Tween::Arg::spin(), "orientation", Vector3(0, 90, 0), &Transform::get_eulerAngles}}) {
        GameObject& body = Body();
        const Table table = TweenKit::CleanArgs(MakeTable({{c.key, Box(c.target)}, {"curve", Text("Linear")}, {"duration", Box<float>(1)}}));
        table->set_Item(Tween::Arg::kind(), c.kind);
        table->set_Item(Tween::Arg::variant(), Tween::Arg::toValue());
        TweenKit::Launch(Handle(body), table);
        const ScriptRef<TweenKit> tween = TweensOn(body)->Get(0);
        tween->BeginTween();
        DestroyObjectHighLevel(&m_Scene.Get<Rigidbody>(body, kClassRigidbody));
        tween->progress = 0.5f;
        EXPECT_NO_THROW(tween->FixedUpdate());
        ExpectNear((TransformOf(body).Get()->*c.read)(), c.target * 0.5f);
        EXPECT_FALSE(tween->drivesRigidbody);
        tween->progress = 1;
        tween->Update();
        ExpectNear((TransformOf(body).Get()->*c.read)(), c.target);
        TweenKit::StopAll();
    }
}

TEST_F(TweenRigidbodyTest, TranslateAndSpinFollowOnARigidBodyAskTheBodyToMove) {
    GameObject& body = Body();
    TweenKit::TranslateFollow(Handle(body), Vector3(10, 0, 0), 1);
    ExpectNear(TransformOf(body)->get_position(), Vector3(0, 0, 0));
    m_Scene.Step();
    EXPECT_GT(TransformOf(body)->get_position().x, 0);

    TweenKit::SpinFollow(Handle(body), Vector3(0, 90, 0), 1);
    EXPECT_NEAR(TransformOf(body)->get_eulerAngles().y, 0, 1e-3f);
    m_Scene.Step();
    EXPECT_GT(TransformOf(body)->get_eulerAngles().y, 1);
}

}}  // namespace ::ORVEX_FILE_ID
