// Coroutines of script behaviours: every yield resumes at its point of the frame; starting,
// stopping and the records' references.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/AsyncOperation.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Core/Platform/TestDownload.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;
using TestScripts::CoroutineRunner;

class TestOperation final : public AsyncOperation {
public:
    bool IsDone() override { return done; }
    float GetProgress() override { return done ? 1.0f : 0.0f; }
    bool done = false;
};

class MonoCoroutineTest : public testing::Test {
protected:
    void SetUp() override {
        scene.RunFrame();
        scene.RunFrame();
        g = &scene.Make("r");
        behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        runner = ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance());
        ScriptEvents().clear();
    }
    static Events Take() {
        Events events = EventsWithoutFixedSteps();
        ScriptEvents().clear();
        return events;
    }
    // Starts the named coroutine method; the record while it waits, else null.
    Coroutine* Start(const char* method) {
        return behaviour->CallMethodAndStartCoroutine(behaviour->FindMethod(method), nullptr);
    }
    // A managed handle of an engine class whose first field holds the native address.
    static ScriptRef<ScriptObject> NativeHandle(int slot, void* native) {
        ScriptClass* klass = GetCommonScriptingClasses().Class(slot);
        ScriptRef<ScriptObject> handle = CreateScriptObject(klass);
        for (const ScriptField& field : klass->fields) {
            if (field.isStatic) continue;
            std::memcpy(reinterpret_cast<char*>(handle.Object()) + field.offset, &native, sizeof(native));
            break;
        }
        return handle;
    }

    // An operation and a download with their managed handles, for a coroutine to wait on in turn;
    // `destroyed` counts the download's destruction. Kept in place: the download holds its address.
    struct OperationAndDownload {
        TestOperation* operation = new TestOperation;
        ScriptRef<ScriptObject> operationHandle = NativeHandle(kCommonAsyncOperation, operation);
        int destroyed = 0;
        TestDownload* download = new TestDownload("http://a", &destroyed);
        ScriptRef<ScriptObject> downloadHandle = NativeHandle(kCommonWWW, static_cast<WWW*>(download));
    };

    // A download handle owns the reference of its download: it lets it go as a disposed one does.
    static void ReleaseDownloadOf(const ScriptRef<ScriptObject>& handle) {
        ORVEX_ICALL("OrvexEngine.WWW::DestroyWWW", void(ScriptObject*, bool))(handle.Object(), false);
    }

    BehaviourScene scene;
    GameObject* g = nullptr;
    MonoBehaviour* behaviour = nullptr;
    ScriptRef<CoroutineRunner> runner;
};

TEST_F(MonoCoroutineTest, EachYieldResumesAtItsFramePoint) {
    struct Case {
        const char* name;
        ScriptRef<ScriptObject> (*make)();
        int refreshes;
        Events frame;
    };
    const Case cases[] = {
        {"null", [] { return ScriptRef<ScriptObject>(); }, 1, {"r:Update", "r:second", "frame:Render"}},
        {"another object", [] { return ScriptRef<ScriptObject>(New<TestScripts::NoEventScript>()); }, 1,
         {"r:Update", "r:second", "frame:Render"}},
        {"end of frame", [] { return ScriptRef<ScriptObject>(New<OrvexEngine::WaitForEndOfFrame>()); }, 1,
         {"r:Update", "frame:Render", "r:second"}},
        {"fixed update", [] { return ScriptRef<ScriptObject>(New<OrvexEngine::WaitForFixedUpdate>()); }, 3,
         {"r:second", "r:Update", "frame:Render"}},
    };
    for (const Case& c : cases) {
        runner->yielded = c.make();
        EXPECT_NE(Start("YieldOnce"), nullptr) << c.name;
        EXPECT_EQ(Take(), Events{"r:first"}) << c.name;
        scene.RunFrame(c.refreshes);
        EXPECT_EQ(Take(), c.frame) << c.name;
        EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty()) << c.name;
    }
}

