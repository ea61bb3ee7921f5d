// The engine side of the managed Application class: engine log messages reach the script handler
// on the thread that logs them, and an answered authorization request resumes its coroutine.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/UserAuthorizationManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace ApplicationBindingsTestScripts {

using Str = ScriptRef<ScriptString>;

// One call of a log handler as the handler saw it. The thread flag is taken inside the call, so it
// tells where the handler ran, not where the test later reads the entry.
struct Heard {
    std::string message;
    OrvexEngine::LogType type;
    bool onMainThread;
};

// Record can run on a worker thread, so it adds to the list under this lock, and TakeHeard empties
// the list under the same lock.
inline std::mutex s_HeardMutex;
inline std::vector<Heard> s_Heard;

// Log handlers as scripts write them: one records, one logs again while it runs, one throws.
class LogHandlerProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LogHandlerProbe);
public:
    static void Record(const Str& message, const Str&, OrvexEngine::LogType type) {
        std::lock_guard<std::mutex> lock(s_HeardMutex);
        // The text is converted to a std::string here, so the list holds no reference to a script
        // string after the call.
        s_Heard.push_back({ToUtf8(message), type, IsScriptMainThread()});
    }
    // Recording comes before the nested log call, so the outer message is the first entry, and a
    // nested message that reached the handler again would show up as a second one.
    static void RecordAndLog(const Str& message, const Str& stackTrace, OrvexEngine::LogType type) {
        Record(message, stackTrace, type);
        LogString("logged by the handler");
    }
    static void Throw(const Str&, const Str&, OrvexEngine::LogType) { RaiseSystemException("InvalidOperationException", "handler failed"); }
};

}  // namespace ApplicationBindingsTestScripts

// Handler looks these methods up by name, so a probe method has to be registered here before a
// test can install it.
ORVEX_REGISTER(ApplicationBindingsTestScripts::LogHandlerProbe, OrvexTest::kTestScriptsImage, "", "LogHandlerProbe") {
    c.method(ORVEX_STATIC_METHOD(Public, Record), {"message", "stackTrace", "type"})
     .method(ORVEX_STATIC_METHOD(Public, RecordAndLog), {"message", "stackTrace", "type"})
     .method(ORVEX_STATIC_METHOD(Public, Throw), {"message", "stackTrace", "type"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace ApplicationBindingsTestScripts;
using OrvexEngine::Application;

// Builds a delegate from the name of a registered probe method. The target object is null because
// the probe methods are static.
ScriptRef<Application::LogMessageHandler> Handler(const char* method) {
    const ScriptMethod* target = LogHandlerProbe::StaticClass()->FindMethod(method);
    return ScriptRef<Application::LogMessageHandler>::FromObject(
        System::Delegate::Create(Application::LogMessageHandler::StaticClass(), nullptr, target).Object());
}

class ScriptLogHandlerTest : public testing::Test {
protected:
    void SetUp() override { s_Heard.clear(); }
    // Removes the handler even when an ASSERT ended the test early, so that messages logged by a
    // later test don't reach it.
    void TearDown() override { Application::SetLogCallback(nullptr); }
    // Hands over what was heard so far and leaves the list empty, so a second call in the same
    // test returns only what was logged in between.
    static std::vector<Heard> TakeHeard() {
        std::lock_guard<std::mutex> lock(s_HeardMutex);
        std::vector<Heard> heard;
        heard.swap(s_Heard);
        return heard;
    }
    // Joining before the return means the worker's message has been handled by then, which gives
    // the tests a fixed order of entries without any waiting.
    static void LogOnWorker(const char* message) {
        std::thread worker([message] { LogString(message); });
        worker.join();
    }
};

TEST_F(ScriptLogHandlerTest, AThreadedHandlerHearsAWorkerThreadOnThatThread) {
    OrvexTest::ConsoleCapture console;
    Application::SetLogCallbackThreaded(Handler("Record"));
    LogOnWorker("from the worker");
    WarningString("on the main thread");
    const std::vector<Heard> heard = TakeHeard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, "from the worker");
    EXPECT_EQ(heard[0].type, OrvexEngine::LogType::Log);
    EXPECT_FALSE(heard[0].onMainThread);
    EXPECT_EQ(heard[1].message, "on the main thread");
    EXPECT_EQ(heard[1].type, OrvexEngine::LogType::Warning);
    EXPECT_TRUE(heard[1].onMainThread);
    // The worker was attached only for the call.
    std::thread check([] { EXPECT_FALSE(Scripting::DetachCurrentThreadFromScripting()); });
    check.join();
}

TEST_F(ScriptLogHandlerTest, AMainThreadHandlerHearsOnlyTheMainThreadAndNullStopsTheCalls) {
    OrvexTest::ConsoleCapture console;
    // The threaded handler is installed first so that the next call has something to replace. Of
    // the two messages logged below only the main thread's is recorded, hence one entry.
    Application::SetLogCallbackThreaded(Handler("Throw"));
    Application::SetLogCallback(Handler("Record"));
    LogOnWorker("from the worker");
    ErrorString("an error");
    std::vector<Heard> heard = TakeHeard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, "an error");
    EXPECT_EQ(heard[0].type, OrvexEngine::LogType::Error);
    Application::SetLogCallback(nullptr);
    LogString("after the reset");
    EXPECT_TRUE(TakeHeard().empty());
    // Removing the handler stops only the script call; the message still goes to the console.
    EXPECT_NE(console.Text().find("after the reset"), std::string::npos);
}

TEST_F(ScriptLogHandlerTest, WhatTheHandlerLogsIsDroppedOnItsThread) {
    OrvexTest::ConsoleCapture console;
    Application::SetLogCallback(Handler("RecordAndLog"));
    LogString("the message");
    const std::vector<Heard> heard = TakeHeard();
    // One entry shows that the nested message did not call the handler again; if it did,
    // RecordAndLog would keep calling itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, "the message");
    EXPECT_NE(console.Text().find("the message"), std::string::npos);
    // The nested message is missing from the console as well, so it is dropped altogether and not
    // just withheld from the handler.
    EXPECT_EQ(console.Text().find("logged by the handler"), std::string::npos) << console.Text();
}

TEST_F(ScriptLogHandlerTest, AHandlerThatThrowsIsCaughtAndTheMessageStillReachesTheConsole) {
    OrvexTest::ConsoleCapture console;
    Application::SetLogCallbackThreaded(Handler("Throw"));
    LogOnWorker("on the worker");
    LogString("on the main thread");
    EXPECT_NE(console.Text().find("on the worker"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("on the main thread"), std::string::npos) << console.Text();
    // The text of the exception isn't printed either; only the two logged messages are.
    EXPECT_EQ(console.Text().find("handler failed"), std::string::npos) << console.Text();
}

class UserAuthorizationRequestTest : public testing::Test {
protected:
    void TearDown() override {
        // A mode other than 0 means a request is still pending. Refusing it keeps a test that
        // stopped halfway from leaving its request to the next one, which would then get the
        // already pending error.
        if (GetUserAuthorizationManager().GetUserAuthorizationRequestMode() != 0)
            GetUserAuthorizationManager().ReplyToUserAuthorizationRequest(false, false);
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(UserAuthorizationRequestTest, AReplyResumesTheWaitingCoroutineAndASecondRequestIsAlreadyDone) {
    scene.RunFrame();
    GameObject& g = scene.Make("r");
    MonoBehaviour& behaviour = scene.Add(g, Orvex::Script::ScriptClassOf<TestScripts::CoroutineRunner>::Get());
    ScriptRef<TestScripts::CoroutineRunner> runner = ScriptRef<TestScripts::CoroutineRunner>::FromObject(behaviour.GetInstance());
    constexpr auto kUngranted = static_cast<OrvexEngine::UserAuthorization>(4);
    ScriptRef<OrvexEngine::AsyncOperation> request = Application::RequestUserAuthorization(kUngranted);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->get_isDone());
    EXPECT_EQ(static_cast<int>(Application::GetUserAuthorizationRequestMode()), 4);

    {
        // The capture lives only in this block, so the count of one covers just the error of the
        // second request.
        OrvexTest::LogCapture log;
        ScriptRef<OrvexEngine::AsyncOperation> second = Application::RequestUserAuthorization(kUngranted);
        ASSERT_TRUE(second);
        // The refused request returns a finished operation instead of null, while the first one
        // stays pending and is answered below.
        EXPECT_TRUE(second->get_isDone());
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "A RequestUserAuthorization is already pending.");
        EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    }

    // The request has to be in place before the coroutine starts, as it is what the coroutine
    // waits for.
    runner->yielded = request;
    OrvexTest::ScriptEvents().clear();
    behaviour.CallMethodAndStartCoroutine(behaviour.FindMethod("YieldOnce"), nullptr);
    scene.RunFrame();
    // A whole frame has passed and the second step has not run, so the coroutine waits for the
    // reply and not merely for the next frame.
    EXPECT_EQ(std::count(OrvexTest::ScriptEvents().begin(), OrvexTest::ScriptEvents().end(), "r:second"), 0);
    Application::ReplyToUserAuthorizationRequest(true);
    // No frame runs between the reply and this count, so the coroutine is resumed inside the reply
    // call itself.
    EXPECT_EQ(std::count(OrvexTest::ScriptEvents().begin(), OrvexTest::ScriptEvents().end(), "r:second"), 1);
    EXPECT_TRUE(request->get_isDone());
    EXPECT_TRUE(Application::HasUserAuthorization(kUngranted));
    runner->yielded = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID
