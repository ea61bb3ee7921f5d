/*
 * Checks the calls from native code into script methods: by a ScriptingInvocation record, which
 * holds a method, an object and arguments, and by the static-call functions, which take a class
 * and a method name. An invocation is filled first, then tested with Check or invoked, and a
 * refused or throwing call shows in its result, in the exception handed back and in the console
 * text. The tests therefore open a ConsoleCapture just before the calls whose log they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingStaticCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using TestScripts::DerivedScript;

// Asks the manager's own registry, so the record belongs to that registry and no test frees it. A
// name that is not found gives whatever the registry answers for a miss, which the invocation then
// has to cope with.
ScriptingMethod* MethodOf(const char* name, int flags = 0) {
    return GetMonoManager().GetMethodRegistry().GetMethod(DerivedScript::StaticClass(), name, flags);
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ScriptingInvocation, CallsAnInstanceMethodWithItsArguments) {
    ScriptRef<DerivedScript> script = New<DerivedScript>();
    ScriptingInvocation add(DerivedScript::StaticClass(), "Add");
    add.object = script.Get();
    add.Arguments().AddInt(20);
    add.Arguments().AddInt(22);
    // Add is an instance method with two Int32 parameters, so the check needs the object and both
    // numbers in place before it passes.
    ASSERT_TRUE(add.Check());
    ScriptRef<ScriptObject> result = add.Invoke();
    EXPECT_EQ(Unbox<int32_t>(result), 42);

    ScriptingInvocation positive(MethodOf("IsPositive"));
    positive.object = script.Get();
    positive.Arguments().AddInt(5);
    ScriptRef<ScriptObject> exception;
    EXPECT_TRUE(positive.InvokeBoolean(&exception));
    EXPECT_FALSE(exception);
}

TEST(ScriptingInvocation, AThrowingMethodLogsItsExceptionWithFileAndLineUnlessTold) {
    ScriptRef<DerivedScript> script = New<DerivedScript>();
    ScriptingInvocation invocation(MethodOf("Throw"));
    invocation.object = script.Get();
    invocation.logContext = 1234;
    {
        // Each call gets a capture in a block of its own, so the text logged by the first call
        // can't reach the comparison with empty text in the second.
        OrvexTest::ConsoleCapture console;
        ScriptRef<ScriptObject> exception;
        EXPECT_FALSE(invocation.InvokeChecked(&exception));
        ASSERT_TRUE(exception);
        EXPECT_EQ(exception, invocation.exception);
        const std::string text = console.Text();
        // Exactly one match is asked for, so an exception logged both where it is caught and again
        // by a caller would fail here.
        EXPECT_EQ(Count(text, "InvalidOperationException: boom"), 1u) << text;
        EXPECT_NE(text.find("DerivedScript.Throw ()"), std::string::npos) << text;
        const std::string location = "(Filename: Tests/Runtime/Mono/MonoTestScripts.cpp Line: " + std::to_string(OrvexTest::kThrowLine) + ")";
        EXPECT_NE(text.find(location), std::string::npos) << text;
    }
    {
        OrvexTest::ConsoleCapture console;
        // Turning the log off silences the console only: the call still fails and the exception
        // still reaches the caller.
        invocation.logException = false;
        ScriptRef<ScriptObject> exception;
        EXPECT_FALSE(invocation.InvokeChecked(&exception));
        EXPECT_TRUE(exception);
        EXPECT_EQ(console.Text(), "");
    }
}

TEST(ScriptingInvocation, ChecksLogWhyARecordCannotBeCalled) {
    struct Case {
        const ScriptingMethod* method;
        bool withObject;
        const char* line;
    };
    ScriptRef<DerivedScript> script = New<DerivedScript>();
    const Case cases[] = {
        {nullptr, false, "Failed to call function because it was null"},
        {MethodOf("Update"), false, "Failed to call instance function Update because the no object was provided"},
        {MethodOf("Echo"), true, "Failed to call static function Echo because an object was provided"},
    };
    for (const Case& c : cases) {
        // The counter is shared by all the scripts, so it is reset for each case; still being 0
        // after the call proves that the refused Update never ran.
        OrvexTest::RecordedScriptCalls().updates = 0;
        ScriptingInvocation invocation(c.method);
        invocation.object = c.withObject ? script.Get() : nullptr;
        OrvexTest::ConsoleCapture console;
        EXPECT_FALSE(invocation.InvokeIfValid());
        EXPECT_NE(console.Text().find(c.line), std::string::npos) << console.Text();
        EXPECT_EQ(OrvexTest::RecordedScriptCalls().updates, 0);
    }
}

TEST(ScriptingInvocation, ArgumentsThatDoNotMatchFailTheCheckSilently) {
    ScriptRef<DerivedScript> script = New<DerivedScript>();
    ScriptingInvocation add(MethodOf("Add"));
    add.object = script.Get();
    add.Arguments().AddInt(1);
    ScriptingInvocation tell(MethodOf("Tell"));
    tell.object = script.Get();
    ScriptRef<ScriptObject> notAComponent = New<TestScripts::PlainClass>();
    // The count is right here and the class is wrong, so Tell fails on the argument's type, while
    // Add above fails on having one argument of two.
    tell.Arguments().AddObject(notAComponent.Object());
    OrvexTest::ConsoleCapture console;
    EXPECT_FALSE(add.Check());
    EXPECT_FALSE(tell.Check());
    EXPECT_EQ(console.Text(), "");
    ScriptingInvocation update(MethodOf("Update"));
    update.object = script.Get();
    update.Arguments().AddInt(3);
    // Update takes no parameters, so the surplus 3 would fail the check as a wrong count; the
    // adjustment drops it.
    update.AdjustArgumentCount();
    EXPECT_TRUE(update.Check());
}

TEST(ScriptingArguments, AnEleventhArgumentIsRefused) {
    ScriptingArguments arguments;
    // The values 0 to 9 fill all ten places. The two adds that follow are refused whatever their
    // kind, and the count stays at 10.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(arguments.AddInt(i));
    OrvexTest::ConsoleCapture console;
    EXPECT_FALSE(arguments.AddInt(10));
    EXPECT_FALSE(arguments.AddString("eleven"));
    EXPECT_EQ(arguments.GetCount(), 10);
    EXPECT_NE(console.Text().find("Too many arguments"), std::string::npos);
}

TEST(ScriptingArguments, KeepsEachArgumentWithItsKind) {
    ScriptingArguments arguments;
    arguments.AddBoolean(true);
    arguments.AddFloat(1.5f);
    // The byte FF can't occur in UTF-8, so the argument becomes an empty managed string and not a
    // null pointer, which the length check below relies on.
    arguments.AddString("\xFF");
    EXPECT_EQ(arguments.GetKind(0), ScriptingArguments::kBoolean);
    // A boolean takes a whole 32-bit word in the argument store, so it is read back as uint32_t
    // and not as bool.
    EXPECT_EQ(*static_cast<uint32_t*>(arguments.GetArgumentArray()[0]), 1u);
    EXPECT_EQ(*static_cast<float*>(arguments.GetArgumentArray()[1]), 1.5f);
    EXPECT_EQ(arguments.GetKind(2), ScriptingArguments::kString);
    EXPECT_EQ(static_cast<ScriptString*>(arguments.GetArgumentArray()[2])->GetLength(), 0);
}

TEST(ScriptingStaticCalls, CallsByNameAndLogsWhatIsMissing) {
    ScriptRef<ScriptString> text = CreateScriptingString("echo");
    void* arguments[] = {text.Object()};
    ScriptRef<ScriptObject> result = CallStaticMethod(DerivedScript::StaticClass(), "Echo", arguments);
    // Echo returns its argument, so comparing the pointers shows that the same object went in and
    // came out.
    EXPECT_EQ(result.Object(), text.Object());
    OrvexTest::ConsoleCapture console;
    // The name is one letter short of Echo, which shows that a name must match in full.
    EXPECT_FALSE(CallStaticMethod(DerivedScript::StaticClass(), "Ech", arguments));
    EXPECT_NE(console.Text().find("Couldn't call method Ech in class DerivedScript because it wasn't found."), std::string::npos);
    EXPECT_FALSE(CallStaticMethodByClassName("NoSuchClass", "Run", nullptr));
    EXPECT_NE(console.Text().find("Couldn't call method Run because the class NoSuchClass or method couldn't be found."),
              std::string::npos);
    ScriptRef<ScriptObject> exception;
    // Taking the exception through the last parameter does not silence this call: the message is
    // looked for in the console below.
    EXPECT_FALSE(CallStaticMethod(DerivedScript::StaticClass(), "StaticThrow", nullptr, &exception));
    EXPECT_TRUE(exception);
    EXPECT_NE(console.Text().find("InvalidOperationException: static boom"), std::string::npos) << console.Text();
}

TEST(ScriptingStaticCalls, AThreadThatIsNotAttachedIsRefused) {
    ScriptRef<ScriptObject> result = nullptr;
    // Starts as true so that the test passes only if the thread ran and stored a false.
    bool called = true;
    OrvexTest::ConsoleCapture console;
    std::thread([&] {
        ScriptRef<ScriptObject> exception;
        // An exception counts as a call as well: StaticThrow would raise one if it were entered,
        // so false means that the method was not reached.
        called = InvokeStaticMethod(DerivedScript::StaticClass()->FindMethod("StaticThrow"), nullptr, &exception) || exception;
    }).join();
    EXPECT_FALSE(called);
    EXPECT_NE(console.Text().find("Thread is not attached to scripting runtime"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
