#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "Managed/Tween/TweenArgNames.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenProbes.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using Tween::TweenKit;

class TweenLifeCycleTest : public testing::Test {
protected:
    void SetUp() override {
        ProbeSteps().clear();
        ProbePreparations() = 0;
        TweenCallbackProbe::Calls().clear();
    }
    void TearDown() override {
        TweenKit::StopAll();
        m_Scene.time.SetTimeScale(1);
    }
    GameObject& Target() {
        GameObject& target = m_Scene.Make("target");
        m_Scene.Add(target, TweenCallbackProbe::StaticClass());
        return target;
    }
    void Launch(GameObject& target, const Table& given, ScriptString* kind = ProbeKind()) {
        const Table table = TweenKit::CleanArgs(given);
        table->set_Item(Tween::Arg::kind(), kind);
        TweenKit::Launch(Handle(target), table);
    }
    // Frames until the game time reaches the seconds.
    void RunFor(float seconds) {
        const double until = m_Scene.time.GetCurTime() + seconds;
        while (m_Scene.time.GetCurTime() < until - 1e-6) m_Scene.RunFrame();
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(TweenLifeCycleTest, ATweenShowsItsStartFirstAndItsFinishWritesTheEndOnceBeforeOnFinish) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(2)}, {"onFinish", Text("Finished")}, {"onStep", Text("Stepped")}}));
    RunFor(2.2f);
    ASSERT_GE(ProbeSteps().size(), 3u);
    EXPECT_EQ(ProbeSteps().front(), 0.0f);
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(std::count(ProbeSteps().begin(), ProbeSteps().end(), 1.0f), 1);
    ASSERT_FALSE(TweenCallbackProbe::Calls().empty());
    EXPECT_EQ(TweenCallbackProbe::Calls().back().rfind("Finished@", 0), 0u);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    EXPECT_EQ(ProbePreparations(), 1);
}

TEST_F(TweenLifeCycleTest, AStartDelaySendsOnBeginAfterItAndNoStepBefore) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"startDelay", Box<float>(1)}, {"onBegin", Text("Began")}}));
    RunFor(0.95f);
    EXPECT_TRUE(ProbeSteps().empty());
    EXPECT_TRUE(TweenCallbackProbe::Calls().empty());
    RunFor(0.1f);
    ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
    const float began = std::stof(TweenCallbackProbe::Calls()[0].substr(6));
    EXPECT_NEAR(began, 1.0f, 0.02f);
}

TEST_F(TweenLifeCycleTest, RestartedPassesWaitTheDelayAgainAndBeginAgain) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"startDelay", Box<float>(0.25f)}, {"repeat", Text("restart")},
                              {"onBegin", Text("Began")}}));
    RunFor(1.6f);
    EXPECT_GE(std::count_if(TweenCallbackProbe::Calls().begin(), TweenCallbackProbe::Calls().end(),
                            [](const std::string& call) { return call.rfind("Began@", 0) == 0; }), 2);
    EXPECT_EQ(ProbePreparations(), 1);
    EXPECT_EQ(TweenKit::CountAll(), 1);
}

TEST_F(TweenLifeCycleTest, BackAndForthPassesEndOnTheStart) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"repeat", Text("BackAndForth")}}));
    RunFor(1.2f);
    EXPECT_NE(std::find(ProbeSteps().begin(), ProbeSteps().end(), 1.0f), ProbeSteps().end());
    EXPECT_NE(std::find(ProbeSteps().begin() + 1, ProbeSteps().end(), 0.0f), ProbeSteps().end());
}

TEST_F(TweenLifeCycleTest, AZeroDurationEndsAtTheEndValue) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0)}}));
    RunFor(0.1f);
    ASSERT_FALSE(ProbeSteps().empty());
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

// A looping pass of no length still takes a step of its own: a frame never runs passes without end.
TEST_F(TweenLifeCycleTest, ALoopOfZeroDurationRunsAtMostOnePassPerFrame) {
    for (const char* loop : {"restart", "backandforth"}) {
        TweenCallbackProbe::Calls().clear();
        GameObject& target = Target();
        Launch(target, MakeTable({{"duration", Box<float>(0)}, {"repeat", Text(loop)}, {"onFinish", Text("Finished")}}));
        for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
        EXPECT_GE(TweenCallbackProbe::Calls().size(), 3u) << loop;
        EXPECT_LE(TweenCallbackProbe::Calls().size(), 10u) << loop;
        TweenKit::StopAll();
    }
}

// A loop mode that is a number past the loop types ends the tween after its one pass: it left the
// finished component and its registered table behind for good.
TEST_F(TweenLifeCycleTest, ALoopModeOfNoLoopTypeRunsOnePassAndLeaves) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.2f)}, {"startDelay", Box<float>(0.1f)}, {"repeat", Text("-1")},
                              {"onFinish", Text("Finished")}}));
    RunFor(1.0f);
    EXPECT_EQ(TweenCallbackProbe::Calls().size(), 1u);
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

