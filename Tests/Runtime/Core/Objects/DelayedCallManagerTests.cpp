/*
 * Exercises DelayedCallManager: when queued calls run within a frame, how repeats catch up, and
 * how cancelling, destroying the object or destroying the manager disposes of them. The callbacks
 * here all end in Record, which counts the run on the call's Probe and appends its label to the
 * shared BehaviourCalls log, where it interleaves with the entries of the frame itself. The tests
 * queue calls, then either run whole frames or call Update for a single run point, and compare
 * that log or the counts. The log outlives a single check, so it is cleared just before the part
 * being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Calls = std::vector<std::string>;

// User data of the test calls: a label for the log, and a count of its clean-ups.
struct Probe {
    std::string label;
    int runs = 0;
    int cleanups = 0;
};

// The object is ignored, which is why Other may pass null.
void Record(Object*, void* userData) {
    Probe& probe = *static_cast<Probe*>(userData);
    ++probe.runs;
    BehaviourCalls().push_back(probe.label);
}
// Does the same as Record but has its own address, so the tests can tell matching by callback
// apart from matching by object.
void Other(Object*, void* userData) { Record(nullptr, userData); }
void CountCleanup(void* userData) { ++static_cast<Probe*>(userData)->cleanups; }
// Returns nonzero for a match. It compares the text, not the pointers, so a string literal can
// select a probe.
int LabelMatches(void* userData, void* label) {
    return static_cast<Probe*>(userData)->label == static_cast<const char*>(label) ? 1 : 0;
}

// A plain function pointer cannot capture, so the probe for the nested call travels through this
// static; set it before RecordAndAdd runs.
Probe* s_AddedFromCall = nullptr;
// Records, then adds a call for the same run point from inside the run.
void RecordAndAdd(Object* object, void* userData) {
    Record(object, userData);
    GetDelayedCallManager().CallDelayed(&Record, object, 0.0f, s_AddedFromCall, 0.0f, &CountCleanup,
                                        DelayedCallManager::kRunDynamicFrameRate);
}
// Records, then cancels the object's other calls of Record.
void CancelOthers(Object* object, void* userData) {
    Record(object, userData);
    // This runs while the manager is still inside Update. The running call was registered under
    // CancelOthers, not Record, so it does not match itself.
    GetDelayedCallManager().CancelCallDelayed(object, &Record);
}

// Drops the fixed step entries, whose number in a frame is not what the callers check, so that
// whole logs can be compared exactly.
Calls WithoutFixedSteps(const Calls& calls) {
    Calls kept;
    for (const std::string& call : calls)
        if (call.find(":FixedUpdate") == std::string::npos) kept.push_back(call);
    return kept;
}

// Probes are locals of the tests and die before the fixture's managers. A call still pending at
// the end of a test would have its clean-up write to a dead probe, so repeating calls are
// cancelled before their probe goes out of scope.
class DelayedCallTest : public testing::Test {
protected:
    void SetUp() override {
        behaviour = &scene.Add<TestBehaviour>(scene.Make("b"), kClassTestBehaviour);
        behaviour->label = "b";
        // Past the frozen and the nominal frames.
        RunFrame();
        RunFrame();
        BehaviourCalls().clear();
    }
    // A null object stands for the fixture's behaviour. Only the address of the probe is handed
    // over, so the probe must outlive the call.
    void Call(Probe& probe, float delay, int mode, float repeatRate = 0.0f, Object* object = nullptr) {
        managers.delayed.CallDelayed(&Record, object != nullptr ? object : behaviour, delay, &probe, repeatRate,
                                     &CountCleanup, mode);
    }
    // Runs frames until the time has moved on by at least `seconds`.
    void RunFor(double seconds) {
        // May overshoot the end by up to one frame, so expectations built on it need that much
        // slack.
        const double end = managers.time.GetCurTime() + seconds;
        while (managers.time.GetCurTime() < end) RunFrame(6);
    }

    // Declared before the scene, so it is constructed first and destroyed last: the scene's
    // objects go while the managers still exist.
    FrameManagers managers;
    SceneBuilder scene;
    TestBehaviour* behaviour = nullptr;
};

TEST_F(DelayedCallTest, EachModeRunsAtItsFramePoint) {
    struct Case {
        int mode;
        // What the call follows in the frame's log; empty when it runs first.
        const char* after;
    };
    // The second case combines three run points and still expects a single run, at the earliest of
    // them.
    const Case cases[] = {
        {DelayedCallManager::kRunStartupFrame, ""},
        {DelayedCallManager::kRunStartupFrame | DelayedCallManager::kRunFixedFrameRate |
             DelayedCallManager::kRunDynamicFrameRate,
         ""},
        {DelayedCallManager::kRunFixedFrameRate, "b:FixedUpdate"},
        {DelayedCallManager::kRunDynamicFrameRate, "b:Update"},
        {DelayedCallManager::kEndOfFrame, "frame:Render"},
    };
    for (const Case& c : cases) {
        Probe probe{"call"};
        Call(probe, 0.0f, c.mode);
        BehaviourCalls().clear();
        // Two refreshes make at least one fixed step.
        RunFrame(2);
        const Calls calls = BehaviourCalls();
        // An assertion rather than an expectation, because the search below must find the entry
        // before its neighbour is read.
        ASSERT_EQ(std::count(calls.begin(), calls.end(), "call"), 1) << c.mode;
        const auto at = std::find(calls.begin(), calls.end(), "call");
        if (*c.after == '\0')
            EXPECT_EQ(at, calls.begin()) << c.mode;
        else
            EXPECT_EQ(*(at - 1), c.after) << c.mode;
        EXPECT_EQ(probe.cleanups, 1);
    }
}

TEST_F(DelayedCallTest, LevelLoadedCallsWaitForTheirOwnRunPoint) {
    Probe probe{"loaded"};
    // A frame does not pass this run point; only the explicit Update does. Later tests use the
    // mode to let time pass without the call running.
    Call(probe, 0.0f, DelayedCallManager::kAfterLoadingCompleted);
    RunFrame();
    EXPECT_EQ(probe.runs, 0);
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_EQ(probe.runs, 1);
}

TEST_F(DelayedCallTest, CallsAddedDuringTheFrameRunAtTheNextMatchingPoint) {
    Probe fromUpdate{"fromUpdate"}, fromCall{"fromCall"}, nextFrame{"nextFrame"}, trigger{"trigger"};
    behaviour->onUpdate = [&](TestBehaviour&) {
        Call(fromUpdate, 0.0f, DelayedCallManager::kRunDynamicFrameRate);
        Call(nextFrame, 0.0f, DelayedCallManager::kRunDynamicFrameRate | DelayedCallManager::kWaitForNextFrame);
        // Makes the hook act once; otherwise the second frame would queue both calls again and log
        // fromUpdate a second time.
        behaviour->onUpdate = nullptr;
    };
    s_AddedFromCall = &fromCall;
    managers.delayed.CallDelayed(&RecordAndAdd, behaviour, 0.0f, &trigger, 0.0f, nullptr,
                                 DelayedCallManager::kRunDynamicFrameRate);
    BehaviourCalls().clear();
    RunFrame();
    // The dynamic point comes up twice in a frame, after Update and after LateUpdate. A call
    // queued in Update catches the first, one queued during that run waits for the second, and
    // kWaitForNextFrame skips both.
    EXPECT_EQ(WithoutFixedSteps(BehaviourCalls()),
              (Calls{"b:Update", "trigger", "fromUpdate", "b:LateUpdate", "fromCall", "frame:Render"}));
    BehaviourCalls().clear();
    RunFrame();
    EXPECT_EQ(WithoutFixedSteps(BehaviourCalls()), (Calls{"b:Update", "nextFrame", "b:LateUpdate", "frame:Render"}));
}

TEST_F(DelayedCallTest, EqualTimesRunInTheOrderAdded) {
    Probe first{"first"}, second{"second"}, third{"third"};
    // No frame passes between the three additions, so their due times are equal and only the order
    // of adding can separate them.
    for (Probe* probe : {&first, &second, &third}) Call(*probe, 0.0f, DelayedCallManager::kEndOfFrame);
    BehaviourCalls().clear();
    managers.delayed.Update(DelayedCallManager::kEndOfFrame);
    EXPECT_EQ(BehaviourCalls(), (Calls{"first", "second", "third"}));
}

TEST_F(DelayedCallTest, WaitsForTheDelayInGameTime) {
    Probe probe{"later"};
    Call(probe, 0.5f, DelayedCallManager::kRunDynamicFrameRate);
    // 0.1 s a frame.
    for (int frame = 0; frame < 4; ++frame) RunFrame(6);
    // Four frames make 0.4 s, short of 0.5 s. Two more reach 0.6 s, so rounding at exactly 0.5 s
    // cannot decide the result.
    EXPECT_EQ(probe.runs, 0);
    RunFrame(6);
    RunFrame(6);
    EXPECT_EQ(probe.runs, 1);
}

TEST_F(DelayedCallTest, RepeatingCallCatchesUpOneRunPerElapsedRate) {
    Probe probe{"repeat"};
    const double start = managers.time.GetCurTime();
    Call(probe, 0.5f, DelayedCallManager::kAfterLoadingCompleted, 0.5f);
    // Due at +0.5; run when it lies 1.6 s in the past.
    RunFor(2.1);
    // The runs fall due at +0.5, +1.0, +1.5 and +2.0, which makes four. Had the time reached +2.5,
    // a fifth would be due.
    ASSERT_LT(managers.time.GetCurTime() - start, 2.5);
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_EQ(probe.runs, 4);
    EXPECT_EQ(probe.cleanups, 0);
    // The time has not moved since the last Update, so nothing new is due.
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_EQ(probe.runs, 4);
    managers.delayed.CancelCallDelayed(behaviour, &Record);
    EXPECT_EQ(probe.cleanups, 1);
}

TEST_F(DelayedCallTest, ARepeatingCallWithoutDelayRunsOnceThenOncePerRate) {
    for (const float rate : {0.5f, 1.0f}) {
        Probe probe{"now"};
        Call(probe, 0.0f, DelayedCallManager::kRunFixedFrameRate | DelayedCallManager::kRunDynamicFrameRate, rate);
        RunFrame();
        // One run, although the frame passes both the fixed and the dynamic points named in the
        // mode.
        EXPECT_EQ(probe.runs, 1) << rate;
        // Two and a half rates later it has run twice more.
        RunFor(2.5 * rate);
        EXPECT_EQ(probe.runs, 3) << rate;
        managers.delayed.CancelCallDelayed(behaviour, &Record);
    }
}

TEST_F(DelayedCallTest, RepeatBacklogIsBounded) {
    Probe probe{"fast"};
    Call(probe, 1e-5f, DelayedCallManager::kAfterLoadingCompleted, 1e-5f);
    // Two seconds at 1e-5 s would be about 200,000 runs; a single Update may make at most 101.
    RunFor(2.0);
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_GE(probe.runs, 1);
    EXPECT_LE(probe.runs, 101);
    // The dropped backlog does not come back; the call keeps repeating.
    const int runs = probe.runs;
    // Moves the time on, so that the next Update has something due again.
    RunFrame();
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_GT(probe.runs, runs);
    EXPECT_LE(probe.runs, runs + 101);
    // The call's clean-up counts on the probe, which ends with the test.
    managers.delayed.CancelCallDelayed(behaviour, &Record);
}

TEST_F(DelayedCallTest, RepeatAtATimeBeyondTheRatesPrecisionEnds) {
    // At 1000 s a float cannot tell 1e-5 s apart: each run must still move the call on.
    managers.time.SetTimeScale(100.0f);
    RunFor(1000.0);
    managers.time.SetTimeScale(1.0f);
    Probe probe{"tiny"};
    // Between 512 and 1024, neighbouring floats lie about 6.1e-5 apart, so in float arithmetic
    // 1000 + 1e-5 rounds back to 1000.
    Call(probe, 1e-5f, DelayedCallManager::kAfterLoadingCompleted, 1e-5f);
    RunFrame();
    managers.delayed.Update(DelayedCallManager::kAfterLoadingCompleted);
    EXPECT_GE(probe.runs, 1);
    EXPECT_LE(probe.runs, 101);
    managers.delayed.CancelCallDelayed(behaviour, &Record);
}

TEST_F(DelayedCallTest, CallsOfADestroyedObjectAreDroppedWithTheirCleanup) {
    GameObject& other = scene.Make("other");
    TestBehaviour& doomed = scene.Add<TestBehaviour>(other, kClassTestBehaviour);
    Probe probe{"dropped"};
    Call(probe, 0.0f, DelayedCallManager::kRunDynamicFrameRate, 0.0f, &doomed);
    // Destroys the game object that owns the component, not the component directly. The checks
    // follow a full frame, so they hold whether the call is dropped at once or at its run point.
    DestroyObjectHighLevel(&other, false);
    RunFrame();
    EXPECT_EQ(probe.runs, 0);
    EXPECT_EQ(probe.cleanups, 1);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST_F(DelayedCallTest, CancellingMatchesObjectCallbackAndData) {
    Probe a{"a"}, b{"b"}, c{"c"};
    // No frame runs in this test, so with a delay of 1 s nothing falls due and each count comes
    // from cancelling alone.
    Call(a, 1.0f, DelayedCallManager::kRunDynamicFrameRate);
    Call(b, 1.0f, DelayedCallManager::kRunDynamicFrameRate);
    managers.delayed.CallDelayed(&Other, behaviour, 1.0f, &c, 0.0f, &CountCleanup,
                                 DelayedCallManager::kRunDynamicFrameRate);
    EXPECT_TRUE(managers.delayed.HasDelayedCall(behaviour, &Record, &LabelMatches, const_cast<char*>("b")));
    // The calls of a and b share object and callback; only the label sets them apart, so just b
    // goes.
    managers.delayed.CancelCallDelayed(behaviour, &Record, &LabelMatches, const_cast<char*>("b"));
    EXPECT_FALSE(managers.delayed.HasDelayedCall(behaviour, &Record, &LabelMatches, const_cast<char*>("b")));
    EXPECT_EQ(b.cleanups, 1);
    EXPECT_TRUE(managers.delayed.HasDelayedCall(behaviour, &Record));
    // Another object's calls are not touched.
    managers.delayed.CancelCallDelayed2(nullptr, &Record, &Other);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 2u);
    // One cancel covers both callbacks: a was queued with Record and c with Other.
    managers.delayed.CancelCallDelayed2(behaviour, &Record, &Other);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(a.cleanups + c.cleanups, 2);
    EXPECT_EQ(a.runs + b.runs + c.runs, 0);
}

TEST_F(DelayedCallTest, ACallMayCancelTheNextOneDuringTheRun) {
    Probe first{"first"}, second{"second"}, third{"third"};
    // The three calls use different callbacks, so cancelling Record from the first removes just
    // the second, the very entry the run would reach next. The third must still run.
    managers.delayed.CallDelayed(&CancelOthers, behaviour, 0.0f, &first, 0.0f, &CountCleanup,
                                 DelayedCallManager::kEndOfFrame);
    Call(second, 0.0f, DelayedCallManager::kEndOfFrame);
    managers.delayed.CallDelayed(&Other, behaviour, 0.0f, &third, 0.0f, &CountCleanup,
                                 DelayedCallManager::kEndOfFrame);
    BehaviourCalls().clear();
    managers.delayed.Update(DelayedCallManager::kEndOfFrame);
    EXPECT_EQ(BehaviourCalls(), (Calls{"first", "third"}));
    EXPECT_EQ(second.cleanups, 1);
}

TEST(DelayedCallManagerLifetime, DestroyingTheManagerCleansUpEveryCall) {
    Probe probe{"pending"};
    // Built without the fixture, so the test decides when the manager dies. The manager also
    // serves as the calls' object.
    Object* manager = Object::Produce(kClassDelayedCallManager, 0, kMemManager, kCreateDefault);
    for (int i = 0; i < 3; ++i)
        static_cast<DelayedCallManager*>(manager)->CallDelayed(&Record, manager, 5.0f, &probe, 0.0f, &CountCleanup, 2);
    Object::DestroySingleObject(manager);
    // Nothing ran, as no Update was made. The three calls share one probe, so its count shows one
    // clean-up for each.
    EXPECT_EQ(probe.cleanups, 3);
}

}}  // namespace ::ORVEX_FILE_ID