TEST_F(MonoCoroutineTest, WaitForSecondsResumesOnceTheGameTimeHasPassed) {
    runner->yielded = New<OrvexEngine::WaitForSeconds>(0.5f);
    Start("YieldOnce");
    // 0.05 s a frame.
    for (int frame = 0; frame < 9; ++frame) scene.RunFrame(3);
    Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 0);
    scene.RunFrame(3);
    scene.RunFrame(3);
    events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 1);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(MonoCoroutineTest, ANestedCoroutineResumesItsWaiterWhenItEnds) {
    Start("Outer");
    EXPECT_EQ(Take(), (Events{"r:outer first", "r:inner first"}));
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:Update", "r:inner second", "frame:Render", "r:Update", "r:inner third",
                              "r:outer second", "frame:Render"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(MonoCoroutineTest, AnAsynchronousOperationResumesItsCoroutine) {
    TestOperation* operation = new TestOperation;
    runner->yielded = NativeHandle(kCommonAsyncOperation, operation);
    Start("YieldOnce");
    EXPECT_TRUE(operation->HasCoroutineCallback());
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:Update", "frame:Render"}));
    operation->done = true;
    operation->InvokeCoroutineCallback();
    EXPECT_EQ(Take(), (Events{"r:second"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(operation->GetRefCount(), 1);
    // A finished operation resumes at the next after-update pass.
    Start("YieldOnce");
    EXPECT_FALSE(operation->HasCoroutineCallback());
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:Update", "r:second", "frame:Render"}));
    // The handle holds the operation's reference; its finalizer lets it go.
    runner->yielded = nullptr;
}

TEST_F(MonoCoroutineTest, ADownloadResumesItsCoroutineOnlyOnceItIsDone) {
    int destroyed = 0;
    TestDownload* download = new TestDownload("http://a", &destroyed);
    runner->yielded = NativeHandle(kCommonWWW, static_cast<WWW*>(download));
    LogCapture log;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:Update", "frame:Render", "r:Update", "frame:Render"}));
    download->Receive({'o', 'k'}, true);
    EXPECT_EQ(Take(), Events{});
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:Update", "r:second", "frame:Render", "r:Update", "frame:Render"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    ReleaseDownloadOf(runner->yielded);
    EXPECT_EQ(destroyed, 1);

    // Stopping all coroutines drops the wait with its reference on the download.
    download = new TestDownload("http://a", &destroyed);
    runner->yielded = NativeHandle(kCommonWWW, static_cast<WWW*>(download));
    ASSERT_NE(Start("YieldOnce"), nullptr);
    behaviour->StopAllCoroutines();
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    download->Receive({'o', 'k'}, true);
    ReleaseDownloadOf(runner->yielded);
    EXPECT_EQ(destroyed, 2);

    // A handle whose download is gone ends the coroutine.
    runner->yielded = NativeHandle(kCommonWWW, nullptr);
    EXPECT_EQ(Start("YieldOnce"), nullptr);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:first", "r:Update", "frame:Render"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_TRUE(log.Get().empty());
    runner->yielded = nullptr;
}

TEST_F(MonoCoroutineTest, ACoroutineThatNeverYieldsEndsInsideItsStart) {
    runner->repeats = 0;
    EXPECT_FALSE(behaviour->StartCoroutineByName("YieldRepeatedly", nullptr));
    EXPECT_EQ(Take(), (Events{"r:repeated"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    // An exception ends the coroutine too, logged.
    ConsoleCapture console;
    EXPECT_EQ(Start("Explode"), nullptr);
    EXPECT_NE(console.Text().find("InvalidOperationException: coroutine failed"), std::string::npos) << console.Text();
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(MonoCoroutineTest, StartingOnAnInactiveObjectOrAnUnknownMethodFails) {
    GameObject& hidden = scene.Make("hidden", false);
    MonoBehaviour& inactive = scene.Add(hidden, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
    LogCapture log;
    EXPECT_FALSE(inactive.StartCoroutineByName("YieldOnce", nullptr));
    EXPECT_FALSE(inactive.StartCoroutineManaged(runner.Object()));
    EXPECT_FALSE(behaviour->StartCoroutineByName("Missing", nullptr));
    ASSERT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(log.Get()[0].message,
              "Coroutine 'YieldOnce' couldn't be started because the the game object 'hidden' is inactive!");
    EXPECT_EQ(log.Get()[1].message, "Coroutine couldn't be started because the the game object 'hidden' is inactive!");
    EXPECT_EQ(log.Get()[2].message, "Coroutine 'Missing' couldn't be started!");
    // An object that is no enumerator.
    log.Clear();
    EXPECT_EQ(behaviour->CreateCoroutine(runner.Object(), nullptr), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Coroutine couldn't be started!");
    EXPECT_EQ(log.Get()[0].mode, kLogModeLog);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(MonoCoroutineTest, StoppingByNameMatchesTheMethodNameExactly) {
    // Every delayed kind of wait of that method is stopped.
    runner->repeats = 3;
    const ScriptRef<ScriptObject> waits[] = {nullptr, New<OrvexEngine::WaitForSeconds>(0.01f),
                                             New<OrvexEngine::WaitForFixedUpdate>(),
                                             New<OrvexEngine::WaitForEndOfFrame>()};
    for (const ScriptRef<ScriptObject>& wait : waits) {
        runner->yielded = wait;
        ASSERT_NE(Start("YieldOnce"), nullptr);
    }
    runner->yielded = nullptr;
    Start("YieldRepeatedly");
    Take();
    behaviour->StopCoroutineByName("YieldOnc");
    behaviour->StopCoroutineByName("YieldOnce");
    EXPECT_FALSE(behaviour->GetActiveCoroutines().IsEmpty());
    for (int i = 0; i < 4; ++i) scene.RunFrame();
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:second"), 0);
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 1);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(MonoCoroutineTest, StoppingByNameReachesACoroutineThatWaitsForAnother) {
    Start("Outer");
    Take();
    behaviour->StopCoroutineByName("Outer");
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:Update", "r:inner second", "frame:Render", "r:Update", "r:inner third",
                              "frame:Render"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(MonoCoroutineTest, DeactivationStopsCoroutinesButDisablingDoesNot) {
    Start("YieldOnce");
    behaviour->SetEnabled(false);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:second", "frame:Render"}));

    behaviour->SetEnabled(true);
    Start("YieldOnce");
    g->Deactivate(kNormalDeactivate);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    g->Activate();
    Start("YieldOnce");
    behaviour->StopAllCoroutines();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:first", "r:first", "r:Update", "frame:Render"}));
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
}

TEST_F(MonoCoroutineTest, AnOwnerDestroyedWhileWaitingDropsTheCoroutineSilently) {
    runner->yielded = New<OrvexEngine::WaitForSeconds>(0.2f);
    Start("YieldOnce");
    Take();
    LogCapture log;
    DestroyObjectHighLevel(g);
    for (int frame = 0; frame < 6; ++frame) scene.RunFrame(3);
    EXPECT_TRUE(log.Get().empty());
    const Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 0);
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
}

// A wait of no number of seconds (NaN) comes due never, and the waits and invokes queued after it
// keep their turns.
TEST_F(MonoCoroutineTest, AWaitOfNaNSecondsHoldsBackNoOtherDelayedCall) {
    runner->yielded = New<OrvexEngine::WaitForSeconds>(std::numeric_limits<float>::quiet_NaN());
    ASSERT_NE(Start("YieldOnce"), nullptr);
    runner->yielded = New<OrvexEngine::WaitForSeconds>(0.1f);
    ASSERT_NE(Start("YieldOnce"), nullptr);
    runner->yielded = nullptr;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    Take();
    for (int frame = 0; frame < 6; ++frame) scene.RunFrame(3);
    const Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 2);
    behaviour->StopAllCoroutines();
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
}

// The native address a managed Coroutine handle holds.
Coroutine*& RecordOf(const ScriptRef<ScriptObject>& handle) {
    for (const ScriptField& field : GetCommonScriptingClasses().Class(kCommonCoroutine)->fields)
        if (!field.isStatic) return *reinterpret_cast<Coroutine**>(reinterpret_cast<char*>(handle.Object()) + field.offset);
    static Coroutine* none = nullptr;
    return none;
}

// Releases the record as the handle's finalizer does, and clears the handle so that its
// finalizer finds nothing more.
void Finalize(const ScriptRef<ScriptObject>& handle) {
    MonoBehaviour::ReleaseCoroutine(RecordOf(handle));
    RecordOf(handle) = nullptr;
}

// A coroutine that waits on one operation after another holds each only while it waits on it.
TEST_F(MonoCoroutineTest, OperationsWaitedOnInTurnAreEachLetGo) {
    TestOperation* first = new TestOperation;
    TestOperation* second = new TestOperation;
    const ScriptRef<ScriptObject> firstHandle = NativeHandle(kCommonAsyncOperation, first);
    const ScriptRef<ScriptObject> secondHandle = NativeHandle(kCommonAsyncOperation, second);
    runner->repeats = 2;
    runner->yielded = firstHandle;
    ASSERT_NE(Start("YieldRepeatedly"), nullptr);
    runner->yielded = secondHandle;
    first->done = true;
    first->InvokeCoroutineCallback();
    EXPECT_TRUE(second->HasCoroutineCallback());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 2);
    second->done = true;
    second->InvokeCoroutineCallback();
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 1);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 1);
    runner->yielded = nullptr;
}

// A finished operation is no longer waited for: stopping the coroutine at its next wait, a download,
// leaves the download its reference, and the download's call back later finds nothing to resume.
TEST_F(MonoCoroutineTest, StoppingAfterAnOperationHasResumedLeavesTheNextWaitItsReference) {
    OperationAndDownload waits;
    auto& [operation, operationHandle, destroyed, download, downloadHandle] = waits;
    runner->repeats = 2;
    runner->yielded = operationHandle;
    ScriptRef<ScriptObject> handle = behaviour->StartCoroutineByName("YieldRepeatedly", nullptr);
    ASSERT_TRUE(handle);
    runner->yielded = downloadHandle;
    operation->done = true;
    operation->InvokeCoroutineCallback();
    behaviour->StopCoroutineByName("YieldRepeatedly");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    Coroutine* record = RecordOf(handle);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->refCount, 1);   // the download's
    download->Receive({'o', 'k'}, true);
    scene.RunFrame();
    EXPECT_TRUE(record->done);
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 0);
    Finalize(handle);
    ReleaseDownloadOf(downloadHandle);
    EXPECT_EQ(destroyed, 1);
    runner->yielded = nullptr;
}

// A coroutine whose awaited one is stopped is let go once: the awaited one's end releases the
// wait, and removing the waiter afterwards must not release it again. Here the waiter is still
// in its first step, whose start holds it, when another coroutine's resumption, queued behind
// that step, turns the game object off.
TEST_F(MonoCoroutineTest, AWaiterWhoseAwaitedCoroutineIsStoppedIsReleasedOnce) {
    static TestOperation* s_Operation;
    s_Operation = new TestOperation;
    const ScriptRef<ScriptObject> operationHandle = NativeHandle(kCommonAsyncOperation, s_Operation);
    runner->yielded = operationHandle;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "outer first") {
            s_Operation->done = true;
            s_Operation->InvokeCoroutineCallback();
        }
        if (event == "second") b.GetGameObject().SetActive(false);
    };
    EXPECT_EQ(Start("Outer"), nullptr);
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), (Events{"r:first", "r:outer first", "r:inner first", "r:second"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(s_Operation->GetRefCount(), 1);
    runner->yielded = nullptr;
}

// An operation that has resumed one coroutine and is then waited on by another (one that is done
// while no request is open, again not done once a new one is) belongs to the second: stopping or
// ending the first leaves the second its wait, and the first its own references.
TEST_F(MonoCoroutineTest, AnOperationWaitedOnAgainByAnotherCoroutineStaysThatOnesWait) {
    OperationAndDownload waits;
    auto& [operation, operationHandle, destroyed, download, downloadHandle] = waits;
    runner->repeats = 2;
    runner->yielded = operationHandle;
    ASSERT_NE(Start("YieldRepeatedly"), nullptr);
    runner->yielded = downloadHandle;
    operation->done = true;
    operation->InvokeCoroutineCallback();
    operation->done = false;
    runner->yielded = operationHandle;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    behaviour->StopCoroutineByName("YieldRepeatedly");
    EXPECT_TRUE(operation->HasCoroutineCallback());
    download->Receive({'o', 'k'}, true);
    {
        ConsoleCapture console;
        scene.RunFrame();
    }
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 0);
    operation->done = true;
    operation->InvokeCoroutineCallback();
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:second"), 1);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(operation->GetRefCount(), 1);
    ReleaseDownloadOf(downloadHandle);
    EXPECT_EQ(destroyed, 1);
    runner->yielded = nullptr;
}

// An operation that completes inside another coroutine's step (a script answering the device-access
// request from its own coroutine) queues its waiter's resumption behind that step; the waiter goes on
// from there to its next wait instead of ending when the operation lets its reference go.
TEST_F(MonoCoroutineTest, AnOperationCompletedInsideAnotherStepResumesItsWaiterForGood) {
    static TestOperation* s_Operation;
    s_Operation = new TestOperation;
    const ScriptRef<ScriptObject> operationHandle = NativeHandle(kCommonAsyncOperation, s_Operation);
    runner->repeats = 2;
    runner->yielded = operationHandle;
    ASSERT_NE(Start("YieldRepeatedly"), nullptr);
    runner->yielded = nullptr;
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event != "first") return;
        s_Operation->done = true;
        s_Operation->InvokeCoroutineCallback();
    };
    EXPECT_NE(Start("YieldOnce"), nullptr);
    ScriptEventAction() = nullptr;
    scene.RunFrame();
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 1);
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:second"), 1);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(s_Operation->GetRefCount(), 1);
}