// Switching the object off stops its coroutines: a delay cut short so keeps its rest for when the
// object is back, as a pause does, where the tween never began, or never began its next pass.
TEST_F(TweenLifeCycleTest, SwitchingTheObjectOffInADelayKeepsTheRestOfItForWhenItIsBack) {
    for (const char* loop : {"once", "restart"}) {
        SCOPED_TRACE(loop);
        TweenCallbackProbe::Calls().clear();
        GameObject& target = Target();
        const double launched = m_Scene.time.GetCurTime();
        Launch(target, MakeTable({{"duration", Box<float>(0.2f)}, {"startDelay", Box<float>(0.3f)}, {"repeat", Text(loop)},
                                  {"onBegin", Text("Began")}}));
        RunFor(0.1f);
        target.SetActive(false);
        RunFor(0.5f);
        target.SetActive(true);
        RunFor(0.1f);
        EXPECT_TRUE(TweenCallbackProbe::Calls().empty());
        RunFor(0.15f);
        ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
        EXPECT_NEAR(std::stof(TweenCallbackProbe::Calls()[0].substr(6)) - launched, 0.8, 0.05);
        // Off again between two passes: the next pass still begins, after the rest of its delay.
        if (std::string(loop) == "restart") {
            RunFor(0.3f);
            target.SetActive(false);
            RunFor(0.2f);
            target.SetActive(true);
            RunFor(0.5f);
            EXPECT_EQ(TweenCallbackProbe::Calls().size(), 2u);
        }
        TweenKit::StopAll();
    }
}

TEST_F(TweenLifeCycleTest, RealTimeRunsWhileTheTimeScaleIsZero) {
    GameObject& target = Target();
    m_Scene.time.SetTimeScale(0);
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"realTime", Box<bool>(true)}}));
    for (int i = 0; i < 40; ++i) m_Scene.RunFrame();
    ASSERT_FALSE(ProbeSteps().empty());
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
}

TEST_F(TweenLifeCycleTest, AKindWithoutAStepIsRemovedWithOneError) {
    GameObject& target = Target();
    OrvexTest::LogCapture log;
    Launch(target, MakeTable({}), UnservedKind());
    for (int i = 0; i < 5; ++i) m_Scene.RunFrame();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
}

TEST_F(TweenLifeCycleTest, PausingInTheDelayKeepsTheRestOfItForTheResume) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"startDelay", Box<float>(1)}, {"onBegin", Text("Began")}}));
    RunFor(0.3f);
    TweenKit::PauseObject(Handle(target));
    RunFor(2);
    EXPECT_TRUE(TweenCallbackProbe::Calls().empty());
    const double resumedAt = m_Scene.time.GetCurTime();
    TweenKit::ResumeObject(Handle(target));
    RunFor(1);
    ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
    EXPECT_NEAR(std::stof(TweenCallbackProbe::Calls()[0].substr(6)) - resumedAt, 0.7, 0.03);
}

// The game times of the onBegin calls so far.
std::vector<float> BeginTimes() {
    std::vector<float> times;
    for (const std::string& call : TweenCallbackProbe::Calls())
        if (call.rfind("Began@", 0) == 0) times.push_back(std::stof(call.substr(6)));
    return times;
}

TEST_F(TweenLifeCycleTest, PausingARunningLoopKeepsTheDelayOfTheLaterPasses) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"startDelay", Box<float>(0.5f)}, {"repeat", Text("restart")},
                              {"onBegin", Text("Began")}}));
    RunFor(0.8f);
    TweenKit::PauseObject(Handle(target));
    RunFor(0.5f);
    TweenKit::ResumeObject(Handle(target));
    RunFor(1.5f);
    // Began at 0.5; the pass runs 0.5 s with 0.5 s of it after the pause; the next waits 0.5 s again.
    const std::vector<float> begins = BeginTimes();
    ASSERT_GE(begins.size(), 2u);
    EXPECT_NEAR(begins[0], 0.5f, 0.03f);
    EXPECT_NEAR(begins[1] - begins[0], 1.5f, 0.05f);
}

