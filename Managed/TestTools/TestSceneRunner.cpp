/*
 * Runs the tests of a scene one at a time and tells listeners about it. Awake switches the test
 * objects off, Start queues a record for each, and Update launches the RunSequence coroutine,
 * which starts, checks and ends tests. Much of the verdict comes from outside that loop:
 * HandleLogLine, set as the engine's log callback, turns exceptions and marker lines into a
 * runState that EndByState acts on. StartNextTest sets currentTest, runState and the collected
 * texts afresh. Once the queue is empty, FinishRun tells the listeners, logs a summary and loads
 * the next level or quits.
 */
#include "Managed/TestTools/TestSceneRunner.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/AssertionComponent.h"
#include "Managed/TestTools/TestComponent.h"
#include "Managed/TestTools/TestReportXmlWriter.h"
#include "Managed/TestTools/TestRunListenerList.h"
#include "Managed/TestTools/TestSignals.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using TestTools::TestResult;
using TestTools::TestSceneRunner;
using RunState = TestSceneRunner::RunState;
using Outcome = TestResult::Outcome;

constexpr const char* kLineEnd = "\n";
constexpr const char* kStartText = "Test started";
// This text and the next begin with a space because a name is put in front of them.
constexpr const char* kPlatformSkipText = " is not run on this platform";
constexpr const char* kExpectedErrorText = " was expected";
constexpr const char* kInterruptedText = "Test interrupted: the runner was destroyed";
constexpr const char* kObjectGoneText = "Test failed: its object or its test component was destroyed";
constexpr const char* kCreatedText = "Created the test runner";
constexpr const char* kSummaryPassed = "Test run finished. Passed: ";
constexpr const char* kSummaryFailed = ", failed: ";
constexpr const char* kFailedNames = "Failed tests: ";
constexpr const char* kSummarySkipped = ", skipped: ";
constexpr const char* kSkippedNames = "Skipped tests: ";
constexpr const char* kNameSeparator = ", ";

// What EndByState logs and records when a test leaves the Running state.
struct StateEnd {
    const char* text;
    Outcome outcome;
};
// By RunState, from PassSignalled on.
constexpr StateEnd kStateEnds[] = {
    {"Test passed", Outcome::Passed},       {"Test failed", Outcome::Failed},   {"Test threw an exception", Outcome::ThrewException},
    {"Test timed out", Outcome::TimedOut}, {"Test skipped", Outcome::Skipped},
};

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Builds a new string and puts it in the caller's reference, so a record that already received the
// earlier text keeps it.
void Append(ScriptRef<ScriptString>& log, const std::string& text) { log = Text(ToUtf8(log) + text); }

std::string PlatformName() {
    return EnumValueText(Orvex::Script::ClassOfType<OrvexEngine::PlatformCode>(), int64_t(OrvexEngine::Application::get_platform()));
}

