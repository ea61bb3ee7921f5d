#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/TestTools/ExceptionRaiser.h"
#include "Managed/TestTools/Samples/SampleReportListener.h"
#include "Managed/TestTools/TestComponent.h"
#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TestSceneRunner.h"
#include "Managed/TestTools/TestSignals.h"
#include "Managed/TestTools/VerdictTrigger.h"
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Tests/Managed/TestTools/GrowingRunListener.h"
#include "Tests/Managed/TestTools/ObjectDestroyer.h"
#include "Tests/Managed/TestTools/RunStopper.h"
#include "Tests/Managed/TestTools/StoppingRunListener.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"
#include "Tests/Managed/TestTools/VanishingOnAwake.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using namespace TestTools;
using Outcome = TestResult::Outcome;
using Kind = VerdictTrigger::TriggerKind;

class RunnerTest : public testing::Test {
protected:
    // An inactive test object, as a scene holds them.
    ScriptRef<TestComponent> AddTest(const char* name, float timeLimit = 5.0f) {
        GameObject& gameObject = m_Scene.Make(name, false);
        ScriptRef<TestComponent> test = AddScript<TestComponent>(m_Scene, gameObject);
        test->timeLimitSeconds = timeLimit;
        return test;
    }
    ScriptRef<VerdictTrigger> AddTrigger(const ScriptRef<TestComponent>& test, Kind kind, VerdictTrigger::Verdict verdict) {
        ScriptRef<VerdictTrigger> trigger = AddScript<VerdictTrigger>(m_Scene, NativeOf(test));
        trigger->triggerKind = kind;
        trigger->verdict = verdict;
        return trigger;
    }
    GameObject& NativeOf(const ScriptRef<TestComponent>& test) {
        return *ScriptingObjectToObject<GameObject>(test->get_gameObject().Get());
    }
    void StartRunner() { m_Runner = AddScript<TestSceneRunner>(m_Scene, m_Scene.Make("Runner")); }
    // Frames until the run has ended (its summary logged), at most `limit`.
    int RunToEnd(int limit = 2000) {
        int frames = 0;
        while (frames < limit && CountContaining(m_Log, "Test run finished.") == 0) {
            m_Scene.RunFrame();
            ++frames;
        }
        return frames;
    }
    ScriptRef<TestResult> ResultOf(const ScriptRef<TestComponent>& test) { return m_Runner->FindTestFor(test->get_gameObject()); }
    void TearDown() override {
        if (m_Runner) DestroyObjectHighLevel(ScriptingObjectToObject<GameObject>(m_Runner->get_gameObject().Get()));
    }

    OrvexTest::LogCapture m_Log;
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<TestSceneRunner> m_Runner;
};

TEST_F(RunnerTest, APassMarkerPassesAndAFailMarkerAfterItInTheSameFrameFails) {
    ScriptRef<TestComponent> passing = AddTest("Passing");
    AddTrigger(passing, Kind::Start, VerdictTrigger::Verdict::Pass);
    ScriptRef<TestComponent> overruled = AddTest("Overruled");
    AddTrigger(overruled, Kind::Start, VerdictTrigger::Verdict::Pass);
    AddTrigger(overruled, Kind::Start, VerdictTrigger::Verdict::Fail);
    StartRunner();
    RunToEnd();
    EXPECT_EQ(ResultOf(passing)->outcome, Outcome::Passed);
    EXPECT_EQ(ResultOf(overruled)->outcome, Outcome::Failed);
    EXPECT_FALSE(NativeOf(passing).IsActive()) << "an ended test's object is switched off";
    const std::string log = ToUtf8(ResultOf(overruled)->message);
    EXPECT_NE(log.find(std::string(TestSignals::kPassMarker) + " (Overruled)"), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(TestSignals::kFailMarker) + " (Overruled)"), std::string::npos) << log;
}

TEST_F(RunnerTest, TestsStartOnePerFrameAndTheSummaryNamesTheFailedAndSkippedBeforeTheCounts) {
    ScriptRef<TestComponent> first = AddTest("First");
    AddTrigger(first, Kind::Start, VerdictTrigger::Verdict::Pass);
    ScriptRef<TestComponent> second = AddTest("Second");
    AddTrigger(second, Kind::Start, VerdictTrigger::Verdict::Fail);
    ScriptRef<TestComponent> skipped = AddTest("Skipped");
    skipped->skipTest = true;
    ScriptRef<TestComponent> excluded = AddTest("Excluded");
    excluded->platformMask = 0;
    StartRunner();
    RunToEnd();
    EXPECT_EQ(ResultOf(first)->outcome, Outcome::Passed);
    EXPECT_EQ(ResultOf(second)->outcome, Outcome::Failed);
    EXPECT_EQ(ResultOf(skipped)->outcome, Outcome::Skipped);
    EXPECT_EQ(ResultOf(excluded)->outcome, Outcome::Skipped);
    EXPECT_EQ(int32_t(ResultOf(skipped)->get_reportState()), 3);
    // A skipped test starts and ends in one frame.
    EXPECT_EQ(ResultOf(skipped)->durationSeconds, 0.0);
    const std::vector<std::string> lines = Lines(m_Log);
    size_t failedNames = lines.size(), skippedNames = lines.size(), counts = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Failed tests: Second") failedNames = i;
        // In the order the engine finds the tests.
        if (lines[i] == "Skipped tests: Skipped, Excluded" || lines[i] == "Skipped tests: Excluded, Skipped") skippedNames = i;
        if (lines[i] == "Test run finished. Passed: 1, failed: 1, skipped: 2") counts = i;
    }
    ASSERT_LT(counts, lines.size());
    EXPECT_LT(failedNames, skippedNames);
    EXPECT_LT(skippedNames, counts);
    EXPECT_EQ(CountContaining(m_Log, "Excluded is not run on this platform"), 1u);
}

TEST_F(RunnerTest, AnUnexpectedErrorThrowsAndAnExpectedOnePassesWhenAskedTo) {
    ScriptRef<TestComponent> unexpected = AddTest("Unexpected");
    AddScript<ExceptionRaiser>(m_Scene, NativeOf(unexpected));
    ScriptRef<TestComponent> expected = AddTest("Expected");
    AddScript<ExceptionRaiser>(m_Scene, NativeOf(expected));
    expected->exceptionExpected = true;
    expected->passOnExpectedException = true;
    expected->expectedExceptionNames = ScriptString::FromUtf8(" Other , RaisedError ");
    ScriptRef<TestComponent> waiting = AddTest("ExpectedButWaiting", 0.5f);
    AddScript<ExceptionRaiser>(m_Scene, NativeOf(waiting));
    waiting->exceptionExpected = true;
    waiting->expectedExceptionNames = ScriptString::FromUtf8("Exception");
    StartRunner();
    RunToEnd();
    EXPECT_EQ(ResultOf(unexpected)->outcome, Outcome::ThrewException);
    EXPECT_EQ(ResultOf(expected)->outcome, Outcome::Passed) << ToUtf8(ResultOf(expected)->message);
    // Its base type was expected, so the error does not fail it; it waits for a verdict instead.
    EXPECT_EQ(ResultOf(waiting)->outcome, Outcome::TimedOut) << ToUtf8(ResultOf(waiting)->message);
}

TEST_F(RunnerTest, ATestPastItsTimeLimitTimesOutEvenWhenItsAssertionsCompleteInThatFrame) {
    ScriptRef<TestComponent> silent = AddTest("Silent", 0.25f);
    ScriptRef<TestComponent> noAssertions = AddTest("NoAssertions");
    noAssertions->passWhenAssertionsComplete = true;
    StartRunner();
    RunToEnd();
    const ScriptRef<TestResult> timedOut = ResultOf(silent);
    EXPECT_EQ(timedOut->outcome, Outcome::TimedOut);
    EXPECT_GT(timedOut->durationSeconds, 0.25);
    EXPECT_LT(timedOut->durationSeconds, 0.25 + 2.0 / 60.0);
    EXPECT_EQ(ResultOf(noAssertions)->outcome, Outcome::Passed) << "no assertion counts as all having run";
}

// A limit that is no number can never be waited out: the test times out at its first check
// rather than hold the run for ever.
TEST_F(RunnerTest, ATimeLimitThatIsNoNumberTimesOutAtOnceAndTheRunGoesOn) {
    ScriptRef<TestComponent> unbounded = AddTest("Unbounded", std::numeric_limits<float>::quiet_NaN());
    ScriptRef<TestComponent> after = AddTest("After");
    AddTrigger(after, Kind::Start, VerdictTrigger::Verdict::Pass);
    StartRunner();
    EXPECT_LT(RunToEnd(), 100);
    EXPECT_EQ(ResultOf(unbounded)->outcome, Outcome::TimedOut);
    EXPECT_EQ(ResultOf(unbounded)->durationSeconds, 0.0);
    EXPECT_EQ(ResultOf(after)->outcome, Outcome::Passed);
}

TEST_F(RunnerTest, ATestWhoseObjectIsDestroyedFailsWithAReasonAndTheRunGoesOn) {
    ScriptRef<TestComponent> doomed = AddTest("Doomed");
    ScriptRef<TestComponent> after = AddTest("After");
    AddTrigger(after, Kind::Start, VerdictTrigger::Verdict::Pass);
    StartRunner();
    m_Scene.RunFrame();   // the runner has found both tests
    const ScriptRef<TestResult> doomedResult = ResultOf(doomed);
    DestroyObjectHighLevel(&NativeOf(doomed));
    EXPECT_LT(RunToEnd(), 100);
    EXPECT_EQ(doomedResult->outcome, Outcome::Failed);
    EXPECT_EQ(CountContaining(m_Log, "its object or its test component was destroyed (Doomed)"), 1u);
    EXPECT_EQ(ResultOf(after)->outcome, Outcome::Passed);
}

// Its object gone while it was switched on, a test that waits for its assertions has none to
// gather: it fails at its first check, and the run goes on.
TEST_F(RunnerTest, ATestWhoseObjectVanishesAsItIsSwitchedOnFailsAndTheRunGoesOn) {
    ScriptRef<TestComponent> vanishing = AddTest("Vanishing");
    vanishing->passWhenAssertionsComplete = true;
    AddScript<OrvexTest::VanishingOnAwake>(m_Scene, NativeOf(vanishing));
    ScriptRef<TestComponent> after = AddTest("After");
    AddTrigger(after, Kind::Start, VerdictTrigger::Verdict::Pass);
    StartRunner();
    m_Scene.RunFrame();
    const ScriptRef<TestResult> vanishingResult = ResultOf(vanishing);
    EXPECT_LT(RunToEnd(), 100);
    EXPECT_EQ(vanishingResult->outcome, Outcome::Failed);
    EXPECT_EQ(ResultOf(after)->outcome, Outcome::Passed);
}

// Two tests still switched on as the runner wakes, each of which removes the other as it is
// switched off: the one that goes first takes the other along, and the rest are switched off and
// run.
TEST_F(RunnerTest, ATestObjectGoneWhileTheTestsAreSwitchedOffIsPassedOver) {
    GameObject& left = m_Scene.Make("Left");
    GameObject& right = m_Scene.Make("Right");
    AddScript<TestComponent>(m_Scene, left)->timeLimitSeconds = 0.0f;
    AddScript<TestComponent>(m_Scene, right)->timeLimitSeconds = 0.0f;
    AddScript<OrvexTest::ObjectDestroyer>(m_Scene, left)->target = Handle(right);
    AddScript<OrvexTest::ObjectDestroyer>(m_Scene, right)->target = Handle(left);
    ScriptRef<TestComponent> after = AddTest("After");
    AddTrigger(after, Kind::Start, VerdictTrigger::Verdict::Pass);
    StartRunner();
    EXPECT_LT(RunToEnd(), 100);
    EXPECT_EQ(ResultOf(after)->outcome, Outcome::Passed);
    EXPECT_EQ(CountContaining(m_Log, "Exception"), 0u);
}

TEST_F(RunnerTest, ASceneWithoutTestsLogsTheSummaryWhenTheRunStarts) {
    StartRunner();
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    EXPECT_EQ(CountContaining(m_Log, "Test run finished. Passed: 0"), 1u);
    EXPECT_EQ(CountContaining(m_Log, "Failed tests"), 0u);
}

// The runner destroyed at once from inside its own step, as a test is switched on or off: the
// test ends once, with the outcome it had earned, and the run ends without an error of its own.
class StoppedRunTest : public RunnerTest, public testing::WithParamInterface<bool> {};

TEST_P(StoppedRunTest, ARunStoppedAsATestIsSwitchedOnOrOffEndsThatTestOnce) {
    const bool onEnable = GetParam();
    ScriptRef<TestComponent> stopper = AddTest("Stopper");
    AddTrigger(stopper, Kind::Start, VerdictTrigger::Verdict::Pass);
    ScriptRef<OrvexTest::RunStopper> stop = AddScript<OrvexTest::RunStopper>(m_Scene, NativeOf(stopper));
    StartRunner();
    ScriptRef<TestSceneRunner> runner = std::exchange(m_Runner, nullptr);
    ScriptRef<OrvexTest::GrowingRunListener> listener = New<OrvexTest::GrowingRunListener>();
    runner->get_Listeners()->AddListener(listener);
    stop->runner = runner->get_gameObject();
    stop->onEnable = onEnable;
    stop->onDisable = !onEnable;
    m_Scene.RunFrame();
    const ScriptRef<TestResult> result = runner->FindTestFor(stopper->get_gameObject());
    for (int frame = 0; frame < 20 && OrvexEngine::IsLiveReference(runner); ++frame) m_Scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::IsLiveReference(runner));
    // Switched off, it had passed; switched on, the stop interrupted it.
    EXPECT_EQ(result->outcome, onEnable ? Outcome::Failed : Outcome::Passed);
    EXPECT_FALSE(result->isRunning);
    // Switched off: the run and the test begin and the test ends, once. Switched on: the run begins,
    // the test ends and the run is aborted, with no begin of the test after its end.
    EXPECT_EQ(listener->told, 3);
    EXPECT_EQ(CountContaining(m_Log, "NullReferenceException"), 0u);
}