TEST_F(TweenLifeCycleTest, PausingBetweenLoopPassesHoldsTheNextBeginUntilTheRestOfTheDelayAfterTheResume) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"startDelay", Box<float>(0.5f)}, {"repeat", Text("restart")},
                              {"onBegin", Text("Began")}}));
    RunFor(1.2f);   // the first pass ended about 1.0; the next delay runs
    ASSERT_EQ(BeginTimes().size(), 1u);
    TweenKit::PauseObject(Handle(target));
    RunFor(1);
    EXPECT_EQ(BeginTimes().size(), 1u);   // no pass begins while paused
    const double resumedAt = m_Scene.time.GetCurTime();
    TweenKit::ResumeObject(Handle(target));
    RunFor(0.6f);
    const std::vector<float> begins = BeginTimes();
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_NEAR(begins[1] - resumedAt, 0.3f, 0.05f);
    // The passes after it wait the whole delay again.
    RunFor(1.2f);
    ASSERT_GE(BeginTimes().size(), 3u);
    EXPECT_NEAR(BeginTimes()[2] - BeginTimes()[1], 1.0f, 0.05f);
}

TEST_F(TweenLifeCycleTest, PausingInTheFrameOfTheLaunchHoldsTheWholeDelayForTheResume) {
    GameObject& target = Target();
    RunFor(2);
    Launch(target, MakeTable({{"startDelay", Box<float>(1)}, {"onBegin", Text("Began")}}));
    TweenKit::PauseObject(Handle(target));
    RunFor(0.5f);
    const double resumedAt = m_Scene.time.GetCurTime();
    TweenKit::ResumeObject(Handle(target));
    RunFor(2);
    const std::vector<float> begins = BeginTimes();
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_NEAR(begins[0] - resumedAt, 1.0, 0.05);
}

// Pausing everything pauses an owner once for each of its tables: a second pause takes no more
// of the delay.
TEST_F(TweenLifeCycleTest, PausingEverythingKeepsTheRestOfEachDelayOfAnObjectWithTwoTweens) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"variant", Text("first")}, {"startDelay", Box<float>(1)}, {"onBegin", Text("Began")}}));
    Launch(target, MakeTable({{"variant", Text("second")}, {"startDelay", Box<float>(1)}, {"onBegin", Text("Began")}}));
    RunFor(0.6f);
    TweenKit::PauseAll();
    TweenKit::PauseObject(Handle(target));
    RunFor(0.5f);
    const double resumedAt = m_Scene.time.GetCurTime();
    TweenKit::ResumeAll();
    RunFor(1);
    const std::vector<float> begins = BeginTimes();
    ASSERT_EQ(begins.size(), 2u);
    for (const float began : begins) EXPECT_NEAR(began - resumedAt, 0.4, 0.05);
}

// A pause from an update in the frame whose game time ends the delay, before the wait wakes,
// leaves no rest: the resume begins the tween at once.
TEST_F(TweenLifeCycleTest, PausingAsTheDelayRunsOutBeginsTheTweenAfterTheResume) {
    GameObject& target = Target();
    GameObject& pauser = Target();
    Launch(target, MakeTable({{"startDelay", Box<float>(0.5f)}, {"onBegin", Text("Began")}}));
    m_Scene.RunFrame();
    TweenCallbackProbe::PauseAt() = TweensOn(target)->Get(0)->delayStartedAt + 0.5f;
    Launch(pauser, MakeTable({{"variant", Text("pauser")}, {"duration", Box<float>(10)}, {"onStep", Text("PauseWhenDue")},
                              {"onStepPayload", Handle(target)}}));
    RunFor(1);
    ASSERT_FALSE(TweensOn(target)->Get(0)->get_enabled());
    EXPECT_TRUE(BeginTimes().empty());
    TweenCallbackProbe::PauseAt() = 1e9f;
    const double resumedAt = m_Scene.time.GetCurTime();
    TweenKit::ResumeObject(Handle(target));
    RunFor(0.2f);
    const std::vector<float> begins = BeginTimes();
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_LT(begins[0] - resumedAt, 0.1);
}

TEST_F(TweenLifeCycleTest, PausingWhileRunningHoldsTheProgress) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(1)}}));
    RunFor(0.3f);
    const float held = TweensOn(target)->Get(0)->progress;
    TweenKit::PauseObject(Handle(target));
    RunFor(1);
    EXPECT_EQ(TweensOn(target)->Get(0)->progress, held);
    TweenKit::ResumeObject(Handle(target));
    RunFor(0.1f);
    EXPECT_GT(TweensOn(target)->Get(0)->progress, held);
    EXPECT_LT(TweensOn(target)->Get(0)->progress, held + 0.2f);
}

TEST_F(TweenLifeCycleTest, ARealTimeTweenDoesNotCountThePauseAsAStep) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(1)}, {"realTime", Box<bool>(true)}}));
    RunFor(0.2f);
    TweenKit::PauseObject(Handle(target));
    RunFor(2);
    TweenKit::ResumeObject(Handle(target));
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    ASSERT_EQ(TweenKit::CountAll(), 1);
    EXPECT_LT(TweensOn(target)->Get(0)->progress, 0.3f);
}