// The same resumption ending its coroutine resumes that coroutine's waiter rather than dropping it.
TEST_F(MonoCoroutineTest, AnOperationCompletedInsideAnotherStepEndingItsCoroutineResumesThatOnesWaiter) {
    static TestOperation* s_Operation;
    s_Operation = new TestOperation;
    const ScriptRef<ScriptObject> operationHandle = NativeHandle(kCommonAsyncOperation, s_Operation);
    runner->yielded = operationHandle;
    ScriptRef<ScriptObject> awaited = behaviour->StartCoroutineByName("YieldOnce", nullptr);
    ASSERT_TRUE(awaited);
    runner->yielded = awaited;
    runner->repeats = 1;
    ASSERT_NE(Start("YieldRepeatedly"), nullptr);
    runner->yielded = nullptr;
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event != "inner first") return;
        s_Operation->done = true;
        s_Operation->InvokeCoroutineCallback();
    };
    EXPECT_NE(Start("Inner"), nullptr);
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), (Events{"r:first", "r:inner first", "r:second", "r:repeated"}));
    EXPECT_TRUE(RecordOf(awaited)->done);
    Finalize(awaited);
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(s_Operation->GetRefCount(), 1);
}

// A coroutine stopped while it waits for an operation and something else still holds it (here its
// start, a queued step running before the start returns) is detached from the operation: the
// operation ending afterwards neither resumes it nor lets its reference go a second time.
TEST_F(MonoCoroutineTest, ACoroutineStoppedWhileItsStartStillHoldsItLeavesItsOperation) {
    static TestOperation* s_Waited;
    static TestOperation* s_Started;
    s_Waited = new TestOperation;
    s_Started = new TestOperation;
    const ScriptRef<ScriptObject> waitedHandle = NativeHandle(kCommonAsyncOperation, s_Waited);
    const ScriptRef<ScriptObject> startedHandle = NativeHandle(kCommonAsyncOperation, s_Started);
    runner->yielded = waitedHandle;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    runner->yielded = startedHandle;
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "first") {
            s_Waited->done = true;
            s_Waited->InvokeCoroutineCallback();
        }
        if (event != "second") return;
        b.StopAllCoroutines();
        s_Started->done = true;
        s_Started->InvokeCoroutineCallback();
    };
    LogCapture log;
    EXPECT_EQ(Start("YieldOnce"), nullptr);
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), (Events{"r:first", "r:first", "r:second"}));
    EXPECT_TRUE(log.Get().empty());
    EXPECT_FALSE(s_Started->HasCoroutineCallback());
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    scene.RunFrame();
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_EQ(s_Started->GetRefCount(), 1);
    EXPECT_EQ(s_Waited->GetRefCount(), 1);
    runner->yielded = nullptr;
}

