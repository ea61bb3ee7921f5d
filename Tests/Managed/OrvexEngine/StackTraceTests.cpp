/*
 * Checks how script stack traces are built and turned into text, from two sides. The StackTraces
 * tests feed hand-written traces and exceptions to the formatter, while the StackTraceFrames tests
 * call a registered script class, or push frames by hand, and read the live frame stack. Both the
 * project folder and the frame stack outlive a single test, so code that changes them has to put
 * them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/StackTraceUtility.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

// Script methods that ask for the trace of their own call.
namespace TraceScripts {
// The methods are static and reached by name through reflection, so the call passes through the
// same frame bookkeeping as a script call. What they return is the trace as seen from inside that
// call.
class Tracer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Tracer);
public:
    static inline int s_LocatedLine = 0;
    static ScriptRef<ScriptString> Located(int32_t, const ScriptRef<ScriptString>&) {
        // Both statements share one line on purpose: the frame records its own line, and __LINE__
        // must give the same number for the test to compare. Split over two lines, they would
        // disagree.
        ORVEX_FRAME(); s_LocatedLine = __LINE__;
        return OrvexEngine::StackTraceUtility::ExtractStackTrace();
    }
    // Has no ORVEX_FRAME, so its frame knows the method but no file or line.
    static ScriptRef<ScriptString> Unlocated() { return OrvexEngine::StackTraceUtility::ExtractStackTrace(); }
    // The trace of an exception described inside a script call.
    static ScriptRef<ScriptString> Describe(const ScriptRef<ScriptObject>& exception) {
        // The message is required as an output but dropped; the tests using this look at the trace
        // alone.
        ScriptRef<ScriptString> message, trace;
        OrvexEngine::StackTraceUtility::ExtractStringFromExceptionInternal(exception, message, trace);
        return trace;
    }
};
}  // namespace TraceScripts

// Registration supplies the names that the tests rely on: InvokeMember and FindMethod look methods
// up by them, and traces print the class as "Game.Tracer".
ORVEX_REGISTER(TraceScripts::Tracer, OrvexTest::kTestScriptsImage, "Game", "Tracer") {
    c.method(ORVEX_STATIC_METHOD(Public, Located), {"count", "label"}).method(ORVEX_STATIC_METHOD(Public, Unlocated))
     .method(ORVEX_STATIC_METHOD(Public, Describe), {"exception"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::StackTraceUtility;

// Runs raw trace text through the formatter and back to a plain string; strip chooses whether
// internal frames are removed.
std::string Postprocess(const std::string& raw, bool strip) {
    return ToUtf8(StackTraceUtility::PostprocessStacktrace(ScriptString::FromUtf8(raw), strip));
}

// The project folder is process state: every test leaves it empty.
struct ProjectFolder {
    explicit ProjectFolder(const char* folder) { StackTraceUtility::SetProjectFolder(ScriptString::FromUtf8(folder)); }
    // Runs on an early return from a failed ASSERT too. It sets the empty folder, not the previous
    // one, so two of these must not be nested.
    ~ProjectFolder() { StackTraceUtility::SetProjectFolder(ScriptString::FromUtf8("")); }
};

// Builds an exception that is never thrown; its trace is written by hand, so the expected text
// does not depend on where the test runs.
ScriptRef<System::Exception> Raised(const char* name, const char* message, const char* trace) {
    ScriptRef<System::Exception> e = CreateScriptException(kCoreLibraryImage, "System", name, message);
    e->stackTrace = ScriptString::FromUtf8(trace);
    return e;
}

TEST(StackTraces, AnInnerExceptionGivesTheMessageAndARethrowLine) {
    // The inner exception is the original cause, so its message is the one reported and its trace
    // comes first. The outer one appears as the "Rethrow as" line, followed by its own frames.
    ScriptRef<System::Exception> outer = Raised("InvalidOperationException", "outer failed", "Game.Outer.Run ()");
    outer->innerException = Raised("ArgumentException", "bad value", "Game.Inner.Check ()");
    ScriptRef<ScriptString> message, trace;
    StackTraceUtility::ExtractStringFromExceptionInternal(outer, message, trace);
    EXPECT_EQ(ToUtf8(message), "ArgumentException: bad value");
    const std::string text = ToUtf8(trace);
    // rfind with position 0 tests for a prefix. The end is left open because the current call
    // stack can follow the exceptions' own traces, as the Describe test below shows.
    EXPECT_EQ(text.rfind("Game.Inner.Check ()\nRethrow as InvalidOperationException: outer failed\nGame.Outer.Run ()\n", 0), 0u)
        << text;
    const std::string full = ToUtf8(StackTraceUtility::GetStackTraceText(outer));
    EXPECT_EQ(full.rfind("ArgumentException: bad value\nGame.Inner.Check ()", 0), 0u) << full;
}

TEST(StackTraces, BlankMessagesAndBadArguments) {
    ScriptRef<ScriptString> message, trace;
    // A message of spaces counts as none: the class name stands alone, without the ": " that would
    // introduce a message.
    StackTraceUtility::ExtractStringFromExceptionInternal(Raised("Exception", "   ", ""), message, trace);
    EXPECT_EQ(ToUtf8(message), "Exception");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { StackTraceUtility::ExtractStringFromExceptionInternal(nullptr, message, trace); }), "");
    // The parameter is a plain object, so the type is checked at run time: a string is refused
    // where an exception is needed, and below an exception is refused where a string is needed.
    EXPECT_NE(OrvexTest::RaisedMessage([&] {
                  StackTraceUtility::ExtractStringFromExceptionInternal(ScriptString::FromUtf8("text"), message, trace);
              }),
              "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { StackTraceUtility::IsSystemStacktraceType(Raised("Exception", "", "")); }), "");
}

TEST(StackTraces, FramesLoseTheProjectFolderAndShowTheirLocation) {
    ProjectFolder folder("/home/dev/project/");
    // Traced through: the leading "  at " and the "[0x00012]" offset go, " in <path>:31" becomes "
    // (at <path>:31)", and the project folder is cut from the front of the path.
    EXPECT_EQ(Postprocess("  at Game.Turret.Fire (Single delay) [0x00012] in /home/dev/project/Managed/Game/Turret.cpp:31\n", false),
              "Game.Turret.Fire (Single delay) (at Managed/Game/Turret.cpp:31)\n");
    // The empty line in the input adds no line to the output.
    EXPECT_EQ(Postprocess("  at Game.Turret.Fire ()\n\n", false), "Game.Turret.Fire ()\n");
    // A frame the runtime could not place shows no location part.
    EXPECT_EQ(Postprocess("  at Game.Turret.Aim () [0x00000] in <filename unknown>:0\n", false), "Game.Turret.Aim ()\n");
    // Backslashes become slashes, the drive's colon is not mistaken for the one before the line
    // number, and a path outside the project folder stays whole.
    EXPECT_EQ(Postprocess("Game.A () in C:\\work\\Game\\A.cpp:2\n", false), "Game.A () (at C:/work/Game/A.cpp:2)\n");
    // Wrapper frames are dropped even when strip is false.
    EXPECT_EQ(Postprocess("(wrapper managed-to-native) Game.A ()\nGame.B ()\n", false), "Game.B ()\n");
    EXPECT_EQ(ToUtf8(StackTraceUtility::PostprocessStacktrace(nullptr, true)), "");
}

TEST(StackTraces, StrippingDropsTheFormattersFramesAndFoldsSystemRuns) {
    const std::string raw = "Game.A ()\nOrvexEngine.StackTraceUtility.ExtractStackTrace ()\nGame.B ()\n";
    // Stripping ends the trace at the formatter's frame, so Game.B, which follows it, goes as
    // well.
    EXPECT_EQ(Postprocess(raw, true), "Game.A ()\n");
    EXPECT_EQ(Postprocess(raw, false), "Game.A ()\nOrvexEngine.StackTraceUtility.ExtractStackTrace ()\nGame.B ()\n");
    const std::string system = "System.Collections.List.Sort () in S.cpp:1\nSystem.Array.Sort () in S.cpp:2\nGame.C ()\n";
    // Of a run of system frames just the last one stays, the one next to the game's own code, and
    // it loses its location. Without stripping, both stay with theirs.
    EXPECT_EQ(Postprocess(system, true), "System.Array.Sort ()\nGame.C ()\n");
    EXPECT_EQ(Postprocess(system, false),
              "System.Collections.List.Sort () (at S.cpp:1)\nSystem.Array.Sort () (at S.cpp:2)\nGame.C ()\n");
    // The name must begin with a system namespace: "Mono." counts, while "Game.Systems" merely
    // contains the word.
    EXPECT_TRUE(StackTraceUtility::IsSystemStacktraceType(ScriptString::FromUtf8("Mono.Runtime.Invoke ()")));
    EXPECT_FALSE(StackTraceUtility::IsSystemStacktraceType(ScriptString::FromUtf8("Game.Systems.Run ()")));
}

std::string Traced(const char* method, std::vector<ScriptRef<ScriptObject>> args = {}) {
    // The null is the receiver, which a static method does not need.
    return ToUtf8(script_cast<ScriptString>(InvokeMember(TraceScripts::Tracer::StaticClass(), method, nullptr, args)));
}

TEST(StackTraceFrames, ShowClassColonMethodWithParameterTypesAndTheLocation) {
    const int32_t count = 3;
    // Reflection passes arguments as objects, so the int is boxed. The trace shows the parameter
    // types, not the values 3 and "x".
    std::vector<ScriptRef<ScriptObject>> args{Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &count),
                                              ScriptString::FromUtf8("x")};
    // The frame shows the source path in this shortened form, so __FILE__ has to be shortened the
    // same way before comparing.
    const std::string file = SourceRelativePath(__FILE__);
    const std::string trace = Traced("Located", args);
    EXPECT_EQ(trace, "Game.Tracer:Located(Int32, String) (at " + file + ":" + std::to_string(TraceScripts::Tracer::s_LocatedLine) + ")\n");
    // Without file information there is no location part.
    EXPECT_EQ(Traced("Unlocated"), "Game.Tracer:Unlocated()\n");
}

TEST(StackTraceFrames, AFileInsideTheProjectFolderShowsRelativeToIt) {
    const int32_t count = 0;
    const std::string file = SourceRelativePath(__FILE__);
    // The folder keeps its final slash: for "a/b/C.cpp" it is "a/b/" and the shown part is
    // "C.cpp". With the unrelated folder the path must come out unchanged.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    struct Case { std::string folder; std::string shown; };
    const Case cases[] = {{folder, file.substr(folder.size())}, {"/elsewhere/", file}};
    for (const Case& c : cases) {
        ProjectFolder project(c.folder.c_str());
        std::vector<ScriptRef<ScriptObject>> args{Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &count),
                                                  ScriptString::FromUtf8("")};
        const std::string trace = Traced("Located", args);
        EXPECT_NE(trace.find(" (at " + c.shown + ":"), std::string::npos) << trace;
    }
}

TEST(StackTraceFrames, AnExceptionWithoutATraceStillGetsTheCurrentStack) {
    std::vector<ScriptRef<ScriptObject>> args{Raised("Exception", "lost", "")};
    // The leading line break is what the empty exception trace leaves; the live stack follows it.
    // The formatter's own frames do not appear.
    EXPECT_EQ(Traced("Describe", args), "\nGame.Tracer:Describe(Object)\n");
}

TEST(StackTraceFrames, OnlyTheFormattersOwnFrameIsSkippedBeyondTheRecord) {
    using namespace Orvex::Script;
    // Frames pushed by hand have no guard to remove them, so the depth is noted here and restored
    // before the result is compared.
    const size_t depth = FrameDepth();
    while (FrameDepth() + 1 < kMaxRecordedFrames) PushFrame(nullptr);
    // The loop above stops one short of the limit, so this frame takes the last recorded slot. The
    // five after it only raise the depth. Removing the top recorded frame as if it were the
    // formatter's own would lose this one.
    PushFrame(TraceScripts::Tracer::StaticClass()->FindMethod("Unlocated"));   // the last recorded frame
    for (int i = 0; i < 5; ++i) PushFrame(nullptr);
    const std::string trace = ToUtf8(StackTraceUtility::ExtractStackTrace());
    PopFramesTo(depth);
    EXPECT_EQ(trace, "Game.Tracer:Unlocated()\n");
}

// A frame pushed without a method where a marked frame stood before shows nothing of that
// frame's name, whose text went with it.
TEST(StackTraceFrames, AFrameWithoutAMethodShowsNoEarlierMarkedFrame) {
    using namespace Orvex::Script;
    const size_t depth = FrameDepth();
    while (FrameDepth() < 3) PushFrame(nullptr);
    EXPECT_EQ(ToUtf8(StackTraceUtility::ExtractStackTrace()), "");   // its marked frame stood at this depth
    // Reuses the slot that the formatter's frame has just left. With no method, it must yield no
    // line at all instead of the text left from that earlier frame.
    PushFrame(nullptr);
    const std::string trace = ToUtf8(StackTraceUtility::ExtractStackTrace());
    PopFramesTo(depth);
    EXPECT_EQ(trace, "");
}

}}  // namespace ::ORVEX_FILE_ID