TEST_F(TweenLifeCycleTest, CallbacksGoToTheirReceiverWithTheirPayloadAndChildCopiesSendNone) {
    GameObject& target = Target();
    GameObject& receiver = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.1f)}, {"onFinish", Text("Received")}, {"onFinishOwner", Handle(receiver)},
                              {"onFinishPayload", Text("done")}}));
    GameObject& copy = Target();
    Launch(copy, MakeTable({{"duration", Box<float>(0.1f)}, {"onFinish", Text("Finished")}, {"childCopy", Box(true)}}));
    RunFor(0.3f);
    ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
    EXPECT_EQ(TweenCallbackProbe::Calls()[0], "Received:done");
}

// The tween goes on; only the calls to the gone receiver are skipped, with one warning.
TEST_F(TweenLifeCycleTest, CallbacksToADestroyedReceiverAreSkippedWithOneWarning) {
    GameObject& target = Target();
    GameObject& receiver = Target();
    OrvexTest::LogCapture log;
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}, {"onStep", Text("Stepped")}, {"onStepOwner", Handle(receiver)},
                              {"onFinish", Text("Received")}, {"onFinishOwner", Handle(receiver)}}));
    RunFor(0.1f);
    const size_t before = TweenCallbackProbe::Calls().size();
    EXPECT_GT(before, 0u);
    DestroyObjectHighLevel(&receiver, true);
    RunFor(0.6f);
    EXPECT_EQ(TweenCallbackProbe::Calls().size(), before);
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
}

// A receiver that is no game object is reported once; the tween runs on to its end.
TEST_F(TweenLifeCycleTest, ACallbackReceiverThatIsNoGameObjectIsSkippedWithOneWarning) {
    GameObject& target = Target();
    GameObject& receiver = Target();
    OrvexTest::LogCapture log;
    Launch(target, MakeTable({{"duration", Box<float>(0.3f)}, {"onStep", Text("Stepped")},
                              {"onStepOwner", Handle(receiver)->get_transform()}}));
    RunFor(0.5f);
    EXPECT_TRUE(TweenCallbackProbe::Calls().empty());
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
}

TEST_F(TweenLifeCycleTest, ACallbackThatIsNoMethodNameIsAnErrorThatEndsTheTween) {
    GameObject& target = Target();
    OrvexTest::LogCapture log;
    Launch(target, MakeTable({{"onBegin", Box<float>(3)}}));
    m_Scene.RunFrame();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    m_Scene.RunFrame();
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

// Nothing threw, and one script warning was logged.
void ExpectOneWarningAndNothingThrown(const OrvexTest::LogCapture& log, const OrvexTest::ConsoleCapture& console) {
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
}

// A callback that stops its own tween, or destroys the tweened object at once, from any callback
// of a looping tween or not, of a kind whose finish reports a step or not: the tween ends there,
// with no exception and nothing left registered.
TEST_F(TweenLifeCycleTest, ATweenEndedFromItsOwnCallbackEndsCleanly) {
    for (ScriptString* kind : {ProbeKind(), Tween::Arg::numeric()})
        for (const char* callback : {"onBegin", "onStep", "onFinish"})
            for (const char* loop : {"once", "restart", "backandforth"})
                for (const char* action : {"StopOwnTweens", "DestroyOwnObject"}) {
                    SCOPED_TRACE(ToUtf8(kind) + " " + callback + " " + loop + " " + action);
                    TweenCallbackProbe::Calls().clear();
                    GameObject& target = Target();
                    OrvexTest::LogCapture log;
                    OrvexTest::ConsoleCapture console;
                    Launch(target, MakeTable({{"duration", Box<float>(0.1f)}, {"repeat", Text(loop)}, {callback, Text(action)},
                                              {"variant", Tween::Arg::scalar()},
                                              {"fromValue", Box<float>(0)}, {"toValue", Box<float>(1)}}),
                           kind);
                    RunFor(0.4f);
                    EXPECT_EQ(TweenCallbackProbe::Calls().size(), 1u);
                    EXPECT_EQ(TweenKit::CountAll(), 0);
                    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
                    EXPECT_TRUE(std::none_of(log.Get().begin(), log.Get().end(), IsScriptError));
                    TweenKit::StopAll();
                }
}

// A tween paused and resumed at once from its own callback goes on as the same tween without them:
// it begins, is prepared and reaches the ends of its passes as often, with or without a delay,
// looping or not. Paused in the begin callback after a delay, it began a second time and removed
// itself as its own identical twin.
TEST_F(TweenLifeCycleTest, ATweenPausedAndResumedFromItsOwnCallbackGoesOnAsBefore) {
    struct Run {
        long begins, starts, ends;
        int preparations;
    };
    const auto run = [&](float delay, const char* loop, bool realTime, const char* callback) {
        TweenCallbackProbe::Calls().clear();
        ProbeSteps().clear();
        ProbePreparations() = 0;
        GameObject& target = Target();
        Table table = MakeTable({{"duration", Box<float>(0.5f)}, {"startDelay", Box<float>(delay)}, {"repeat", Text(loop)},
                                 {"onBegin", Text("Began")}, {"realTime", Box<bool>(realTime)}});
        if (callback) table->set_Item(ScriptString::FromUtf8(callback), Text("PauseAndResumeOwnTweens"));
        Launch(target, table);
        RunFor(1.4f);
        TweenKit::StopAll();
        const auto& calls = TweenCallbackProbe::Calls();
        const bool pausesBegin = callback && std::string(callback) == "onBegin";
        return Run{std::count_if(calls.begin(), calls.end(),
                                 [&](const std::string& call) { return call.rfind(pausesBegin ? "Pausing@" : "Began@", 0) == 0; }),
                   std::count(ProbeSteps().begin(), ProbeSteps().end(), 0.0f), std::count(ProbeSteps().begin(), ProbeSteps().end(), 1.0f),
                   ProbePreparations()};
    };
    for (const bool realTime : {false, true})
    for (const float delay : {0.0f, 0.25f})
        for (const char* loop : {"once", "restart", "backandforth"}) {
            const Run plain = run(delay, loop, realTime, nullptr);
            for (const char* callback : {"onBegin", "onStep", "onFinish"}) {
                SCOPED_TRACE(std::to_string(delay) + " " + callback + " " + loop + (realTime ? " real time" : ""));
                const Run paused = run(delay, loop, realTime, callback);
                EXPECT_EQ(paused.begins, plain.begins);
                EXPECT_EQ(paused.preparations, plain.preparations);
                EXPECT_EQ(paused.starts, plain.starts);
                EXPECT_EQ(paused.ends, plain.ends);
            }
        }
}

// Paused and resumed in every frame of its delay, by a tween of its object that does so from each of
// its steps, a delayed tween still begins once its delay has run: each resume waited the rest anew,
// and a rest run out waited a frame that the next pause cut short, so it never began.
TEST_F(TweenLifeCycleTest, ADelayPausedAndResumedInEveryFrameStillRunsOut) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(10)}, {"onStep", Text("PauseAndResumeOwnTweens")}}));
    m_Scene.RunFrame();
    Launch(target, MakeTable({{"variant", Text("delayed")}, {"startDelay", Box<float>(0.25f)}, {"onBegin", Text("Began")}}));
    const double launchedAt = m_Scene.time.GetCurTime();
    RunFor(0.6f);
    const std::vector<float> begins = BeginTimes();
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_NEAR(begins[0] - launchedAt, 0.25, 0.05);
}