// The enabled assertion components of the object and its active children.
ScriptRef<ScriptArrayOf<ScriptRef<TestTools::AssertionComponent>>> EnabledAssertions(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    // Inactive children are left out, so the test object has to be switched on before this is
    // called.
    const auto found = gameObject->GetComponentsInChildren<TestTools::AssertionComponent>(false);
    // The array's length is fixed at creation, so the enabled components are counted first. With
    // three found and the middle one disabled, the length is 2 and the second pass fills slots 0
    // and 1.
    int32_t enabled = 0;
    for (int32_t i = 0; i < found->GetLength(); ++i) enabled += found->Get(i)->get_enabled() ? 1 : 0;
    auto assertions = ScriptArrayOf<ScriptRef<TestTools::AssertionComponent>>::Create(enabled);
    for (int32_t i = 0, at = 0; i < found->GetLength(); ++i)
        if (found->Get(i)->get_enabled()) assertions->Set(at++, found->Get(i));
    return assertions;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

// Empty collections let FindTestFor and OnDestroy work on a runner that was never initialized.
void TestSceneRunner::ctor() {
    allTests = New<TestResultList>();
    waitingTests = New<System::Queue<ScriptRef<TestResult>>>();
    listeners = New<TestRunListenerList>();
}

void TestSceneRunner::Awake() { DeactivateAllTests(); }

// The tests are already switched off when this runs, so the search has to find inactive objects
// too.
void TestSceneRunner::Start() { Initialize(FindAllTests()); }

void TestSceneRunner::Update() {
    // Initialize only sets startPending; the run begins here, at frame 2 at the earliest. Clearing
    // the flag first makes one Initialize start one run.
    if (!startPending || OrvexEngine::Time::get_frameCount() <= 1) return;
    startPending = false;
    // A run initialized again while one runs replaces it: two run coroutines would end the run twice.
    StopCoroutine("RunSequence"_s);
    StartCoroutine("RunSequence"_s);
}

// A test switched off may take another test's object with it; the one gone is passed over.
void TestSceneRunner::DeactivateAllTests() {
    const ScriptRef<TestResultList> tests = FindAllTests();
    for (int32_t i = 0; i < tests->get_Count(); ++i) {
        const ScriptRef<OrvexEngine::GameObject> gameObject = tests->get_Item(i)->gameObject;
        if (!OrvexEngine::IsLiveReference(gameObject)) continue;
        gameObject->set_hideFlags(OrvexEngine::HideFlags::None);
        gameObject->SetActive(false);
    }
}

// Each call makes new records with new ids, so the ones DeactivateAllTests uses are not those that
// are later run.
ScriptRef<TestResultList> TestSceneRunner::FindAllTests() {
    const auto components = OrvexEngine::Resources::FindObjectsOfTypeAll(OrvexEngine::TypeOfClass<TestComponent>());
    ScriptRef<TestResultList> tests = New<TestResultList>();
    for (int32_t i = 0; i < components->GetLength(); ++i)
        tests->Add(New<TestResult>(script_cast<TestComponent>(components->Get(i))->get_gameObject()));
    return tests;
}

// A list that is missing, or holds no record at some place, is refused before anything changes:
// the run would otherwise end a test against no list, or start no record, and never end.
void TestSceneRunner::Initialize(const ScriptRef<TestResultList>& tests) {
    if (!tests) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: tests");
    if (tests->Contains(nullptr))
        RaiseSystemException("ArgumentException", "The list holds no test at some place.\nParameter name: tests");
    // From here on log lines reach HandleLogLine, which is bound by its registered name.
    OrvexEngine::Application::SetLogCallback(BindDelegate<OrvexEngine::Application::LogMessageHandler>(this, "HandleLogLine"));
    allTests = tests;
    // The queue is separate from the list: taking tests from it leaves allTests whole for the
    // summary, the report and OnRunEnd.
    waitingTests = New<System::Queue<ScriptRef<TestResult>>>();
    for (int32_t i = 0; i < tests->get_Count(); ++i) waitingTests->Enqueue(tests->get_Item(i));
    startPending = true;
}

// Makes one pass per frame. A test that is to be skipped starts and ends within the same pass,
// because StartNextTest already changes its state and EndByState follows before the yield.
Enumerator TestSceneRunner::RunSequence() {
    listeners->OnRunBegin(ORVEX_FILE_ID::Text(ORVEX_FILE_ID::PlatformName()), allTests);
    // A listener that stopped the run as it began leaves no test to start.
    if (!OrvexEngine::IsLiveReference(ScriptRef<TestSceneRunner>(this))) co_return;
    for (;;) {
        // Both conditions are needed: while the last test runs the queue is already empty, but the
        // run is not over.
        if (waitingTests->get_Count() == 0 && !currentTest) {
            FinishRun();
            co_return;
        }
        if (!currentTest) StartNextTest();
        // currentTest is asked again because starting a test can stop the run and leave none.
        if (currentTest && runState == RunState::Running) CheckRunningTest();
        EndByState();
        co_yield nullptr;
    }
}

// Needs a current test. The object is checked before its component is looked up, since the lookup
// goes through the object; null means that one of the two is gone.
ScriptRef<TestComponent> TestSceneRunner::RunningComponent() {
    if (!OrvexEngine::IsLiveReference(currentTest->gameObject)) return nullptr;
    const ScriptRef<TestComponent> component = currentTest->GetTestComponent();
    return OrvexEngine::IsLiveReference(component) ? component : nullptr;
}

// A test whose object was destroyed before or while it ran would fail every query on it: it
// fails at once and the run goes on.
void TestSceneRunner::CheckRunningTest() {
    const ScriptRef<TestComponent> component = RunningComponent();
    if (!component) {
        LogForTest(ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kObjectGoneText));
        FinishTest(TestResult::Outcome::Failed);
        return;
    }
    // Null means that the test does not wait for assertions. Otherwise it passes once each
    // collected assertion has been checked at least once; an empty array counts as complete at the
    // first check.
    if (pendingAssertions) {
        bool complete = true;
        for (int32_t i = 0; i < pendingAssertions->GetLength() && complete; ++i) complete = pendingAssertions->Get(i)->checkCount > 0;
        if (complete) {
            TestSignals::Pass(currentTest->gameObject);
            runState = RunState::PassSignalled;
        }
    }
    // A limit that is no number is reached at once: no time could ever pass it, and the run would never end.
    if (!(double(OrvexEngine::Time::get_time()) <= testStartTime + double(component->timeLimitSeconds))) runState = RunState::TimeLimitReached;
}

