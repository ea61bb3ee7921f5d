// The small behaviours of the enemy and wave scripts: the signal relay, the scroller's drift, the
// tutorial's target, the show-hide pair wired to a delivery step, and the scatter effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/ScatterEffect.h"
#include "Managed/Game/Scroller.h"
#include "Managed/Game/ShowHideBehaviour.h"
#include "Managed/Game/SignalRelay.h"
#include "Managed/Game/StepEffect.h"
#include "Managed/Game/TutorialTarget.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::CallCounter;
using OrvexTest::StepPaths;

// Each test gets a new fixture and so a scene of its own, but CallCounter::calls is static and
// outlives both, which is why SetUp sets it to zero.
class WaveScriptBehaviourTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    void SetUp() override { CallCounter::calls = 0; }
    // Attaches the script class of T to a native object and returns the managed instance behind
    // the new component, typed as T.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Each call binds a new CallCounter, yet they add to the same static count, so two counted
    // subscriptions in one test cannot be told apart.
    static ScriptRef<System::Action<>> Counted() { return BindDelegate<System::Action<>>(New<CallCounter>(), "Count"); }
    // A collider on an object of that layer, touching the target as a trigger contact does.
    ScriptRef<OrvexEngine::Collider> Toucher(int32_t layer) {
        ScriptRef<OrvexEngine::GameObject> object = StepPaths::Managed(scene.Make("Vehicle"));
        object->set_layer(layer);
        return object->AddComponent<OrvexEngine::SphereCollider>();
    }
    static void Touch(const ScriptRef<TutorialTarget>& target, const ScriptRef<OrvexEngine::Collider>& other) {
        // The message is sent directly, without a physics step, so a disabled collider does not
        // filter out a second touch: the target itself has to ignore it.
        target->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), other, OrvexEngine::SendMessageOptions::RequireReceiver);
    }
    // A target with its collider, started, whose Reached is counted.
    ScriptRef<TutorialTarget> Target(GameObject& object) {
        // The collider goes on before the script and its first frame, so that it is there when the
        // target starts.
        StepPaths::Managed(object)->AddComponent<OrvexEngine::SphereCollider>();
        ScriptRef<TutorialTarget> target = Add<TutorialTarget>(object);
        target->add_Reached(Counted());
        scene.RunFrame();
        return target;
    }

    OrvexTest::BehaviourScene scene;
};

TEST_F(WaveScriptBehaviourTest, TheRelayPassesItsSignalOnOnlyToItsSubscribers) {
    ScriptRef<SignalRelay> relay = Add<SignalRelay>(scene.Make("Relay"));
    // Raising with no subscriber must do no harm, and this signal must not be replayed to the
    // later one: the count ends at 1, not 2.
    relay->Raise();
    relay->add_Signalled(Counted());
    relay->Raise();
    EXPECT_EQ(CallCounter::calls, 1);
}

TEST_F(WaveScriptBehaviourTest, ADriftOfOneAtSixtyFramesASecondMovesAFiftiethAlongTheObjectsOwnXAxis) {
    ScriptRef<Scroller> scroller = Add<Scroller>(scene.Make("Scroller"));
    EXPECT_EQ(scroller->factorA, 1.0f);
    scroller->SetMode(2);
    EXPECT_EQ(scroller->mode, 2);
    // A quarter turn about z points the object's own x axis along world y, so the local offset
    // (-0.05, 0, 0) has to show up as (0, -0.05, 0) in the position.
    scroller->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 90));
    Frames(3);
    // The expected distance rests on this frame time: 0.05 is three times 1/60. An assertion stops
    // the test here if the time differs, before the offsets are compared.
    ASSERT_NEAR(OrvexEngine::Time::get_deltaTime(), 1.0f / 60.0f, 1e-6f);
    scroller->Drift(1.0f);
    OrvexTest::ExpectNear(scroller->lastOffset, Vector3(-0.05f, 0, 0));
    OrvexTest::ExpectNear(scroller->get_transform()->get_position(), Vector3(0, -0.05f, 0));
}