// The resume that begins such a tween at once may see its begin callback destroy the object: the
// resume passes over the tweens destroyed with it.
TEST_F(TweenLifeCycleTest, AResumeWhoseBeginDestroysTheObjectPassesOverItsOtherTweens) {
    GameObject& target = Target();
    const int id = target.GetInstanceID();
    OrvexTest::ConsoleCapture console;
    Launch(target, MakeTable({{"duration", Box<float>(10)}, {"onStep", Text("PauseAndResumeOwnTweens")}}));
    m_Scene.RunFrame();
    Launch(target, MakeTable({{"variant", Text("delayed")}, {"startDelay", Box<float>(0.25f)}, {"onBegin", Text("DestroyOwnObject")}}));
    Launch(target, MakeTable({{"variant", Text("other")}, {"duration", Box<float>(10)}}));
    RunFor(0.6f);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

// Resuming everything walks the owners as they stood, one of several tweens once for each: a begin
// there that destroys its object left that owner still to come, whose component query raised out of
// the resume and left the later owners' tweens paused for good.
TEST_F(TweenLifeCycleTest, AResumeOfEverythingWhoseBeginDestroysAnOwnerResumesTheOthers) {
    GameObject& target = Target();
    GameObject& other = Target();
    const int id = target.GetInstanceID();
    OrvexTest::ConsoleCapture console;
    Launch(other, MakeTable({{"duration", Box<float>(10)}}));
    Launch(target, MakeTable({{"duration", Box<float>(10)}, {"onStep", Text("PauseAndResumeEveryTween")}}));
    m_Scene.RunFrame();
    Launch(target, MakeTable({{"variant", Text("delayed")}, {"startDelay", Box<float>(0.25f)}, {"onBegin", Text("DestroyOwnObject")}}));
    RunFor(0.6f);
    ASSERT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    const auto tweens = TweensOn(other);
    ASSERT_EQ(tweens->GetLength(), 1);
    EXPECT_FALSE(tweens->Get(0)->paused);
    EXPECT_TRUE(tweens->Get(0)->get_enabled());
}

// A value tween reports its end value once more as its pass ends; a receiver that destroys the object
// on that value ends the tween there, looping or not: the loop's restart and the finish callback
// ran on the destroyed tween and raised a null reference.
TEST_F(TweenLifeCycleTest, AValueTweenWhoseLastStepDestroysItsObjectEndsCleanly) {
    for (const char* loop : {"once", "restart", "backandforth"}) {
        SCOPED_TRACE(loop);
        TweenCallbackProbe::Calls().clear();
        GameObject& target = Target();
        OrvexTest::LogCapture log;
        OrvexTest::ConsoleCapture console;
        Launch(target, MakeTable({{"duration", Box<float>(0.1f)}, {"repeat", Text(loop)}, {"onStep", Text("DestroyOwnObjectAtOne")},
                                  {"onFinish", Text("Finished")}, {"variant", Tween::Arg::scalar()}, {"fromValue", Box<float>(0)},
                                  {"toValue", Box<float>(1)}}),
               Tween::Arg::numeric());
        RunFor(0.4f);
        ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
        EXPECT_EQ(TweenCallbackProbe::Calls()[0].rfind("Destroying@", 0), 0u);
        EXPECT_EQ(TweenKit::CountAll(), 0);
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        EXPECT_TRUE(std::none_of(log.Get().begin(), log.Get().end(), IsScriptError));
    }
}

// A looping value tween whose receiver switches the object off on the end value of a pass goes on
// with its next pass, after its delay, once the object is back on: the next pass was started as a
// routine on the inactive object, which refused it, and the tween stayed registered with no pass.
TEST_F(TweenLifeCycleTest, ALoopingValueTweenWhoseLastStepSwitchesItsObjectOffGoesOnWhenItIsBack) {
    for (const float delay : {0.0f, 0.05f})
        for (const char* loop : {"restart", "backandforth"}) {
            SCOPED_TRACE(std::string(loop) + " delay " + std::to_string(delay));
            TweenCallbackProbe::Calls().clear();
            GameObject& target = Target();
            OrvexTest::LogCapture log;
            Launch(target, MakeTable({{"duration", Box<float>(0.1f)}, {"repeat", Text(loop)}, {"startDelay", Box<float>(delay)},
                                      {"onStep", Text("SwitchOwnObjectOffAtOne")}, {"variant", Tween::Arg::scalar()},
                                      {"fromValue", Box<float>(0)}, {"toValue", Box<float>(1)}}),
                   Tween::Arg::numeric());
            RunFor(0.4f);
            ASSERT_EQ(TweenCallbackProbe::Calls().size(), 1u);
            ASSERT_FALSE(target.IsActive());
            target.SetActive(true);
            const double backAt = m_Scene.time.GetCurTime();
            RunFor(0.6f);
            ASSERT_EQ(TweenCallbackProbe::Calls().size(), 2u);
            // Back and forth, the next pass starts on the end value; a restart reaches it a pass later.
            const double reachedIn = delay + (std::string(loop) == "restart" ? 0.1 : 0.0);
            EXPECT_NEAR(std::stod(TweenCallbackProbe::Calls()[1].substr(13)) - backAt, reachedIn, 0.03);
            EXPECT_EQ(TweenKit::CountAll(), 1);
            EXPECT_TRUE(std::none_of(log.Get().begin(), log.Get().end(),
                                     [](const OrvexTest::LoggedMessage& line) { return line.mode & kLogModeError; }));
            TweenKit::StopAll();
        }
}

// A tween stopped on an inactive object wakes with its table gone: it leaves with one warning.
TEST_F(TweenLifeCycleTest, ATweenStoppedBeforeItWokeLeavesWhenItsObjectIsActivated) {
    GameObject& target = Target();
    target.SetActive(false);
    Launch(target, MakeTable({{"duration", Box<float>(1)}}));
    TweenKit::StopAll();
    OrvexTest::LogCapture log;
    OrvexTest::ConsoleCapture console;
    target.SetActive(true);
    m_Scene.RunFrame();
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    ExpectOneWarningAndNothingThrown(log, console);
}

// Stopped on its own inactive object before it woke, a tween has read neither its table nor its id:
// its table stayed registered with no tween, counted and owned for good, where only stopping
// everything cleared it.
TEST_F(TweenLifeCycleTest, ATweenStoppedOnItsInactiveObjectLeavesTheRegistryAtOnce) {
    const std::function<void(const ScriptRef<OrvexEngine::GameObject>&)> stops[] = {
        [](const auto& target) { TweenKit::StopObject(target); },
        [](const auto& target) { TweenKit::StopByLabel(target, nullptr); },
    };
    for (const auto& stop : stops) {
        GameObject& target = Target();
        GameObject& other = Target();
        target.SetActive(false);
        Launch(other, MakeTable({{"duration", Box<float>(5)}}));
        Launch(target, MakeTable({{"duration", Box<float>(5)}}));
        Launch(target, MakeTable({{"duration", Box<float>(5)}, {"variant", Text("other")}}));
        ASSERT_EQ(TweenKit::CountAll(), 3);
        stop(Handle(target));
        EXPECT_EQ(TweenKit::CountAll(), 1);
        m_Scene.RunFrame();
        // Launched again while the object is still off, the new tween wakes with its own table.
        Launch(target, MakeTable({{"duration", Box<float>(5)}, {"onBegin", Text("Began")}}));
        target.SetActive(true);
        m_Scene.RunFrame();
        EXPECT_EQ(TweenKit::CountAll(), 2);
        ASSERT_EQ(TweensOn(target)->GetLength(), 1);
        EXPECT_TRUE(TweensOn(target)->Get(0)->running);
        EXPECT_EQ(TweenCallbackProbe::Calls().size(), 1u);
        TweenKit::StopAll();
        TweenCallbackProbe::Calls().clear();
    }
}

// Resumed in the frame it woke without its table, the leaving tween is enabled again; it still
// begins nothing, where its start had raised a null reference.
TEST_F(TweenLifeCycleTest, ATweenStoppedBeforeItWokeAndResumedStillLeavesWithoutBeginning) {
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        GameObject& target = Target();
        target.SetActive(false);
        Launch(target, MakeTable({{"duration", Box<float>(1)}, {"startDelay", Box<float>(delay)}, {"onBegin", Text("Began")}}));
        TweenKit::StopAll();
        OrvexTest::LogCapture log;
        OrvexTest::ConsoleCapture console;
        target.SetActive(true);
        TweenKit::ResumeObject(Handle(target));
        m_Scene.RunFrame();
        m_Scene.RunFrame();
        EXPECT_EQ(TweensOn(target)->GetLength(), 0);
        EXPECT_TRUE(TweenCallbackProbe::Calls().empty());
        ExpectOneWarningAndNothingThrown(log, console);
    }
}