void TestSceneRunner::EndByState() {
    if (!currentTest || runState == RunState::Running) return;
    // Running is 0 and has no entry, hence the minus one: TimeLimitReached is 4 and picks entry 3,
    // "Test timed out". Without the return above, Running would index before the table.
    const ORVEX_FILE_ID::StateEnd& end = ORVEX_FILE_ID::kStateEnds[int32_t(runState) - 1];
    // Logged before FinishTest, while currentTest still supplies the name and the line can still
    // enter the test's log. The entry was chosen before, so a state change caused by this line
    // does not alter the outcome.
    LogForTest(ORVEX_FILE_ID::Text(end.text));
    FinishTest(end.outcome);
}

// Needs a waiting test, which RunSequence makes sure of before it calls.
void TestSceneRunner::StartNextTest() {
    using namespace ORVEX_FILE_ID;
    // The texts and the state are reset before the object is switched on, because scripts that
    // wake with it may log, pass or fail at once.
    runLog = Text("");
    errorTrace = Text("");
    runState = RunState::Running;
    pendingAssertions = nullptr;
    testStartTime = double(OrvexEngine::Time::get_time());
    // The local reference allows the comparison after SetActive: it shows whether this test is
    // still the current one.
    const ScriptRef<TestResult> test = waitingTests->Dequeue();
    currentTest = test;
    test->isRunning = true;
    // A test whose object or component is gone starts without them; its first check fails it.
    if (const ScriptRef<TestComponent> component = RunningComponent()) {
        test->gameObject->SetActive(true);
        // Switching it on may have stopped the run, and the stop has ended the test already.
        if (currentTest.Get() != test.Get()) return;
        // Switching it on may have destroyed it; a query on it would then end the run.
        if (component->passWhenAssertionsComplete && OrvexEngine::IsLiveReference(currentTest->gameObject))
            pendingAssertions = EnabledAssertions(currentTest->gameObject);
        // Both skip checks come after the activation, so a skip replaces a state that a log line
        // set meanwhile. Only the platform check writes a line saying why.
        if (component->IsExcludedOnCurrentPlatform()) {
            runState = RunState::SkipRequested;
            OrvexEngine::Debug::Log(Text(ToUtf8(currentTest->testName) + kPlatformSkipText));
        }
        if (component->skipTest) runState = RunState::SkipRequested;
    }
    // With currentTest set, the line carries the test's name.
    LogForTest(Text(kStartText));
    // Skipped tests are announced too, so listeners see a begin before the end that EndByState
    // brings.
    listeners->OnTestBegin(currentTest);
}

