#include "Runtime/Core/Platform/DebugLog.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ConsoleCapture;

struct CallbackRecord {
    std::string message;
    std::string stackTrace;
    int logType;
};

std::vector<CallbackRecord> g_Callbacks;

void RecordCallback(const char* message, const char* stackTrace, int logType) {
    g_Callbacks.push_back({message, stackTrace, logType});
}

// Logs again from inside the callback: the inner message must be dropped.
void ReenteringCallback(const char* message, const char* stackTrace, int logType) {
    RecordCallback(message, stackTrace, logType);
    DebugStringToConsole("inner", 0, "", 1, kLogModeError);
}

int g_HookCalls = 0;

int ReenteringHook(int, const char*, va_list) {
    ++g_HookCalls;
    DebugStringToConsole("from hook", 0, "", 1, kLogModeError);
    return 0;
}

class DebugLogTest : public testing::Test {
protected:
    void SetUp() override { g_Callbacks.clear(); }
    void TearDown() override {
        SetScriptLogCallback(nullptr, false);
        SetLogPreprocessHook(nullptr);
        SetConsolePrintHook(nullptr);
    }
};

struct ClassificationCase {
    int mode;
    int logType;
    int consoleType;
};

class LogClassificationTest : public DebugLogTest, public testing::WithParamInterface<ClassificationCase> {};

TEST_P(LogClassificationTest, ModeGivesLogTypeAndConsoleType) {
    const ClassificationCase& c = GetParam();
    ConsoleCapture capture;
    SetScriptLogCallback(RecordCallback, false);
    DebugStringToConsole("m", 0, "", 1, c.mode);
    ASSERT_EQ(g_Callbacks.size(), 1u);
    EXPECT_EQ(g_Callbacks[0].logType, c.logType);
    const std::vector<ConsoleCapture::Line>& lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].consoleType, c.consoleType);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogClassificationTest, testing::Values(
    // One bit each.
    ClassificationCase{0x1, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x2, kLogTypeAssert, kConsoleTypeAssert},
    ClassificationCase{0x4, kLogTypeLog, kConsoleTypeLog},
    ClassificationCase{0x10, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x40, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x80, kLogTypeWarning, kConsoleTypeWarning},
    ClassificationCase{0x100, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x200, kLogTypeWarning, kConsoleTypeWarning},
    ClassificationCase{0x400, kLogTypeLog, kConsoleTypeLog},
    ClassificationCase{0x800, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x1000, kLogTypeWarning, kConsoleTypeError},
    ClassificationCase{0x2000, kLogTypeError, kConsoleTypeError},
    ClassificationCase{0x20000, kLogTypeException, kConsoleTypeError},
    ClassificationCase{0x100000, kLogTypeError, kConsoleTypeError},
    // Bits that change nothing, and none at all.
    ClassificationCase{0, kLogTypeLog, kConsoleTypeError},
    ClassificationCase{0x4000, kLogTypeLog, kConsoleTypeError},
    ClassificationCase{0x8000, kLogTypeLog, kConsoleTypeError},
    ClassificationCase{0x40000, kLogTypeLog, kConsoleTypeError},
    // The modes in use, and precedence between bits.
    ClassificationCase{kLogModeFatal, kLogTypeError, kConsoleTypeError},
    ClassificationCase{kLogModeScriptLog, kLogTypeLog, kConsoleTypeLog},
    ClassificationCase{kLogModeScriptWarning, kLogTypeWarning, kConsoleTypeWarning},
    ClassificationCase{kLogModeScriptError, kLogTypeError, kConsoleTypeError},
    ClassificationCase{kLogModeScriptException, kLogTypeException, kConsoleTypeLog},
    ClassificationCase{0x1 | 0x2 | 0x200, kLogTypeError, kConsoleTypeWarning},
    ClassificationCase{0x2 | 0x1000, kLogTypeAssert, kConsoleTypeAssert},
    ClassificationCase{0x4 | 0x80, kLogTypeWarning, kConsoleTypeLog}));

struct FormatCase {
    const char* name;
    bool direct;  // LogStringToConsole with no extra text, else DebugStringToConsole
    const char* message;
    int errorNum;
    const char* file;
    int line;
    const char* expected;
};

class LogFormatTest : public DebugLogTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(LogFormatTest, PrintsTheConsoleLine) {
    const FormatCase& c = GetParam();
    ConsoleCapture capture;
    if (c.direct)
        LogStringToConsole(c.message, "", nullptr, c.errorNum, c.file, c.line, kLogModeError, 0, 0);
    else
        DebugStringToConsole(c.message, c.errorNum, c.file, c.line, kLogModeError);
    EXPECT_EQ(capture.Text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, LogFormatTest, testing::Values(
    FormatCase{"EngineMessage", false, "msg", 0, "", 70, "msg\n \n(Filename:  Line: 70)\n\n"},
    FormatCase{"EngineMessageWithError", false, "a\nb", 5, "f.cpp", 3,
               "a\nb\n \n(Error: 5 Filename: f.cpp Line: 3)\n\n"},
    FormatCase{"SingleLine", true, "one", 0, "x.cpp", 12, "one (Filename: x.cpp Line: 12)\n"},
    FormatCase{"SingleLineWithError", true, "one", -7, "x.cpp", -1, "one (Error: -7 Filename: x.cpp Line: -1)\n"},
    FormatCase{"MultiLineWithoutExtra", true, "two\nlines", 0, "y", 2, "two\nlines \n(Filename: y Line: 2)\n\n"},
    FormatCase{"NullTexts", false, nullptr, 0, nullptr, 4, "\n \n(Filename:  Line: 4)\n\n"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(DebugLogTest, LongMessageIsPrintedWhole) {
    ConsoleCapture capture;
    const std::string message(5000, 'x');
    DebugStringToConsole(message.c_str(), 0, "", 1, kLogModeError);
    EXPECT_EQ(capture.Text(), message + "\n \n(Filename:  Line: 1)\n\n");
}

TEST_F(DebugLogTest, MacrosPassTheirSourceLocation) {
    ConsoleCapture capture;
    const int line = __LINE__ + 1;
    WarningString(std::string("careful"));
    const std::vector<ConsoleCapture::Line>& lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].consoleType, kConsoleTypeWarning);
    EXPECT_EQ(lines[0].text, "careful\n \n(Filename: " + std::string(__FILE__) + " Line: " + std::to_string(line) +
                                 ")\n\n");
}

TEST_F(DebugLogTest, LogFromInsideTheScriptCallbackIsDropped) {
    ConsoleCapture capture;
    SetScriptLogCallback(ReenteringCallback, false);
    DebugStringToConsole("outer", 0, "", 1, kLogModeError);
    ASSERT_EQ(g_Callbacks.size(), 1u);
    EXPECT_EQ(g_Callbacks[0].message, "outer");
    EXPECT_EQ(capture.Text(), "outer\n \n(Filename:  Line: 1)\n\n");
    // The guard is cleared afterwards: the next message goes through.
    DebugStringToConsole("next", 0, "", 2, kLogModeError);
    EXPECT_EQ(g_Callbacks.size(), 2u);
}

TEST_F(DebugLogTest, LogFromInsideTheConsoleHookIsDropped) {
    g_HookCalls = 0;
    SetConsolePrintHook(ReenteringHook);
    testing::internal::CaptureStdout();
    DebugStringToConsole("outer", 0, "", 1, kLogModeError);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(g_HookCalls, 1);
}

TEST_F(DebugLogTest, ScriptCallbackRunsOffTheMainThreadOnlyWhenAllowed) {
    ConsoleCapture capture;
    for (const bool anyThread : {false, true}) {
        g_Callbacks.clear();
        SetScriptLogCallback(RecordCallback, anyThread);
        Thread thread;
        thread.Run([](void*) {
            DebugStringToConsole("worker", 0, "", 1, kLogModeLog);
            return 0;
        }, nullptr);
        thread.WaitForExit(false);
        EXPECT_EQ(g_Callbacks.size(), anyThread ? 1u : 0u);
    }
    EXPECT_EQ(capture.Lines().size(), 2u);  // the console line is printed either way
}

TEST_F(DebugLogTest, PreprocessHookFillsTextsAndMovesTheLocation) {
    ConsoleCapture capture;
    SetScriptLogCallback(RecordCallback, false);
    SetLogPreprocessHook([](const char*, std::string& stackTrace, std::string& extraText, int, std::string& file,
                            int& line, int, int) {
        stackTrace = "at Script.Update()";
        extraText = "extra";
        file = "Script.cs";
        line = 9;
    });
    DebugStringToConsole("boom", 0, "engine.cpp", 100, kLogModeScriptException);
    ASSERT_EQ(g_Callbacks.size(), 1u);
    EXPECT_EQ(g_Callbacks[0].stackTrace, "at Script.Update()");
    EXPECT_EQ(g_Callbacks[0].logType, kLogTypeException);
    EXPECT_EQ(capture.Text(), "boom\nextra \n(Filename: Script.cs Line: 9)\n\n");
}

TEST_F(DebugLogTest, HookResultDecidesWhetherStandardOutputGetsTheLine) {
    for (const int result : {0, 1, 2}) {
        ConsoleCapture capture(result);
        testing::internal::CaptureStdout();
        PrintConsole("value %d\n", 42);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), result == 1 ? "value 42\n" : "");
        const std::vector<ConsoleCapture::Line>& lines = capture.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].consoleType, kConsoleTypePrint);
        EXPECT_EQ(lines[0].text, "value 42\n");
    }
}

