// Waits that callers start and wait on: the head-up display's two-second pause, and the wait
// that lasts while a watched object lives.
#include <gtest/gtest.h>

#include "Managed/Game/HudWaitHelper.h"
#include "Managed/Game/WaitForRelease.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/WaitingCaller.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::WaitingCaller;

// Fixture with two ways of testing a wait: stepping its enumerator by hand with `MoveNext`, which
// shows what it yields, or handing it to a WaitingCaller and running frames, which shows when it
// ends.
class WaitHelperTest : public testing::Test {
protected:
    // One frame runs before each test, so the clock and the delta time come from a real frame.
    void SetUp() override { scene.RunFrame(); }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Frames until the caller went on, at most `limit`.
    void RunUntilResumed(const ScriptRef<WaitingCaller>& caller, int limit) {
        // A wait that never ends stops at the limit instead of hanging, so callers must check
        // `resumed` afterwards.
        for (int i = 0; !caller->resumed && i < limit; ++i) scene.RunFrame();
    }
    static float Now() { return OrvexEngine::Time::get_time(); }
    static float Dt() { return OrvexEngine::Time::get_deltaTime(); }

    OrvexTest::BehaviourScene scene;
};

TEST_F(WaitHelperTest, ACallerWaitingOnTheHudPauseGoesOnTwoSecondsLater) {
    const ScriptRef<WaitingCaller> caller = Add<WaitingCaller>(scene.Make("Caller"));
    const float started = Now();
    caller->Await(Game::HudWaitHelper::WaitTwoSeconds());
    RunUntilResumed(caller, 300);
    ASSERT_TRUE(caller->resumed);
    // The slack below two seconds absorbs float rounding in the summed time.
    EXPECT_GE(caller->resumedAt - started, 2.0f - 1e-4f);
    // A wait is noticed only at a frame, so it may end late by less than one frame. At 0.02
    // seconds a frame, the range is 1.9999 to 2.02.
    EXPECT_LT(caller->resumedAt - started, 2.0f + Dt());
}

TEST_F(WaitHelperTest, TheReleaseWaitStepsWithThePhysicsWhileItsObjectLivesThenWaitsOneFrame) {
    const ScriptRef<Game::WaitForRelease> release = Add<Game::WaitForRelease>(scene.Make("Release"));
    release->watched = OrvexTest::StepPaths::Managed(scene.Make("Held"));
    Enumerator wait = release->Wait();
    // Every step yields a fixed-update wait while the watched object lives; the count of three is
    // arbitrary.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(wait->MoveNext());
        EXPECT_TRUE(as_cast<OrvexEngine::WaitForFixedUpdate>(wait->get_Current())) << step;
    }
    OrvexEngine::Object::DestroyImmediate(release->watched);
    // The wait finds the object gone, yields null for a single frame and then finishes.
    ASSERT_TRUE(wait->MoveNext());
    EXPECT_FALSE(wait->get_Current());   // the frame after the object went
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_EQ(wait->GetState(), -1);

    // Never set: only the frame.
    release->watched = nullptr;
    // A fresh enumerator is needed, as the first one has run to its end.
    Enumerator unset = release->Wait();
    ASSERT_TRUE(unset->MoveNext());
    EXPECT_FALSE(unset->get_Current());
    EXPECT_FALSE(unset->MoveNext());
}

TEST_F(WaitHelperTest, ACallerWaitingOnTheReleaseGoesOnOnlyOnceTheObjectIsGone) {
    const ScriptRef<Game::WaitForRelease> release = Add<Game::WaitForRelease>(scene.Make("Release"));
    release->watched = OrvexTest::StepPaths::Managed(scene.Make("Held"));
    const ScriptRef<WaitingCaller> caller = Add<WaitingCaller>(scene.Make("Caller"));
    caller->Await(release->Wait());
    // Long enough for a wait that ignored the object to have ended by now.
    for (int i = 0; i < 30; ++i) scene.RunFrame();
    EXPECT_FALSE(caller->resumed);
    OrvexEngine::Object::DestroyImmediate(release->watched);
    // The first physics step after finds it gone (a short frame may run none); the wait's last
    // frame follows.
    int32_t stepped = -1;
    for (int i = 0; !caller->resumed && i < 10; ++i) {
        // A frame runs a physics step only if the fixed time moves, so it is compared before and
        // after.
        const float fixedTime = OrvexEngine::Time::get_fixedTime();
        scene.RunFrame();
        // Keeps just the first such frame, the one in which the wait sees that the object is gone.
        if (stepped < 0 && OrvexEngine::Time::get_fixedTime() != fixedTime) stepped = OrvexEngine::Time::get_frameCount();
    }
    ASSERT_TRUE(caller->resumed);
    ASSERT_GE(stepped, 0);
    // If that step falls in frame 40, the null yield carries the wait over to frame 41, where the
    // caller goes on.
    EXPECT_EQ(caller->resumedFrame, stepped + 1);
}

}}  // namespace ::ORVEX_FILE_ID