// A copy of a tweened object carries its tween components but no launched table: they leave with
// one warning, and the copy's end takes nothing of the original's tween.
TEST_F(TweenLifeCycleTest, ACopyOfATweenedObjectRunsNoTweenAndLeavesTheOriginalsAlone) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(0.5f)}}));
    RunFor(0.1f);
    OrvexTest::LogCapture log;
    OrvexTest::ConsoleCapture console;
    const ScriptRef<OrvexEngine::GameObject> copy =
        script_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(Handle(target)));
    m_Scene.RunFrame();
    EXPECT_EQ(copy->GetComponents<TweenKit>()->GetLength(), 0);
    OrvexEngine::Object::Destroy(copy);
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountAll(), 1);
    RunFor(0.6f);
    EXPECT_EQ(ProbeSteps().back(), 1.0f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    ExpectOneWarningAndNothingThrown(log, console);
}

TEST_F(TweenLifeCycleTest, ADestroyedTweenLeavesTheRegistry) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(5)}}));
    m_Scene.RunFrame();
    ASSERT_EQ(TweenKit::CountAll(), 1);
    DestroyObjectHighLevel(&target, true);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

// The launch's own error reaches its caller as before; the table it registered does not stay.
TEST_F(TweenLifeCycleTest, ALaunchOnADestroyedOrNullTargetLeavesNoTableRegistered) {
    GameObject& gone = Target();
    const ScriptRef<OrvexEngine::GameObject> handle = Handle(gone);
    DestroyObjectHighLevel(&gone, true);
    const ScriptRef<OrvexEngine::GameObject> targets[] = {handle, nullptr};
    for (const ScriptRef<OrvexEngine::GameObject>& target : targets) {
        const Table table = TweenKit::CleanArgs(MakeTable({{"duration", Box<float>(5)}}));
        table->set_Item(Tween::Arg::kind(), ProbeKind());
        EXPECT_THROW(TweenKit::Launch(target, table), ScriptException) << bool(target);
        EXPECT_EQ(TweenKit::Registry()->get_Count(), 0) << bool(target);
    }
}