TEST_F(MonoCoroutineTest, AManagedHandleKeepsTheRecordUntilItIsReleased) {
    ScriptRef<ScriptObject> handle = behaviour->StartCoroutineByName("YieldOnce", nullptr);
    ASSERT_TRUE(handle);
    Coroutine* record = RecordOf(handle);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->handleOwned);
    scene.RunFrame();
    EXPECT_TRUE(record->done);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
    Finalize(handle);

    // Released while it still waits: the coroutine runs on and frees its record when it ends.
    handle = behaviour->StartCoroutineByName("YieldOnce", nullptr);
    record = RecordOf(handle);
    Finalize(handle);
    EXPECT_FALSE(record->handleOwned);
    scene.RunFrame();
    EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:second"), 2);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

// The handle's release, as its finalizer makes it, lets the record go once: the handle no longer
// names it afterwards, so a handle reached again (kept alive by another finalizer) frees nothing twice
// and is yielded as a plain object.
TEST_F(MonoCoroutineTest, AReleasedHandleNoLongerNamesItsRecord) {
    const auto release = ORVEX_ICALL("OrvexEngine.Coroutine::ReleaseCoroutine", void(ScriptObject*));
    ScriptRef<ScriptObject> handle = behaviour->StartCoroutineByName("YieldOnce", nullptr);
    ASSERT_TRUE(handle);
    scene.RunFrame();
    release(handle.Object());
    EXPECT_EQ(RecordOf(handle), nullptr);
    release(handle.Object());
    runner->yielded = handle;
    ASSERT_NE(Start("YieldOnce"), nullptr);
    Take();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"r:Update", "r:second", "frame:Render"}));
}