TEST_F(DebugLogTest, WithoutHookTheLineGoesToStandardOutput) {
    testing::internal::CaptureStdout();
    DebugStringToConsole("plain", 0, "", 3, kLogModeLog);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "plain\n \n(Filename:  Line: 3)\n\n");
}

struct LinesCase {
    const char* name;
    std::string text;
    int maximum;
    std::vector<std::string> pieces;
};

class PrintConsoleLinesTest : public DebugLogTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(PrintConsoleLinesTest, PrintsEachPieceOnItsOwnLine) {
    const LinesCase& c = GetParam();
    ConsoleCapture capture;
    PrintConsoleLines(c.text.c_str(), c.maximum);
    std::vector<std::string> printed;
    for (const ConsoleCapture::Line& line : capture.Lines()) {
        ASSERT_FALSE(line.text.empty());
        EXPECT_EQ(line.text.back(), '\n');
        printed.push_back(line.text.substr(0, line.text.size() - 1));
    }
    EXPECT_EQ(printed, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintConsoleLinesTest, testing::Values(
    LinesCase{"LongLineIsCutAtTheDefault", std::string(2500, 'a'), -1,
              {std::string(1023, 'a'), std::string(1023, 'a'), std::string(454, 'a')}},
    LinesCase{"LineBreaksOfAnyKindSplit", "\r\n\nfirst\r\n\r\nsecond\rthird\n\n", -1, {"first", "second", "third"}},
    LinesCase{"CutLineContinues", "abcdefghij\nxy", 4, {"abcd", "efgh", "ij", "xy"}},
    LinesCase{"CutAtTheLineEnd", "abcd\nef", 4, {"abcd", "ef"}},
    LinesCase{"ZeroMaximumTakesTheDefault", std::string(1024, 'b'), 0, {std::string(1023, 'b'), "b"}},
    LinesCase{"LongMaximum", std::string(3000, 'c') + "\nd", 5000, {std::string(3000, 'c'), "d"}},
    LinesCase{"OnlyLineBreaks", "\n\r\n", -1, {}},
    LinesCase{"Empty", "", -1, {}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}}  // namespace ::ORVEX_FILE_ID