TEST_F(TweenLifeCycleTest, ATweenOfAnObjectDestroyedWhileInactiveDoesNotStopTheControlFunctions) {
    GameObject& gone = Target();
    gone.SetActive(false);
    Launch(gone, MakeTable({{"duration", Box<float>(5)}}));
    DestroyObjectHighLevel(&gone, true);
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(5)}}));
    m_Scene.RunFrame();
    OrvexTest::ConsoleCapture console;
    TweenKit::PauseAll();
    EXPECT_FALSE(TweensOn(target)->Get(0)->get_enabled());
    TweenKit::ResumeAll();
    EXPECT_TRUE(TweensOn(target)->Get(0)->get_enabled());
    TweenKit::StopAllOfKind(ProbeKind());
    EXPECT_EQ(TweenKit::CountOnObjectOfKind(Handle(target), ProbeKind()), 1);
    TweenKit::StopAll();
    EXPECT_EQ(TweenKit::CountAll(), 0);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

TEST_F(TweenLifeCycleTest, TweensLaunchedOnAnInactiveObjectEachReadTheirOwnTable) {
    GameObject& target = Target();
    target.SetActive(false);
    Launch(target, MakeTable({{"variant", Text("alpha")}, {"label", Text("first")}}));
    Launch(target, MakeTable({{"variant", Text("beta")}, {"label", Text("second")}}));
    target.SetActive(true);
    m_Scene.RunFrame();
    const auto tweens = TweensOn(target);
    ASSERT_EQ(tweens->GetLength(), 2);
    std::set<std::string> labels;
    for (int32_t i = 0; i < 2; ++i) labels.insert(tweens->Get(i)->label ? tweens->Get(i)->label->ToUtf8() : "");
    EXPECT_EQ(labels, (std::set<std::string>{"first", "second"}));
    EXPECT_EQ(TweenKit::CountAll(), 2);
    TweenKit::StopObject(Handle(target));
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

TEST_F(TweenLifeCycleTest, AnIdenticalRequestIsDroppedAndADifferingOneReplaces) {
    GameObject& target = Target();
    Launch(target, MakeTable({{"duration", Box<float>(2)}, {"amount", Box<float>(1)}}));
    m_Scene.RunFrame();
    Launch(target, MakeTable({{"duration", Box<float>(2)}, {"amount", Box<float>(1)}}));
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountAll(), 1);
    EXPECT_EQ(TweensOn(target)->GetLength(), 1);
    Launch(target, MakeTable({{"duration", Box<float>(2)}, {"amount", Box<float>(3)}}));
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    ASSERT_EQ(TweenKit::CountAll(), 1);
    EXPECT_EQ(Unbox<float>(At(RegistryAt(0), "amount")), 3.0f);
}