// The test stops running before its object is switched off: a handler that stops the run from
// there finds no test to interrupt, and the test ends once, with its own outcome. The outcome goes
// on the running record itself: a run initialized again meanwhile lists other records.
void TestSceneRunner::FinishTest(TestResult::Outcome outcome) {
    const ScriptRef<TestResult> test = currentTest;
    test->outcome = outcome;
    test->isRunning = false;
    if (OrvexEngine::IsLiveReference(test->gameObject)) test->gameObject->SetActive(false);
    test->durationSeconds = double(OrvexEngine::Time::get_time()) - testStartTime;
    // Taken after the object is switched off, so lines logged while that happens are still part of
    // the record.
    test->message = runLog;
    test->stackTrace = errorTrace;
    listeners->OnTestEnd(test);
    // Cleared last: while the listeners are told, the ended test still counts as current, and the
    // next one starts only in a later pass.
    currentTest = nullptr;
}

void TestSceneRunner::HandleLogLine(const ScriptRef<ScriptString>& message, const ScriptRef<ScriptString>& stackTrace,
                                    OrvexEngine::LogType type) {
    using namespace ORVEX_FILE_ID;
    const std::string text = ToUtf8(message);
    // Every line is collected whatever its type; StartNextTest empties the text for the next test.
    Append(runLog, text + kLineEnd);
    // The name is the text before the first colon: "MyException: bad value" gives "MyException",
    // and a line without a colon is used whole.
    if (type == OrvexEngine::LogType::Exception && currentTest) {
        // The engine writes an error as its type name, a colon and its message.
        const std::string name = text.substr(0, text.find(':'));
        const ScriptRef<TestComponent> component = RunningComponent();
        // Without a live component nothing can be expected, so the exception counts as an error.
        if (component && component->IsExpectedException(Text(name))) {
            Append(runLog, name + kExpectedErrorText);
            // When this setting is off, an expected exception is only noted in the log and the
            // test keeps running.
            if (component->passOnExpectedException) runState = RunState::PassSignalled;
        } else {
            runState = RunState::ErrorLogged;
            // A later unexpected exception replaces the trace of an earlier one.
            errorTrace = stackTrace;
        }
    } else if (type == OrvexEngine::LogType::Log) {
        // rfind from position 0 finds the marker only at the very start of the line, so a text
        // that merely mentions it further on changes nothing.
        if (text.rfind(TestSignals::kPassMarker, 0) == 0) runState = RunState::PassSignalled;
        if (text.rfind(TestSignals::kFailMarker, 0) == 0) runState = RunState::FailSignalled;
    }
}

// Outside a test the text is logged as it stands. During one, the name is added between the
// opening and closing marks of TestSignals.
void TestSceneRunner::LogForTest(const ScriptRef<ScriptString>& text) {
    if (!currentTest) {
        OrvexEngine::Debug::Log(text);
        return;
    }
    // A destroyed object is not handed to the log; the name kept in the record still identifies
    // the test.
    const ScriptRef<OrvexEngine::GameObject> context =
        OrvexEngine::IsLiveReference(currentTest->gameObject) ? currentTest->gameObject : nullptr;
    OrvexEngine::Debug::Log(ORVEX_FILE_ID::Text(ToUtf8(text) + TestSignals::kNameOpen + ToUtf8(currentTest->testName) +
                                                TestSignals::kNameClose),
                            context);
}

void TestSceneRunner::FinishRun() {
    // The listeners come first because AdvanceOrQuit leaves the scene or the program.
    listeners->OnRunEnd(allTests);
    LogRunSummary();
    AdvanceOrQuit();
}

void TestSceneRunner::LogRunSummary() {
    using namespace ORVEX_FILE_ID;
    int32_t passed = 0, failed = 0, skipped = 0;
    std::string failedNames, skippedNames;
    for (int32_t i = 0; i < allTests->get_Count(); ++i) {
        const ScriptRef<TestResult> test = allTests->get_Item(i);
        if (test->outcome == Outcome::Passed) ++passed;
        // The increment inside the condition also tells whether a name came before: the first
        // failure adds "A", the second ", B". The skipped names below are joined the same way.
        if (test->IsFailure()) failedNames += (failed++ > 0 ? kNameSeparator : "") + ToUtf8(test->testName);
        if (test->IsSkipped()) skippedNames += (skipped++ > 0 ? kNameSeparator : "") + ToUtf8(test->testName);
    }
    std::string counts = kSummaryPassed + std::to_string(passed);
    // Parts with a count of zero are left out, so 3 passed and 1 failed gives "Test run finished.
    // Passed: 3, failed: 1". The passed count is always shown.
    if (failed > 0) {
        counts += kSummaryFailed + std::to_string(failed);
        OrvexEngine::Debug::Log(Text(kFailedNames + failedNames));
    }
    if (skipped > 0) {
        counts += kSummarySkipped + std::to_string(skipped);
        OrvexEngine::Debug::Log(Text(kSkippedNames + skippedNames));
    }
    OrvexEngine::Debug::Log(Text(counts));
}

void TestSceneRunner::AdvanceOrQuit() {
    const int32_t level = OrvexEngine::Application::get_loadedLevel();
    // Levels count from 0: with three of them, level 1 loads level 2, and level 2 quits.
    if (level < OrvexEngine::Application::get_levelCount() - 1) OrvexEngine::Application::LoadLevel(level + 1);
    else OrvexEngine::Application::Quit();
}

// Reports on the records as they are now; tests still pending go out as Skipped and not executed.
void TestSceneRunner::WriteXmlReport() {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<ScriptString> scene = OrvexEngine::Application::get_loadedLevelName();
    const ScriptRef<ScriptString> path = System::IO::Path::Combine(OrvexEngine::Application::get_dataPath(), ReportFileName(scene));
    auto results = ScriptArrayOf<ScriptRef<IReportableResult>>::Create(allTests->get_Count());
    for (int32_t i = 0; i < allTests->get_Count(); ++i) results->Set(i, allTests->get_Item(i));
    New<TestReportXmlWriter>(scene, path)->WriteReport(results);
}

// Separators and ".." in a scene name would lead the report out of the data folder.
ScriptRef<ScriptString> TestSceneRunner::ReportFileName(const ScriptRef<ScriptString>& sceneName) {
    const std::string name = ToUtf8(sceneName);
    std::string safe;
    // Looking at single bytes is enough for UTF-8, since the bytes of longer characters never
    // equal a slash, a backslash or a dot. "a/../b" becomes "a____b", while the single dot in
    // "v1.2" stays.
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '/' || name[i] == '\\') {
            safe += '_';
        } else if (name[i] == '.' && i + 1 < name.size() && name[i + 1] == '.') {
            safe += "__";
            // Steps over the second dot, which the two underscores already stand for.
            ++i;
        } else {
            safe += name[i];
        }
    }
    return ScriptString::FromUtf8(safe + kReportSuffix);
}

bool TestSceneRunner::HasTestFor(const ScriptRef<OrvexEngine::GameObject>& gameObject) { return FindTestFor(gameObject) != nullptr; }

// Returns the first record of the object, or null when none is listed. The comparison is the
// engine's own object equality, not one of references.
ScriptRef<TestResult> TestSceneRunner::FindTestFor(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    for (int32_t i = 0; i < allTests->get_Count(); ++i) {
        const ScriptRef<TestResult> test = allTests->get_Item(i);
        if (OrvexEngine::Object::op_Equality(test->gameObject, gameObject)) return test;
    }
    return nullptr;
}

void TestSceneRunner::OnDestroy() {
    // Read before FinishTest clears currentTest, as the abort check below needs it again. Asking
    // isRunning as well keeps a test that is already being finished from being finished twice.
    const bool wasRunning = currentTest && currentTest->isRunning;
    if (wasRunning) {
        LogForTest(ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kInterruptedText));
        FinishTest(TestResult::Outcome::Failed);
    }
    // After a complete run both conditions are false and no abort is told. If the last test is
    // interrupted, the listeners get an empty list, because that test has already been ended
    // through OnTestEnd.
    if (wasRunning || waitingTests->get_Count() > 0) {
        ScriptRef<TestResultList> waiting = New<TestResultList>();
        const auto queued = waitingTests->ToArray();
        for (int32_t i = 0; i < queued->GetLength(); ++i) waiting->Add(queued->Get(i));
        listeners->OnRunAborted(waiting);
    }
    // Comes last so that the interruption line is still collected, and keeps later log lines from
    // reaching the destroyed runner.
    OrvexEngine::Application::SetLogCallback(nullptr);
}

// Returns the single runner, or makes one when there is none. With several, it destroys them all
// and returns null, so a caller must expect null; a later call that finds none creates a new one.
ScriptRef<TestSceneRunner> TestSceneRunner::GetOrCreateRunner() {
    const auto runners = OrvexEngine::Resources::FindObjectsOfTypeAll(OrvexEngine::TypeOfClass<TestSceneRunner>());
    if (runners->GetLength() > 1) {
        // Runners sharing an object, or inside another's, went with the one destroyed before them.
        for (int32_t i = 0; i < runners->GetLength(); ++i) {
            const ScriptRef<TestSceneRunner> runner = script_cast<TestSceneRunner>(runners->Get(i));
            if (OrvexEngine::IsLiveReference(runner)) OrvexEngine::Object::DestroyImmediate(runner->get_gameObject());
        }
        return nullptr;
    }
    if (runners->GetLength() == 1) return script_cast<TestSceneRunner>(runners->Get(0));
    ScriptRef<OrvexEngine::GameObject> holder = New<OrvexEngine::GameObject>(ORVEX_FILE_ID::Text(kRunnerName));
    ScriptRef<TestSceneRunner> runner = holder->AddComponent<TestSceneRunner>();
    runner->set_hideFlags(OrvexEngine::HideFlags::NotEditable);
    OrvexEngine::Debug::Log(ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kCreatedText));
    return runner;
}

}  // namespace TestTools

// The numbers repeat the enum's, and the order also fixes the order of kStateEnds.
ORVEX_REGISTER(TestTools::TestSceneRunner::RunState, TestTools::kTestToolsImage, "", "RunState") {
    c.nestedIn<TestTools::TestSceneRunner>().constant("Running", 0).constant("PassSignalled", 1).constant("FailSignalled", 2)
     .constant("ErrorLogged", 3).constant("TimeLimitReached", 4).constant("SkipRequested", 5);
}

// Update starts RunSequence, and Initialize binds HandleLogLine, by these names as text, so
// renaming either means changing both places. Listeners has no setter: scripts can reach the list
// but not replace it.
ORVEX_REGISTER(TestTools::TestSceneRunner, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestSceneRunner") {
    c.field(ORVEX_FIELD(Private, currentTest)).field(ORVEX_FIELD(Private, allTests)).field(ORVEX_FIELD(Private, waitingTests))
     .field(ORVEX_FIELD(Private, pendingAssertions)).field(ORVEX_FIELD(Private, runLog)).field(ORVEX_FIELD(Private, errorTrace))
     .field(ORVEX_FIELD(Private, listeners)).field(ORVEX_FIELD(Private, testStartTime)).field(ORVEX_FIELD(Private, startPending))
     .field(ORVEX_FIELD(Private, runState))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_STATIC_METHOD(Public, FindAllTests)).method(ORVEX_METHOD(Public, Initialize), {"tests"})
     .method(ORVEX_METHOD(Public, RunSequence))
     .method(ORVEX_METHOD(Public, HandleLogLine), {"message", "stackTrace", "type"})
     .method(ORVEX_METHOD(Public, LogForTest), {"text"}).method(ORVEX_METHOD(Public, WriteXmlReport))
     .method(ORVEX_STATIC_METHOD(Public, ReportFileName), {"sceneName"})
     .method(ORVEX_METHOD(Public, HasTestFor), {"gameObject"}).method(ORVEX_METHOD(Public, FindTestFor), {"gameObject"})
     .method(ORVEX_STATIC_METHOD(Public, GetOrCreateRunner))
     .property("Listeners", ORVEX_METHOD(Public, get_Listeners), Orvex::Script::kNoAccessor);
}