// Stopping coroutines or destroying their owner from inside a step, also while one waits for
// another, leaves no record in the list and no resumption behind.
TEST_F(MonoCoroutineTest, StoppingOrDestroyingInsideAStepLeavesNothingPending) {
    struct Case {
        const char* method;
        const char* event;
        bool destroy;
        const char* stopName;
    };
    const Case cases[] = {
        {"YieldOnce", "first", false, nullptr},        {"YieldOnce", "first", true, nullptr},
        {"Outer", "inner second", false, nullptr},     {"Outer", "inner second", true, nullptr},
        {"Outer", "outer second", true, nullptr},      {"Outer", "inner third", false, "Outer"},
    };
    for (const Case& c : cases) {
        const std::string name = FormatString("%s at %s", c.method, c.event);
        g = &scene.Make("r");
        behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        runner = ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance());
        runner->yielded = New<OrvexEngine::WaitForSeconds>(0.1f);
        ScriptEventAction() = [&](MonoBehaviour& owner, const std::string& event) {
            if (event != c.event) return;
            if (c.destroy)
                DestroyObjectHighLevel(g);
            else if (c.stopName != nullptr)
                owner.StopCoroutineByName(c.stopName);
            else
                owner.StopAllCoroutines();
        };
        Start(c.method);
        for (int frame = 0; frame < 5; ++frame) scene.RunFrame(3);
        ScriptEventAction() = nullptr;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << name;
        if (!c.destroy) {
            EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty()) << name;
        }
    }
}

