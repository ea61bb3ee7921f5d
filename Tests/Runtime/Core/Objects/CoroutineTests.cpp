#include <gtest/gtest.h>

#include <functional>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Serialize/AsyncOperation.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

// Stand-ins of the engine's yield instructions and a script class with coroutine bodies.
namespace CoreTestScripts {

class WaitForSeconds : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WaitForSeconds);
public:
    float seconds;
};
class WaitForFixedUpdate : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WaitForFixedUpdate);
};
class WaitForEndOfFrame : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WaitForEndOfFrame);
};
// The managed handle of a coroutine and of an asynchronous operation: the native pointer first.
class CoroutineHandle : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CoroutineHandle);
public:
    void* native;
};
class AsyncOperationHandle : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AsyncOperationHandle);
public:
    void* native;
};

// The script object whose methods are the coroutine bodies. What they yield is set in the fields
// beforehand, and `steps` counts how far a body has come, which stays readable after the
// coroutine's record is gone.
class Runner : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Runner);
public:
    ScriptRef<ScriptObject> yielded;
    ScriptRef<ScriptObject> yieldedNext;
    ScriptRef<ScriptObject> yieldedLast;
    int32_t steps;
    int32_t repeats;

    void Log(const char* what) { OrvexTest::BehaviourCalls().push_back(std::string("co:") + what); }
    // Yields `yielded` once, then ends.
    Enumerator YieldOnce() {
        // After the first step the counter is 1, and after the resumption it is 2. A coroutine
        // that never resumes stays at 1.
        Log("first");
        ++steps;
        ScriptRef<ScriptObject> value = yielded;
        co_yield value;
        Log("second");
        ++steps;
    }
    // Yields `yielded`, `yieldedNext`, `yieldedLast` in turn, the first `count` of them, then ends.
    Enumerator YieldInTurn(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            ++steps;
            // From the third yield on, the last value is used again. A full run counts one step
            // more than `count`, because the end is counted too.
            ScriptRef<ScriptObject> value = i == 0 ? yielded : i == 1 ? yieldedNext : yieldedLast;
            co_yield value;
        }
        ++steps;
    }
    Enumerator YieldRepeatedly() {
        // The end is not counted here, so a full run leaves `steps` equal to `repeats`. With 0
        // repeats the body ends in its first step without yielding, which is how the tests make a
        // finished coroutine.
        for (int32_t i = 0; i < repeats; ++i) {
            ++steps;
            ScriptRef<ScriptObject> value = yielded;
            co_yield value;
        }
    }
    // Yields `yielded`, then runs the hook and ends.
    static std::function<void()>& OnResume() { static std::function<void()> hook; return hook; }
    Enumerator YieldThenRun() {
        ++steps;
        ScriptRef<ScriptObject> value = yielded;
        co_yield value;
        ++steps;
        if (OnResume()) OnResume()();
    }
    Enumerator Explode() {
        ++steps;
        RaiseSystemException("InvalidOperationException", "boom");
        // Not reached, since the line above throws. The yield is what makes this function a
        // coroutine body.
        co_yield nullptr;
    }
};

}  // namespace CoreTestScripts

ORVEX_REGISTER(CoreTestScripts::WaitForSeconds, kEngineImage, "OrvexEngine", "WaitForSeconds") {
    c.field(ORVEX_FIELD(Public, seconds));
}
ORVEX_REGISTER(CoreTestScripts::WaitForFixedUpdate, kEngineImage, "OrvexEngine", "WaitForFixedUpdate") {}
ORVEX_REGISTER(CoreTestScripts::WaitForEndOfFrame, kEngineImage, "OrvexEngine", "WaitForEndOfFrame") {}
// The two handle classes are registered under the engine's script names, which differ from their
// names here.
ORVEX_REGISTER(CoreTestScripts::CoroutineHandle, kEngineImage, "OrvexEngine", "Coroutine") {
    c.field(ORVEX_FIELD(Internal, native));
}
ORVEX_REGISTER(CoreTestScripts::AsyncOperationHandle, kEngineImage, "OrvexEngine", "AsyncOperation") {
    c.field(ORVEX_FIELD(Internal, native));
}
ORVEX_REGISTER(CoreTestScripts::Runner, "CoreTestScripts", "CoreTestScripts", "Runner") {
    c.field(ORVEX_FIELD(Public, yielded)).field(ORVEX_FIELD(Public, yieldedNext)).field(ORVEX_FIELD(Public, yieldedLast)).field(ORVEX_FIELD(Public, steps)).field(ORVEX_FIELD(Public, repeats));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using namespace CoreTestScripts;
using Calls = std::vector<std::string>;

// The root domain, unless another part of the executable made one.
class ScriptDomainEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Remembers whether this environment made the domain, so that TearDown does not shut down
        // one that belongs to someone else.
        if (Domain::Get() == nullptr) m_Created = Domain::Create("Orvex Root Domain", "v2.0.50727") != nullptr;
    }
    void TearDown() override {
        if (m_Created) Domain::Shutdown();
    }