INSTANTIATE_TEST_SUITE_P(RunnerTest, StoppedRunTest, testing::Bool());

// Stopped as its run begins, the runner starts no test: none is switched on or left running.
TEST_F(RunnerTest, ARunStoppedAsItBeginsStartsNoTest) {
    ScriptRef<TestComponent> first = AddTest("First");
    StartRunner();
    ScriptRef<TestSceneRunner> runner = std::exchange(m_Runner, nullptr);
    ScriptRef<OrvexTest::StoppingRunListener> listener = New<OrvexTest::StoppingRunListener>();
    listener->runner = runner->get_gameObject();
    runner->get_Listeners()->AddListener(listener);
    m_Scene.RunFrame();
    const ScriptRef<TestResult> result = runner->FindTestFor(first->get_gameObject());
    for (int frame = 0; frame < 5 && OrvexEngine::IsLiveReference(runner); ++frame) m_Scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::IsLiveReference(runner));
    EXPECT_FALSE(NativeOf(first).IsActive());
    EXPECT_FALSE(result->isRunning);
    EXPECT_EQ(result->outcome, Outcome::Pending);
    EXPECT_EQ(CountContaining(m_Log, "Test started"), 0u);
}

TEST_F(RunnerTest, SeveralRunnersGiveNoneAndOneIsMadeWhenThereIsNone) { Describing([&] {
    const ScriptRef<TestSceneRunner> made = TestSceneRunner::GetOrCreateRunner();
    ASSERT_TRUE(made);
    EXPECT_EQ(ToUtf8(made->get_gameObject()->get_name()), TestSceneRunner::kRunnerName);
    EXPECT_EQ(TestSceneRunner::GetOrCreateRunner().Get(), made.Get());
    StartRunner();
    EXPECT_FALSE(TestSceneRunner::GetOrCreateRunner());
    m_Runner = nullptr;   // both went with their objects
    EXPECT_FALSE(OrvexEngine::IsLiveReference(made));
}); }

// Runners that share an object, or sit one inside the other, go together with the first object
// destroyed: the rest are gone already, and none is answered all the same.
TEST_F(RunnerTest, SeveralRunnersOnOneObjectOrNestedGiveNoneAndAllGo) { Describing([&] {
    GameObject& shared = m_Scene.Make("Shared");
    ScriptRef<TestSceneRunner> first = AddScript<TestSceneRunner>(m_Scene, shared);
    ScriptRef<TestSceneRunner> second = AddScript<TestSceneRunner>(m_Scene, shared);
    GameObject& inner = m_Scene.MakeChild("Inner", shared);
    ScriptRef<TestSceneRunner> nested = AddScript<TestSceneRunner>(m_Scene, inner);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { EXPECT_FALSE(TestSceneRunner::GetOrCreateRunner()); }), "");
    for (const auto& runner : {first, second, nested}) EXPECT_FALSE(OrvexEngine::IsLiveReference(runner));
}); }

// The scenes' report listener whose report cannot be written, as on a data folder that takes no
// files: the failure is logged, and the run still logs its summary and moves on.
TEST_F(RunnerTest, AReportThatCannotBeWrittenLeavesTheRunToEnd) {
    const std::string folder = ToUtf8(OrvexEngine::Application::get_dataPath());
    const std::string path = ToUtf8(System::IO::Path::Combine(ScriptString::FromUtf8(folder),
                                                              TestSceneRunner::ReportFileName(OrvexEngine::Application::get_loadedLevelName())));
    const bool madeFolder = !IsDirectoryCreated(folder);
    ASSERT_TRUE(CreateDirectory(folder)) << folder;
    ASSERT_TRUE(CreateDirectory(path)) << path;   // the report's place is taken
    ScriptRef<TestComponent> only = AddTest("Only");
    AddTrigger(only, Kind::Start, VerdictTrigger::Verdict::Pass);
    GameObject& runner = m_Scene.Make("Runner");
    m_Runner = AddScript<TestSceneRunner>(m_Scene, runner);
    AddScript<TestTools::Samples::SampleReportListener>(m_Scene, runner);
    EXPECT_LT(RunToEnd(), 100);
    EXPECT_EQ(ResultOf(only)->outcome, Outcome::Passed);
    EXPECT_EQ(CountContaining(m_Log, "could not be written"), 1u);
    DeleteFileAtPath(madeFolder ? folder : path);
}

TEST(RunnerReport, TheReportsFileNameKeepsTheSceneNameInsideTheDataFolder) {
    for (const auto& [scene, file] : {std::pair{"Level", "Level.TestResults.xml"}, std::pair{"../../home/x", "______home_x.TestResults.xml"},
                                      std::pair{"a\\b..c", "a_b__c.TestResults.xml"}, std::pair{"v1.2", "v1.2.TestResults.xml"}})
        EXPECT_EQ(ToUtf8(TestSceneRunner::ReportFileName(ScriptString::FromUtf8(scene))), file) << scene;
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Initialized again while its run goes on, the runner runs the new list in place of the old one:
// the test that was running ends once, each test of the new list runs, and the run ends once.
TEST_F(RunnerTest, ARunInitializedAgainWhileItRunsEndsOnce) {
    ScriptRef<TestComponent> first = AddTest("First", 0.0f);
    ScriptRef<TestComponent> second = AddTest("Second", 0.0f);
    StartRunner();
    ScriptRef<OrvexTest::GrowingRunListener> listener = New<OrvexTest::GrowingRunListener>();
    m_Runner->get_Listeners()->AddListener(listener);
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    ASSERT_EQ(CountContaining(m_Log, "Test started"), 1u);
    m_Runner->Initialize(TestSceneRunner::FindAllTests());
    for (int frame = 0; frame < 50; ++frame) m_Scene.RunFrame();
    EXPECT_EQ(CountContaining(m_Log, "Test run finished."), 1u);
    EXPECT_EQ(CountContaining(m_Log, "Test started"), 3u);
    EXPECT_EQ(CountContaining(m_Log, "Test timed out"), 3u);
    EXPECT_EQ(ResultOf(first)->outcome, Outcome::TimedOut);
    EXPECT_EQ(ResultOf(second)->outcome, Outcome::TimedOut);
    // Two runs begin, three tests begin and end, and one run ends.
    EXPECT_EQ(listener->told, 9);
}

// The test running when the run is initialized again ends against a list that no longer holds
// its record: the record it ends with, the one its listeners are told of, still carries its outcome.
TEST_F(RunnerTest, ATestRunningWhenTheRunIsInitializedAgainEndsWithItsOutcome) {
    AddTest("Only", 0.0f);
    StartRunner();
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    const ScriptRef<TestResult> running = m_Runner->currentTest;
    ASSERT_TRUE(running);
    m_Runner->Initialize(TestSceneRunner::FindAllTests());
    EXPECT_LT(RunToEnd(), 50);
    EXPECT_FALSE(running->isRunning);
    EXPECT_EQ(running->outcome, Outcome::TimedOut);
}

// A list that is missing, or holds no record at some place, is refused before the runner takes any
// of it: the run that goes on keeps its tests, ends its running test and ends once.
class RefusedListTest : public RunnerTest, public testing::WithParamInterface<bool> {};

TEST_P(RefusedListTest, ARunInitializedWithARefusedListGoesOn) {
    const bool holdsNoRecord = GetParam();
    ScriptRef<TestComponent> first = AddTest("First", 0.0f);
    ScriptRef<TestComponent> second = AddTest("Second", 0.0f);
    StartRunner();
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    ASSERT_EQ(CountContaining(m_Log, "Test started"), 1u);
    ScriptRef<TestResultList> list;
    if (holdsNoRecord) {
        list = TestSceneRunner::FindAllTests();
        list->Add(nullptr);
    }
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { m_Runner->Initialize(list); }),
              holdsNoRecord ? "ArgumentException" : "ArgumentNullException");
    EXPECT_LT(RunToEnd(), 50);
    EXPECT_EQ(CountContaining(m_Log, "Test run finished. Passed: 0, failed: 2"), 1u);
    EXPECT_EQ(ResultOf(first)->outcome, Outcome::TimedOut);
    EXPECT_EQ(ResultOf(second)->outcome, Outcome::TimedOut);
    EXPECT_FALSE(ResultOf(first)->isRunning);
    EXPECT_EQ(CountContaining(m_Log, "NullReferenceException"), 0u);
}

INSTANTIATE_TEST_SUITE_P(RunnerTest, RefusedListTest, testing::Bool());

}}  // namespace ::ORVEX_FILE_ID