// A coroutine that stops itself, in its body or in its finally, is never resumed, and its finally
// runs once: when its enumerator goes, or at its own end.
TEST_F(MonoCoroutineTest, ACoroutineStoppedFromItsOwnStepRunsItsFinallyOnceAndNeverResumes) {
    struct Case {
        const char* name;
        const char* event;
        bool stopAll;
        Events expected;
    };
    const Case cases[] = {
        {"stopped by name in its body", "second", false, {"first", "second", "finally"}},
        {"all stopped in its body", "second", true, {"first", "second", "finally"}},
        {"all stopped in its finally", "finally", true, {"first", "second", "third", "finally"}},
    };
    for (const Case& c : cases) {
        g = &scene.Make("r");
        behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        ScriptEventAction() = [&](MonoBehaviour& owner, const std::string& event) {
            if (event != c.event) return;
            if (c.stopAll) owner.StopAllCoroutines();
            else owner.StopCoroutineByName("Guarded");
        };
        ScriptEvents().clear();
        Start("Guarded");
        for (int frame = 0; frame < 4; ++frame) scene.RunFrame();
        DrainReleaseQueue();
        ScriptEventAction() = nullptr;
        Events body;
        for (const std::string& event : Take())
            if (event.rfind("r:", 0) == 0 && event != "r:Update") body.push_back(event.substr(2));
        EXPECT_EQ(body, c.expected) << c.name;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << c.name;
        EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty()) << c.name;
    }
}

// A coroutine that yields its own handle waits for its own end, so it is never resumed; stopping it
// or destroying its owner lets it go with nothing left pending.
TEST_F(MonoCoroutineTest, ACoroutineWaitingForItselfWaitsUntilStoppedOrItsOwnerGoes) {
    for (const bool destroy : {false, true}) {
        g = &scene.Make("r");
        behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        runner = ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance());
        runner->repeats = 3;
        ScriptRef<ScriptObject> handle = behaviour->StartCoroutineByName("YieldRepeatedly", nullptr);
        ASSERT_TRUE(handle);
        runner->yielded = handle;
        for (int frame = 0; frame < 4; ++frame) scene.RunFrame();
        Coroutine* record = RecordOf(handle);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->waitingFor, record) << destroy;
        EXPECT_FALSE(record->done) << destroy;
        if (destroy)
            DestroyObjectHighLevel(g);
        else
            behaviour->StopAllCoroutines();
        runner->yielded = nullptr;
        Finalize(handle);
        handle = nullptr;
        DrainReleaseQueue();
        scene.RunFrame();
        EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "r:repeated"), 0) << destroy;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << destroy;
        if (!destroy) {
            EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
        }
        ScriptEvents().clear();
    }
}