private:
    bool m_Created = false;
};
// Registered during static initialization, before the tests run. The test framework takes
// ownership of the object and deletes it.
testing::Environment* const s_DomainEnvironment = testing::AddGlobalTestEnvironment(new ScriptDomainEnvironment);

// The managed side of a step, as the scripting bridge makes it, over the stand-in classes.
class StandInScripting final : public ICoroutineScripting {
public:
    bool MoveNext(const Coroutine& coroutine, bool& more) override {
        ScriptRef<ScriptObject> exception;
        const ScriptRef<ScriptObject> result = Invoke(coroutine.moveNextMethod->method, coroutine.enumerator, nullptr, &exception);
        // The result is unboxed only if nothing was thrown and there is a result. A normal end
        // therefore returns true with `more` false, while an exception returns false, also with
        // `more` false.
        more = !exception && result && Unbox<bool>(result);
        if (exception) LogScriptException(exception);
        return !exception;
    }
    bool GetCurrent(const Coroutine& coroutine, ScriptRef<ScriptObject>& value) override {
        ScriptRef<ScriptObject> exception;
        value = Invoke(coroutine.currentMethod->method, coroutine.enumerator, nullptr, &exception);
        if (exception) LogScriptException(exception);
        return !exception;
    }
    CoroutineYield ClassifyYield(ScriptObject* value) override {
        CoroutineYield yield;
        // Null keeps the default-constructed yield, whereas an object of an unknown class becomes
        // Other. The tests expect both to resume in the next frame.
        if (value == nullptr) return yield;
        ScriptClass* klass = value->GetClass();
        yield.kind = CoroutineYieldKind::Other;
        // Classes are compared for identity, so an object of a class derived from one of these
        // would count as Other.
        if (klass == ScriptClassOf<WaitForSeconds>()) {
            yield.kind = CoroutineYieldKind::WaitForSeconds;
            yield.seconds = static_cast<WaitForSeconds*>(value)->seconds;
        } else if (klass == ScriptClassOf<WaitForFixedUpdate>()) {
            yield.kind = CoroutineYieldKind::WaitForFixedUpdate;
        } else if (klass == ScriptClassOf<WaitForEndOfFrame>()) {
            yield.kind = CoroutineYieldKind::WaitForEndOfFrame;
        } else if (klass == ScriptClassOf<CoroutineHandle>()) {
            yield.kind = CoroutineYieldKind::Coroutine;
            // The pointer is cast without a check, so a handle must have been filled with a
            // Coroutine, as HandleOf does.
            yield.coroutine = static_cast<Coroutine*>(static_cast<CoroutineHandle*>(value)->native);
        } else if (klass == ScriptClassOf<AsyncOperationHandle>()) {
            yield.kind = CoroutineYieldKind::AsyncOperation;
            yield.operation = static_cast<AsyncOperation*>(static_cast<AsyncOperationHandle*>(value)->native);
        }
        return yield;
    }
    void FreeEnumeratorHandle(uint32_t handle) override { GCHandle::Free(handle); }

    template <class T> static ScriptClass* ScriptClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
};

// An operation finished by hand. Setting `done` resumes nobody by itself; the test has to invoke
// the callback as well.
class TestOperation : public AsyncOperation {
public:
    bool IsDone() override { return done; }
    float GetProgress() override { return done ? 1.0f : 0.0f; }
    bool done = false;
};

