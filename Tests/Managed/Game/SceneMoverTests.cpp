// The scene movers: the path mover without a path, the texture scroller's timed steps, the circle
// and ballistic movers, the waypoint tracker and the delayed clip starter.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/ArcMover.h"
#include "Managed/Game/BallisticArcMover.h"
#include "Managed/Game/CircleOrbitMover.h"
#include "Managed/Game/DelayedClipStarter.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PathLoopMover.h"
#include "Managed/Game/PathTweenMover.h"
#include "Managed/Game/TextureOffsetScroller.h"
#include "Managed/Game/WaypointArrivalTracker.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

class SceneMoverTest : public testing::Test {
protected:
    void TearDown() override {
        if (AnimationClipCache::current) OrvexEngine::Object::DestroyImmediate(AnimationClipCache::current->get_gameObject());
        AnimationClipCache::current = nullptr;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(SceneMoverTest, ThePathMoverWithoutARegisteredPathStaysWhereItIs) {
    OrvexTest::LogCapture log;
    ScriptRef<PathTweenMover> mover = Add<PathTweenMover>(scene.Make("mover"));
    mover->get_transform()->set_position(Vector3(3, 4, 5));
    scene.RunFrame(3);
    EXPECT_FALSE(mover->path);
    OrvexTest::ExpectNear(mover->get_transform()->get_position(), Vector3(3, 4, 5));
    EXPECT_FALSE(OrvexTest::Logged(log, "Tween library"));   // no tween was asked for
}

TEST_F(SceneMoverTest, ThePathMoversStartAtTheRegisteredPathAndTweenAlongItsOwnPoints) {
    GameObject& pathObject = scene.Make("demo path", false);
    ScriptRef<Tween::NamedObjectRegistry> registered = Add<Tween::NamedObjectRegistry>(pathObject);
    registered->pathName = ScriptString::FromUtf8(Names::kDemoPathName);
    registered->nodes->Clear();   // a new registry starts with placeholder nodes
    for (const Vector3 node : {Vector3(1, 2, 3), Vector3(4, 5, 6)}) registered->nodes->Add(node);
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&pathObject))->SetActive(true);
    ScriptRef<PathTweenMover> mover = Add<PathTweenMover>(scene.Make("mover"));
    ScriptRef<PathLoopMover> looper = Add<PathLoopMover>(scene.Make("looper"));
    looper->points = ScriptArrayOf<Vector3>::Create(2);
    (*looper->points)[1] = Vector3(0, 5, 0);
    OrvexTest::LogCapture log;
    scene.RunFrame();
    ASSERT_TRUE(mover->path);
    OrvexTest::ExpectNear(mover->get_transform()->get_position(), Vector3(1, 2, 3));
    EXPECT_TRUE(mover->get_gameObject()->GetComponent("TweenKit"_s));
    EXPECT_TRUE(looper->get_gameObject()->GetComponent("TweenKit"_s));
    EXPECT_FALSE(OrvexTest::Logged(log, "Tween library"));
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&pathObject)));
}

TEST_F(SceneMoverTest, TheScrollerStepsByNameOnceASecondAndKeepsCountingWithoutARenderer) {
    ScriptRef<TextureOffsetScroller> scroller = Add<TextureOffsetScroller>(scene.Make("scroller"));
    RunFrames(606);
    EXPECT_NEAR(scroller->offset.x, 1.0f, 1e-4f);
    EXPECT_EQ(scroller->offset.y, 0.0f);
}

TEST_F(SceneMoverTest, TheCircleMoverPlacesItsObjectByTheAccumulatedAngleOnly) {
    GameObject& parent = scene.Make("centre");
    GameObject& child = scene.MakeChild("orbiter", parent);
    ScriptRef<CircleOrbitMover> mover = Add<CircleOrbitMover>(child);
    mover->direction = -1;
    mover->angleStep = 30.0f;
    mover->get_transform()->set_localPosition(Vector3(100, 100, 100));
    RunFrames(3);
    EXPECT_NEAR(mover->angle, -90.0f, 1e-4f);
    OrvexTest::ExpectNear(mover->get_transform()->get_localPosition(), Vector3(-4, 0, 0));
    OrvexTest::ExpectNear(ArcMover::PointOnCircle(1, 2, 2, 180), Vector3(1, 0, 0));
    OrvexTest::ExpectNear(ArcMover::RotateAroundPivot(Vector3(2, 0, 0), Vector3(1, 0, 0), OrvexEngine::Quaternion::Euler(0, 0, 90)),
                          Vector3(1, 1, 0));
}

TEST_F(SceneMoverTest, TheBallisticMoverRisesWhileItsUpwardSpeedLastsAndTurnsAtMost5DegreesAFrame) {
    ScriptRef<BallisticArcMover> mover = Add<BallisticArcMover>(scene.Make("shell"));
    int rising = 0;
    float lastY = 0.0f;
    OrvexEngine::Quaternion last = mover->get_transform()->get_rotation();
    for (int frame = 0; frame < 80; ++frame) {
        RunFrames(1);
        const float y = mover->get_transform()->get_position().y;
        if (y > lastY) ++rising;
        lastY = y;
        const OrvexEngine::Quaternion now = mover->get_transform()->get_rotation();
        EXPECT_LE(OrvexEngine::Quaternion::Angle(last, now), 5.001f) << frame;
        last = now;
    }
    EXPECT_EQ(rising, 40);   // 4 up, less 0.098 a frame
}

TEST_F(SceneMoverTest, TheWaypointTrackerSnapsOnArrivalAndGoesAfterItsOnlyCheckpoint) {
    GameObject& checkpoint = scene.Make("checkpoint");
    ScriptRef<OrvexEngine::Transform> mark = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&checkpoint))->get_transform();
    mark->set_position(Vector3(10, 0, 0));
    ScriptRef<WaypointArrivalTracker> tracker = Add<WaypointArrivalTracker>(scene.Make("runner"));
    tracker->checkpoints->Add(mark);
    ScriptRef<OrvexEngine::GameObject> runner = tracker->get_gameObject();
    scene.RunFrame();
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(runner)));
    runner->get_transform()->set_position(Vector3(9.5f, 0, 0));
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(runner)));
}

TEST_F(SceneMoverTest, TheClipStarterMarksItselfStartedAfterItsDelayEvenForAnUnknownClip) {
    OrvexTest::LogCapture log;
    GameObject& object = scene.Make("starter", false);
    ScriptRef<DelayedClipStarter> starter = Add<DelayedClipStarter>(object);
    starter->clipName = "no such clip"_s;
    starter->delay = 0.5f;
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object))->SetActive(true);
    RunFrames(6);
    EXPECT_FALSE(starter->clipEntry);
    EXPECT_FALSE(starter->started);
    RunFrames(30);
    EXPECT_TRUE(starter->started);
    EXPECT_GT(starter->startTime, 0.4f);
}

}}  // namespace ::ORVEX_FILE_ID