// A coroutine waiting for another behaviour's coroutine when either owner is destroyed: the
// waiter is let go unresumed with the coroutine it waits for, and the one waited for runs on
// without its waiter; no record stays in a list and no resumption is left behind.
TEST_F(MonoCoroutineTest, AWaitForAnotherBehavioursCoroutineEndsWithEitherOwner) {
    for (const bool destroyWaited : {true, false}) {
        GameObject& other = scene.Make("o");
        MonoBehaviour& otherBehaviour = scene.Add(other, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        auto otherRunner = ScriptRef<CoroutineRunner>::FromObject(otherBehaviour.GetInstance());
        otherRunner->repeats = 3;
        ScriptRef<ScriptObject> waited = otherBehaviour.StartCoroutineByName("YieldRepeatedly", nullptr);
        ASSERT_TRUE(waited);
        runner->yielded = waited;
        ASSERT_NE(Start("YieldOnce"), nullptr);
        scene.RunFrame();
        Take();
        DestroyObjectHighLevel(destroyWaited ? &other : g);
        for (int frame = 0; frame < 5; ++frame) scene.RunFrame();
        const Events events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 0) << destroyWaited;
        EXPECT_EQ(std::count(events.begin(), events.end(), "o:repeated"), destroyWaited ? 0 : 1) << destroyWaited;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << destroyWaited;
        Finalize(waited);
        if (destroyWaited) {
            EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
        } else {
            EXPECT_TRUE(otherBehaviour.GetActiveCoroutines().IsEmpty());
            DestroyObjectHighLevel(&other);
            g = &scene.Make("r");
            behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
            runner = ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance());
        }
        Take();
    }
}

// The same when the waited one is stopped, or its owner destroyed, from inside its last step: it
// ends stopped, and its waiter is let go unresumed as when it is stopped between steps.
TEST_F(MonoCoroutineTest, ACoroutineStoppedInItsLastStepDoesNotResumeItsWaiter) {
    for (const bool destroy : {false, true}) {
        GameObject& other = scene.Make("o");
        MonoBehaviour& otherBehaviour = scene.Add(other, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        ScriptRef<CoroutineRunner>::FromObject(otherBehaviour.GetInstance())->repeats = 1;
        ScriptRef<ScriptObject> waited = otherBehaviour.StartCoroutineByName("YieldRepeatedly", nullptr);
        ASSERT_TRUE(waited);
        runner->yielded = waited;
        ASSERT_NE(Start("YieldOnce"), nullptr);
        static bool s_Destroy;
        s_Destroy = destroy;
        ScriptEventAction() = [](MonoBehaviour& owner, const std::string& event) {
            if (event != "repeated") return;
            if (s_Destroy)
                DestroyObjectHighLevel(&owner.GetGameObject());
            else
                owner.StopAllCoroutines();
        };
        scene.RunFrame();
        ScriptEventAction() = nullptr;
        scene.RunFrame();
        const Events events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "o:repeated"), 1) << destroy;
        EXPECT_EQ(std::count(events.begin(), events.end(), "r:second"), 0) << destroy;
        EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty()) << destroy;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << destroy;
        Finalize(waited);
        if (!destroy) DestroyObjectHighLevel(&other);
        runner->yielded = nullptr;
    }
}

// A coroutine its script starts in OnDestroy: with the behaviour alone destroyed it runs its first
// step there and goes with its owner, nothing of it running or waiting afterwards; with the game
// object destroyed, which is inactive by then, it is refused as on any inactive object.
TEST_F(MonoCoroutineTest, ACoroutineStartedInOnDestroyEndsWithItsOwner) {
    runner->startOnDestroy = ScriptString::FromUtf8("YieldOnce");
    LogCapture log;
    DestroyObjectHighLevel(behaviour);
    EXPECT_EQ(Take(), Events{"r:first"});
    for (int frame = 0; frame < 3; ++frame) scene.RunFrame();
    const Events after = Take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "r:second"), 0);
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
    EXPECT_TRUE(log.Get().empty());

    behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
    ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance())->startOnDestroy = ScriptString::FromUtf8("YieldOnce");
    DestroyObjectHighLevel(g);
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Coroutine 'YieldOnce' couldn't be started because the the game object 'r' is inactive!");
    scene.RunFrame();
    EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// An operation that completes inside another coroutine's step (a script answering an authorization
// request, say) resumes its coroutine right after that step; if the step then stops the resumed
// coroutine, disables or destroys its owner, the resumption is dropped: the stopped coroutine's body
// never runs again, and nothing stays in the list or pending.
TEST_F(MonoCoroutineTest, ACoroutineStoppedAfterItsResumptionWasQueuedNeverRunsAgain) {
    enum class Stop { ByName, All, Deactivate, Destroy };
    for (const Stop stop : {Stop::ByName, Stop::All, Stop::Deactivate, Stop::Destroy}) {
        const int name = static_cast<int>(stop);
        g = &scene.Make("r");
        behaviour = &scene.Add(*g, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get());
        runner = ScriptRef<CoroutineRunner>::FromObject(behaviour->GetInstance());
        TestOperation* operation = new TestOperation;
        runner->yielded = NativeHandle(kCommonAsyncOperation, operation);
        ASSERT_NE(Start("YieldOnce"), nullptr);
        ASSERT_NE(Start("Inner"), nullptr);
        ScriptEventAction() = [&](MonoBehaviour& owner, const std::string& event) {
            if (event != "inner second") return;
            operation->done = true;
            operation->InvokeCoroutineCallback();
            switch (stop) {
                case Stop::ByName: owner.StopCoroutineByName("YieldOnce"); break;
                case Stop::All: owner.StopAllCoroutines(); break;
                case Stop::Deactivate: g->Deactivate(); break;
                case Stop::Destroy: DestroyObjectHighLevel(g); break;
            }
        };
        Take();
        for (int frame = 0; frame < 3; ++frame) scene.RunFrame();
        ScriptEventAction() = nullptr;
        const Events events = Take();
        // A body run after its owner was destroyed records under no name.
        EXPECT_EQ(std::count(events.begin(), events.end(), "r:second") + std::count(events.begin(), events.end(), "?:second"), 0)
            << name;
        EXPECT_EQ(std::count(events.begin(), events.end(), "r:inner second"), 1) << name;
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << name;
        if (stop != Stop::Destroy) {
            EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty()) << name;
        }
        EXPECT_EQ(operation->GetRefCount(), 1) << name;
        runner->yielded = nullptr;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A coroutine that starts itself again before its first wait, as a retry at the top of a failed
// attempt does: each start runs the next first step inside its own, until the behaviour's start is
// refused with an error; before, the starts nested until the stack ran out. Only the same
// behaviour's starts count: a chain of 40 behaviours, each starting the next one's, goes through
// to the last, which retries alone. Those started end at their wait; a later start goes through.
TEST_F(MonoCoroutineTest, ACoroutineStartingItselfBeforeItsFirstWaitIsRefusedOnceNestedTooDeep) {
    for (const int chained : {1, 40}) {
        SCOPED_TRACE(chained);
        std::vector<MonoBehaviour*> chain{behaviour};
        for (int i = 1; i < chained; ++i) {
            GameObject& next = scene.Make(("c" + std::to_string(i)).c_str());
            chain.push_back(&scene.Add(next, Orvex::Script::ScriptClassOf<CoroutineRunner>::Get()));
            ScriptRef<CoroutineRunner>::FromObject(chain[chain.size() - 2]->GetInstance())->relayTo =
                ScriptRef<CoroutineRunner>::FromObject(chain.back()->GetInstance());
        }
        Take();
        LogCapture log;
        EXPECT_NE(Start("Retry"), nullptr);
        Events expected;
        for (MonoBehaviour* link : chain) expected.push_back(std::string(link->GetName()) + ":retry");
        expected.insert(expected.end(), 31, expected.back());
        EXPECT_EQ(Take(), expected);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "Coroutine 'Retry' couldn't be started because '" +
                                            std::string(chain.back()->GetName()) +
                                            "' starts coroutines from their own first steps 32 levels deep.");
        scene.RunFrame();
        for (MonoBehaviour* link : chain) EXPECT_TRUE(link->GetActiveCoroutines().IsEmpty());
        runner->relayTo = nullptr;
        Take();
    }
    EXPECT_NE(Start("YieldOnce"), nullptr);
    EXPECT_EQ(Take(), Events{"r:first"});
}

}}  // namespace ::ORVEX_FILE_ID
