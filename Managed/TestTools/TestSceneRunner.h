// Runs the tests of the loaded test scene: every test object is switched off, then each test runs
// in turn, a frame at a time, until its verdict (read from the log), an unexpected error, its
// assertions having run, its time limit or its skip ends it; after the last one a summary is
// logged and the next scene of the build loads, or the application quits after the last scene.
#pragma once
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/TestTools/ITestRunListener.h"
#include "Managed/TestTools/TestResult.h"
#include "Platform/ScriptRuntime/ClassLibrary/Queue.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools {

class AssertionComponent;
class TestRunListenerList;

class TestSceneRunner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TestSceneRunner);
public:
    enum class RunState : int32_t {
        Running = 0, PassSignalled = 1, FailSignalled = 2, ErrorLogged = 3, TimeLimitReached = 4, SkipRequested = 5,
    };
    // The report's file name, beside the scene's name in the data folder.
    static constexpr const char* kReportSuffix = ".TestResults.xml";
    static constexpr const char* kRunnerName = "OrvexTest Runner";

    ScriptRef<TestResult> currentTest;
    ScriptRef<TestResultList> allTests;
    ScriptRef<System::Queue<ScriptRef<TestResult>>> waitingTests;
    ScriptRef<ScriptArrayOf<ScriptRef<AssertionComponent>>> pendingAssertions;
    ScriptRef<ScriptString> runLog;
    ScriptRef<ScriptString> errorTrace;
    ScriptRef<TestRunListenerList> listeners;
    double testStartTime;
    bool startPending;
    RunState runState;

    void ctor();
    static ScriptRef<TestResultList> FindAllTests();
    void Initialize(const ScriptRef<TestResultList>& tests);
    Enumerator RunSequence();
    void HandleLogLine(const ScriptRef<ScriptString>& message, const ScriptRef<ScriptString>& stackTrace, OrvexEngine::LogType type);
    void LogForTest(const ScriptRef<ScriptString>& text);
    void StartNextTest();
    void FinishTest(TestResult::Outcome outcome);
    void FinishRun();
    void LogRunSummary();
    void AdvanceOrQuit();
    void WriteXmlReport();
    // The report's file name for a scene: its name, made safe, and the suffix.
    static ScriptRef<ScriptString> ReportFileName(const ScriptRef<ScriptString>& sceneName);
    bool HasTestFor(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    ScriptRef<TestResult> FindTestFor(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static ScriptRef<TestSceneRunner> GetOrCreateRunner();
    ScriptRef<TestRunListenerList> get_Listeners() { return listeners; }

private:
    void Awake();
    void Start();
    void Update();
    void OnDestroy();
    void DeactivateAllTests();
    // The running test's component; null once its object or the component is gone.
    ScriptRef<TestComponent> RunningComponent();
    void CheckRunningTest();
    void EndByState();
};

}  // namespace TestTools
