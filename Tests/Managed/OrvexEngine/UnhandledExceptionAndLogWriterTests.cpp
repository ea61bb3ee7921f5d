/*
 * Drives the script-side unhandled-exception handler and the console log writer through the
 * runtime's own ways in (method lookup, Invoke and internal calls) and checks what reaches the
 * log. For the handler tests the shell's exit function is swapped for one that stores the status
 * and throws, so a test can watch the process being ended and still go on. The stored status is
 * the one piece of state those tests share, and -1 in it means no exit was asked for. The writer
 * tests capture the console and look at both the separate pieces and the joined text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Classes/ShellEngine.h"
#include "Managed/OrvexEngine/OrvexLogWriter.h"
#include "Managed/OrvexEngine/UnhandledExceptionHandler.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::UnhandledExceptionHandler;

// Stands in for ending the process: records the status and unwinds instead.
int s_ExitStatus = -1;
[[noreturn]] void RecordExit(int status) {
    s_ExitStatus = status;
    // A [[noreturn]] function may not fall off its end, so the throw is what hands control back.
    throw std::runtime_error("process ended");
}

class UnhandledExceptionTest : public testing::Test {
protected:
    void SetUp() override {
        // The status is a static that outlives each test; without the reset, a 134 left by an
        // earlier test would satisfy the next one.
        s_ExitStatus = -1;
        SetShellExitFunction(&RecordExit);
    }
    void TearDown() override { SetShellExitFunction(nullptr); }

    // The handler as the runtime's unhandled-exception event calls it.
    static void Handle(const ScriptRef<ScriptObject>& args) {
        const ScriptMethod* handler = UnhandledExceptionHandler::StaticClass()->FindMethod("HandleUnhandledException");
        // A fatal assertion leaves only this helper, not the test that called it; that test then
        // also fails on its status, still -1.
        ASSERT_NE(handler, nullptr);
        // The handler takes two arguments: the first goes in as null, the second is the object
        // under test. The null instance given to Invoke goes with a static method.
        void* arguments[] = {nullptr, args.Object()};
        ScriptRef<ScriptObject> exception;
        Invoke(handler, nullptr, arguments, &exception);
    }
    static ScriptRef<System::Exception> Failure(const char* message, const ScriptRef<System::Exception>& inner = nullptr) {
        return New<System::Exception>(ScriptString::FromUtf8(message), inner);
    }
};

TEST_F(UnhandledExceptionTest, AnExceptionIsLoggedWithEachInnerOneThenTheMainThreadEnds) {
    OrvexTest::LogCapture log;
    // The innermost failure is built first, but the log is expected from the outside in: outer,
    // middle, inner.
    Handle(Failure("outer", Failure("middle", Failure("inner"))));
    std::vector<std::string> errors;
    for (const OrvexTest::LoggedMessage& m : log.Get())
        if (m.mode == kLogModeScriptError) errors.push_back(m.message);
    ASSERT_EQ(errors.size(), 3u);
    // rfind with position 0 returns 0 only if the message starts with the text, so whatever
    // follows the prefix is left open.
    EXPECT_EQ(errors[0].rfind("Unhandled Exception: System.Exception: outer", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Inner Exception: System.Exception: middle", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("Inner Exception: System.Exception: inner", 0), 0u) << errors[2];
    EXPECT_EQ(s_ExitStatus, 134);
}

TEST_F(UnhandledExceptionTest, ArgumentsThatAreNoExceptionLogNothingButStillEndTheMainThread) {
    OrvexTest::LogCapture log;
    Handle(ScriptString::FromUtf8("not an exception"));
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(s_ExitStatus, 134);
}

TEST_F(UnhandledExceptionTest, OnAnotherThreadTheNativeHandlerReturns) {
    // The exit function throws, and an exception leaving a thread's function ends the whole test
    // program, so a handler that did ask for an exit here could not go unnoticed. The join comes
    // before the read of the plain int status, which keeps the two threads from racing on it.
    std::thread worker([] { ORVEX_ICALL("OrvexEngine.UnhandledExceptionHandler::NativeUnhandledExceptionHandler", void())(); });
    worker.join();
    EXPECT_EQ(s_ExitStatus, -1);
}

TEST(OrvexLogWriter, EachWriteReachesTheConsoleLogUnchanged) {
    OrvexTest::ConsoleCapture console;
    ScriptRef<OrvexEngine::OrvexLogWriter> writer = New<OrvexEngine::OrvexLogWriter>();
    writer->Write(u'a');
    writer->Write(u'b');
    writer->WriteLine(ScriptString::FromUtf8("line"));
    // A null string must add nothing: the joined text below is still "abline" and a newline.
    ORVEX_ICALL("OrvexEngine.OrvexLogWriter::WriteStringToOrvexLog", void(ScriptString*))(nullptr);
    std::vector<std::string> texts;
    for (const OrvexTest::ConsoleCapture::Line& line : console.Lines()) texts.push_back(line.text);
    // Only a lower bound, because the line and its newline may arrive as one piece or as several;
    // the joined text settles the content.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "a");
    EXPECT_EQ(texts[1], "b");
    EXPECT_EQ(console.Text(), "abline\n");
    EXPECT_EQ(ToUtf8(writer->get_Encoding()->get_WebName()), "utf-8");
}

TEST(OrvexLogWriter, AfterItsSetUpTheConsoleWritesToTheLog) {
    OrvexTest::ConsoleCapture console;
    const ScriptMethod* init = OrvexEngine::OrvexLogWriter::StaticClass()->FindMethod("Init");
    ASSERT_NE(init, nullptr);
    Invoke(init, nullptr, nullptr, nullptr);
    System::Console::Write(ScriptString::FromUtf8("to the log"));
    // Init redirects the console for the whole process, so the output is set again before other
    // tests run.
    System::Console::SetOut(nullptr);
    EXPECT_EQ(console.Text(), "to the log");
}

}}  // namespace ::ORVEX_FILE_ID