// Drops the fixed-step records, whose number depends on how much time a frame covers, and keeps
// the order of the rest.
Calls WithoutFixedSteps(const Calls& calls) {
    Calls kept;
    for (const std::string& call : calls)
        if (call.find(":FixedUpdate") == std::string::npos) kept.push_back(call);
    return kept;
}

class CoroutineTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Domain::Get(), nullptr);
        // Kept so that TearDown can put it back, since the scripting interface is global and
        // outlives the fixture.
        m_BridgeScripting = GetICoroutineScripting();
        SetICoroutineScripting(&m_Scripting);
        behaviour = &scene.Add<TestBehaviour>(scene.Make("b"), kClassTestBehaviour);
        behaviour->label = "b";
        // Takes effect through the SetSortKey call below, which makes the behaviour leave its
        // managers and rejoin by the new flags.
        behaviour->joinsFixed = false;
        behaviour->SetSortKey(0);
        // The first frame after the managers are made keeps time at 0, so two frames are run to
        // get past it. The tests then start from a clock that is already moving.
        RunFrame();
        RunFrame();
        BehaviourCalls().clear();
    }

    static ScriptRef<Runner> NewRunner(ScriptRef<ScriptObject> yielded = nullptr) {
        // With the default null value the coroutine waits for the next frame.
        ScriptRef<Runner> runner = New<Runner>();
        runner->yielded = yielded;
        return runner;
    }
    // A record for the enumerator, stepped once, as starting a coroutine does (also from inside
    // another's step); it may be gone already unless a handle owns it.
    Coroutine* Start(Enumerator enumerator, bool handleOwned = false) {
        ScriptRef<CoroutineEnumerator> object = enumerator.TakeObject();
        Coroutine* coroutine = Record(object.Object());
        // Set before the first step, because the coroutine may already end inside it and the
        // record must then survive for its handle.
        coroutine->handleOwned = handleOwned;
        Coroutine::RunFirstStep(*coroutine);
        // Gives up the starter's own reference only after the step. A coroutine that is still
        // waiting is kept by whatever will resume it, and one that has ended is let go here unless
        // a handle owns it.
        Coroutine::ReleaseCoroutine(coroutine);
        return coroutine;
    }
    // Starts the coroutine from inside the next frame's Update.
    void StartInUpdate(const ScriptRef<Runner>& runner) {
        behaviour->onUpdate = [this, runner](TestBehaviour& self) {
            Start(runner->YieldOnce());
            self.onUpdate = nullptr;
        };
    }
    static ScriptRef<ScriptObject> HandleOf(Coroutine* coroutine) {
        ScriptRef<CoroutineHandle> handle = New<CoroutineHandle>();
        // Only the bare pointer is stored, so nothing happens to the record when the managed
        // handle goes. Tests that start a coroutine as handle-owned call DestroyCoroutineHandle
        // themselves.
        handle->native = coroutine;
        return handle;
    }

    void TearDown() override { SetICoroutineScripting(m_BridgeScripting); }

    // A record of the enumerator with its two methods, as the bridge fills it in.
    Coroutine* Record(ScriptObject* enumerator) {
        ScriptClass* klass = enumerator->GetClass();
        // The records point to these two fixture members, which are overwritten for each new
        // record. That works because the enumerators here are all of one kind and resolve to the
        // same methods.
        m_MoveNext = {klass->FindMethodInHierarchy("MoveNext", 0), true};
        m_Current = {klass->FindMethodInHierarchy("get_Current", 0), true};
        Coroutine* coroutine = Coroutine::Create(behaviour, behaviour->coroutines);
        coroutine->enumerator = enumerator;
        // The record refers to the enumerator by a plain pointer, so the pinned handle is what
        // keeps the object alive and in place between steps.
        coroutine->enumeratorHandle = GCHandle::New(enumerator, GCHandle::Kind::Pinned);
        coroutine->moveNextMethod = &m_MoveNext;
        coroutine->currentMethod = &m_Current;
        return coroutine;
    }

    StandInScripting m_Scripting;
    ICoroutineScripting* m_BridgeScripting = nullptr;
    ScriptingMethod m_MoveNext{};
    ScriptingMethod m_Current{};
    // Declared before the scene and therefore destroyed after it, so the managers still exist
    // while the scene's behaviours are torn down.
    FrameManagers managers;
    SceneBuilder scene;
    TestBehaviour* behaviour = nullptr;
};

TEST_F(CoroutineTest, EachYieldResumesAtItsFramePoint) {
    struct Case {
        const char* name;
        // A function and not a value, so that each case gets a fresh object just before it is
        // used.
        ScriptRef<ScriptObject> (*make)();
        Calls firstFrame;
        Calls secondFrame;
    };
    const Case cases[] = {
        {"null", [] { return ScriptRef<ScriptObject>(); },
         {"b:Update", "co:first", "b:LateUpdate", "frame:Render"},
         {"b:Update", "co:second", "b:LateUpdate", "frame:Render"}},
        {"other object", [] { return ScriptRef<ScriptObject>(New<Runner>()); },
         {"b:Update", "co:first", "b:LateUpdate", "frame:Render"},
         {"b:Update", "co:second", "b:LateUpdate", "frame:Render"}},
        {"end of frame", [] { return ScriptRef<ScriptObject>(New<WaitForEndOfFrame>()); },
         {"b:Update", "co:first", "b:LateUpdate", "frame:Render", "co:second"},
         {"b:Update", "b:LateUpdate", "frame:Render"}},
    };
    for (const Case& c : cases) {
        // Starting inside Update puts the first step ahead of the frame's remaining delayed-call
        // passes. A null yield must not be resumed by them and waits for the pass after the next
        // frame's Update, while an end-of-frame wait resumes in the same frame, after the render
        // record.
        StartInUpdate(NewRunner(c.make()));
        BehaviourCalls().clear();
        RunFrame();
        EXPECT_EQ(WithoutFixedSteps(BehaviourCalls()), c.firstFrame) << c.name;
        BehaviourCalls().clear();
        RunFrame();
        EXPECT_EQ(WithoutFixedSteps(BehaviourCalls()), c.secondFrame) << c.name;
        EXPECT_TRUE(behaviour->coroutines.IsEmpty()) << c.name;
    }
}

TEST_F(CoroutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
    // The fixture left the fixed manager out, and this test needs the FixedUpdate record to
    // compare against.
    behaviour->joinsFixed = true;
    behaviour->SetSortKey(0);
    ScriptRef<Runner> runner = NewRunner(New<WaitForFixedUpdate>());
    Start(runner->YieldOnce());
    BehaviourCalls().clear();
    // Two refreshes cover about 0.033 s, more than one fixed step of 0.02 s, so at least one step
    // runs.
    RunFrame(2);
    const Calls calls = BehaviourCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "b:FixedUpdate");
    EXPECT_EQ(calls[1], "co:second");
}

TEST_F(CoroutineTest, WaitForSecondsResumesOnceTheGameTimeHasPassed) {
    ScriptRef<WaitForSeconds> wait = New<WaitForSeconds>();
    wait->seconds = 0.5f;
    ScriptRef<Runner> runner = NewRunner(wait);
    Start(runner->YieldOnce());
    // 0.05 s a frame.
    for (int frame = 0; frame < 9; ++frame) RunFrame(3);
    // Nine frames make 0.45 s, which is short of the 0.5 s waited for.
    EXPECT_EQ(runner->steps, 1);
    RunFrame(3);
    // The tenth frame lands right at 0.5 s, where rounding could fall either way, so an eleventh
    // is run before the check.
    RunFrame(3);
    EXPECT_EQ(runner->steps, 2);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
}

TEST_F(CoroutineTest, AWaiterResumesInTheUpdateInWhichTheAwaitedOneFinishes) {
    ScriptRef<Runner> awaitedRunner = NewRunner();
    // Owned by a handle because the record is read after the coroutine has ended, and because two
    // other coroutines refer to it.
    Coroutine* awaited = Start(awaitedRunner->YieldOnce(), true);
    ScriptRef<ScriptObject> handle = HandleOf(awaited);
    ScriptRef<Runner> waiterRunner = NewRunner(handle);
    Start(waiterRunner->YieldOnce());
    // A second waiter is refused and never resumes.
    ScriptRef<Runner> refusedRunner = NewRunner(handle);
    {
        LogCapture log;
        Start(refusedRunner->YieldOnce());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message,
                  "Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for "
                  "another coroutine!");
        EXPECT_EQ(log.Get()[0].mode, kLogModeLog);
    }
    BehaviourCalls().clear();
    // An additional pass without a new frame. A null yield waits for another frame and not just
    // for another pass, so nothing resumes.
    managers.delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    EXPECT_TRUE(BehaviourCalls().empty());
    RunFrame();
    // The first of the two records belongs to the awaited coroutine and the second to its waiter,
    // which resumes before LateUpdate and not a frame later.
    EXPECT_EQ(WithoutFixedSteps(BehaviourCalls()),
              (Calls{"b:Update", "co:second", "co:second", "b:LateUpdate", "frame:Render"}));
    EXPECT_EQ(waiterRunner->steps, 2);
    EXPECT_EQ(refusedRunner->steps, 1);
    EXPECT_TRUE(awaited->done);
    // The refused coroutine is not listed either: its record was released although its body never
    // ran to the end.
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*awaited);
}

TEST_F(CoroutineTest, AResumedWaiterKeepsRunningThroughItsNextWait) {
    ScriptRef<Runner> awaitedRunner = NewRunner();
    Coroutine* awaited = Start(awaitedRunner->YieldOnce(), true);
    ScriptRef<WaitForSeconds> wait = New<WaitForSeconds>();
    wait->seconds = 0.5f;
    ScriptRef<Runner> waiterRunner = NewRunner(HandleOf(awaited));
    waiterRunner->yieldedNext = wait;
    // Three steps in all: the first waits for the other coroutine, the second waits 0.5 s, and the
    // third ends.
    Start(waiterRunner->YieldInTurn(2));
    RunFrame();
    EXPECT_EQ(waiterRunner->steps, 2);
    // The second wait was begun while the awaited coroutine was ending. The waiter's record has to
    // survive that and stay listed.
    EXPECT_FALSE(behaviour->coroutines.IsEmpty());
    // 0.05 s a frame.
    for (int frame = 0; frame < 12; ++frame) RunFrame(3);
    // Twelve frames cover 0.6 s, enough for the wait of 0.5 s.
    EXPECT_EQ(waiterRunner->steps, 3);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*awaited);
}

TEST_F(CoroutineTest, AResumedWaiterThatYieldsAFinishedCoroutineKeepsRunning) {
    ScriptRef<Runner> awaitedRunner = NewRunner();
    Coroutine* awaited = Start(awaitedRunner->YieldOnce(), true);
    ScriptRef<Runner> finishedRunner = NewRunner();
    finishedRunner->repeats = 0;
    Coroutine* finished = Start(finishedRunner->YieldRepeatedly(), true);
    ASSERT_TRUE(finished->done);
    ScriptRef<Runner> waiterRunner = NewRunner(HandleOf(awaited));
    waiterRunner->yieldedNext = HandleOf(finished);
    // The yields are the awaited coroutine, the finished one, and then null, as `yieldedLast` was
    // left unset.
    Start(waiterRunner->YieldInTurn(3));
    // The awaited one ends and resumes the waiter, which continues at once and then waits a frame.
    RunFrame();
    // Step 2 yields the finished coroutine and goes straight on to step 3, whose null yield waits.
    // The fourth step, in the next frame, is the end.
    EXPECT_EQ(waiterRunner->steps, 3);
    EXPECT_FALSE(behaviour->coroutines.IsEmpty());
    RunFrame();
    EXPECT_EQ(waiterRunner->steps, 4);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*awaited);
    Coroutine::DestroyCoroutineHandle(*finished);
}

TEST_F(CoroutineTest, YieldingACoroutineThatEndedInThisUpdateContinuesAtOnce) {
    ScriptRef<Runner> awaitedRunner = NewRunner();
    Coroutine* awaited = Start(awaitedRunner->YieldOnce(), true);
    ScriptRef<ScriptObject> handle = HandleOf(awaited);
    ScriptRef<Runner> waiterRunner = NewRunner(handle);
    // The same handle is yielded twice. The waiter is resumed while the awaited coroutine is
    // ending, and by then that one must already count as finished, or the second yield would wait
    // for something that never comes.
    waiterRunner->yieldedNext = handle;
    Start(waiterRunner->YieldInTurn(3));
    RunFrame();
    EXPECT_EQ(waiterRunner->steps, 3);
    RunFrame();
    EXPECT_EQ(waiterRunner->steps, 4);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*awaited);
}

TEST_F(CoroutineTest, YieldingAFinishedCoroutineContinuesWithoutNesting) {
    ScriptRef<Runner> finishedRunner = NewRunner();
    finishedRunner->repeats = 0;
    Coroutine* finished = Start(finishedRunner->YieldRepeatedly(), true);
    ASSERT_TRUE(finished->done);
    ScriptRef<Runner> runner = NewRunner(HandleOf(finished));
    runner->repeats = 100000;
    // The whole run takes place inside this one call, since no yield has to wait. With a nested
    // call for each of the 100000 yields the stack would grow with their number, so the steps have
    // to run in a loop.
    Start(runner->YieldRepeatedly());
    EXPECT_EQ(runner->steps, 100000);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*finished);
}

TEST_F(CoroutineTest, AnExceptionEndsTheCoroutine) {
    ScriptRef<Runner> runner = NewRunner();
    Start(runner->Explode());
    EXPECT_EQ(runner->steps, 1);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    // The step that threw must not leave a continuation behind.
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST_F(CoroutineTest, StoppingOrLosingTheBehaviourReleasesTheRecord) {
    ScriptRef<Runner> stopped = NewRunner();
    Start(stopped->YieldOnce());
    EXPECT_FALSE(behaviour->coroutines.IsEmpty());
    // Stopping works by cancelling the pending continuation. Dropping that call releases the
    // record, which takes it off the behaviour's list.
    managers.delayed.CancelCallDelayed(behaviour, &Coroutine::ContinueCoroutine);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());

    ScriptRef<Runner> orphan = NewRunner();
    Start(orphan->YieldOnce());
    DestroyObjectHighLevel(&behaviour->GetGameObject(), false);
    RunFrame();
    // The behaviour was destroyed together with its game object, so from here on only the runner
    // and the managers are looked at.
    EXPECT_EQ(orphan->steps, 1);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST_F(CoroutineTest, ContinuingWithAnotherObjectFails) {
    ScriptRef<Runner> runner = NewRunner();
    Coroutine* coroutine = Start(runner->YieldOnce());
    LogCapture log;
    // The record belongs to the behaviour, but the time manager is passed as the object. The call
    // is refused with a message and the body does not advance.
    Coroutine::ContinueCoroutine(&managers.time, coroutine);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Coroutine continue failure");
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(CoroutineTest, AnAsynchronousOperationResumesItsOneCoroutine) {
    TestOperation* operation = new TestOperation;
    ScriptRef<AsyncOperationHandle> handle = New<AsyncOperationHandle>();
    handle->native = operation;
    ScriptRef<Runner> first = NewRunner(handle);
    Start(first->YieldOnce());
    EXPECT_TRUE(operation->HasCoroutineCallback());
    // One reference from creating the operation and one held for the waiting coroutine.
    EXPECT_EQ(operation->GetRefCount(), 2);

    // A second coroutine on the same operation is told so and resumes next frame.
    ScriptRef<Runner> second = NewRunner(handle);
    {
        LogCapture log;
        Start(second->YieldOnce());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message,
                  "This asynchronous operation is already being yielded from another coroutine. An asynchronous "
                  "operation can only be yielded once.");
    }
    RunFrame();
    // The second coroutine is treated as if it had yielded null, and the operation keeps its first
    // waiter, which has not moved.
    EXPECT_EQ(second->steps, 2);
    EXPECT_EQ(first->steps, 1);

    operation->done = true;
    // Resumes the waiter directly, outside any frame. The callback is then cleared and its
    // reference dropped, which brings the count back to 1.
    operation->InvokeCoroutineCallback();
    EXPECT_EQ(first->steps, 2);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    EXPECT_FALSE(operation->HasCoroutineCallback());
    EXPECT_EQ(operation->GetRefCount(), 1);

    // A finished operation resumes like null.
    ScriptRef<Runner> third = NewRunner(handle);
    Start(third->YieldOnce());
    EXPECT_FALSE(operation->HasCoroutineCallback());
    RunFrame();
    EXPECT_EQ(third->steps, 2);
    // Gives back the reference the test has held since creating the operation.
    operation->Release();
}

TEST_F(CoroutineTest, HandleDestruction) {
    ScriptRef<Runner> runner = NewRunner();
    Enumerator enumerator = runner->YieldOnce();
    ScriptRef<CoroutineEnumerator> object = enumerator.TakeObject();
    Coroutine* coroutine = Record(object.Object());
    // The record is never stepped, so its enumerator handle is freed by hand and set to 0, which
    // leaves none to free when the record goes.
    GCHandle::Free(coroutine->enumeratorHandle);
    coroutine->enumeratorHandle = 0;

    // A record nothing references any more that is still listed when its handle goes.
    coroutine->handleOwned = true;
    // Forces a state that normal use does not reach here: no references, yet still on the
    // behaviour's list. Destroying the handle reports it and takes the record off the list all the
    // same.
    coroutine->refCount = 0;
    LogCapture log;
    Coroutine::DestroyCoroutineHandle(*coroutine);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "coroutine->IsInList()");
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());

    // A handle that goes while the coroutine runs leaves the record to its last reference.
    Coroutine* running = Start(runner->YieldOnce(), true);
    Coroutine::DestroyCoroutineHandle(*running);
    // The record can still be read because the pending continuation holds a reference. The next
    // frame runs the last step and drops it, and with no handle owning the record any more, it is
    // released.
    EXPECT_FALSE(running->handleOwned);
    RunFrame();
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
}

// Started from a step at the end of the frame, each runs its first step at once: one that waits
// for a coroutine that already has its waiter is refused as the earlier second waiter was, and one
// that yields null resumes in the next frame.
TEST_F(CoroutineTest, CoroutinesStartedFromAStepAtTheEndOfTheFrameHandleTheirFirstYield) {
    ScriptRef<Runner> awaitedRunner = NewRunner();
    // The awaited coroutine yields at the start and in the first two frames and ends in the third.
    // It is thus still running, with its waiter attached, when the starter resumes at the end of
    // the first frame.
    awaitedRunner->repeats = 3;
    Coroutine* awaited = Start(awaitedRunner->YieldRepeatedly(), true);
    ScriptRef<ScriptObject> handle = HandleOf(awaited);
    ScriptRef<Runner> waiter = NewRunner(handle);
    Start(waiter->YieldOnce());
    ScriptRef<Runner> refused = NewRunner(handle);
    ScriptRef<Runner> refusedLater = NewRunner(handle);
    ScriptRef<Runner> nextFrame = NewRunner();
    ScriptRef<Runner> starter = NewRunner(New<WaitForEndOfFrame>());
    // Runs inside the starter's second step, so both new coroutines are started while another one
    // is being stepped.
    Runner::OnResume() = [&] {
        Start(refusedLater->YieldOnce());
        Start(nextFrame->YieldOnce());
    };
    LogCapture log;
    Start(refused->YieldOnce());
    Start(starter->YieldThenRun());
    RunFrame();
    // The hook refers to locals of this test and must not outlive them.
    Runner::OnResume() = nullptr;
    // One message for the coroutine refused before the frame and one for the one refused during
    // its last pass.
    EXPECT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(starter->steps, 2);
    // Started in the end-of-frame pass, it has run its first step and must not be resumed by that
    // same pass.
    EXPECT_EQ(nextFrame->steps, 1);
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    // Four frames have run by now. The awaited coroutine ended in the third and resumed its one
    // waiter, while the two refused ones stay at their first step.
    EXPECT_EQ(waiter->steps, 2);
    EXPECT_EQ(refused->steps, 1);
    EXPECT_EQ(refusedLater->steps, 1);
    EXPECT_EQ(nextFrame->steps, 2);
    EXPECT_TRUE(behaviour->coroutines.IsEmpty());
    Coroutine::DestroyCoroutineHandle(*awaited);
}

}}  // namespace ::ORVEX_FILE_ID
