// The engine starting script methods by name: an instance method of the target's own class with
// one argument or none, a static method of a given type, and the reflection failures.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/EngineCallbacks.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::SetupCoroutine;
using OrvexTest::RaisedMessage;

// The helpers take their argument as an object, so a plain integer has to be boxed first.
ScriptRef<ScriptObject> BoxedInt(int32_t value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &value); }

TEST(ScriptInvocationHelpers, AMemberIsCalledOnTheTargetsClassWithItsArgument) {
    // The method is looked up by name on the class of the object passed in, so no type has to be
    // given.
    auto script = New<TestScripts::DerivedScript>();
    const ScriptRef<ScriptObject> positive = SetupCoroutine::InvokeMember(script, "IsPositive"_s, BoxedInt(3));
    ASSERT_TRUE(positive);
    // A value result comes back boxed, so the bool is read through its address inside the box.
    EXPECT_TRUE(*static_cast<const bool*>(UnboxAddress(positive.Object(), Orvex::Script::ClassOfType<bool>())));
    // A null argument is no argument.
    EXPECT_EQ(RaisedMessage([&] { SetupCoroutine::InvokeMember(script, "Throw"_s, nullptr); }).rfind("InvalidOperationException", 0), 0u);
    // With null the helper looks for an IsPositive that takes no parameters. The class has only
    // the one with an argument, so the lookup fails and nothing is called.
    EXPECT_EQ(RaisedMessage([&] { SetupCoroutine::InvokeMember(script, "IsPositive"_s, nullptr); }).rfind("MissingMethodException", 0),
              0u);
    // The class comes from the target, so a null target raises before any method is looked up.
    EXPECT_EQ(RaisedMessage([&] { SetupCoroutine::InvokeMember(nullptr, "IsPositive"_s, nullptr); }).rfind("NullReferenceException", 0),
              0u);
}

TEST(ScriptInvocationHelpers, AStaticIsCalledOnTheGivenType) {
    const ScriptRef<ScriptObject> type = System::Type::Of(TestScripts::DerivedScript::StaticClass());
    ScriptRef<ScriptString> text = "echo"_s;
    // Getting the very same string object back shows that argument and result pass through without
    // a copy.
    EXPECT_EQ(SetupCoroutine::InvokeStatic(type, "Echo"_s, text).Object(), text.Object());
    // The method's own exception reaches the caller as it is, not wrapped in another.
    EXPECT_EQ(RaisedMessage([&] { SetupCoroutine::InvokeStatic(type, "StaticThrow"_s, nullptr); }).rfind("InvalidOperationException", 0),
              0u);
    // The argument would fit, but IsPositive needs an instance, so the search for a static method
    // does not find it.
    EXPECT_EQ(RaisedMessage([&] { SetupCoroutine::InvokeStatic(type, "IsPositive"_s, BoxedInt(1)); }).rfind("MissingMethodException", 0),
              0u);
}

}}  // namespace ::ORVEX_FILE_ID
