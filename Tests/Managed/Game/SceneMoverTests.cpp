// The scene movers: the path mover without a path, the texture scroller's timed steps, the circle
// and ballistic movers, the waypoint tracker, the delayed clip starter, the paired attacher, the
// linked driver of a path mover, and the atlas builder without its shader.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/ArcMover.h"
#include "Managed/Game/BallisticArcMover.h"
#include "Managed/Game/ChildTextureAtlasBuilder.h"
#include "Managed/Game/CircleOrbitMover.h"
#include "Managed/Game/DelayedClipStarter.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LinkedComponentDriver.h"
#include "Managed/Game/PairedObjectAttacher.h"
#include "Managed/Game/PathLoopMover.h"
#include "Managed/Game/PathMover.h"
#include "Managed/Game/PathTweenMover.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/TextureOffsetScroller.h"
#include "Managed/Game/WaypointArrivalTracker.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// A capturing holder: it keeps the last target handed to it and the delay it was given.
class CapturingHolder final : public OrvexEngine::MonoBehaviour {
    // Stands in for a holder that can capture. It only records its arguments, so the test can see
    // what the attacher passed; the two integers are taken to match the expected signature and
    // then dropped.
    ORVEX_SCRIPT_CLASS(CapturingHolder);
public:
    ScriptRef<OrvexEngine::Component> captured;
    float releaseDelay;
    void CaptureTarget(const ScriptRef<OrvexEngine::Component>& target, float delay, int32_t, int32_t) {
        captured = target;
        releaseDelay = delay;
    }
};

// Counts the capture messages its object receives.
class CaptureMessageCounter final : public OrvexEngine::MonoBehaviour {
    // Used both as a target, where it counts messages, and as a holder that lacks CaptureTarget,
    // which the attacher has to refuse.
    ORVEX_SCRIPT_CLASS(CaptureMessageCounter);
public:
    int32_t heard;
    void OnCaptured() { ++heard; }
};

}  // namespace OrvexTest

// The attacher knows its holders only as plain components, so CaptureTarget has to be registered
// under this name to be found. The four names follow the order of the parameters.
ORVEX_REGISTER(OrvexTest::CapturingHolder, OrvexTest::kTestScriptsImage, "", "CapturingHolder") {
    c.field(ORVEX_FIELD(Public, captured)).field(ORVEX_FIELD(Public, releaseDelay))
     .method(ORVEX_METHOD(Public, CaptureTarget), {"target", "delay", "first", "second"});
}

// OnCaptured arrives as a message, so it must be registered to be heard. No CaptureTarget is
// registered, and the refusal case in the attacher test relies on that.
ORVEX_REGISTER(OrvexTest::CaptureMessageCounter, OrvexTest::kTestScriptsImage, "", "CaptureMessageCounter") {
    c.field(ORVEX_FIELD(Public, heard)).method(ORVEX_METHOD(Public, OnCaptured));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// Every test gets a fresh scene, and scripts run only when the test asks for a frame. Fields set
// between Add and the first frame are therefore in place before the first update.
class SceneMoverTest : public testing::Test {
protected:
    // The clip cache is held in a static, so it would carry over into the next test. Its object is
    // destroyed first, through the reference, and only then is the reference cleared.
    void TearDown() override {
        if (AnimationClipCache::current) OrvexEngine::Object::DestroyImmediate(AnimationClipCache::current->get_gameObject());
        AnimationClipCache::current = nullptr;
    }
    // The scene adds the native behaviour for the script class of T; the reference returned is to
    // the script instance behind it.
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
    // A position away from the origin shows that the mover really stays put, and was not reset to
    // zero.
    mover->get_transform()->set_position(Vector3(3, 4, 5));
    scene.RunFrame(3);
    EXPECT_FALSE(mover->path);
    OrvexTest::ExpectNear(mover->get_transform()->get_position(), Vector3(3, 4, 5));
    EXPECT_FALSE(OrvexTest::Logged(log, "Tween library"));   // no tween was asked for
}

TEST_F(SceneMoverTest, ThePathMoversStartAtTheRegisteredPathAndTweenAlongItsOwnPoints) {
    // The path object is made inactive so that its name and nodes are already set when it is
    // activated, and the movers can find it by name in their first frame.
    GameObject& pathObject = scene.Make("demo path", false);
    ScriptRef<Tween::NamedObjectRegistry> registered = Add<Tween::NamedObjectRegistry>(pathObject);
    registered->pathName = ScriptString::FromUtf8(Names::kDemoPathName);
    registered->nodes->Clear();   // a new registry starts with placeholder nodes
    for (const Vector3 node : {Vector3(1, 2, 3), Vector3(4, 5, 6)}) registered->nodes->Add(node);
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&pathObject))->SetActive(true);
    ScriptRef<PathTweenMover> mover = Add<PathTweenMover>(scene.Make("mover"));
    ScriptRef<PathLoopMover> looper = Add<PathLoopMover>(scene.Make("looper"));
    // The elements are values, so the first point stays at zero and only the second is set: a path
    // from (0, 0, 0) to (0, 5, 0).
    looper->points = ScriptArrayOf<Vector3>::Create(2);
    (*looper->points)[1] = Vector3(0, 5, 0);
    OrvexTest::LogCapture log;
    scene.RunFrame();
    ASSERT_TRUE(mover->path);
    // The mover has jumped to the first node, (1, 2, 3), in the same frame in which it found the
    // path.
    OrvexTest::ExpectNear(mover->get_transform()->get_position(), Vector3(1, 2, 3));
    // The tween component is looked up by name. Its presence on both objects shows that each mover
    // really asked for a tween.
    EXPECT_TRUE(mover->get_gameObject()->GetComponent("TweenKit"_s));
    EXPECT_TRUE(looper->get_gameObject()->GetComponent("TweenKit"_s));
    EXPECT_FALSE(OrvexTest::Logged(log, "Tween library"));
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&pathObject)));
}