TEST_F(WaveScriptBehaviourTest, ATargetReactsOnceAndOnlyToThePlayersLayer) {
    GameObject& object = scene.Make("Target");
    ScriptRef<TutorialTarget> target = Target(object);
    ASSERT_TRUE(target->hitCollider);
    // A touch from another layer must not use the target up: nothing is counted and the collider
    // stays enabled for the real one.
    Touch(target, Toucher(20));
    EXPECT_EQ(CallCounter::calls, 0);
    EXPECT_TRUE(target->hitCollider->get_enabled());
    ScriptRef<OrvexEngine::Collider> vehicle = Toucher(TutorialTarget::kReachingLayer);
    Touch(target, vehicle);
    // The same collider touches again after the target has reacted; a count of 2 would mean that
    // it reacts more than once.
    Touch(target, vehicle);
    EXPECT_EQ(CallCounter::calls, 1);
    EXPECT_FALSE(target->hitCollider->get_enabled());
}

TEST_F(WaveScriptBehaviourTest, ATargetWithoutTheSourcesClipVanishesButStillReportsAndOneWithItPlaysIt) {
    // The pass without a clip runs first. Both share the scene and the static count, but each
    // makes its own target and animation.
    for (bool hasClip : {false, true}) {
        GameObject& object = scene.Make("Target");
        ScriptRef<OrvexEngine::Animation> animation = StepPaths::Managed(object)->AddComponent<OrvexEngine::Animation>();
        ScriptRef<OrvexEngine::AnimationClip> clip;
        if (hasClip) {
            clip = New<OrvexEngine::AnimationClip>();
            // The curve gives the clip a length well beyond the single frame run after the touch,
            // so it is still playing when IsPlaying is asked.
            clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                           OrvexEngine::AnimationCurve::StraightLine(0, 0, 1, 4));
            animation->AddClip(clip, "collect"_s);
        }
        // The animation is already on the object when the target starts, and clipAnimation is
        // expected to refer to it after that first frame.
        ScriptRef<TutorialTarget> target = Target(object);
        EXPECT_EQ(target->clipAnimation.Get(), animation.Get());
        // The source object bears the name under which the clip was added. In the first pass the
        // animation holds no clip of that name, which is the case where the target vanishes.
        target->clipSource = StepPaths::Managed(scene.Make("collect"));
        // Without this reset the second pass would start from the first one's call and end at 2.
        CallCounter::calls = 0;
        Touch(target, Toucher(TutorialTarget::kReachingLayer));
        EXPECT_EQ(CallCounter::calls, 1) << hasClip;
        scene.RunFrame();
        // The reference itself stays set after destruction, so the engine's own conversion is
        // asked whether the object still lives. The frame before it leaves time for a deferred
        // destruction.
        EXPECT_EQ(bool(OrvexEngine::Object::op_Implicit(target)), hasClip);
        if (hasClip) {
            EXPECT_TRUE(animation->IsPlaying("collect"_s));
            // The clip and the copy the animation took of it are assets: nothing unloads them here.
            OrvexEngine::Object::DestroyImmediate(animation->GetClip("collect"_s));
            OrvexEngine::Object::DestroyImmediate(clip);
        }
    }
}

TEST_F(WaveScriptBehaviourTest, TheShowHideOperationsSwitchTheShownObjectAndTheLoggedOnesLog) {
    ScriptRef<ShowHideBehaviour> plain = Add<ShowHideBehaviour>(scene.Make("Plain"));
    // Held through the base type so that both behaviours fit one table. HideLogged is expected to
    // log on the plain one and to stay quiet on the StepEffect.
    ScriptRef<ShowHideBehaviour> effect(Add<StepEffect>(scene.Make("Effect")));
    struct Case { ScriptRef<ShowHideBehaviour> behaviour; void (ShowHideBehaviour::*op)(); bool shown; bool logs; };
    // The order of the rows matters: each hide follows a ShowLogged on the same behaviour, so a
    // hidden result comes from that row's own call and is not left over from an earlier hide.
    const Case cases[] = {
        {plain, &ShowHideBehaviour::ShowLogged, true, true},   {plain, &ShowHideBehaviour::HideLogged, false, true},
        {plain, &ShowHideBehaviour::ShowLogged, true, true},   {plain, &ShowHideBehaviour::Hide, false, false},
        {plain, &ShowHideBehaviour::ShowLogged, true, true},   {plain, &ShowHideBehaviour::HideQuietly, false, false},
        {effect, &ShowHideBehaviour::ShowLogged, true, true},  {effect, &ShowHideBehaviour::HideLogged, false, false},
    };
    for (const Case& c : cases) {
        // Made at a behaviour's first row and kept for its later ones, so the state carries over
        // from row to row.
        if (!c.behaviour->shownObject) c.behaviour->shownObject = StepPaths::Managed(scene.Make("Shown"));
        // A new capture for each row keeps an earlier row's log line from counting for a quiet
        // one.
        OrvexTest::LogCapture log;
        ((*c.behaviour).*c.op)();
        EXPECT_EQ(c.behaviour->shownObject->get_activeSelf(), c.shown);
        EXPECT_EQ(OrvexTest::Logged(log, "ShowHideBehaviour"), c.logs);
    }
    // Without a shown object nothing happens.
    ScriptRef<ShowHideBehaviour> empty = Add<ShowHideBehaviour>(scene.Make("Empty"));
    empty->ShowLogged();
    empty->Hide();
}

TEST_F(WaveScriptBehaviourTest, AWiredStepEffectStartsWithTheStepsEntryCallbackAndStopsWithItsStopAndArrival) {
    ScriptRef<DeliveryStep> step = Add<DeliveryStep>(scene.Make("Step"));
    ScriptRef<StepEffect> effect = Add<StepEffect>(scene.Make("Effect"));
    // The object starts inactive, so finding it active below shows that the entry callback started
    // the effect.
    effect->shownObject = StepPaths::Managed(scene.Make("Glow", false));
    effect->Wire(step);
    EXPECT_EQ(effect->stepTransform.Get(), step->get_transform().Get());
    step->entryCallback->Invoke();
    EXPECT_TRUE(effect->shownObject->get_activeSelf());
    // Wire must have set both delegates, since they are invoked directly. The effect is started
    // again after each one, so the arrival also meets a running effect, not one already stopped.
    for (const ScriptRef<System::Action<>>* stop : {&step->onStopped, &step->onArrived}) {
        (*stop)->Invoke();
        scene.RunFrame();
        step->entryCallback->Invoke();
    }
    // Following ends once the step is gone.
    OrvexEngine::Object::Destroy(step->get_gameObject());
    // The frames let the destruction take effect and then run the effect with its step gone; the
    // kept transform must then count as dead.
    Frames(3);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(effect->stepTransform));
}

TEST_F(WaveScriptBehaviourTest, WithTwoAnchorsEveryPieceGoesToTheFirstAndWithoutAnchorsTheScatterOnlyWaits) {
    for (int anchorCount : {2, 0}) {
        ScriptRef<ScatterEffect> scatter = Add<ScatterEffect>(scene.Make("Scatter"));
        scatter->pieces = New<System::List<ScriptRef<OrvexEngine::Component>>>();
        scatter->anchors = New<System::List<ScriptRef<OrvexEngine::Transform>>>();
        // Pieces start inactive, so an active one at the end has been placed by the scatter.
        for (int i = 0; i < 3; ++i) scatter->pieces->Add(StepPaths::Managed(scene.Make("Piece", false))->get_transform());
        for (int i = 0; i < anchorCount; ++i) scatter->anchors->Add(StepPaths::Managed(scene.Make("Anchor"))->get_transform());
        OrvexTest::LogCapture log;
        scatter->StartScatter();
        // At 60 frames a second this is 360 frames, or six seconds, in which all three pieces must
        // have been placed.
        Frames(60 * 6);
        for (int i = 0; i < 3; ++i) {
            ScriptRef<OrvexEngine::Transform> piece = scatter->pieces->get_Item(i)->get_transform();
            // With two anchors each piece must be active; with none, each must have stayed
            // inactive, and the checks on placement below are skipped.
            EXPECT_EQ(piece->get_gameObject()->get_activeSelf(), anchorCount > 0) << anchorCount;
            if (anchorCount == 0) continue;
            // The second anchor must receive no piece, though it is in the list.
            EXPECT_EQ(piece->get_parent().Get(), scatter->anchors->get_Item(0).Get());
            const Vector3 scale = piece->get_localScale();
            // The size may vary between 1.1 and 2.5, but x and y share one factor and z stays 1: a
            // scale of (1.8, 1.8, 1) passes, (1.8, 2, 1) does not.
            EXPECT_GE(scale.x, 1.1f);
            EXPECT_LE(scale.x, 2.5f);
            EXPECT_EQ(scale.x, scale.y);
            EXPECT_EQ(scale.z, 1.0f);
        }
        for (const auto& line : log.Get()) EXPECT_EQ(line.message, "") << line.message;
        // Ends this pass's scatter before the next one begins in the same scene.
        scatter->StopScatter();
    }
}

}}  // namespace ::ORVEX_FILE_ID
