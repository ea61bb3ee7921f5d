/*
 * Checks what a stack trace and a raised exception report about the script methods that were
 * running. A small traced class offers methods that mark their frames and then capture a trace,
 * raise, or wrap one exception in another. The tests enter them through Invoke by name, as the
 * runtime calls registered methods, and read back the frames, source, target site and text. The
 * expected strings repeat names from the registrations and this file's own path, so renaming
 * either means changing them as well.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/ParameterInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/StackTrace.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <gtest/gtest.h>

namespace TracedScripts {
// A game's own exception class with the usual constructors.
class QuestFailed final : public System::Exception {
    ORVEX_SCRIPT_CLASS(QuestFailed);
public:
    void ctor(const ScriptRef<ScriptString>& text) { Exception::ctor(text); }
    void ctor(const ScriptRef<ScriptString>& text, const ScriptRef<System::Exception>& inner) { Exception::ctor(text, inner); }
};

// Each method marks its frame first, since the mark is how a method called directly from C++ gets
// into the trace. The trace and text checks depend on these names and on who calls whom.
class Tracer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Tracer);
public:
    ScriptRef<System::Diagnostics::StackTrace> Outer(int32_t depth, const ScriptRef<ScriptString>& label) {
        ORVEX_FRAME();
        (void)depth;
        (void)label;
        // A direct C++ call that does not pass through Invoke, so only the mark in Inner makes it
        // a frame of its own.
        return Inner();
    }
    ScriptRef<System::Diagnostics::StackTrace> Inner() {
        ORVEX_FRAME();
        // Made in the innermost method, so Inner is frame 0 and its caller frame 1. The argument
        // asks for file names and line numbers.
        return New<System::Diagnostics::StackTrace>(true);
    }
    void Unfinished() {
        ORVEX_FRAME();
        RaiseSystemException("NotImplementedException", "The method or operation is not implemented.");
    }
    void Wrapped() {
        ORVEX_FRAME();
        try {
            Unfinished();
        } catch (const ScriptException& e) {
            // The new exception is raised from here and so gets its own trace starting at Wrapped,
            // while the caught one keeps its trace and travels along as the inner exception.
            ThrowScriptException(New<QuestFailed>("quest lost"_s, e.GetException()));
        }
    }
};
}  // namespace TracedScripts

ORVEX_REGISTER(TracedScripts::QuestFailed, "TestScripts", "Traced", "QuestFailed") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"});
}
ORVEX_REGISTER(TracedScripts::Tracer, "TestScripts", "Traced", "Tracer") {
    // The parameter names come from this list and the parameter types from the C++ signature.
    // FindMethod looks methods up by the names registered here.
    c.method(ORVEX_METHOD(Public, Outer), {"depth", "label"}).method(ORVEX_METHOD(Public, Inner))
     .method(ORVEX_METHOD(Public, Unfinished)).method(ORVEX_METHOD(Public, Wrapped));
}

namespace { namespace ORVEX_FILE_ID {

using TracedScripts::Tracer;

// Runs a Tracer method that takes no arguments and returns what it raised. Invoke stores the
// exception in the last argument instead of letting it escape, so the result is null if the method
// finished normally, and callers check for that first.
ScriptRef<System::Exception> Raised(const char* method) {
    auto tracer = New<Tracer>();
    ScriptRef<ScriptObject> exception;
    Invoke(Tracer::StaticClass()->FindMethod(method), tracer.Get(), nullptr, &exception);
    return ScriptRef<System::Exception>::FromObject(exception.Object());
}

TEST(StackTrace, ListsTheManagedFramesWithTheirMethodsAndFiles) {
    auto tracer = New<Tracer>();
    int32_t depth = 3;
    ScriptRef<ScriptString> label = "x"_s;
    // Invoke takes a value argument by its address but a reference argument as the object pointer
    // itself.
    void* args[] = {&depth, label.Object()};
    ScriptRef<ScriptObject> exception;
    auto trace = ScriptRef<System::Diagnostics::StackTrace>::FromObject(
        Invoke(Tracer::StaticClass()->FindMethod("Outer"), tracer.Get(), args, &exception).Object());
    ASSERT_FALSE(exception);
    ASSERT_EQ(trace->get_FrameCount(), 2);
    // Innermost first: the marked direct call, then the invoked method.
    ScriptRef<System::Reflection::MethodBase> inner = trace->GetFrame(0)->GetMethod();
    ASSERT_TRUE(inner);
    EXPECT_EQ(ToUtf8(inner->get_Name()), "Inner");
    ScriptRef<System::Reflection::MethodBase> outer = trace->GetFrame(1)->GetMethod();
    // The full name joins the registered namespace and class, "Traced" and "Tracer".
    EXPECT_EQ(ToUtf8(outer->get_DeclaringType()->get_FullName()), "Traced.Tracer");
    auto params = outer->GetParameters();
    ASSERT_EQ(params->GetLength(), 2);
    EXPECT_EQ(ToUtf8(params->Get(0)->get_ParameterType()->get_Name()), "Int32");
    EXPECT_EQ(ToUtf8(params->Get(1)->get_ParameterType()->get_Name()), "String");
    // The path is given from the root of the source tree and not as an absolute one.
    EXPECT_EQ(ToUtf8(trace->GetFrame(1)->GetFileName()), "Tests/Platform/ScriptRuntime/ClassLibrary/ExceptionAndStackTraceTests.cpp");
    EXPECT_GT(trace->GetFrame(1)->GetFileLineNumber(), 0);
    // Two frames have indexes 0 and 1. An index past the last gives null and raises nothing.
    EXPECT_FALSE(trace->GetFrame(2));

    // Without file information, and skipping frames.
    auto bare = New<System::Diagnostics::StackTrace>(0, false);
    EXPECT_EQ(bare->get_FrameCount(), 0);   // the test itself is no managed frame
}

TEST(ExceptionMembers, SourceTargetSiteAndTextOfARaisedException) {
    ScriptRef<System::Exception> e = Raised("Unfinished");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetClass()->name, "NotImplementedException");
    // Nothing set the source, so it falls back to the first name in the registration of the class
    // that raised. Once set, as below, the given text wins.
    EXPECT_EQ(ToUtf8(e->get_Source()), "TestScripts");
    ASSERT_TRUE(e->get_TargetSite());
    EXPECT_EQ(ToUtf8(e->get_TargetSite()->get_Name()), "Unfinished");
    e->set_Source("Game"_s);
    EXPECT_EQ(ToUtf8(e->get_Source()), "Game");
    const std::string text = ToUtf8(e->ToString());
    // Finding the text at position 0 makes this a prefix test, which leaves room for whatever
    // follows the method in the frame's line.
    EXPECT_EQ(text.rfind("System.NotImplementedException: The method or operation is not implemented.\n  at Traced.Tracer.Unfinished ()", 0), 0u)
        << text;

    ScriptRef<System::Exception> wrapped = Raised("Wrapped");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->GetClass()->name, "QuestFailed");
    ASSERT_TRUE(wrapped->get_InnerException());
    const std::string chain = ToUtf8(wrapped->ToString());
    // The outer class and message come first, then the inner exception after the arrow.
    EXPECT_EQ(chain.rfind("Traced.QuestFailed: quest lost ---> System.NotImplementedException: The method", 0), 0u) << chain;
    // The inner trace is written before the outer one, and the marker line divides them: Wrapped,
    // which raised the outer exception, has to follow it directly.
    EXPECT_NE(chain.find("\n  --- End of inner exception stack trace ---\n  at Traced.Tracer.Wrapped ()"), std::string::npos) << chain;

    // Made and never raised: no trace, no site, no source; an empty message shows only the name.
    auto plain = New<TracedScripts::QuestFailed>(""_s);
    EXPECT_EQ(ToUtf8(plain->ToString()), "Traced.QuestFailed");
    EXPECT_FALSE(plain->get_TargetSite());
    EXPECT_FALSE(plain->get_Source());
}

}}  // namespace ::ORVEX_FILE_ID