TEST_F(SceneMoverTest, TheScrollerStepsByNameOnceASecondAndKeepsCountingWithoutARenderer) {
    ScriptRef<TextureOffsetScroller> scroller = Add<TextureOffsetScroller>(scene.Make("scroller"));
    // The object has no renderer, so the offset field is the only trace of the steps. It is built
    // up by repeated additions, hence the small tolerance on x; y is never stepped and must be
    // exactly 0.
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
    // A far-off start, z included, which must leave no trace: the mover works out the position
    // from the angle and does not add to the old one.
    mover->get_transform()->set_localPosition(Vector3(100, 100, 100));
    RunFrames(3);
    // Three frames of 30 degrees in direction -1 give -90.
    EXPECT_NEAR(mover->angle, -90.0f, 1e-4f);
    OrvexTest::ExpectNear(mover->get_transform()->get_localPosition(), Vector3(-4, 0, 0));
    // The angle is measured from the y axis: around centre (1, 2) with radius 2, 180 degrees gives
    // x = 1 + 2 sin 180 = 1 and y = 2 + 2 cos 180 = 0. By the same rule -90 degrees puts the
    // orbiter above at x = -4, which is a radius of 4.
    OrvexTest::ExpectNear(ArcMover::PointOnCircle(1, 2, 2, 180), Vector3(1, 0, 0));
    // The point lies (1, 0, 0) from the pivot. A quarter turn about z makes that (0, 1, 0), and
    // adding the pivot back gives (1, 1, 0).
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
        // The limit of 5 degrees is checked between each pair of frames, the first included; the
        // extra 0.001 allows for rounding in the angle.
        EXPECT_LE(OrvexEngine::Quaternion::Angle(last, now), 5.001f) << frame;
        last = now;
    }
    // The speed on the 40th rise is 4 - 40 * 0.098 = 0.08, still upward; one more step makes it
    // -0.018 and the fall begins. The loop runs on to 80 frames to show that it does not rise
    // again.
    EXPECT_EQ(rising, 40);   // 4 up, less 0.098 a frame
}

TEST_F(SceneMoverTest, TheWaypointTrackerSnapsOnArrivalAndGoesAfterItsOnlyCheckpoint) {
    GameObject& checkpoint = scene.Make("checkpoint");
    ScriptRef<OrvexEngine::Transform> mark = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&checkpoint))->get_transform();
    mark->set_position(Vector3(10, 0, 0));
    ScriptRef<WaypointArrivalTracker> tracker = Add<WaypointArrivalTracker>(scene.Make("runner"));
    tracker->checkpoints->Add(mark);
    // The object is held separately because the tracker goes with it: after the arrival the
    // tracker can no longer be asked for its object.
    ScriptRef<OrvexEngine::GameObject> runner = tracker->get_gameObject();
    scene.RunFrame();
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(runner)));
    // Half a unit short of the checkpoint already counts as an arrival, while the starting
    // distance in the frame before did not.
    runner->get_transform()->set_position(Vector3(9.5f, 0, 0));
    scene.RunFrame();
    // The script reference itself is still set. The conversion asks whether the engine object
    // behind it is alive, so this is the check that it was destroyed.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(runner)));
}

TEST_F(SceneMoverTest, TheClipStarterMarksItselfStartedAfterItsDelayEvenForAnUnknownClip) {
    OrvexTest::LogCapture log;
    // Made inactive so that the clip name and the delay are set before the starter wakes and reads
    // them.
    GameObject& object = scene.Make("starter", false);
    ScriptRef<DelayedClipStarter> starter = Add<DelayedClipStarter>(object);
    starter->clipName = "no such clip"_s;
    starter->delay = 0.5f;
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object))->SetActive(true);
    // Six frames are too few for the half second of delay. The 30 that follow carry it past the
    // end.
    RunFrames(6);
    EXPECT_FALSE(starter->clipEntry);
    EXPECT_FALSE(starter->started);
    RunFrames(30);
    // The clip was never found, yet the starter still counts as started, so it does not go on
    // waiting for a clip that will not come.
    EXPECT_TRUE(starter->started);
    EXPECT_GT(starter->startTime, 0.4f);
}

TEST_F(SceneMoverTest, TheAttacherRefusesUnpairedListsAndPlacesEachHolderOnItsTargetBeforeTheCapture) {
    using OrvexTest::CaptureMessageCounter;
    using OrvexTest::CapturingHolder;
    ScriptRef<CaptureMessageCounter> target = Add<CaptureMessageCounter>(scene.Make("target"));
    target->get_transform()->set_position(Vector3(7, 8, 9));
    target->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 45));
    ScriptRef<CapturingHolder> holder = Add<CapturingHolder>(scene.Make("holder"));
    ScriptRef<CaptureMessageCounter> stranger = Add<CaptureMessageCounter>(scene.Make("cannot capture"));
    // Builds an attacher with the given holders and always exactly one target, so the number of
    // holders decides whether the lists pair up. The object is returned inactive with both lists
    // filled; the caller activates it when ready, which keeps the log of each case apart.
    const auto Attacher = [&](std::initializer_list<ScriptRef<OrvexEngine::Component>> holders) {
        GameObject& object = scene.Make("attacher", false);
        ScriptRef<PairedObjectAttacher> attacher = Add<PairedObjectAttacher>(object);
        attacher->holders = New<PairedObjectAttacher::Components>();
        attacher->targets = New<PairedObjectAttacher::Components>();
        for (const auto& h : holders) attacher->holders->Add(h);
        attacher->targets->Add(ScriptRef<OrvexEngine::Component>(target));
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    };
    {
        OrvexTest::LogCapture log;
        // Two holders against one target. The refusal must cover the whole list: even the first
        // pair, which would match, is left alone.
        Attacher({ScriptRef<OrvexEngine::Component>(holder), ScriptRef<OrvexEngine::Component>(holder)})->SetActive(true);
        scene.RunFrame();
        EXPECT_TRUE(OrvexTest::Logged(log, "do not pair up"));
        EXPECT_EQ(target->heard, 0);
        EXPECT_FALSE(holder->captured);
    }
    // The same holder and target as in the refused case, now one to one, so the counts below start
    // from zero.
    Attacher({ScriptRef<OrvexEngine::Component>(holder)})->SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(target->heard, 1);
    // Compares the objects themselves: the holder must be handed the very component in the target
    // list.
    EXPECT_EQ(holder->captured.Object(), target.Object());
    // The test sets no delay anywhere, so 1000 is the value the attacher passes by itself.
    EXPECT_EQ(holder->releaseDelay, 1000.0f);
    OrvexTest::ExpectNear(holder->get_transform()->get_position(), Vector3(7, 8, 9));
    EXPECT_NEAR(OrvexEngine::Quaternion::Angle(holder->get_transform()->get_rotation(), target->get_transform()->get_rotation()), 0.0f,
                0.1f);
    OrvexTest::LogCapture log;
    // The lists pair up one to one here, so the length check passes and the refusal comes from the
    // missing operation.
    Attacher({ScriptRef<OrvexEngine::Component>(stranger)})->SetActive(true);
    scene.RunFrame();
    EXPECT_TRUE(OrvexTest::Logged(log, "cannot capture"));   // a holder without the operation is named
}

TEST_F(SceneMoverTest, TheAtlasBuilderWithoutItsShaderSaysSoAndMakesNoAtlas) {
    OrvexTest::LogCapture log;
    GameObject& parent = scene.Make("atlas parent", false);
    ScriptRef<ChildTextureAtlasBuilder> builder = Add<ChildTextureAtlasBuilder>(parent);
    // The default size is checked while the object is still inactive, before any script of the
    // builder has run.
    EXPECT_EQ(builder->atlasSize, 1024);
    // Replaces the shader name before activation, so that the lookup fails whatever shaders this
    // program holds.
    builder->shaderName = "No/Such Shader"_s;
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&parent))->SetActive(true);
    scene.RunFrame();
    EXPECT_TRUE(OrvexTest::Logged(log, "no shader No/Such Shader"));
    EXPECT_FALSE(builder->atlas);
}

class LinkedDriverTest : public SceneMoverTest {
protected:
    // A step driver whose scene-set list holds one step that moves its object 1 along x.
    GameObject& Walker(bool withStep) {
        GameObject& walker = scene.Make("walker");
        // The driver's object is active at once, but no frame has run yet, so the step below is
        // still in the list before the driver's first update.
        ScriptRef<StepDriver> driver = OrvexTest::StepPaths::Managed(walker)->AddComponent<StepDriver>();
        if (withStep) {
            paths.Animator("walk", 0.5f, {1, 0, 0});
            driver->steps->Add(OrvexTest::StepPaths::AddStep(OrvexTest::StepPaths::Managed(walker), "Step1", "walk"));
        }
        return walker;
    }
    ScriptRef<LinkedComponentDriver> Link(GameObject& walker, bool requireExisting) {
        // The flag is set before the frame that lets the link choose its mover. When Link returns,
        // that choice has been made and the tests can check it straight away.
        ScriptRef<LinkedComponentDriver> link = Add<LinkedComponentDriver>(walker);
        link->requireExisting = requireExisting;
        scene.RunFrame();
        return link;
    }
    // The scene belongs to the base class, so it exists before the paths take a reference to it
    // and outlasts them.
    OrvexTest::StepPaths paths{scene};
};

TEST_F(LinkedDriverTest, ADriverWithStepsSetsUpAMoverThatItTicksEveryFrame) {
    ScriptRef<LinkedComponentDriver> link = Link(Walker(true), false);
    EXPECT_EQ(link->parameterB, 10.0f);
    ASSERT_TRUE(link->active);
    ASSERT_TRUE(link->driven);
    // The test never sets the source: the link has found the step driver on its own object and
    // handed that same one to the mover it made.
    EXPECT_EQ(link->driven->driver.Object(), link->source.Object());
    RunFrames(60);
    // The step is worth 1 along x. Asking for more than half of it proves that the mover is ticked
    // without depending on the exact progress after 60 frames.
    EXPECT_GT(link->get_transform()->get_position().x, 0.5f);
}

TEST_F(LinkedDriverTest, WithoutStepsOrWithoutTheRequiredMoverNothingIsDriven) {
    // Two different reasons to stay idle: this walker has no steps but needs no existing mover;
    // the second has a step but requires a mover that is not there.
    ScriptRef<LinkedComponentDriver> idle = Link(Walker(false), false);
    EXPECT_FALSE(idle->active);
    EXPECT_FALSE(idle->get_gameObject()->GetComponent<PathMover>());
    OrvexTest::LogCapture log;
    ScriptRef<LinkedComponentDriver> strict = Link(Walker(true), true);
    EXPECT_TRUE(OrvexTest::Logged(log, "no path mover"));
    // The required mover is reported as missing and not added, unlike in the test above, where the
    // flag was off.
    EXPECT_FALSE(strict->get_gameObject()->GetComponent<PathMover>());
    RunFrames(3);   // ticks nothing, and does not fail
}

}}  // namespace ::ORVEX_FILE_ID
