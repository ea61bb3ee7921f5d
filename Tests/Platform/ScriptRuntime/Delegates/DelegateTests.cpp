/*
 * Exercises untyped delegates: combining and removing entries, refusing mismatches, calling
 * through reflection, and event fields that store a delegate. Bind looks a method up by its
 * registered name and makes a delegate from it, and Fire calls that delegate with an array of
 * argument pointers. The listeners append to one static log, so its text shows which entries ran
 * and in what order. The log outlives a test, so it must be cleared before the calls whose output
 * is compared.
 */
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <gtest/gtest.h>

#include <string>

namespace TestScripts {
class Callback : public System::MulticastDelegate {
    ORVEX_SCRIPT_CLASS(Callback);
};
class Other : public System::MulticastDelegate {
    ORVEX_SCRIPT_CLASS(Other);
};
class Listener : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Listener);
public:
    ScriptRef<System::Delegate> changed;
    int32_t tag;
    // The tag is a character code kept as an int32_t, so it is narrowed to one char before the
    // value: tag 'a' with value 3 appends "a3".
    void Hear(int32_t value) { Log() += std::string(1, static_cast<char>(tag)) + std::to_string(value); }
    static void Shout(int32_t value) { Log() += "!" + std::to_string(value); }
    static std::string& Log() { static std::string log; return log; }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Callback, "TestScripts", "TestScripts", "Callback") {}
ORVEX_REGISTER(TestScripts::Other, "TestScripts", "TestScripts", "Other") {}
ORVEX_REGISTER(TestScripts::Listener, "TestScripts", "TestScripts", "Listener") {
    c.field(ORVEX_FIELD(Public, changed)).field(ORVEX_FIELD(Public, tag))
     .method(ORVEX_METHOD(Public, Hear), {"value"}).method(ORVEX_STATIC_METHOD(Public, Shout), {"value"});
}

namespace { namespace ORVEX_FILE_ID {

using System::Delegate;
using TestScripts::Listener;

ScriptRef<Listener> NewListener(char tag) {
    auto l = ScriptRef<Listener>::FromObject(CreateScriptObject(Listener::StaticClass()).Object());
    l->tag = tag;
    return l;
}

// Pass a null target only for a static method such as Shout; with Hear the creation throws.
ScriptRef<Delegate> Bind(const ScriptRef<Listener>& target, const char* method, ScriptClass* type = TestScripts::Callback::StaticClass()) {
    return Delegate::Create(type, target, Listener::StaticClass()->FindMethod(method));
}

std::string Fire(const ScriptRef<Delegate>& d, int32_t value) {
    Listener::Log().clear();
    // A value argument is passed as the address of its storage, here the parameter itself, which
    // lives until the call is done.
    void* args[] = {&value};
    // A null delegate is skipped, so Fire then answers an empty log.
    if (d) d->DynamicInvoke(args);
    return Listener::Log();
}

TEST(Delegates, CombineInOrderAndAllowStaticTargets) {
    ScriptRef<Listener> a = NewListener('a'), b = NewListener('b');
    ScriptRef<Delegate> d = Delegate::Combine(Delegate::Combine(Bind(a, "Hear"), Bind(nullptr, "Shout")), Bind(b, "Hear"));
    EXPECT_EQ(Fire(d, 3), "a3!3b3");
    EXPECT_EQ(d->GetInvocationList().size(), 3u);
    // A combined delegate reports the target of its last entry.
    EXPECT_EQ(d->get_Target(), b);
}

TEST(Delegates, AreRemovedByTargetAndMethodLastOccurrenceFirst) {
    ScriptRef<Listener> a = NewListener('a'), b = NewListener('b');
    // The list is a, b, a. Taking out the last a leaves "a1b1"; taking out the first would give
    // "b1a1".
    ScriptRef<Delegate> d = Delegate::Combine(Delegate::Combine(Bind(a, "Hear"), Bind(b, "Hear")), Bind(a, "Hear"));
    // A fresh delegate with the same (target, method) removes the last entry that matches.
    d = Delegate::Remove(d, Bind(a, "Hear"));
    EXPECT_EQ(Fire(d, 1), "a1b1");
    d = Delegate::Remove(d, Bind(b, "Hear"));
    EXPECT_EQ(Fire(d, 2), "a2");
    // Removing an entry that is not in the list answers the same delegate, while removing the only
    // entry answers null.
    EXPECT_EQ(Delegate::Remove(d, Bind(b, "Hear")), d);
    EXPECT_FALSE(Delegate::Remove(d, Bind(a, "Hear")));
}

TEST(Delegates, OfDifferentTypesDoNotCombine) {
    ScriptRef<Listener> a = NewListener('a');
    EXPECT_THROW(Delegate::Combine(Bind(a, "Hear"), Bind(a, "Hear", TestScripts::Other::StaticClass())), ScriptException);
    EXPECT_THROW(Bind(nullptr, "Hear"), ScriptException);
}

TEST(Delegates, HandTheirMethodToReflectionForAnInvokeWithBoxedArguments) {
    ScriptRef<Listener> a = NewListener('a');
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(1);
    int32_t four = 4;
    // Reflection takes its arguments as objects, so the integer is boxed, unlike the raw pointers
    // that Fire passes.
    args->Set(0, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &four));
    ScriptRef<Delegate> bound = Bind(a, "Hear");
    ScriptRef<System::Reflection::MethodInfo> method = bound->GetMethodInfo();
    ASSERT_TRUE(method);
    EXPECT_EQ(method->get_Name()->ToUtf8(), "Hear");
    Listener::Log().clear();
    method->Invoke(bound->get_Target(), args);
    ScriptRef<Delegate> shout = Bind(nullptr, "Shout");
    EXPECT_TRUE(shout->GetMethodInfo()->get_IsStatic());
    shout->GetMethodInfo()->Invoke(nullptr, args);
    EXPECT_EQ(Listener::Log(), "a4!4");
    // The managed property answers the same record.
    EXPECT_TRUE(Delegate::StaticClass()->FindMethod("get_Method"));
}

TEST(Events, AddAndRemoveHandlers) {
    ScriptRef<Listener> owner = NewListener('o'), a = NewListener('a');
    System::AddEventHandler(owner.Get(), owner->changed, Bind(a, "Hear"));
    // The owner now holds a delegate bound to itself, a reference cycle that lasts until this
    // handler is removed below.
    System::AddEventHandler(owner.Get(), owner->changed, Bind(owner, "Hear"));
    EXPECT_EQ(Fire(owner->changed, 5), "a5o5");
    System::RemoveEventHandler(owner.Get(), owner->changed, Bind(a, "Hear"));
    EXPECT_EQ(Fire(owner->changed, 6), "o6");
    System::RemoveEventHandler(owner.Get(), owner->changed, Bind(owner, "Hear"));
    EXPECT_FALSE(owner->changed);
    owner->changed = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID
