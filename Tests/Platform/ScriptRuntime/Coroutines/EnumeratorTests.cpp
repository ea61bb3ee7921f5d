/*
 * Runs script coroutines written as C++ co_yield bodies and checks the enumerator objects that
 * drive them. Each MoveNext runs a body to its next co_yield; the state starts at 0, counts the
 * waits and becomes -1 at the end. The script classes keep counters in fields, so what a body or
 * its clean-up did can still be checked after its frame is gone. Some tests call the enumerator
 * directly, others go through Invoke, which hands back a raised exception instead of throwing it.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace TestScripts {
class Walker : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Walker);
public:
    ScriptRef<ScriptObject> cargo;
    int32_t steps;
    bool cleanedUp;
    Enumerator Walk(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // Counted before the wait, so a walk of 2 leaves steps at 2.
            ++steps;
            // The frame holds its own reference across the wait, so the yielded object does not
            // depend on cargo staying the same.
            ScriptRef<ScriptObject> yielded = cargo;
            co_yield yielded;
        }
    }
    // Keeps an object that only its frame holds across a wait.
    Enumerator Carry() {
        ScriptRef<ScriptObject> carried = CreateScriptObject(Walker::StaticClass());
        co_yield nullptr;
        // Runs on the second step and moves the object into a field, where the test can see that
        // it survived the wait.
        cargo = carried;
    }
    Enumerator Guarded() {
        auto cleanup = [this] { cleanedUp = true; };
        // The guard refers to the lambda, which is therefore declared first and destroyed last.
        // The destructor runs when the body ends and also when a suspended frame is destroyed.
        struct Guard { decltype(cleanup)& run; ~Guard() { run(); } } guard{cleanup};
        co_yield nullptr;
        co_yield nullptr;
    }
    // Raises on the second step, so the exception comes out of a MoveNext call and not out of the
    // call that created the enumerator.
    Enumerator Explode() {
        co_yield nullptr;
        RaiseSystemException("InvalidOperationException", "boom");
    }
};

// Bodies that dispose their own enumerator while they run, in their body or in their finally.
class SelfDisposer : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SelfDisposer);
public:
    // Filled in by the test once the body exists. Together with the enumerator's reference to its
    // owner this forms a cycle until it is set to null again.
    ScriptRef<CoroutineEnumerator> running;
    int32_t cleanups;
    int32_t stepsAfterDispose;
    Enumerator DisposeAtSecondStep() {
        auto cleanup = [this] { ++cleanups; };
        struct Guard { decltype(cleanup)& run; ~Guard() { run(); } } guard{cleanup};
        co_yield nullptr;
        // The frame is executing at this point and cannot be destroyed yet, so the body goes on to
        // its next co_yield. The first increment below is reached and the second is not, which
        // gives 1.
        running->Dispose();
        ++stepsAfterDispose;
        co_yield nullptr;
        ++stepsAfterDispose;
        co_yield nullptr;
    }
    Enumerator DisposeInFinally(bool raise) {
        // The dispose is called from inside the clean-up of an ending body and must not start that
        // clean-up again, so cleanups stays at 1.
        auto cleanup = [this] { ++cleanups; running->Dispose(); };
        struct Guard { decltype(cleanup)& run; ~Guard() { run(); } } guard{cleanup};
        co_yield nullptr;
        // The guard then runs while this exception is unwinding. Its destructor is noexcept by
        // default, so the nested Dispose has to return normally or the process would end.
        if (raise) RaiseSystemException("InvalidOperationException", "boom");
    }
};
// Bodies with a `finally` around their waits whose clean-up raises.
class RaisingFinally : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RaisingFinally);
public:
    int32_t innerCleanups;
    int32_t outerCleanups;
    Enumerator Nested(bool raiseInBody) {
        auto outer = [this] { ++outerCleanups; };
        // Declared before the inner one and so run after it: the outer count shows that clean-up
        // continues past the inner exception. A plain guard struct would not do here, because an
        // exception leaving an ordinary destructor ends the process.
        Orvex::Script::CoroutineFinally<decltype(outer)> outerFinally(outer);
        auto inner = [this] {
            ++innerCleanups;
            RaiseSystemException("InvalidOperationException", "clean-up");
        };
        Orvex::Script::CoroutineFinally<decltype(inner)> innerFinally(inner);
        co_yield nullptr;
        // This ArgumentException is already in flight when the inner clean-up raises its
        // InvalidOperationException.
        if (raiseInBody) RaiseSystemException("ArgumentException", "body");
    }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Walker, "TestScripts", "TestScripts", "Walker") {
    c.field(ORVEX_FIELD(Public, cargo)).field(ORVEX_FIELD(Public, steps)).field(ORVEX_FIELD(Public, cleanedUp))
     .method(ORVEX_METHOD(Public, Walk), {"count"}).method(ORVEX_METHOD(Public, Carry))
     .method(ORVEX_METHOD(Public, Guarded)).method(ORVEX_METHOD(Public, Explode));
}

ORVEX_REGISTER(TestScripts::SelfDisposer, "TestScripts", "TestScripts", "SelfDisposer") {
    c.field(ORVEX_FIELD(Public, running)).field(ORVEX_FIELD(Public, cleanups)).field(ORVEX_FIELD(Public, stepsAfterDispose))
     .method(ORVEX_METHOD(Public, DisposeAtSecondStep)).method(ORVEX_METHOD(Public, DisposeInFinally), {"raise"});
}

ORVEX_REGISTER(TestScripts::RaisingFinally, "TestScripts", "TestScripts", "RaisingFinally") {
    c.field(ORVEX_FIELD(Public, innerCleanups)).field(ORVEX_FIELD(Public, outerCleanups))
     .method(ORVEX_METHOD(Public, Nested), {"raiseInBody"});
}

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Walker;

ScriptRef<Walker> NewWalker() { return ScriptRef<Walker>::FromObject(CreateScriptObject(Walker::StaticClass()).Object()); }

TEST(Coroutines, StepThroughTheResumeStatesAndKeepTheirOwner) {
    ScriptRef<Walker> w = NewWalker();
    w->cargo = CreateScriptObject(Walker::StaticClass());
    int32_t count = 2;
    // Arguments are passed as pointers to their values, so count has to outlive the call.
    void* args[] = {&count};
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = Invoke(Walker::StaticClass()->FindMethod("Walk"), w.Get(), args, &exception);
    auto* e = Orvex::Script::DowncastObject<CoroutineEnumerator>(result.Object());
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetClass()->IsSubclassOf(Domain::Get()->FindClass("System.Collections", "IEnumerator")));
    EXPECT_EQ(e->GetOwner(), w);
    // Records the state before the first step, after each wait and after the end: 0, 1, 2, -1 for
    // two waits.
    std::vector<int32_t> states{e->GetState()};
    while (e->MoveNext()) {
        states.push_back(e->GetState());
        EXPECT_EQ(e->get_Current(), w->cargo);
    }
    states.push_back(e->GetState());
    EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, -1}));
    EXPECT_EQ(w->steps, 2);
    EXPECT_FALSE(e->MoveNext());
}

TEST(Coroutines, AreSteppedThroughTheInterfaceMethods) {
    ScriptRef<Walker> w = NewWalker();
    Enumerator walk = w->Walk(1);
    ScriptClass* iface = Domain::Get()->FindClass("System.Collections", "IEnumerator");
    // Finds the implementation through the interface method, then checks that the enumerator's own
    // class declares it.
    ScriptMethod* moveNext = walk->GetClass()->FindVirtualOverride(iface->FindMethod("MoveNext"));
    ASSERT_NE(moveNext, nullptr);
    EXPECT_EQ(moveNext->declaringClass, walk->GetClass());
    ScriptRef<ScriptObject> exception;
    // A walk of 1 waits once, so the first call gives a boxed true and the second a boxed false.
    EXPECT_TRUE(Unbox<bool>(Invoke(moveNext, walk.Get().Get(), nullptr, &exception)));
    EXPECT_FALSE(Unbox<bool>(Invoke(moveNext, walk.Get().Get(), nullptr, &exception)));
    Invoke(walk->GetClass()->FindMethod("Reset"), walk.Get().Get(), nullptr, &exception);
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "NotSupportedException");
}

TEST(Coroutines, AnObjectHeldOnlyByASuspendedFrameIsNotCollected) {
    ScriptRef<Walker> w = NewWalker();
    Enumerator carry = w->Carry();
    EXPECT_TRUE(carry->MoveNext());
    // Pending releases and the cycle collection both run while the frame is suspended. If the
    // runtime overlooked the reference held in the frame, the carried object would be lost here.
    DrainReleaseQueue();
    CollectCycles(true);
    EXPECT_FALSE(carry->MoveNext());
    ASSERT_TRUE(w->cargo);
    EXPECT_EQ(w->cargo->GetClass(), Walker::StaticClass());
}

TEST(Coroutines, DisposeRunsTheScopeGuardsAndEnds) {
    ScriptRef<Walker> w = NewWalker();
    Enumerator guarded = w->Guarded();
    EXPECT_TRUE(guarded->MoveNext());
    // A wait does not leave the scope, so the guard has not run yet.
    EXPECT_FALSE(w->cleanedUp);
    guarded->Dispose();
    EXPECT_TRUE(w->cleanedUp);
    EXPECT_EQ(guarded->GetState(), -1);
    EXPECT_FALSE(guarded->MoveNext());
}

TEST(Coroutines, AnExceptionEndsTheCoroutine) {
    ScriptRef<Walker> w = NewWalker();
    Enumerator explode = w->Explode();
    EXPECT_TRUE(explode->MoveNext());
    EXPECT_THROW(explode->MoveNext(), ScriptException);
    EXPECT_EQ(explode->GetState(), -1);
    EXPECT_FALSE(explode->MoveNext());
}

// A body that waits more times than the state can count keeps waiting: the count stops at its
// largest value instead of wrapping to the finished state.
TEST(Coroutines, ABodyWaitingPastTheLargestStepCountKeepsRunning) {
    ScriptRef<Walker> w = NewWalker();
    Enumerator walk = w->Walk(4);
    ASSERT_TRUE(walk->MoveNext());
    // Moves the count close to its limit instead of stepping there. This does not disturb the
    // loop, because the coroutine frame itself remembers where to resume. The next step reaches
    // the maximum and the two after it are still waits, which with the first makes the four of
    // Walk(4).
    walk->state = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_TRUE(walk->MoveNext());
    EXPECT_EQ(walk->GetState(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(walk->MoveNext());
    EXPECT_EQ(walk->GetState(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(walk->MoveNext());
    EXPECT_FALSE(walk->MoveNext());
    EXPECT_EQ(w->steps, 4);
}

// The dispose takes effect when the body returns: its finally runs once, and no later step runs it.
TEST(Coroutines, ABodyThatDisposesItselfEndsWhenItReturnsWithItsFinallyRunOnce) {
    using TestScripts::SelfDisposer;
    // The last member is how many increments the body still reaches after disposing itself; raises
    // says whether the second step throws instead of returning false.
    struct Case {
        const char* name;
        std::function<Enumerator(SelfDisposer&)> body;
        bool raises;
        int32_t stepsAfterDispose;
    };
    const Case cases[] = {
        {"in its body", [](SelfDisposer& d) { return d.DisposeAtSecondStep(); }, false, 1},
        {"in its finally", [](SelfDisposer& d) { return d.DisposeInFinally(false); }, false, 0},
        {"in its finally as it raises", [](SelfDisposer& d) { return d.DisposeInFinally(true); }, true, 0},
    };
    for (const Case& c : cases) {
        auto d = ScriptRef<SelfDisposer>::FromObject(CreateScriptObject(SelfDisposer::StaticClass()).Object());
        Enumerator body = c.body(*d);
        // Has to be set before the second step, when the bodies first use it.
        d->running = body.Get();
        EXPECT_TRUE(body->MoveNext()) << c.name;
        if (c.raises) EXPECT_THROW(body->MoveNext(), ScriptException) << c.name;
        else EXPECT_FALSE(body->MoveNext()) << c.name;
        EXPECT_EQ(body->GetState(), -1) << c.name;
        EXPECT_FALSE(body->MoveNext()) << c.name;
        // Checked after the extra MoveNext, so a clean-up repeated by a later step would be
        // counted too.
        EXPECT_EQ(d->cleanups, 1) << c.name;
        EXPECT_EQ(d->stepsAfterDispose, c.stepsAfterDispose) << c.name;
        // Breaks the cycle between the object and its enumerator, so both can be released at the
        // end of this pass.
        d->running = nullptr;
    }
}

// A finally whose clean-up raises: the exception reaches whoever ended the body (its step or its
// Dispose) in place of the body's own, the outer finally still runs, and an enumerator released
// undisposed logs it; none of these ends the process.
TEST(Coroutines, AFinallyThatRaisesReplacesTheBodysExceptionAndComesOutOfDispose) {
    using TestScripts::RaisingFinally;
    enum class End { Step, RaiseInBody, Dispose, Release };
    const std::pair<const char*, End> cases[] = {
        {"ending its scope", End::Step}, {"as the body raises", End::RaiseInBody},
        {"disposed while waiting", End::Dispose}, {"released while waiting", End::Release},
    };
    for (const auto& [name, end] : cases) {
        auto f = ScriptRef<RaisingFinally>::FromObject(CreateScriptObject(RaisingFinally::StaticClass()).Object());
        // Leaves body as the test's own reference to the enumerator, so that setting it to null in
        // the release case lets the enumerator go.
        ScriptRef<CoroutineEnumerator> body = f->Nested(end == End::RaiseInBody).TakeObject();
        ASSERT_TRUE(body->MoveNext()) << name;
        ScriptRef<ScriptObject> exception;
        if (end == End::Dispose) {
            ScriptClass* disposable = Domain::Get()->FindClass("System", "IDisposable");
            // Called through the interface method with Invoke, so the exception from the clean-up
            // lands in the local variable.
            Invoke(body->GetClass()->FindVirtualOverride(disposable->FindMethod("Dispose")), body.Get(), nullptr, &exception);
        } else if (end == End::Release) {
            body = nullptr;
            // Draining makes the release happen now, before the counters are checked below.
            DrainReleaseQueue();
        } else {
            try {
                body->MoveNext();
            } catch (const ScriptException& e) {
                exception = e.GetException();
            }
        }
        // A release has no caller to receive the exception, and body is null by then, so this case
        // is judged by the counters alone.
        if (end == End::Release) {
            EXPECT_FALSE(exception) << name;
        } else {
            ASSERT_TRUE(exception) << name;
            EXPECT_EQ(exception->GetClass()->name, "InvalidOperationException") << name;
            EXPECT_EQ(body->GetState(), -1) << name;
            EXPECT_FALSE(body->MoveNext()) << name;
        }
        // One each in all four cases: the inner exception does not skip the outer clean-up, and
        // the later MoveNext repeats neither.
        EXPECT_EQ(f->innerCleanups, 1) << name;
        EXPECT_EQ(f->outerCleanups, 1) << name;
    }
}

}}  // namespace ::ORVEX_FILE_ID