TEST_F(TweenLifeCycleTest, ControlFunctionsCountStopAndFilterByKindAndLabel) {
    GameObject& target = Target();
    GameObject& child = m_Scene.MakeChild("child", target);
    Launch(target, MakeTable({{"variant", Text("alpha")}, {"label", Text("named")}}));
    Launch(target, MakeTable({{"variant", Text("beta")}}));
    Launch(child, MakeTable({{"variant", Text("alpha")}}));
    EXPECT_EQ(TweenKit::CountAll(), 3);
    EXPECT_EQ(TweenKit::CountOnObject(Handle(target)), 2);
    EXPECT_EQ(TweenKit::CountOnObjectOfKind(Handle(target), ScriptString::FromUtf8("PROBE")), 2);
    EXPECT_EQ(TweenKit::CountOnObjectOfKind(Handle(target), ScriptString::FromUtf8("probealpha")), 1);
    EXPECT_EQ(TweenKit::CountAllOfKind(ScriptString::FromUtf8("probealpha")), 2);
    // A filter longer than the texts matches nothing.
    EXPECT_EQ(TweenKit::CountAllOfKind(ScriptString::FromUtf8("probealphabetical")), 0);
    TweenKit::StopByLabel(Handle(target), ScriptString::FromUtf8("nobody"));
    EXPECT_EQ(TweenKit::CountAll(), 3);
    TweenKit::StopKind(Handle(target), ScriptString::FromUtf8("probealpha"), true);
    EXPECT_EQ(TweenKit::CountAll(), 1);
    // The components go at the end of the frame.
    EXPECT_EQ(TweenKit::CountOnObject(Handle(target)), 2);
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(Handle(target)), 1);
    TweenKit::StopAll();
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

TEST_F(TweenLifeCycleTest, PausingEverythingHoldsEveryTweenDownToGrandchildren) {
    GameObject& target = Target();
    GameObject& child = m_Scene.MakeChild("child", target);
    GameObject& grandchild = m_Scene.MakeChild("grandchild", child);
    Launch(grandchild, MakeTable({{"duration", Box<float>(1)}}));
    Launch(target, MakeTable({{"duration", Box<float>(1)}}));
    m_Scene.RunFrame();
    TweenKit::PauseAll();
    EXPECT_FALSE(TweensOn(grandchild)->Get(0)->get_enabled());
    EXPECT_FALSE(TweensOn(target)->Get(0)->get_enabled());
    TweenKit::ResumeAll();
    EXPECT_TRUE(TweensOn(grandchild)->Get(0)->get_enabled());
    TweenKit::PauseObject(Handle(target), true);
    EXPECT_FALSE(TweensOn(grandchild)->Get(0)->get_enabled());
    TweenKit::ResumeObject(Handle(target), true);
    EXPECT_TRUE(TweensOn(grandchild)->Get(0)->get_enabled());
    TweenKit::StopObject(Handle(target), true);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
